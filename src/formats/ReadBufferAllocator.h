#pragma once

// An allocator for buffers that file reads fill. On some processors (AMD's
// with fast string moves among them) the kernel's copy of a read runs up to
// eight times slower when the destination lies 1 to 31 bytes past the
// source modulo 4096, and a heap block may start anywhere, so the same read
// is fast or slow by the luck of the heap. Blocks of 64 KB and more start on
// a page, where a read is slow only from a file offset 1 to 31 bytes below a
// page boundary; smaller ones start on a cache line. Blocks of two
// megabytes and more are mapped on their own, on huge pages (LargeBlocks.h).

#include "formats/LargeBlocks.h"

#include <cstddef>
#include <memory>
#include <new>

template <typename T>
struct ReadBufferAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = ReadBufferAllocator<U>;
    };
    ReadBufferAllocator() = default;
    template <typename U>
    ReadBufferAllocator(const ReadBufferAllocator<U>&) noexcept
    {
    }

    static constexpr std::align_val_t alignmentFor(size_t bytes)
    {
        return std::align_val_t{bytes >= (size_t{1} << 16) ? size_t{4096} : size_t{64}};
    }
    T* allocate(size_t n)
    {
        if (n > static_cast<size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        const size_t bytes = n * sizeof(T);
        if (large_blocks::IsLarge(bytes))
            return static_cast<T*>(large_blocks::Map(bytes));
        return static_cast<T*>(::operator new(bytes, alignmentFor(bytes)));
    }
    void deallocate(T* p, size_t n) noexcept
    {
        const size_t bytes = n * sizeof(T);
        if (large_blocks::IsLarge(bytes))
            large_blocks::Unmap(p, bytes);
        else
            // The unsized form: clang declares the sized one only with -fsized-deallocation.
            ::operator delete(p, alignmentFor(bytes));
    }
};
