// The row gather's vector paths (whichever the processor offers) against the
// plain loop, over random tables and rows of every width up to a few vector
// steps, so that each tail length and each table piece is reached.

#include "libs/tone/GatherRow.h"
#include "libs/tone/VectorKernels.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

struct Gathered {
    std::vector<uint8_t> a, c, d;
};

Gathered Gather(const std::vector<uint8_t>& row, const tone::ChannelTables<uint8_t>& tables, int width, bool vectors)
{
    tone::SetVectorKernels(vectors);
    // One guard byte past each row: a path that writes beyond the width shows.
    Gathered out{std::vector<uint8_t>(width + 1, 0xA5), std::vector<uint8_t>(width + 1, 0xA5),
                 std::vector<uint8_t>(width + 1, 0xA5)};
    tone::GatherRow(row.data(), tables, out.a.data(), out.c.data(), out.d.data(), width);
    tone::SetVectorKernels(true);
    return out;
}

TEST(GatherRow, VectorPathsGiveThePlainLoopsBytes)
{
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 4; ++round) {
        tone::ChannelTables<uint8_t> tables;
        for (auto& t : tables)
            for (auto& v : t)
                v = static_cast<uint8_t>(byte(rng));
        for (int width = 0; width <= 200; ++width) {
            // Exactly the row's bytes: a read past them would show under the
            // address sanitizer.
            std::vector<uint8_t> row(static_cast<size_t>(3 * width));
            for (auto& v : row)
                v = static_cast<uint8_t>(byte(rng));
            const Gathered plain = Gather(row, tables, width, false);
            const Gathered vector = Gather(row, tables, width, true);
            ASSERT_EQ(vector.a, plain.a) << "red, width " << width << ", round " << round;
            ASSERT_EQ(vector.c, plain.c) << "green, width " << width << ", round " << round;
            ASSERT_EQ(vector.d, plain.d) << "blue, width " << width << ", round " << round;
        }
    }
}

TEST(GatherRow, EveryIndexReachesItsOwnEntry)
{
    // Tables whose entries differ from their neighbours and from the other
    // channels: a wrong piece or a wrong channel gives another value.
    tone::ChannelTables<uint8_t> tables;
    for (int k = 0; k < 3; ++k)
        for (int v = 0; v < 256; ++v)
            tables[k][v] = static_cast<uint8_t>(v * 7 + 85 * k + 3);
    const int width = 256;
    std::vector<uint8_t> row(3 * width);
    for (int x = 0; x < width; ++x) {
        row[3 * x] = static_cast<uint8_t>(x);
        row[3 * x + 1] = static_cast<uint8_t>(255 - x);
        row[3 * x + 2] = static_cast<uint8_t>(x * 37);
    }
    const Gathered out = Gather(row, tables, width, true);
    for (int x = 0; x < width; ++x) {
        ASSERT_EQ(out.d[x], tables[2][row[3 * x]]) << x;
        ASSERT_EQ(out.c[x], tables[1][row[3 * x + 1]]) << x;
        ASSERT_EQ(out.a[x], tables[0][row[3 * x + 2]]) << x;
    }
}

} // namespace
