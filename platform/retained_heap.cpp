#include "platform/retained_heap.h"

// Any C library header names the library; without one, __GLIBC__ would be unknown below.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

int g_retaining = 0;

#if defined(__GLIBC__)
// glibc's own starting values.
constexpr int kDefaultTrimThreshold = 128 * 1024;
constexpr int kDefaultMmapMax = 65536;
// More than any job frees at the top of the heap between two of its allocations.
constexpr int kRetainedTrimThreshold = 1 << 30;
#endif

} // namespace

RetainedHeap::RetainedHeap()
{
#if defined(__GLIBC__)
    if (g_retaining == 0) {
        mallopt(M_TRIM_THRESHOLD, kRetainedTrimThreshold);
        // Big buffers come from the heap too: mapped apart, each would be unmapped when freed
        // and its pages faulted in afresh the next time.
        mallopt(M_MMAP_MAX, 0);
    }
#endif
    ++g_retaining;
}

RetainedHeap::~RetainedHeap()
{
    if (--g_retaining > 0) return;
#if defined(__GLIBC__)
    mallopt(M_MMAP_MAX, kDefaultMmapMax);
    mallopt(M_TRIM_THRESHOLD, kDefaultTrimThreshold);
    malloc_trim(0);
#endif
}
