/*
 * Wraps the GL calls for making images and framebuffers, setting blend and vertex state, and
 * issuing draws. The functions work on GL's current bindings and leave their own in place, so the
 * order of calls matters to the caller. The two draw functions also add to the caller's
 * `RenderStats`.
 */
#include "engine/render/gl/objects.h"

#include "engine/base/error.h"

namespace Engine::Gl {
namespace {

/// GL takes offsets into a buffer in the form of pointers.
const void* asPointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

Image MakeImage(GLenum format, Vec2i size, int levels) {
    Image image;
    glBindTexture(GL_TEXTURE_2D, image.Name());
    // This storage is immutable: another size or level count needs a new image. With `levels`
    // above 1 the filter below reads the smaller levels too, so they must be filled before
    // sampling.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return image;
}

Target::Target(Vec2i size, GLenum format, GLenum attachment) : Size(size), Picture(MakeImage(format, size)) {
    // The attachment goes to whichever framebuffer is bound, so this comes first. A new target
    // therefore stays bound.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, Picture.Name(), 0);
    CheckFramebuffer();
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Frame.Name());
    glViewport(0, 0, Size.x, Size.y);
}

void CheckFramebuffer() {
    if (const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER); status != GL_FRAMEBUFFER_COMPLETE) {
        Raise("The graphics driver refuses a picture to draw into (status {:#x})", status);
    }
}

void Switch(GLenum capability, bool isOn) {
    if (isOn) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void SetBlend(BlendMode mode) {
    Switch(GL_BLEND, mode != BlendMode::Opaque);
    // Source 0.5 with alpha 0.5 over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6, or 0.7 when additive.
    glBlendFunc(GL_ONE, mode == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void SetAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), asPointer(offset));
}

void DrawIndexed(std::size_t firstIndex, std::size_t indexCount, RenderStats& stats) {
    if (indexCount == 0) {
        return;
    }
    // The offset is in bytes: first index 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   asPointer(firstIndex * sizeof(std::uint32_t)));
    ++stats.DrawCalls;
    stats.Triangles += static_cast<int>(indexCount / 3);
}

void DrawWholeTarget(RenderStats& stats) {
    // No vertex attributes are read, and a later indexed draw must bind its own vertex array
    // again.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.DrawCalls;
    ++stats.Triangles;
}

} // namespace Engine::Gl
