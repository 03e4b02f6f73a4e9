#include "overlay/SpiEventInfo.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

constexpr QRgb kGrey = qRgb(128, 128, 128);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr int kWidth = 100;

QImage Frame(int height = 120)
{
    QImage image(kWidth, height, QImage::Format_RGB32);
    image.fill(kGrey);
    return image;
}

void Draw(const SpiEventInfo& info, QImage& image)
{
    SpiPainter dc(image);
    info.Draw(&dc);
}

SpiEventInfo Markers(int sizeIndex, int recordedData = 1)
{
    SpiEventInfo info;
    info.recordedData = recordedData;
    info.sizeIndex = sizeIndex;
    info.SetImageSize(kWidth, 480);
    return info;
}

bool RowUntouched(const QImage& image, int top, int bottom)
{
    for (int y = top; y < bottom && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kGrey)
                return false;
    return true;
}

struct CellCase {
    const char* name;
    int sizeIndex;
    int recordedData;
    int edge;
};

class EventMarkerCell : public testing::TestWithParam<CellCase> {};

TEST_P(EventMarkerCell, EventMarkFillsExactlyRowOneAtTheRightEdge)
{
    const CellCase& c = GetParam();
    SpiEventInfo info = Markers(c.sizeIndex, c.recordedData);
    info.SetEventMark(1, "0");
    info.UpdateColors();
    QImage image = Frame(200);
    Draw(info, image);
    const int d = c.edge;
    EXPECT_EQ(image.pixel(kWidth - d, d), kBlack);
    EXPECT_EQ(image.pixel(kWidth - 1, 2 * d - 1), kBlack);
    EXPECT_EQ(image.pixel(kWidth - d - 1, d), kGrey);  // left of the cell
    EXPECT_EQ(image.pixel(kWidth - d, d - 1), kGrey);  // row 0 above
    EXPECT_EQ(image.pixel(kWidth - d, 2 * d), kGrey);  // row 2 below
}

