#include "common/Range.h"
#include "libs/tone/ToneSettings.h"
#include "libs/tone/ui/CustomSlider.h"
#include "libs/tone/ui/HistgramWnd.h"
#include "libs/tone/ui/RangeEdit.h"
#include "libs/tone/ui/ToneIcons.h"
#include "UiHelpers.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace tone;
using namespace tone_test;

namespace {

TEST(CustomSliderGeometry, TrackAndValuePositions)
{
    CCustomSlider slider;
    slider.resize(233, 30);
    slider.sliderMin = -20;
    slider.sliderMax = 200;
    slider.AddThumb(-20, 20, ThumbIcon(Qt::black), 0);
    const win::RECT track = slider.TrackRect();
    EXPECT_EQ(track.left, 6);
    EXPECT_EQ(track.right, 227);
    EXPECT_EQ(track.bottom, 30 - 13);
    EXPECT_EQ(slider.XOfValue(0), 26);
    EXPECT_EQ(slider.XOfValue(-20), 6);
    EXPECT_EQ(slider.ValueOfX(26), 0);
    EXPECT_EQ(slider.ValueOfX(-50), -20);
    EXPECT_EQ(slider.ValueOfX(500), 200);
    // The thumb hangs below the track, centred on its value.
    const win::RECT thumb = slider.ThumbRect(0);
    EXPECT_EQ(thumb.left, 20);
    EXPECT_EQ(thumb.right, 32);
    EXPECT_EQ(thumb.bottom, 30);
    EXPECT_EQ(thumb.top, 18);
}

TEST(CustomSliderDrag, StopsAtTheThumbsOwnRangeAndReportsEveryMove)
{
    CCustomSlider slider;
    slider.resize(233, 30);
    slider.sliderMin = -20;
    slider.sliderMax = 200;
    slider.AddThumb(-20, 20, ThumbIcon(Qt::black), 0);
    slider.AddThumb(40, 200, ThumbIcon(Qt::white), 100);
    QSignalSpy moved(&slider, &CCustomSlider::thumbMoved);
    QSignalSpy ended(&slider, &CCustomSlider::dragEnded);

    const QPoint grab(slider.XOfValue(0), 25);
    Mouse(&slider, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    Mouse(&slider, QEvent::MouseMove, QPoint(slider.XOfValue(150), 25), Qt::NoButton, Qt::LeftButton);
    Mouse(&slider, QEvent::MouseMove, QPoint(slider.XOfValue(150), 25), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(slider.GetThumbPos(0), 20); // its own maximum, not the slider's
    ASSERT_EQ(moved.count(), 2);          // also when the value did not change
    EXPECT_EQ(moved.at(1).at(0).toInt(), 0);
    EXPECT_EQ(moved.at(1).at(1).toInt(), 20);
    EXPECT_EQ(ended.count(), 0);
    Mouse(&slider, QEvent::MouseButtonRelease, QPoint(slider.XOfValue(150), 25), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(ended.count(), 1);
    // Moves after the drag report nothing.
    Mouse(&slider, QEvent::MouseMove, grab, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(moved.count(), 2);
}

TEST(CustomSliderDrag, OfTwoThumbsInOnePlaceTheFirstAddedIsGrabbed)
{
    CCustomSlider slider;
    slider.resize(233, 30);
    slider.sliderMin = 0;
    slider.sliderMax = 200;
    slider.AddThumb(0, 200, ThumbIcon(Qt::red), 100);
    slider.AddThumb(0, 200, ThumbIcon(Qt::blue), 100);
    Drag(&slider, QPoint(slider.XOfValue(100), 25), QPoint(slider.XOfValue(60), 25));
    EXPECT_EQ(slider.GetThumbPos(0), 60);
    EXPECT_EQ(slider.GetThumbPos(1), 100);
}

TEST(RangeEditTyping, MinusOnlyWhereANumberCanStart)
{
    CIntEdit edit;
    edit.SetRange(-180, 180);
    edit.setText("12");
    edit.setCursorPosition(1);
    Key(&edit, 0, "-");
    EXPECT_EQ(edit.text(), "12");
    edit.setCursorPosition(0);
    Key(&edit, 0, "-");
    EXPECT_EQ(edit.text(), "-12");
    edit.setCursorPosition(0);
    Key(&edit, 0, "-"); // already signed
    EXPECT_EQ(edit.text(), "-12");
    Key(&edit, 0, "x");
    Key(&edit, 0, ".");
    EXPECT_EQ(edit.text(), "-12");
}

TEST(RangeEditTyping, OnePointUnlessTheWholeTextIsReplaced)
{
    CFloatEdit edit;
    edit.SetRange(0.0f, 2.0f);
    edit.setText("0.5");
    edit.setCursorPosition(3);
    Key(&edit, 0, ".");
    Key(&edit, 0, "-");
    EXPECT_EQ(edit.text(), "0.5");
    edit.selectAll();
    Key(&edit, 0, ".");
    EXPECT_EQ(edit.text(), ".");
}

TEST(RangeEditValidate, ClampsOnLeavingAndOnEnter)
{
    CFloatEdit edit;
    edit.SetRange(0.0f, 2.0f);
    QSignalSpy left(&edit, &RangeEditBase::focusLeft);
    edit.setText("7");
    Leave(&edit);
    EXPECT_EQ(edit.text(), "2");
    EXPECT_EQ(left.count(), 1);

    edit.setText("abc");
    float v = 0;
    EXPECT_TRUE(edit.GetValue(v)); // no number: the caller's 0 stays
    EXPECT_EQ(v, 0.0f);
    edit.setText("1.25xyz");
    EXPECT_TRUE(edit.GetValue(v));
    EXPECT_EQ(v, 1.25f);
    edit.setText("2.5");
    EXPECT_FALSE(edit.GetValue(v));
    EXPECT_TRUE(edit.outOfRange);
    QSignalSpy entered(&edit, &RangeEditBase::enterPressed);
    Key(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.text(), "2");
    EXPECT_EQ(entered.count(), 1);

    CIntEdit whole;
    whole.SetRange(0, 100);
    whole.setText("-5");
    EXPECT_EQ(whole.Validate(), 0);
    EXPECT_EQ(whole.text(), "0");
}

class HistogramWindow : public testing::Test {
protected:
    void TearDown() override { SetCurrentToneSettings(ToneSettings{}); }
};

TEST_F(HistogramWindow, AGreyPictureDrawsOneBarPerChannelAtItsLevel)
{
    ToneSettings s;
    s.backCol = 0;
    SetCurrentToneSettings(s);
    CHistgramWnd window;
    std::vector<uint8_t> pixels(4 * 4 * 3, 100); // 4x4, rows of 12 bytes need no padding
    window.SetBitmapData(BottomUpRows(pixels.data(), 4), 4, 4);
    EXPECT_EQ(window.Counts().luminance[100], 16);
    // Red, green and blue bars all cover level 100: palette index 7 there.
    const QImage& colour = window.ColourImage();
    EXPECT_EQ(colour.pixelIndex(100, 255), 7);
    EXPECT_EQ(colour.pixelIndex(100, 255 - 15), 7);
    EXPECT_EQ(colour.pixelIndex(100, 255 - 16), 0);
    EXPECT_EQ(colour.pixelIndex(99, 255), 0);
    EXPECT_EQ(colour.color(7), qRgb(0x47, 0x73, 0x8A)); // "HistRGB" 0x008A7347

    // Without the green channel the bar is red plus blue.
    window.channelMask = CHistgramWnd::Red | CHistgramWnd::Blue;
    window.DrawColour();
    EXPECT_EQ(window.ColourImage().pixelIndex(100, 255), 5);
}

TEST_F(HistogramWindow, WideBarsAverageTheirLevels)
{
    ToneSettings s;
    s.histWidth = 4;
    s.histY = 0x00FFFFFF;
    SetCurrentToneSettings(s);
    CHistgramWnd window;
    // Levels 0..3 counted 8, 0, 0, 0 times: one bar of 8 / 4 = 2 over all four.
    std::vector<uint8_t> pixels(8 * 3, 0);
    window.SetBitmapData(BottomUpRows(pixels.data(), 8), 8, 1);
    const QImage& colour = window.ColourImage();
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(colour.pixelIndex(x, 255), 7) << x;
        EXPECT_EQ(colour.pixelIndex(x, 254), 7) << x;
        EXPECT_EQ(colour.pixelIndex(x, 253), 0) << x;
    }
    EXPECT_EQ(colour.pixelIndex(4, 255), 0);
    // The luminance bar of height 2 covers the row above the bottom edge.
    EXPECT_EQ(window.LuminanceImage().pixel(2, 255), qRgb(255, 255, 255));
    EXPECT_EQ(window.LuminanceImage().pixel(2, 254), qRgb(0, 0, 0));
}

// A 4 x 3 plane with a margin of 1 leaves only the two middle samples of
// the middle row; each is clamped to the level range before it is counted.
TEST_F(HistogramWindow, APlaneCountsItsInnerSamplesBetweenTheLevels)
{
    CHistgramWnd window;
    window.margin = 1;
    const std::vector<uint16_t> plane = {900, 900, 900, 900, //
                                         900, 5, 700, 900,   //
                                         900, 900, 900, 900};
    window.SetPlaneData(4, 3, plane.data(), 10, 600);
    EXPECT_EQ(window.Counts().samples, 12);
    EXPECT_EQ(window.Counts().verticalDivisor, 1);
    EXPECT_EQ(window.Counts().luminance[10], 1);
    EXPECT_EQ(window.Counts().luminance[600], 1);
    int counted = 0;
    for (int32_t n : window.Counts().luminance)
        counted += n;
    EXPECT_EQ(counted, 2);
    EXPECT_THROW(window.SetPlaneData(4, 3, plane.data(), 601, 600), Range<unsigned short>::illegal);
}

} // namespace
