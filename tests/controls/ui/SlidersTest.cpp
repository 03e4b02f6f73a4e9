#include "controls/ui/ExSlider.h"
#include "controls/ui/Sliders.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

TEST(ColorSlider, ChannelShowsTheSelectionUpToTheThumb)
{
    CColorSlider s;
    s.resize(216, 40);
    s.SetRange(0, 100);
    EXPECT_EQ(s.SetRangeAndPos(20, 60), 0);
    EXPECT_EQ(s.GetPos(), 60);
    EXPECT_EQ(s.value(), 60);
    const ColorSliderPaint paint = s.ChannelPaint();
    EXPECT_EQ(paint.band, (win::RECT{8, 5, 208, 28}));
    EXPECT_FALSE(paint.hasMark);
    EXPECT_LT(paint.selectionLeft, paint.selectionRight);
    s.m_nMarkPos = 0;
    EXPECT_TRUE(s.ChannelPaint().hasMark);
    EXPECT_EQ(s.ChannelPaint().markX, 8);
    EXPECT_EQ(s.SetPos(70), 60);
    // It paints without trouble at a range of no span.
    s.SetRange(0, 0);
    QImage image(s.size(), QImage::Format_RGB32);
    s.render(&image);
}

TEST(AttachSliderCtl, ClicksJumpToThePointAndTheAttachedTextFollows)
{
    QWidget host;
    auto* slider = new CAttachSliderCtl(&host);
    auto* attached = new QLineEdit(&host);
    slider->setGeometry(0, 0, 220, 30);
    slider->setRange(-10, 10);
    host.show();
    EXPECT_FALSE(slider->SetAttachWnd(nullptr));
    EXPECT_TRUE(slider->SetAttachWnd(attached));

    const TrackbarMetrics m = SliderMetrics(*slider);
    const int middleY = (m.thumbTop + m.thumbBottom) / 2;
    const QPoint farRight(m.channelRight - 1 - m.thumbWidth / 2, middleY);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, farRight);
    EXPECT_EQ(slider->value(), 10);
    EXPECT_TRUE(slider->m_bDragging);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, farRight);
    EXPECT_FALSE(slider->m_bDragging);

    const auto moveTo = [&](QPoint p) {
        QMouseEvent move(QEvent::MouseMove, p, slider->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    };
    slider->setValue(0);
    moveTo(QPoint(5, middleY));
    EXPECT_EQ(attached->text(), "+0");
    slider->setValue(-5);
    moveTo(QPoint(6, middleY));
    EXPECT_EQ(attached->text(), "-5");

    // A point beside the thumb is no jump.
    EXPECT_EQ(slider->PositionFromPoint(QPoint(100, m.thumbTop - 1)), -1);
    EXPECT_EQ(slider->PositionFromPoint(QPoint(m.channelLeft - 1, middleY)), -1);
}

TEST(ExSlider, UserMovesReportEventsAndDocumentMovesDoNot)
{
    CExSlider s;
    s.resize(112, 32);
    s.show();
    ASSERT_TRUE(s.SetRange(0, 100));
    QSignalSpy moved(&s, &CExSlider::PositionChanged);
    QSignalSpy start(&s, &CExSlider::SelStartChanged);
    QSignalSpy end(&s, &CExSlider::SelEndChanged);

    EXPECT_TRUE(s.SetPositionQuiet(30));
    EXPECT_EQ(moved.count(), 0);
    s.SetPosition(40); // writing the property reports it
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.takeFirst().at(0).toInt(), 40);

    FrameSlider* control = s.Control();
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(control->XOf(75), 16));
    EXPECT_EQ(s.GetPosition(), 75);
    EXPECT_EQ(moved.count(), 1);
    QTest::mouseClick(control, Qt::LeftButton, Qt::ShiftModifier, QPoint(control->XOf(10), 16));
    QTest::mouseClick(control, Qt::LeftButton, Qt::ControlModifier, QPoint(control->XOf(90), 16));
    EXPECT_EQ(s.GetSelStart(), 10);
    EXPECT_EQ(s.GetSelEnd(), 90);
    EXPECT_EQ(start.count(), 1);
    EXPECT_EQ(end.count(), 1);

    s.SetEnabled(win::FALSE);
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(control->XOf(5), 16));
    EXPECT_EQ(s.GetPosition(), 75);

    EXPECT_TRUE(s.SetMarks("5 50"));
    EXPECT_FALSE(s.SetMarks("five"));
    s.SetProperty(8, 200);
    EXPECT_EQ(s.GetProperty(8), 200);
    int32_t lo = -1;
    int32_t hi = -1;
    EXPECT_TRUE(s.GetRange(lo, hi));
    EXPECT_EQ(hi, 100);
}

} // namespace
