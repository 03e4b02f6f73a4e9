// The X9 live record the bar copies: how odd-sized copies are kept and
// which sizes give a picture.

#include "camera/docs/X9LiveRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A record of `bytes` bytes whose picture says width x height, its pixels
// R,G,B = (i, i+1, i+2) from 0 up.
std::vector<uint8_t> Record(size_t bytes, uint16_t width, uint16_t height)
{
    std::vector<uint8_t> record(bytes, 0);
    std::memcpy(record.data() + 24, &width, sizeof width);
    std::memcpy(record.data() + 26, &height, sizeof height);
    for (size_t i = 96; i < record.size(); ++i)
        record[i] = static_cast<uint8_t>(i - 96);
    return record;
}

TEST(X9LiveRecord, CopiesAreExactlyOneRecordLong)
{
    X9LiveRecord live;
    std::vector<uint8_t> full(X9LiveRecord::kSize, 0xAB);
    live.Take(std::as_bytes(std::span(full)));
    const std::vector<uint8_t> shortOne = Record(200, 2, 1);
    live.Take(std::as_bytes(std::span(shortOne)));
    ASSERT_EQ(live.Bytes().size(), X9LiveRecord::kSize);
    EXPECT_TRUE(std::equal(shortOne.begin(), shortOne.end(), live.Bytes().begin()));
    EXPECT_EQ(live.Bytes()[200], 0) << "the rest of the last record does not stay";
    EXPECT_EQ(live.Bytes().back(), 0);

    std::vector<uint8_t> longOne(X9LiveRecord::kSize + 10, 7);
    live.Take(std::as_bytes(std::span(longOne)));
    EXPECT_EQ(live.Bytes(), std::vector<uint8_t>(X9LiveRecord::kSize, 7));
}

TEST(X9LiveRecord, PictureOnlyForASizeTheRecordHolds)
{
    struct Case {
        const char* name;
        uint16_t width;
        uint16_t height;
        bool picture;
    };
    // 892160 - 96 bytes hold 297354 pixels and a third.
    for (const Case& c : {Case{"empty width", 0, 5, false}, {"empty height", 5, 0, false}, {"one pixel", 1, 1, true},
                          {"the whole record", 594, 500, true}, {"one row too many", 594, 501, false},
                          {"widest word", 65535, 65535, false}}) {
        X9LiveRecord live;
        const std::vector<uint8_t> record = Record(X9LiveRecord::kSize, c.width, c.height);
        live.Take(std::as_bytes(std::span(record)));
        const std::optional<Bitmap> picture = live.Picture();
        ASSERT_EQ(picture.has_value(), c.picture) << c.name;
        if (picture) {
            EXPECT_EQ(picture->width(), c.width) << c.name;
            EXPECT_EQ(picture->height(), c.height) << c.name;
        }
    }
}

TEST(X9LiveRecord, PixelsTurnFromRgbToBgrRowByRow)
{
    X9LiveRecord live;
    const std::vector<uint8_t> record = Record(X9LiveRecord::kSize, 2, 2);
    live.Take(std::as_bytes(std::span(record)));
    const std::optional<Bitmap> picture = live.Picture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(std::vector<uint8_t>(picture->row(0), picture->row(0) + 6), (std::vector<uint8_t>{2, 1, 0, 5, 4, 3}));
    EXPECT_EQ(std::vector<uint8_t>(picture->row(1), picture->row(1) + 6),
              (std::vector<uint8_t>{8, 7, 6, 11, 10, 9}));
}

} // namespace
