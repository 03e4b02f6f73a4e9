#include "formats/LargeBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr size_t kMiB = size_t{1} << 20;
constexpr size_t kPage = 4096;

// The end of the mapping that holds `address`, from the process's map; 0
// when none does.
uintptr_t MappingEnd(const void* address)
{
    std::ifstream maps("/proc/self/maps");
    const auto at = reinterpret_cast<uintptr_t>(address);
    std::string line;
    while (std::getline(maps, line)) {
        unsigned long long start = 0;
        unsigned long long end = 0;
        if (std::sscanf(line.c_str(), "%llx-%llx", &start, &end) == 2 && start <= at && at < end)
            return static_cast<uintptr_t>(end);
    }
    return 0;
}

TEST(LargeBlocks, ABlockStartsOnAHugePageAndSpansItsPagesOnly)
{
    struct Case {
        size_t bytes;
        size_t length; // mapped: the bytes rounded up to a page
    };
    const Case cases[] = {
        {2 * kMiB, 2 * kMiB},
        {3 * kMiB + 1, 3 * kMiB + kPage},
        {4 * kMiB + 3 * kPage - 5, 4 * kMiB + 3 * kPage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const size_t before = large_blocks::BytesMapped();
        auto* block = static_cast<uint8_t*>(large_blocks::Map(c.bytes));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % large_blocks::kHugePageBytes, 0u);
        EXPECT_EQ(large_blocks::BytesMapped() - before, c.length);
        // Fresh memory reads as zeros and takes every byte written to it.
        EXPECT_EQ(block[0], 0);
        EXPECT_EQ(block[c.bytes - 1], 0);
        for (size_t at = 0; at < c.bytes - 1; at += kPage)
            block[at] = static_cast<uint8_t>(at / kPage + 1);
        block[c.bytes - 1] = 0xA5;
        for (size_t at = 0; at < c.bytes - 1; at += kPage)
            ASSERT_EQ(block[at], static_cast<uint8_t>(at / kPage + 1)) << at;
        EXPECT_EQ(block[c.bytes - 1], 0xA5);
        // The room taken to reach the boundary went back: nothing of this
        // mapping lies past the block's last page (a block that ends on a
        // huge page may run on into a neighbour of the same kind).
        if (c.length % large_blocks::kHugePageBytes != 0)
            EXPECT_EQ(MappingEnd(block), reinterpret_cast<uintptr_t>(block) + c.length);
        large_blocks::Unmap(block, c.bytes);
        EXPECT_EQ(large_blocks::BytesMapped(), before);
        EXPECT_EQ(MappingEnd(block), 0u);
    }
}

TEST(LargeBlocks, BlocksShortOfAHugePageStayOnTheHeap)
{
    EXPECT_FALSE(large_blocks::IsLarge(0));
    EXPECT_FALSE(large_blocks::IsLarge(large_blocks::kHugePageBytes - 1));
    const size_t before = large_blocks::BytesMapped();
    large_blocks::Unmap(nullptr, large_blocks::kHugePageBytes);
    EXPECT_EQ(large_blocks::BytesMapped(), before);
}

} // namespace
