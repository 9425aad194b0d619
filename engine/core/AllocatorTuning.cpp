#include "engine/core/AllocatorTuning.h"

#include <cstdlib>  // defines __GLIBC__ where it is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void TuneAllocator() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
    // Pictures and other large buffers are mapped on their own and unmapped as they go; a frame's
    // own buffers stay under the threshold, so they are not mapped afresh every frame. Fixing the
    // threshold stops glibc raising it after the first large free, which kept freed pictures in
    // the heap; the heap's top is trimmed only when a good deal is free.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
