/*
 * Holds the GLSL for surfaces and joins it into two program sets. `Surfaces` works out light in
 * each fragment and averages four shadow lookups, while `DistantSurfaces` works it out at each
 * vertex and leaves the fragment stage one lookup and a mix. Both share the vertex inputs and the
 * lighting functions, so a change to those alters near and distant surfaces alike. The pieces are
 * joined as plain text, so a piece must come after those whose names it uses.
 */
#include "engine/render/gl/shaders.h"

#include <fmt/core.h>

namespace Engine::Gl::Shaders {
namespace {

/// For whichever stage works out the light.
constexpr std::string_view Lighting = R"(
uniform vec3 uTowardsSun;
uniform vec3 uSun;
uniform vec3 uAmbientAbove;
uniform vec3 uAmbientBelow;
uniform vec3 uCameraFill;
uniform float uBacklight;
uniform float uBrightness;
uniform vec3 uEmission;
uniform vec3 uFogColor;
uniform vec3 uFog; // Start, one over its depth, greatest thickness.

const vec3 SelfLightColor = vec3(1.08, 1.02, 0.98);
const vec3 HighlightColor = vec3(1.0, 0.96, 0.88);
const vec3 MirroredSky = vec3(0.8, 0.9, 1.0);

// Linear colours: what a surface shows in the shade, and what the sun adds to that.
struct Shading {
    vec3 inShade;
    vec3 fromSun;
};

float highlight(vec3 normal, vec3 view) {
    float broad = max(dot(normal, normalize(uTowardsSun + view)), 0.0);
    broad *= broad;
    broad *= broad;
    broad *= broad;
    broad *= broad;
    float tight = broad * broad;
    return 0.5 * tight * tight + 0.07 * broad;
}

Shading shade(vec3 albedo, vec3 normal, vec3 view, float gloss, float selfLight) {
#ifdef TWO_SIDED
    normal = faceforward(normal, -view, normal);
#endif
    float facing = max(dot(normal, view), 0.0);
    float grazing = 1.0 - facing;
    float fresnel = grazing * grazing * grazing;
    float upright = 1.0 - abs(normal.y);

    // Ambient light leans towards the surface's own hue, which keeps shade from turning grey.
    vec3 hue = albedo / max(max(albedo.r, albedo.g), max(albedo.b, 1e-4));
    vec3 ambient = mix(uAmbientBelow, uAmbientAbove, normal.y * 0.5 + 0.5) +
                   uCameraFill * (facing * (1.0 + uBacklight * upright));
    vec3 light = mix(ambient * (0.7 + 0.3 * hue), SelfLightColor, selfLight) + 0.2 * fresnel * upright;
    float mirrorsSky = smoothstep(0.05, 0.3, 2.0 * facing * normal.y - view.y) * (0.03 + 0.3 * fresnel);
    float sun = smoothstep(-0.08, 0.88, dot(normal, uTowardsSun)) * (1.0 - selfLight);

    return Shading(albedo * (light * uBrightness + uEmission) + MirroredSky * (gloss * mirrorsSky),
                   albedo * uSun * (sun * uBrightness) + HighlightColor * (gloss * highlight(normal, view)));
}

vec3 toDisplay(vec3 linear) {
    return pow(clamp(linear, 0.0, 1.0), vec3(1.0 / 2.2));
}

// Mixed in linear light it looks milky, so it comes after gamma.
float fogAt(float range) {
    return smoothstep(0.0, 1.0, (range - uFog.x) * uFog.y) * uFog.z;
}

// Shadows fade out towards the border of their map.
float shadowStrength(vec3 mapPoint) {
    vec3 fromCenter = abs(mapPoint - 0.5);
    return clamp((0.5 - max(fromCenter.x, max(fromCenter.y, fromCenter.z))) * 30.0, 0.0, 1.0);
}
)";

// The locations must agree with the attributes set up for the vertex buffer. Positions are already
// in world space. The shadow point is moved along the normal by `uShadowOffset`, which keeps a
// surface from shadowing itself. It is not divided by w, so `uWorldToShadow` has to be affine and
// end in the map's 0 to 1 range.
constexpr std::string_view VertexInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec2 aFinish;
layout(location = 4) in vec2 aUv;
uniform mat4 uWorldToClip;
uniform mat4 uWorldToShadow;
uniform vec3 uEye;
uniform float uShadowOffset;

vec3 shadowMapPoint() {
    return (uWorldToShadow * vec4(aPosition + aNormal * uShadowOffset, 1.0)).xyz;
}
)";

