/*
 * Holds the framebuffer that the scene is drawn into and turns its contents into a smoothed
 * picture. The constructor picks one of two set-ups: multisampled renderbuffers, or a
 * single-sampled texture that a shader filters. A frame starts with `Begin` or `BeginFrom`, draws,
 * and ends with `Resolve`, which leaves the picture's framebuffer bound for drawing.
 */
#include "engine/render/gl/scene_target.h"

#include "engine/render/gl/shaders.h"

namespace Engine::Gl {
namespace {

// Finds the direction of an edge from the brightness at the pixel's corners, and blurs along it.
constexpr std::string_view EdgeFilterFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec2 uTexel;
out vec4 oColor;
vec3 at(vec2 offset) { return texture(uPicture, vUv + offset * uTexel).rgb; }
float brightness(float x, float y) { return dot(at(vec2(x, y)), vec3(0.3, 0.59, 0.11)); }
void main() {
    float rising = brightness(0.5, 0.5) - brightness(-0.5, -0.5);
    float falling = brightness(-0.5, 0.5) - brightness(0.5, -0.5);
    vec2 edge = vec2(rising + falling, falling - rising);
    vec2 reach = edge / (max(abs(edge.x), abs(edge.y)) + 0.04) * 0.65;
    oColor = vec4(0.5 * (at(reach) + at(-reach)), 1.0);
}
)";

constexpr int SampleCount = 4;

// Works on the bound framebuffer. Zero samples gives ordinary single-sampled storage.
void attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, Vec2i size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

} // namespace

SceneTarget::SceneTarget(Vec2i size, AntiAliasing method)
    : _method(method), _picture(size), _edgeFilter(Shaders::WholeTarget, EdgeFilterFragment) {
    const int samples = method == AntiAliasing::Multisample ? SampleCount : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, _scene.Name());
    attach(_depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
    if (samples > 0) {
        attach(_samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    } else {
        // A texture rather than a renderbuffer, since the edge filter has to sample it.
        _unfiltered = MakeImage(GL_RGBA8, size);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _unfiltered->Name(), 0);
    }
    CheckFramebuffer();
}

void SceneTarget::Begin(Color background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, _scene.Name());
    glViewport(0, 0, _picture.Size.x, _picture.Size.y);
    // Clearing obeys the write masks, so a mask left off by an earlier pass would keep old depth
    // or stencil values.
    glDepthMask(GL_TRUE);
    glStencilMask(~0U);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void SceneTarget::BeginFrom(const StillPicture& still) const {
    still.CopyTo(_scene);
    glViewport(0, 0, _picture.Size.x, _picture.Size.y);
}

void SceneTarget::Resolve(RenderStats& stats) {
    const Vec2i size = _picture.Size;
    // This binds the picture for both reading and drawing; the multisampled branch then redirects
    // only the reading side to the scene.
    _picture.Bind();
    if (_unfiltered) {
        glBindTexture(GL_TEXTURE_2D, _unfiltered->Name());
        _edgeFilter.Use().Set("uTexel", 1.0f / Vec2(size));
        // The filter leaves flat areas unchanged. With dark on the left and full brightness on the
        // right, `rising` is 1 and `falling` -1, so `edge` is (0, -2) and `reach` about 0.64 of a
        // pixel vertically, along the edge.
        DrawWholeTarget(stats);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _scene.Name());
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
}

} // namespace Engine::Gl
