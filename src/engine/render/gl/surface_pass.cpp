/*
 * Chooses a shader variant and sets the OpenGL state for each mesh step, and fills the background
 * with a sky gradient. `Prepare` picks the program from the step's material, then sets its
 * uniforms, picture, blending, depth and stencil; it issues no draw itself. `WarmUp`, called
 * repeatedly, readies the same variants ahead of use within a time limit, and remembers in
 * `_variantsWarmed` which are done. `ResetState` gives the sky and the warm-up a known state to
 * start from.
 */
#include "engine/render/gl/surface_pass.h"

#include "engine/math/scalar.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/material.h"

#include <chrono>

namespace Engine::Gl {
namespace {

// The ray changes linearly over the screen, so it is built from a corner and two spans. It is
// normalized at each pixel because only then is its y the sine of the elevation.
constexpr std::string_view SkyFragment = R"(
in vec2 vUv;
uniform vec3 uCornerRay;
uniform vec3 uAcross;
uniform vec3 uUp;
uniform vec2 uRise; // Where the gradient begins and ends, as the sine of the elevation.
uniform vec3 uHaze;
uniform vec3 uZenith;
out vec4 oColor;
void main() {
    float rise = normalize(uCornerRay + uAcross * vUv.x + uUp * vUv.y).y;
    oColor = vec4(mix(uHaze, uZenith, smoothstep(uRise.x, uRise.y, rise)), 1.0);
}
)";

// The gradient runs from about 4.6 degrees below the horizon, where it is all haze, to about 11
// degrees above, where it is all zenith.
const Vec2 SkyRise{-0.08f, 0.19f};
constexpr float ThickestFog = 0.8f;
constexpr float ShadowOffsetTexels = 2.2f;
constexpr float StrongestBacklightFill = 2;

/// A software driver makes machine code for each shader and state when it is first drawn with, which takes it tens of
/// milliseconds. Done a few at a time, the first frames of a scene do not stall.
constexpr std::chrono::milliseconds WarmUpTimePerFrame{6};

/// Seen against the sun, upright faces get none of it, and the camera's fill light makes up for that.
float backlightOf(const RenderFrame& frame) {
    // Looking straight down, the forward direction has no horizontal part, but the camera's up
    // direction then has. Their sum still says which way the top of the screen points.
    const Vec3 screenAhead = frame.View.Forward() + frame.View.Rotation * Axis::Up;
    const Vec2 ahead = Normalized(Vec2(screenAhead.x, screenAhead.z));
    const Vec2 sun = Normalized(Vec2(frame.TowardsSun.x, frame.TowardsSun.z));
    // With the sun behind the camera the dot product is near -1 and the fill is 0. At -0.15,
    // halfway, it is 1, and from 0.3 upwards it stays at 2.
    return StrongestBacklightFill * SmoothStep(-0.6f, 0.3f, glm::dot(ahead, sun));
}

void setLight(const Program& program, const RenderFrame& frame, const ShadowRegion& shadows) {
    // Halves and shifts clip space into the 0 to 1 range of texture coordinates and stored depth:
    // -1 becomes 0, and 1 stays 1.
    const Mat4 clipToTexture = ComposeMatrix(Vec3(0.5f), {}, Vec3(0.5f));
    program.Set("uWorldToShadow", clipToTexture * shadows.WorldToClip());
    // Measured in shadow texels, so the offset follows the region when its fit makes texels larger
    // or smaller.
    program.Set("uShadowOffset", shadows.TexelSize() * ShadowOffsetTexels);
    program.Set("uShadowTexel", 1.0f / ShadowRegion::Resolution);
    program.Set("uTowardsSun", frame.TowardsSun);
    program.Set("uSun", frame.Light.Sun);
    program.Set("uAmbientAbove", frame.Light.AmbientAbove);
    program.Set("uAmbientBelow", frame.Light.AmbientBelow);
    program.Set("uCameraFill", frame.Light.CameraFill);
    program.Set("uBacklight", backlightOf(frame));
}

// Without fog the uniforms are still set, with a thickness of 0, as the program may keep values
// from an earlier step. The range is sent as its start and the inverse of its length; a length of
// 0 counts as 0.01, which gives 100 and not a division by zero.
void setFog(const Program& program, const RenderFrame& frame, const MaterialSettings& settings) {
    constexpr float ShallowestFog = 0.01f;
    const FogRange range = frame.Fog.value_or(FogRange{});
    const float thickness = frame.Fog && settings.Fogged ? ThickestFog : 0;
    program.Set("uFog", Vec3(range.Start, 1 / std::max(range.End - range.Start, ShallowestFog), thickness));
    // Additive surfaces add to what is behind them, so they must fade to black; fading to the haze
    // would brighten the picture.
    program.Set("uFogColor", settings.Blend == BlendMode::Additive ? Colors::Black : frame.Haze);
}

// Each mask channel is one stencil bit: channel 2 uses the value 4. A mask sets its bit and shows
// no colour. A revealed surface draws where the bit is set, and any other masked role where it is
// not. Those readers have a write mask of 0, so they leave the masks as they were. With eight
// stencil bits, channels 0 to 7 are usable.
void setMasking(const MaterialSettings& settings) {
    const GLint bit = 1 << settings.MaskChannel;
    const bool isMask = settings.Masking == MaskRole::Mask;
    Switch(GL_STENCIL_TEST, settings.Masking != MaskRole::None);
    glStencilMask(isMask ? bit : 0);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilFunc(settings.Masking == MaskRole::Revealed ? GL_EQUAL : GL_NOTEQUAL, bit, bit);
    const GLboolean shows = isMask ? GL_FALSE : GL_TRUE;
    glColorMask(shows, shows, shows, shows);
}

void setDepth(const MaterialSettings& settings) {
    const bool isMask = settings.Masking == MaskRole::Mask;
    Switch(GL_DEPTH_TEST, settings.DepthTest);
    // Blended surfaces and masks are still tested against depth but do not write it, so they
    // cannot hide what is drawn behind them later.
    glDepthMask(settings.Blend == BlendMode::Opaque && !isMask ? GL_TRUE : GL_FALSE);
    Switch(GL_POLYGON_OFFSET_FILL, settings.Decal);
    // Pulls decals towards the viewer, so that they win against the surface they lie on. It has no
    // effect while the offset is switched off.
    glPolygonOffset(-1, -4);
}

} // namespace