// `vToEye` is passed on at full length because it interpolates exactly that way; the fragment
// stage takes the fog's range from it. Normals shorten between vertices and are normalised again
// there.
constexpr std::string_view SurfaceVertexMain = R"(
out vec4 vTint;
out vec3 vToEye;
out vec3 vNormal;
out vec3 vShadow;
out vec2 vFinish;
out vec2 vUv;

void main() {
    vTint = aTint;
    vToEye = uEye - aPosition;
    vNormal = aNormal;
    vShadow = shadowMapPoint();
    vFinish = aFinish;
    vUv = aUv;
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
}
)";

// The picture's colours are multiplied by their alpha. Without `BLENDED` the division undoes that,
// so 0.3 at alpha 0.5 becomes 0.6 at alpha 1; the cutout test must come before it, while alpha
// still has its own value. With `BLENDED` the fog colour is scaled by alpha to match, and the
// tint's alpha then fades all four channels. In `sunlight`, three open lookups out of four give
// 0.75, which moves towards 1 near the map's border.
constexpr std::string_view SurfaceFragmentMain = R"(
in vec4 vTint;
in vec3 vToEye;
in vec3 vNormal;
in vec3 vShadow;
in vec2 vFinish;
in vec2 vUv;
uniform sampler2D uPicture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform float uAlphaCutoff;
out vec4 oColor;

float sunlight() {
    vec3 along = vec3(1.1, 0.45, 0.0) * uShadowTexel;
    vec3 across = vec3(-along.y, along.x, 0.0);
    float open = texture(uShadowMap, vShadow + along) + texture(uShadowMap, vShadow - along) +
                 texture(uShadowMap, vShadow + across) + texture(uShadowMap, vShadow - across);
    return mix(1.0, 0.25 * open, shadowStrength(vShadow));
}

void main() {
    float range = length(vToEye);
#ifdef LIT
    Shading shading = shade(vTint.rgb, normalize(vNormal), vToEye / range, vFinish.x, vFinish.y);
    vec4 color = vec4(toDisplay(shading.inShade + shading.fromSun * sunlight()), 1.0);
#else
    vec4 color = vec4(min(vTint.rgb * (uBrightness + uEmission), 1.0), 1.0);
#endif
#ifdef TEXTURED
    color *= texture(uPicture, vUv);
#endif
#ifdef CUTOUT
    if (color.a * vTint.a < uAlphaCutoff) {
        discard;
    }
#endif
#if defined(TEXTURED) && !defined(BLENDED)
    color /= max(color.a, 1e-3);
#endif
    oColor = vec4(mix(color.rgb, uFogColor * color.a, fogAt(range)), color.a);
#ifdef BLENDED
    oColor *= vTint.a;
#endif
}
)";

// `vInShade` is drawn towards `vInSun` as `shadowStrength` falls. Outside the map the two are
// equal, so whatever the fragment's lookup returns makes no difference. Gamma and fog are applied
// here too, before interpolation, fog after gamma as in the near version.
constexpr std::string_view DistantVertexMain = R"(
out vec3 vInShade;
out vec3 vInSun;
out vec3 vShadow;

void main() {
    vec3 toEye = uEye - aPosition;
    float range = length(toEye);
    float fog = fogAt(range);
    Shading shading = shade(aTint.rgb, aNormal, toEye / range, aFinish.x, aFinish.y);
    vShadow = shadowMapPoint();
    vInSun = mix(toDisplay(shading.inShade + shading.fromSun), uFogColor, fog);
    vInShade = mix(vInSun, mix(toDisplay(shading.inShade), uFogColor, fog), shadowStrength(vShadow));
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
}
)";

// A lookup of 0.25 gives a colour a quarter of the way from shade to sun.
constexpr std::string_view DistantFragmentMain = R"(
in vec3 vInShade;
in vec3 vInSun;
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
out vec4 oColor;

void main() {
    oColor = vec4(mix(vInShade, vInSun, texture(uShadowMap, vShadow)), 1.0);
}
)";

} // namespace

// `Lighting` also declares the brightness, emission and fog uniforms that the fragment stage needs
// without `LIT`. The GLSL is passed as arguments, so its braces are not read as format fields.
ProgramSet Surfaces() {
    return {fmt::format("{}{}", VertexInputs, SurfaceVertexMain), fmt::format("{}{}", Lighting, SurfaceFragmentMain)};
}

// Here `Lighting` goes into the vertex stage, so `TWO_SIDED` turns normals towards the eye at each
// vertex.
ProgramSet DistantSurfaces() {
    return {fmt::format("{}{}{}", VertexInputs, Lighting, DistantVertexMain), DistantFragmentMain};
}

} // namespace Engine::Gl::Shaders
