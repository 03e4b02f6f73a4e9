#include "camera/sdk/DibImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

using namespace camsdk;

namespace {

struct Header {
    int32_t width;
    int32_t height;
    uint16_t bits;
    uint32_t sizeImage;
    uint32_t clrUsed;
};

std::vector<std::byte> Image(const Header& h, size_t bytes)
{
    std::vector<std::byte> image(std::max<size_t>(bytes, 40), std::byte{0});
    const uint32_t size = 40;
    std::memcpy(image.data(), &size, 4);
    std::memcpy(image.data() + 4, &h.width, 4);
    std::memcpy(image.data() + 8, &h.height, 4);
    std::memcpy(image.data() + 14, &h.bits, 2);
    std::memcpy(image.data() + 20, &h.sizeImage, 4);
    std::memcpy(image.data() + 32, &h.clrUsed, 4);
    image.resize(bytes);
    return image;
}

struct CountRow {
    const char* name;
    Header header;
    size_t given;
    std::optional<size_t> count;
};

class DibCount : public ::testing::TestWithParam<CountRow> {};

TEST_P(DibCount, FollowsTheHeaderWithinTheBytesGiven)
{
    const CountRow& row = GetParam();
    EXPECT_EQ(DibByteCount(Image(row.header, row.given)), row.count);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, DibCount,
    ::testing::Values(CountRow{"UnsetSizeIsBytesTimesRowsTimesWidth", {4, 2, 24, 0, 0}, 64, 64},
                      CountRow{"EightBitsAddAFullColourTable", {4, 2, 8, 0, 0}, 2000, 40 + 8 + 1024},
                      CountRow{"ColoursUsedReplaceTheFullTable", {4, 2, 8, 0, 3}, 2000, 40 + 8 + 12},
                      CountRow{"SizeFieldWins", {4, 2, 24, 10, 0}, 50, 50},
                      CountRow{"MoreThanGivenIsRefused", {4, 2, 24, 1000, 0}, 64, std::nullopt},
                      CountRow{"OverflowingDimensionsAreRefused", {0x7FFFFFFF, 0x7FFFFFFF, 32, 0, 0}, 64, std::nullopt},
                      CountRow{"TopDownImagesAreRefused", {4, -2, 24, 0, 0}, 64, std::nullopt},
                      CountRow{"OddBitCountsAreRefused", {4, 2, 12, 0, 0}, 64, std::nullopt},
                      CountRow{"HugeColourTablesAreRefused", {4, 2, 8, 0, 100000}, 64, std::nullopt},
                      CountRow{"ShortHeadersAreRefused", {4, 2, 24, 0, 0}, 20, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DibHeader, RowPaddedSizesRoundEachRowUpToFourBytes)
{
    const std::vector<std::byte> image = Image({3, 2, 8, 0, 0}, 40 + 1024 + 8);
    EXPECT_EQ(DibByteCount(image, true), 40u + 1024u + 8u);
    EXPECT_EQ(DibByteCount(image, false), 40u + 1024u + 6u);
    std::vector<std::byte> copy = image;
    CompleteDibHeader(copy, true);
    uint32_t sizeImage = 0;
    std::memcpy(&sizeImage, copy.data() + 20, 4);
    EXPECT_EQ(sizeImage, 8u);
}

TEST(DibHeader, TheCopyGetsOnePlaneAndItsImageSize)
{
    std::vector<std::byte> copy = Image({4, 2, 24, 0, 0}, 64);
    CompleteDibHeader(copy);
    uint16_t planes = 0;
    uint32_t sizeImage = 0;
    std::memcpy(&planes, copy.data() + 12, 2);
    std::memcpy(&sizeImage, copy.data() + 20, 4);
    EXPECT_EQ(planes, 1);
    EXPECT_EQ(sizeImage, 24u);
}

} // namespace
