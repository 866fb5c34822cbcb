// Linked into every program of a sanitizer build. Only three libraries leave anything behind at exit, and each once a
// process: the graphics driver its processor-detection tables, SDL a thread's error buffer, and the desktop bus that
// SDL opens for a window its connection's message buffer.

#include <dlfcn.h>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libSDL2-2.0.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// A suppression cannot name a library that has been unloaded, so none is.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
