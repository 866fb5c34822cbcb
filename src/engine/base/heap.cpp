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

} // namespace Engine
