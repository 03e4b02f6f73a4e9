// The frame-mark sign drawn onto a document's bitmap.

#include "docview/DocTestKinds.h"
#include "docview/DocTestPorts.h"
#include "docview/ui/FrameMarkPainter.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

Bitmap White(int32_t w, int32_t h, int32_t bits)
{
    Bitmap b(w, h, bits);
    std::memset(b.bits(), 0xFF, b.byteSize());
    return b;
}

// "Y" yellow, "K" black, "W" white, "?" anything else.
char PixelKind(const Bitmap& b, int32_t x, int32_t y)
{
    const uint8_t* p = b.row(y) + x * (b.bitCount() / 8);
    if (p[0] == 0 && p[1] == 255 && p[2] == 255)
        return 'Y';
    if (p[0] == 0 && p[1] == 0 && p[2] == 0)
        return 'K';
    if (p[0] == 255 && p[1] == 255 && p[2] == 255)
        return 'W';
    return '?';
}

TEST(FrameMarkPainter, SignSitsInTheTopRightCorner)
{
    // On a 40-pixel image the circle spans x 24..38 and y 0..14.
    struct Probe {
        int32_t x;
        int32_t y;
        char kind;
    };
    const Probe probes[] = {
        {31, 7, 'Y'},  // centre
        {31, 0, 'K'},  // top of the outline
        {38, 7, 'K'},  // right of the outline
        {24, 7, 'K'},  // left of the outline
        {39, 7, 'W'},  // the last column stays free
        {23, 7, 'W'},  // left of the circle
        {31, 15, 'W'}, // below it
        {24, 0, 'W'},  // the bounding box's corner is outside the circle
        {5, 5, 'W'},
    };
    for (int32_t bits : {24, 32}) {
        Bitmap b = White(40, 20, bits);
        ASSERT_TRUE(DrawMarkOnBitmap(b));
        for (const Probe& p : probes)
            EXPECT_EQ(PixelKind(b, p.x, p.y), p.kind) << bits << " bits at " << p.x << "," << p.y;
    }
}

TEST(FrameMarkPainter, OnlyMarkedFramesWithTheOptionOn)
{
    Bitmap indexed(40, 20, 8);
    EXPECT_FALSE(DrawMarkOnBitmap(indexed));
    Bitmap none;
    EXPECT_FALSE(DrawMarkOnBitmap(none));

    FakeSettings settings;
    TestDoc doc;
    doc.SetImageMarks("4");
    const Bitmap white = White(40, 20, 24);
    Bitmap b = white;
    MarkFrameImage(doc, b, {0, 4});
    EXPECT_EQ(b, white);
    settings.showFrameMark = true;
    MarkFrameImage(doc, b, {0, 5});
    EXPECT_EQ(b, white);
    MarkFrameImage(doc, b, {0, 4});
    EXPECT_EQ(PixelKind(b, 31, 7), 'Y');
}

} // namespace
