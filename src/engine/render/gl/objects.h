#pragma once

#include "engine/render/blend_mode.h"
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <span>
#include <utility>

namespace Engine::Gl {

/// Owns the name of one GL object.
template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &_name); }
    ~Object() { Delete(1, &_name); }
    Object(Object&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }

    GLuint Name() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Image = Object<glGenTextures, glDeleteTextures>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

/// The texture units, as the shaders' samplers `uPicture` and `uShadowMap` expect them.
inline constexpr int PictureUnit = 0;
inline constexpr int ShadowUnit = 1;

/// A smoothly filtered image that does not repeat. It is left bound.
Image MakeImage(GLenum format, Vec2i size, int levels = 1);

/// An image and the framebuffer that draws into it.
struct Target {
    explicit Target(Vec2i size, GLenum format = GL_RGBA8, GLenum attachment = GL_COLOR_ATTACHMENT0);

    /// Sends drawing here.
    void Bind() const;

    Vec2i Size;
    Image Picture;
    Framebuffer Frame;
};

/// Raises when the bound framebuffer cannot be drawn to.
void CheckFramebuffer();

void Switch(GLenum capability, bool isOn);

/// Shaders give colours already multiplied by their alpha.
void SetBlend(BlendMode mode);

/// Describes `floats` numbers at `offset` in each vertex of the bound buffer.
void SetAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset);

/// Replaces the contents of the bound buffer, for use in this frame.
template <class T>
void Stream(GLenum binding, std::span<const T> data) {
    glBufferData(binding, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

void DrawIndexed(std::size_t firstIndex, std::size_t indexCount, RenderStats& stats);

/// One triangle over the whole target, for a program with the vertex shader `Shaders::WholeTarget`.
void DrawWholeTarget(RenderStats& stats);

} // namespace Engine::Gl