SurfacePass::SurfacePass(TextureCache& textures)
    : _textures(textures),
      _surfaces(Shaders::Surfaces()),
      _distantSurfaces(Shaders::DistantSurfaces()),
      _sky(Shaders::WholeTarget, SkyFragment) {}

const Program& SurfacePass::useProgram(const ScenePlan::SurfaceStep& step) {
    if (step.IsDistant) {
        return _distantSurfaces.Use();
    }
    const MaterialSettings& settings = *step.Look->Settings;
    // Two-sided counts only together with lit, which keeps this to the combinations that `WarmUp`
    // prepares.
    return useVariant({.Lit = settings.Lit,
                       .Textured = settings.Picture != nullptr,
                       .Blended = settings.Blend != BlendMode::Opaque,
                       .Cutout = settings.AlphaCutoff > 0,
                       .TwoSided = settings.Lit && settings.TwoSided});
}

const Program& SurfacePass::useVariant(const Variant& variant) {
    return _surfaces.Use({{"LIT", variant.Lit},
                          {"TEXTURED", variant.Textured},
                          {"BLENDED", variant.Blended},
                          {"CUTOUT", variant.Cutout},
                          {"TWO_SIDED", variant.TwoSided}});
}

// Goes through the combinations by number, with one more place after the last for the distant
// program. With neither rare option asked for, 8 of the 32 are wanted; with both, 24.
bool SurfacePass::WarmUp() {
    // Every combination of the five options, but two-sided only where lit, and those two options only once a material
    // asks for them: each program holds about a megabyte of the driver's. The plain ones first, as most things are.
    constexpr std::uint32_t Combinations = 1 << 5;
    constexpr std::uint32_t CutOutBit = 8;
    constexpr std::uint32_t TwoSidedBit = 16;
    const auto variantOf = [](std::uint32_t bits) {
        // The lit bit is inverted, so that number 0 is the plain lit variant and gets warmed
        // first.
        return Variant{.Lit = (bits & 1) == 0,
                       .Textured = (bits & 2) != 0,
                       .Blended = (bits & 4) != 0,
                       .Cutout = (bits & CutOutBit) != 0,
                       .TwoSided = (bits & TwoSidedBit) != 0};
    };
    const bool isCutOutAsked = Materials::AnyCutOut();
    const bool isTwoSidedAsked = Materials::AnyLitTwoSided();
    const auto isWanted = [&](std::uint32_t bits) {
        const Variant variant = variantOf(bits);
        return (variant.Lit || !variant.TwoSided) && (isCutOutAsked || !variant.Cutout) &&
               (isTwoSidedAsked || !variant.TwoSided);
    };
    // Worked out anew at each call, so a material that later asks for a rarer option makes its
    // variants count as left again, even after `WarmUp` has returned false.
    const auto isLeft = [&](std::uint32_t bits) { return isWanted(bits) && (_variantsWarmed & (1U << bits)) == 0; };
    std::uint32_t next = 0;
    while (next < Combinations && !isLeft(next)) {
        ++next;
    }
    if (next == Combinations && _isDistantWarmed) {
        return false;
    }
    const auto start = std::chrono::steady_clock::now();
    // The clock is read before each variant, not during one, so a slow compile can overrun the
    // limit.
    for (; next <= Combinations && std::chrono::steady_clock::now() - start < WarmUpTimePerFrame; ++next) {
        if (next == Combinations) {
            if (!_isDistantWarmed) {
                _distantSurfaces.Use();
                warmUp({});
                _isDistantWarmed = true;
            }
        } else if (isLeft(next)) {
            // The program must be in use before `warmUp`, which draws with whatever is current.
            useVariant(variantOf(next));
            warmUp(variantOf(next));
            _variantsWarmed |= 1U << next;
        }
    }
    ResetState();
    // The counter passes `Combinations` only when the distant place has been visited too. If time
    // runs out earlier, this is true and the next call carries on.
    return next <= Combinations;
}

