#pragma once

// Blocks of two megabytes and more (frames, whole-frame buffers), each in a
// mapping of its own that starts on a 2 MiB boundary and is given to the
// system's huge pages where it allows them. A frame taken fresh then costs a
// couple of page faults instead of a thousand, and reading or writing it
// misses the TLB far less. A block spans its bytes rounded up to a page: its
// tail short of a huge page stays in small pages, so it is resident no more
// than a block of the heap. Freeing unmaps it at once.

#include <cstddef>

namespace large_blocks {

inline constexpr size_t kHugePageBytes = size_t{2} << 20;

// Whether a block of `bytes` is mapped here rather than taken from the heap.
bool IsLarge(size_t bytes);

// A block of `bytes` (IsLarge), its pages not yet touched; throws
// std::bad_alloc when it cannot be mapped.
void* Map(size_t bytes);
// Gives back a block Map made of the same `bytes`.
void Unmap(void* block, size_t bytes) noexcept;

// The bytes of the blocks mapped and not given back: beside the heap's own
// count, what the program's allocations hold.
size_t BytesMapped();

} // namespace large_blocks
