/*
 * Shrinks a picture to a fixed width and blurs it in two passes, first along x into `_halfway`,
 * then along y into `_blurred`. Steps are texels of the copy, so the blur spans the same share of
 * the picture whatever the source's size.
 */
#include "engine/render/gl/backdrop_blur.h"

#include "engine/render/gl/shaders.h"

namespace Engine::Gl {
namespace {

// A bell curve nine texels wide; smooth filtering reads two of them at a time.
constexpr std::string_view BlurFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec2 uStep;
out vec4 oColor;
vec4 pair(float offset) { return texture(uPicture, vUv + uStep * offset) + texture(uPicture, vUv - uStep * offset); }
void main() { oColor = 0.227 * texture(uPicture, vUv) + 0.3162 * pair(1.3846) + 0.0703 * pair(3.2308); }
)";

constexpr int CopyWidth = 240;

} // namespace

BackdropBlur::BackdropBlur() : _program(Shaders::WholeTarget, BlurFragment) {}

Vec2i BackdropBlur::CopySize(Vec2i size) {
    // 1080 by 1920 gives 240 by 426; the floor of 1 keeps a very wide picture from a copy without
    // height.
    return {CopyWidth, std::max(1, CopyWidth * size.y / size.x)};
}

void BackdropBlur::Blur(const Target& source, RenderStats& stats) {
    const Vec2i size = CopySize(source.Size);
    if (!_blurred || _blurred->Size != size) {
        _halfway.emplace(size);
        _blurred.emplace(size);
    }
    // Blending or a scissor left on by an earlier batch would spoil the copy.
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    blur(source, *_halfway, Vec2(1, 0) / Vec2(size), stats);
    blur(*_halfway, *_blurred, Vec2(0, 1) / Vec2(size), stats);
    glBindTexture(GL_TEXTURE_2D, _blurred->Picture.Name());
}

void BackdropBlur::blur(const Target& from, const Target& to, Vec2 step, RenderStats& stats) {
    to.Bind();
    glBindTexture(GL_TEXTURE_2D, from.Picture.Name());
    _program.Use().Set("uStep", step);
    DrawWholeTarget(stats);
}

} // namespace Engine::Gl