/// A triangle whose corners all fall on one point: the driver readies the program for the state, and draws nothing.
void SurfacePass::warmUp(const Variant& variant) {
    if (variant.Textured) {
        if (!_standInPicture) {
            _standInPicture = MakeTexture(Bitmap({1, 1}, Colors::White));
        }
        _textures.Bind(_standInPicture);
    }
    // This must come before the depth and blend settings, since it switches both off.
    ResetState();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(variant.Blended ? GL_FALSE : GL_TRUE);
    SetBlend(variant.Blended ? BlendMode::Alpha : BlendMode::Opaque);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void SurfacePass::Prepare(const ScenePlan::SurfaceStep& step, const RenderFrame& frame, const ShadowRegion& shadows) {
    const DrawItem& look = *step.Look;
    const MaterialSettings& settings = *look.Settings;
    const Program& program = useProgram(step);
    program.Set("uWorldToClip", frame.View.WorldToClip());
    program.Set("uEye", frame.View.Position);
    program.Set("uBrightness", look.Brightness);
    program.Set("uEmission", look.Emission);
    program.Set("uAlphaCutoff", settings.AlphaCutoff);
    setFog(program, frame, settings);
    // Unlit variants take no sun or shadow values, so the work for them is skipped.
    if (settings.Lit) {
        setLight(program, frame, shadows);
    }
    if (settings.Picture) {
        _textures.Bind(settings.Picture);
    }
    SetBlend(settings.Blend);
    setDepth(settings);
    setMasking(settings);
}

void SurfacePass::DrawSky(const RenderFrame& frame, RenderStats& stats) {
    const Viewpoint& view = frame.View;
    // If even the highest of these rays stays below the start of the gradient, the sky would be
    // plain haze and is not drawn.
    const float highestRise = std::max({view.RayThrough({0, 1}).Direction.y, view.RayThrough({0.5f, 1}).Direction.y,
                                        view.RayThrough({1, 1}).Direction.y, view.Forward().y});
    if (!frame.Zenith || highestRise < SkyRise.x) {
        return;
    }
    const Vec2 half = view.HalfExtent();
    const Program& program = _sky.Use();
    // One unit ahead, the view spans from -`half` to `half`: the corner is `vUv` 0, and adding the
    // full spans below leads to the opposite corner at `vUv` 1.
    program.Set("uCornerRay", view.Rotation * Vec3(-half, 1));
    program.Set("uAcross", view.Rotation * Axis::Right * (2 * half.x));
    program.Set("uUp", view.Rotation * Axis::Up * (2 * half.y));
    program.Set("uRise", SkyRise);
    program.Set("uHaze", frame.Haze);
    program.Set("uZenith", *frame.Zenith);
    ResetState();
    // The sky lies at depth 1, so with `GL_LEQUAL` it passes just where nothing nearer has written
    // depth.
    glEnable(GL_DEPTH_TEST);
    DrawWholeTarget(stats);
}

// Depth writes end up off, and the stencil write mask keeps its last value, so code that clears
// those buffers must set both masks first, as `StillPicture::Begin` does.
void SurfacePass::ResetState() {
    for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_POLYGON_OFFSET_FILL}) {
        glDisable(capability);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
}

} // namespace Engine::Gl
