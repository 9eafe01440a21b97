#include "platform/block_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;

// The whole pages of `page` bytes within [begin, end), passed to madvise with the advice.
void AdviseWholePages(const std::uint8_t* begin, const std::uint8_t* end, std::uintptr_t page, int advice)
{
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) / page * page;
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(end) / page * page;
    if (first < last) madvise(reinterpret_cast<void*>(first), last - first, advice);
}

} // namespace

void ResizeInLargePages(GlobalBlock& block, std::size_t size)
{
    // Reserved first, the memory is not yet touched when the advice is given.
    block.reserve(size);
    AdviseWholePages(block.data(), block.data() + block.capacity(), kLargePage, MADV_HUGEPAGE);
    block.resize(size);
}

void ReleaseSpareCapacity(GlobalBlock& block)
{
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pageSize <= 0) return;
    // Only pages wholly past the last byte in use: the page it shares stays.
    AdviseWholePages(block.data() + block.size(), block.data() + block.capacity(), static_cast<std::uintptr_t>(pageSize), MADV_DONTNEED);
}
