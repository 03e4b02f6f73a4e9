// A live image composed for showing: orientation pixel by pixel on a tiny
// picture, colouring, scaling, and the event markers from the live record.

#include "camera/docs/LiveComposition.h"
#include "formats/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// An 8x4 picture of 8, 24 or 32 bits whose every pixel is its own number:
// blue = index, green = 0x40, red = 0x80 (through the colour table for 8
// bits; a 32-bit pixel's fourth byte is not a colour).
Bitmap Numbered(int bitCount = 24)
{
    Bitmap picture(8, 4, bitCount);
    if (bitCount == 8) {
        std::vector<uint32_t> palette(256);
        for (uint32_t i = 0; i < 256; ++i)
            palette[i] = 0x804000u | i;
        picture.setPalette(palette);
    }
    const int bytes = bitCount / 8;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t* p = picture.row(y) + bytes * x;
            p[0] = static_cast<uint8_t>(y * 8 + x);
            if (bytes == 1)
                continue;
            p[1] = 0x40;
            p[2] = 0x80;
            if (bytes == 4)
                p[3] = 0xEE;
        }
    return picture;
}

int At(const Bitmap& picture, int x, int y)
{
    return picture.row(y)[3 * x];
}

struct Corner {
    int source; // index in the 8x4 picture
    int x;
    int y;
};

struct OrientationCase {
    const char* name;
    int rotation;
    bool flipVertical;
    bool flipHorizontal;
    int width;
    int height;
    // Where the top-left (0), top-right (7), bottom-left (24), the pixel
    // right of the top-left (1) and the bottom-right (31) land.
    std::vector<Corner> corners;
};

class Orientation : public testing::TestWithParam<OrientationCase> {};

