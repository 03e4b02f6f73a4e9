// The row gather's vector paths (whichever the processor offers) against the
// plain loop, over random tables and rows of every width up to a few vector
// steps, so that each tail length and each table piece is reached; and each
// way a row's gather and colour stage go against the plain two passes, on
// chosen rows and on every colour.

#include "libs/tone/GatherRow.h"
#include "libs/tone/ToneRow.h"
#include "libs/tone/VectorKernels.h"

#include <gtest/gtest.h>

#include <array>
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

// Each way a row goes that the processor runs (whichever ToneRow would
// take here) against the plain loops' two passes. Edge samples (0, 1, 127,
// 128, 254, 255) and rows that sweep every sample value, so that each piece
// of the tables and each edge between pieces is reached, against tables
// that send them to the ends and the middle, with the plain matrix and with
// contrast, brightness, chroma and coring at their limits, whose results
// pass 0..255 and get clamped; odd widths and widths around the one pass's
// 32-pixel blocks, in place and into another row. One guard byte past the
// row: nothing beyond its pixels is written.
class ToneRowPaths : public ::testing::TestWithParam<tone::TonePath> {};

tone::ColourFactors ContrastLimits()
{
    tone::ColourFactors f;
    f.adjust = true;
    f.contrast = 255 * 128;
    f.offset = 255;
    f.pivot = 255;
    return f;
}

TEST_P(ToneRowPaths, GiveThePlainTwoPassesBytes)
{
    if (!tone::CanRunTonePath(GetParam()))
        GTEST_SKIP() << "the processor does not run this path";
    static constexpr std::array<uint8_t, 6> edges = {0, 1, 127, 128, 254, 255};
    tone::ChannelTables<uint8_t> tables;
    for (int k = 0; k < 3; ++k)
        for (int v = 0; v < 256; ++v)
            tables[k][v] = static_cast<uint8_t>(k == 0 ? v : k == 1 ? 255 - v : (v * 3) & 255);
    tone::ColourFactors plain;
    tone::ColourFactors limits;
    limits.adjust = true;
    limits.contrast = 255 * 128;
    limits.offset = -255;
    limits.pivot = 255;
    limits.chroma = 255 * 128;
    limits.cbCoring = 3;
    limits.crCoring = 1;
    tone::ColourFactors flat = limits;
    flat.contrast = 0;
    flat.offset = 255;
    flat.chroma = 0;
    // Contrast and brightness alone, mild and at their limits (Y far past
    // 16 bits), and with a coring threshold of 0, which keeps every colour
    // difference.
    tone::ColourFactors contrast;
    contrast.adjust = true;
    contrast.contrast = 154;
    contrast.offset = 26;
    tone::ColourFactors contrastLimits = ContrastLimits();
    tone::ColourFactors contrastDark = contrastLimits;
    contrastDark.offset = -255;
    contrastDark.pivot = 0;
    contrastDark.cbCoring = 0;
    struct Case {
        const char* what;
        tone::ColourFactors factors;
    };
    struct Samples {
        const char* what;
        uint8_t (*at)(int i);
    };
    const Samples samples[] = {
        {"edges", [](int i) { return edges[(i * 5 + i / 7) % edges.size()]; }},
        // Each channel's samples run through all 256 values, a channel
        // apart from the others.
        {"every value", [](int i) { return static_cast<uint8_t>(i / 3 + 85 * (i % 3)); }},
    };
    for (const Case& c : {Case{"plain", plain}, Case{"limits", limits}, Case{"flat", flat}, Case{"contrast", contrast},
                          Case{"contrast at its limits", contrastLimits}, Case{"contrast, dark", contrastDark}}) {
        for (const Samples& sample : samples) {
            for (int width : {1, 31, 32, 33, 63, 64, 95, 96, 97, 255, 256, 257, 289}) {
                std::vector<uint8_t> row(static_cast<size_t>(3 * width) + 1, 0xA5);
                for (int i = 0; i < 3 * width; ++i)
                    row[i] = sample.at(i);
                std::vector<uint8_t> a(width), cc(width), d(width);
                std::vector<uint8_t> twoPasses = row;
                tone::SetVectorKernels(false);
                tone::GatherRow(row.data(), tables, a.data(), cc.data(), d.data(), width);
                tone::ColourRow(c.factors, a.data(), cc.data(), d.data(), twoPasses.data(), width);
                tone::SetVectorKernels(true);
                std::vector<uint8_t> byPath(row.size(), 0xA5);
                tone::ToneRowBy(GetParam(), c.factors, row.data(), tables, a.data(), cc.data(), d.data(),
                                byPath.data(), width);
                EXPECT_EQ(byPath, twoPasses) << c.what << ", " << sample.what << ", width " << width;
                std::vector<uint8_t> inPlace = row;
                tone::ToneRowBy(GetParam(), c.factors, inPlace.data(), tables, a.data(), cc.data(), d.data(),
                                inPlace.data(), width);
                EXPECT_EQ(inPlace, twoPasses) << c.what << ", " << sample.what << " in place, width " << width;
                std::vector<uint8_t> chosen(row.size(), 0xA5);
                tone::ToneRow(c.factors, row.data(), tables, a.data(), cc.data(), d.data(), chosen.data(), width);
                EXPECT_EQ(chosen, twoPasses) << c.what << ", " << sample.what << " as chosen, width " << width;
            }
        }
    }
}

// The plain matrix and contrast at its limits over every colour: with
// tables that keep each sample, rows of 4096 pixels that run through all
// 2^24 B, G, R triples, each way's bytes against the plain loops'.
TEST_P(ToneRowPaths, GiveThePlainLoopsBytesForEveryColour)
{
    if (!tone::CanRunTonePath(GetParam()))
        GTEST_SKIP() << "the processor does not run this path";
    tone::ChannelTables<uint8_t> same;
    for (auto& t : same)
        for (int v = 0; v < 256; ++v)
            t[v] = static_cast<uint8_t>(v);
    constexpr int width = 4096;
    std::vector<uint8_t> row(3 * width), twoPasses(3 * width), byPath(3 * width);
    std::vector<uint8_t> a(width), c(width), d(width);
    for (int y = 0; y < (1 << 24) / width; ++y) {
        for (int x = 0; x < width; ++x) {
            const int colour = y * width + x;
            row[3 * x] = static_cast<uint8_t>(colour);
            row[3 * x + 1] = static_cast<uint8_t>(colour >> 8);
            row[3 * x + 2] = static_cast<uint8_t>(colour >> 16);
        }
        for (const tone::ColourFactors& f : {tone::ColourFactors{}, ContrastLimits()}) {
            tone::SetVectorKernels(false);
            tone::GatherRow(row.data(), same, a.data(), c.data(), d.data(), width);
            tone::ColourRow(f, a.data(), c.data(), d.data(), twoPasses.data(), width);
            tone::SetVectorKernels(true);
            tone::ToneRowBy(GetParam(), f, row.data(), same, a.data(), c.data(), d.data(), byPath.data(), width);
            ASSERT_EQ(byPath, twoPasses) << "red " << (y * width >> 16) << (f.adjust ? ", contrast" : ", plain");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, ToneRowPaths, ::testing::Values(tone::TonePath::TwoPasses, tone::TonePath::OnePassAvx2),
                         [](const auto& info) {
                             return std::string(info.param == tone::TonePath::TwoPasses ? "TwoPasses" : "OnePassAvx2");
                         });

} // namespace