INSTANTIATE_TEST_SUITE_P(SizeIndexes, EventMarkerCell,
                         testing::Values(CellCase{"recorded size 0 is 16", 0, 1, 16},
                                         CellCase{"live size 0 is 15", 0, 0, 15},
                                         CellCase{"size 1 is 24", 1, 1, 24},
                                         CellCase{"size 2 is 36", 2, 1, 36}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(EventMarker, SizeIndexOutsideZeroToThreeDrawsNothingAtAll)
{
    for (int sizeIndex : {4, -1}) {
        SpiEventInfo info = Markers(sizeIndex, 0);
        info.SetText(1, "LIVE");
        info.SetEventMark(1, "1");
        info.indicator.enabled = 1;
        info.indicator.value = "1";
        info.UpdateColors();
        QImage image = Frame();
        Draw(info, image);
        EXPECT_TRUE(RowUntouched(image, 0, image.height())) << sizeIndex;
    }
}

TEST(EventMarker, IndicatorDrawsOnlyWhenEnabledWithValueOne)
{
    struct Case {
        int enabled;
        const char* value;
        bool drawn;
    };
    for (const Case& c : {Case{0, "1", false}, Case{1, "0", false}, Case{1, "1", true}}) {
        SpiEventInfo info = Markers(0);
        info.indicator.enabled = c.enabled;
        info.indicator.value = c.value;
        info.UpdateColors();
        QImage image = Frame();
        Draw(info, image);
        EXPECT_EQ(!RowUntouched(image, 0, 16), c.drawn) << c.enabled << " " << c.value;
        if (c.drawn) {
            EXPECT_EQ(image.pixel(kWidth - 8, 8), qRgb(255, 255, 0)); // yellow circle
            EXPECT_EQ(image.pixel(kWidth - 16, 0), kBlack);          // cell corner
        }
    }
}

TEST(EventMarker, ExtendedRowsNeedTheExtendedFlag)
{
    SpiEventInfo info = Markers(0);
    info.SetSignal2(1, "1");
    info.SetSignal3(1, "1");
    info.SetSignal4(1, "1");
    info.UpdateColors();
    QImage image = Frame();
    Draw(info, image);
    EXPECT_TRUE(RowUntouched(image, 0, image.height()));

    info.extendedSignals = 1;
    Draw(info, image);
    // Rows 3, 4 and 5 hold signals 2, 3 and 4: magenta, green, cyan diamonds.
    EXPECT_EQ(image.pixel(kWidth - 8, 3 * 16 + 8), qRgb(255, 0, 255));
    EXPECT_EQ(image.pixel(kWidth - 8, 4 * 16 + 8), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(kWidth - 8, 5 * 16 + 8), qRgb(0, 255, 255));
    EXPECT_TRUE(RowUntouched(image, 6 * 16, image.height()));
}

TEST(EventMarker, SignalDiamondFollowsValueAndScheme)
{
    struct Case {
        int monochrome;
        const char* value;
        QRgb centre;
    };
    const Case cases[] = {
        {0, "1", qRgb(0, 255, 255)}, // colour: cyan diamond
        {0, "0", kBlack},            // colour: only the black cell
        {1, "1", kWhite},            // grey: white diamond
        {1, "0", qRgb(64, 64, 64)},  // grey: dark grey diamond
    };
    for (const Case& c : cases) {
        SpiEventInfo info = Markers(0);
        info.monochrome = c.monochrome;
        info.SetSignal1(1, c.value);
        info.UpdateColors();
        QImage image = Frame();
        Draw(info, image);
        const int top = 2 * 16;
        const int cx = kWidth - 8; // (84 + 100) / 2
        const int cy = top + 8;
        const int h = 16 / 2 - 1;
        EXPECT_EQ(image.pixel(cx, cy), c.centre) << c.monochrome << " " << c.value;
        // The tips of the diamond are h from the centre; the cell corners stay black.
        EXPECT_EQ(image.pixel(cx, cy - h), c.centre);
        EXPECT_EQ(image.pixel(cx - h, cy), c.centre);
        EXPECT_EQ(image.pixel(kWidth - 16, top), kBlack);
        EXPECT_EQ(image.pixel(kWidth - 1, top + 15), kBlack);
    }
}

TEST(EventMarker, EventMarkGlyphIsAnIWithEndsLeftOut)
{
    SpiEventInfo info = Markers(0);
    info.SetEventMark(1, "1");
    info.UpdateColors();
    QImage image = Frame();
    Draw(info, image);
    const QRgb red = qRgb(255, 0, 0);
    // Cell x 84..99, y 16..31; cx = 92; bars at rows 18 and 29 (bottom - 3)
    // over columns 90..95; the stem stops above the lower bar's row.
    for (int y = 18; y <= 29; ++y) {
        EXPECT_EQ(image.pixel(92, y), kWhite) << y;
        EXPECT_EQ(image.pixel(93, y), kWhite) << y;
    }
    EXPECT_EQ(image.pixel(92, 30), red);
    EXPECT_EQ(image.pixel(92, 17), red);
    for (int x = 90; x <= 95; ++x) {
        EXPECT_EQ(image.pixel(x, 18), kWhite) << x;
        EXPECT_EQ(image.pixel(x, 29), kWhite) << x;
    }
    EXPECT_EQ(image.pixel(89, 18), red);
    EXPECT_EQ(image.pixel(96, 18), red);
    EXPECT_EQ(image.pixel(89, 29), red);
    EXPECT_EQ(image.pixel(96, 29), red);
    EXPECT_EQ(image.pixel(91, 23), red);
    EXPECT_EQ(image.pixel(94, 23), red);
}

TEST(EventMarker, ColoursFollowValuesAndScheme)
{
    struct Case {
        int monochrome;
        const char* mark;
        win::COLORREF back, fore;
    };
    const Case cases[] = {
        {0, "1", win::RGB(255, 0, 0), win::RGB(255, 255, 255)},
        {0, "2", win::RGB(0, 255, 0), 0},
        {0, "0", 0, 0},
        {1, "1", win::RGB(64, 64, 64), win::RGB(255, 255, 255)},
        {1, "2", win::RGB(255, 255, 255), 0},
        {1, "0", 0, 0},
    };
    for (const Case& c : cases) {
        SpiEventInfo info;
        info.monochrome = c.monochrome;
        info.SetEventMark(1, c.mark);
        info.UpdateColors();
        EXPECT_EQ(info.eventMark.backColor, c.back) << c.monochrome << " " << c.mark;
        EXPECT_EQ(info.eventMark.foreColor, c.fore) << c.monochrome << " " << c.mark;
        EXPECT_EQ(info.indicator.foreColor, c.monochrome != 0 ? win::RGB(255, 255, 255) : win::RGB(255, 255, 0));
    }
}

TEST(EventMarker, StatusTextOnlyOverLiveImages)
{
    for (int recordedData : {0, 1}) {
        SpiEventInfo info = Markers(0, recordedData);
        info.SetText(1, "REC");
        info.statusTextColor = 0xFFFFFF;
        QImage image = Frame();
        Draw(info, image);
        if (recordedData != 0) {
            EXPECT_TRUE(RowUntouched(image, 0, image.height()));
        } else {
            // A black 200 x 24 box ending 15 pixels left of the edge, clipped by the frame.
            EXPECT_EQ(image.pixel(0, 0), kBlack);
            EXPECT_EQ(image.pixel(kWidth - 16, 23), kBlack);
            EXPECT_EQ(image.pixel(kWidth - 15, 0), kGrey);
            EXPECT_EQ(image.pixel(0, 24), kGrey);
        }
    }
}

TEST(EventMarker, LargestColumnIsClippedByTheImageOnly)
{
    SpiEventInfo info = Markers(3);
    info.extendedSignals = 1;
    info.SetSignal4(1, "0");
    info.UpdateColors();
    QImage image = Frame(440);
    Draw(info, image);
    EXPECT_EQ(image.pixel(kWidth - 72, 5 * 72), kBlack);
    EXPECT_EQ(image.pixel(kWidth - 1, 431), kBlack);
    EXPECT_EQ(image.pixel(kWidth - 73, 400), kGrey);
    EXPECT_EQ(image.pixel(kWidth - 1, 432), kGrey);
}

} // namespace