TEST_P(Orientation, EveryPixelLandsOnce)
{
    const OrientationCase& c = GetParam();
    LiveComposition how;
    how.rotation = c.rotation;
    how.flipVertical = c.flipVertical;
    how.flipHorizontal = c.flipHorizontal;
    for (const int depth : {24, 8, 32}) {
        SCOPED_TRACE(std::to_string(depth) + "-bit source");
        SpiEventInfo markers;
        const std::shared_ptr<const Bitmap> out = ComposeLiveImage(Numbered(depth), camsdk::CLiveData(), how, markers);
        ASSERT_TRUE(out);
        ASSERT_EQ(out->bitCount(), 24);
        ASSERT_EQ(out->width(), c.width);
        ASSERT_EQ(out->height(), c.height);
        EXPECT_EQ(std::make_pair(markers.imageWidth, markers.imageHeight), std::make_pair(c.width, c.height));
        for (const Corner& corner : c.corners)
            EXPECT_EQ(At(*out, corner.x, corner.y), corner.source) << "pixel " << corner.source;
        std::set<int> seen;
        for (int y = 0; y < out->height(); ++y)
            for (int x = 0; x < out->width(); ++x) {
                seen.insert(At(*out, x, y));
                EXPECT_EQ(out->row(y)[3 * x + 1], 0x40);
                EXPECT_EQ(out->row(y)[3 * x + 2], 0x80);
            }
        EXPECT_EQ(seen.size(), 32u) << "a pixel was lost or copied twice";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Orientation,
    testing::Values(
        OrientationCase{"AsIs", 0, false, false, 8, 4, {{0, 0, 0}, {7, 7, 0}, {24, 0, 3}, {1, 1, 0}, {31, 7, 3}}},
        OrientationCase{"Clockwise", 90, false, false, 4, 8, {{0, 3, 0}, {7, 3, 7}, {24, 0, 0}, {1, 3, 1}, {31, 0, 7}}},
        OrientationCase{"Half", 180, false, false, 8, 4, {{0, 7, 3}, {7, 0, 3}, {24, 7, 0}, {1, 6, 3}, {31, 0, 0}}},
        OrientationCase{"Anticlockwise", 270, false, false, 4, 8,
                        {{0, 0, 7}, {7, 0, 0}, {24, 3, 7}, {1, 0, 6}, {31, 3, 0}}},
        OrientationCase{"OtherAngleKeeps", 45, false, false, 8, 4, {{0, 0, 0}, {31, 7, 3}}},
        OrientationCase{"LeftRight", 0, false, true, 8, 4, {{0, 7, 0}, {7, 0, 0}, {24, 7, 3}, {1, 6, 0}}},
        OrientationCase{"TopBottom", 0, true, false, 8, 4, {{0, 0, 3}, {7, 7, 3}, {24, 0, 0}, {1, 1, 3}}},
        OrientationCase{"BothIsHalfTurn", 0, true, true, 8, 4, {{0, 7, 3}, {7, 0, 3}, {24, 7, 0}, {31, 0, 0}}},
        OrientationCase{"LeftRightThenClockwise", 90, false, true, 4, 8, {{0, 3, 7}, {7, 3, 0}, {24, 0, 7}}},
        OrientationCase{"TopBottomThenAnticlockwise", 270, true, false, 4, 8, {{0, 3, 7}, {24, 0, 7}, {7, 3, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LiveComposition, OtherDepthsReadAsTwentyFourBits)
{
    Bitmap grey(2, 1, 8);
    grey.row(0)[0] = 0x10;
    grey.row(0)[1] = 0xF0;
    SpiEventInfo markers;
    std::shared_ptr<const Bitmap> out = ComposeLiveImage(grey, camsdk::CLiveData(), {}, markers);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->bitCount(), 24);
    EXPECT_EQ(std::vector<uint8_t>(out->row(0), out->row(0) + 6),
              (std::vector<uint8_t>{0x10, 0x10, 0x10, 0xF0, 0xF0, 0xF0}))
        << "no colour table: grey";
    EXPECT_FALSE(ComposeLiveImage(Bitmap(), camsdk::CLiveData(), {}, markers)) << "no picture";
}

TEST(LiveComposition, ColouredBeforeTurningSourceUntouched)
{
    const Bitmap source = Numbered();
    LiveComposition how;
    how.rotation = 90;
    int calls = 0;
    how.colouring = [&](Bitmap& b) {
        ++calls;
        EXPECT_EQ(b.width(), 8) << "coloured in the source's orientation";
        b.row(0)[0] = 0xEE;
    };
    SpiEventInfo markers;
    std::shared_ptr<const Bitmap> out = ComposeLiveImage(source, camsdk::CLiveData(), how, markers);
    ASSERT_TRUE(out);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(At(*out, 3, 0), 0xEE);
    EXPECT_EQ(At(source, 0, 0), 0) << "the caller's picture";
}

TEST(LiveComposition, AlsoScaledIntoTheCallersBitmap)
{
    Bitmap target(4, 2, 24);
    LiveComposition how;
    how.scaledTarget = &target;
    SpiEventInfo markers;
    std::shared_ptr<const Bitmap> out = ComposeLiveImage(Numbered(), camsdk::CLiveData(), how, markers);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->width(), 8) << "the composed picture keeps its size";
    EXPECT_EQ(target.row(0)[1], 0x40) << "the target holds the scaled picture";
}

camsdk::CLiveData Record(const std::string& status, const std::string& markFlag, const std::string& shownFlag,
                         const std::string& frame)
{
    // Fields 0..20; 3 the text item, 15 the event mark, 16..19 signals 4, 3, 2, 1.
    std::vector<std::string> f(21, "0");
    f[2] = frame;
    f[3] = "12:00:01.5";
    f[13] = status;
    f[14] = markFlag;
    f[15] = "2";
    f[16] = "1";
    f[19] = "1";
    f[20] = shownFlag;
    std::string text;
    for (const std::string& field : f)
        text += field + ",";
    camsdk::CLiveData live;
    live.SetText(text);
    return live;
}

TEST(LiveMarkers, CircleMarkOnlyForAShownPositionOfAnIdleCamera)
{
    struct Case {
        const char* status;
        const char* markFlag;
        const char* shownFlag;
        const char* frame;
        int positionFlag;
        const char* circle;
    } cases[] = {
        {"PLAY", "1", "0", "7", 0, "0"}, {"PLAY", "1", "0", "0", 0, "1"}, {"PLAY", "1", "1", "7", 0, "1"},
        {"READY", "1", "0", "7", 1, "1"}, {"REC", "1", "1", "0", 1, "0"}, {"LOOP", "0", "1", "0", 1, "0"},
    };
    for (const Case& c : cases) {
        LiveComposition how;
        how.drawMarkers = true;
        how.positionFlag = c.positionFlag;
        how.settings.eventMarkDisplay = 1;
        SpiEventInfo markers;
        ComposeLiveImage(Numbered(), Record(c.status, c.markFlag, c.shownFlag, c.frame), how, markers);
        EXPECT_EQ(markers.indicator.value, c.circle) << c.status << " " << c.frame << " " << c.positionFlag;
        EXPECT_EQ(markers.indicator.enabled, 1);
    }
}

TEST(LiveMarkers, StatusTextColourAndWhatWaitKeeps)
{
    LiveComposition how;
    how.drawMarkers = true;
    how.settings = {.liveTimeDisplay = 1, .irigLockEvent2 = 1, .spiEventDebug = 0, .eventMarkDisplay = 0};
    int painted = 0;
    how.markerPainter = [&](Bitmap&, const SpiEventInfo&) { ++painted; };
    SpiEventInfo markers;
    ComposeLiveImage(Numbered(), Record("REC", "0", "0", "5"), how, markers);
    EXPECT_EQ(markers.statusText.value, "12:00:01.5");
    EXPECT_EQ(markers.statusTextColor, 0xFF00FFu);
    EXPECT_EQ(markers.eventMark.value, "2");
    EXPECT_EQ(markers.signal1.value, "1");
    EXPECT_EQ(markers.signal4.enabled, 0) << "the other signals need the debug setting";

    camsdk::CLiveData waiting = Record("WAIT", "0", "0", "5");
    waiting.SetText("0,0,0,later,0,0,0,0,0,0,0,0,0,WAIT,0,1,0,0,0,0,0,");
    ComposeLiveImage(Numbered(), waiting, how, markers);
    EXPECT_EQ(markers.statusText.value, "12:00:01.5") << "WAIT keeps the text item";
    EXPECT_EQ(markers.statusTextColor, 0xFF00FFu);
    EXPECT_EQ(markers.eventMark.value, "1") << "the other marks follow";

    ComposeLiveImage(Numbered(), Record("READY", "0", "0", "5"), how, markers);
    EXPECT_EQ(markers.statusTextColor, 0xFFFF00u);
    EXPECT_EQ(painted, 3);

    how.drawMarkers = false;
    ComposeLiveImage(Numbered(), Record("REC", "0", "0", "5"), how, markers);
    EXPECT_EQ(markers.statusTextColor, 0xFFFF00u) << "no markers: left as they were";
    EXPECT_EQ(painted, 3);
}

} // namespace
