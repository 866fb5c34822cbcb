/*
 * Owns an offscreen framebuffer with colour, depth and stencil, which can be cleared, drawn over
 * and copied whole into another. `Begin` starts it afresh and `Bind` adds to what it holds, while
 * `CopyTo` leaves the other framebuffer bound for the drawing that follows.
 */
#include "engine/render/gl/still_picture.h"

namespace Engine::Gl {
namespace {

// Attaches to whichever framebuffer is bound, so the caller binds its own first.
void attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, Vec2i size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

} // namespace

StillPicture::StillPicture(Vec2i size) : _size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _frame.Name());
    attach(_colors, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    attach(_depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size);
    CheckFramebuffer();
}

void StillPicture::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _frame.Name());
    glViewport(0, 0, _size.x, _size.y);
}

void StillPicture::Begin(Color background) const {
    Bind();
    // `glClear` obeys the write masks. `SurfacePass::ResetState` leaves depth writes off, and with
    // them off the old depth would survive the clear.
    glDepthMask(GL_TRUE);
    glStencilMask(~0U);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void StillPicture::CopyTo(const Framebuffer& target) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Name());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame.Name());
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(~0U);
    // Depth and stencil can only be blitted with `GL_NEAREST`.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target.Name());
}

} // namespace Engine::Gl
