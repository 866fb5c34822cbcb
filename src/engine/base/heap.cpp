/*
 * Both functions adjust glibc's allocator, and do nothing with any other C library.
 */
#include "engine/base/heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

void ReturnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void ShareOneHeap() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace Engine
