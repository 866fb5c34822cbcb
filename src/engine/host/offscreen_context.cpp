/*
 * Brings up an OpenGL ES 3.0 context through EGL's surfaceless platform and binds it to the
 * calling thread. No surface is attached, so drawing has to go to framebuffer objects.
 */
#include "engine/host/offscreen_context.h"

#include "engine/base/error.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace Engine {

OffscreenContext::OffscreenContext()
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    constexpr std::array<EGLint, 3> Attributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(_display, nullptr, nullptr) == EGL_TRUE && eglBindAPI(EGL_OPENGL_ES_API) == EGL_TRUE) {
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes.data());
    }
    // `_context` is still null if an earlier step failed, so this one test covers them all.
    if (_context == EGL_NO_CONTEXT) {
        Raise("Cannot draw without a display: no OpenGL ES 3.0 driver answers (EGL error {:#x})", eglGetError());
    }
    MakeCurrent();
}

// The display stays open: the whole process shares it.
OffscreenContext::~OffscreenContext() {
    // EGL puts off destroying a context while it is current, so it is unbound first.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

void OffscreenContext::MakeCurrent() const {
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
}

} // namespace Engine
