#include "formats/LargeBlocks.h"

#include <atomic>
#include <cstdint>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace large_blocks {
namespace {

std::atomic<size_t> mapped{0};

size_t PageBytes()
{
    static const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    return page;
}

size_t RoundUp(size_t bytes, size_t unit) { return (bytes + unit - 1) / unit * unit; }

// The address sanitizer watches only the heap's blocks: under it, large
// blocks stay there, checked like the rest.
constexpr bool kSanitizedHeap =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

} // namespace

bool IsLarge(size_t bytes) { return !kSanitizedHeap && bytes >= kHugePageBytes; }

void* Map(size_t bytes)
{
    const size_t length = RoundUp(bytes, PageBytes());
    // Room to slide the block onto a huge page's boundary; the slack on
    // either side goes back at once.
    const size_t span = length + kHugePageBytes - PageBytes();
    void* raw = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const auto base = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t start = RoundUp(base, kHugePageBytes);
    const size_t head = start - base;
    const size_t tail = span - head - length;
    if (head > 0)
        ::munmap(raw, head);
    if (tail > 0)
        ::munmap(reinterpret_cast<void*>(start + length), tail);
    auto* block = reinterpret_cast<void*>(start);
    // Advice only: without huge pages the block is plain memory.
    ::madvise(block, length, MADV_HUGEPAGE);
    mapped.fetch_add(length, std::memory_order_relaxed);
    return block;
}

void Unmap(void* block, size_t bytes) noexcept
{
    if (block == nullptr)
        return;
    const size_t length = RoundUp(bytes, PageBytes());
    ::munmap(block, length);
    mapped.fetch_sub(length, std::memory_order_relaxed);
}

size_t BytesMapped() { return mapped.load(std::memory_order_relaxed); }

} // namespace large_blocks
