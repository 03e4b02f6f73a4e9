// The custom message box: growth, buttons, attention blinking and modeless use.

#include "controls/ui/CustomMsgDlg.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

class CountingBox : public CCustomMsgDlg {
public:
    using CCustomMsgDlg::CCustomMsgDlg;
    int beeps = 0;

protected:
    void PlayWarningSound() override { ++beeps; }
};

QPushButton* Button(CCustomMsgDlg& box, uint32_t id)
{
    return box.ControlAs<QPushButton>(id);
}

TEST(CustomMsgDlg, AShortMessageKeepsTheTemplateSize)
{
    CountingBox box(nullptr, "Title", "Short.", 3);
    const QSize before = box.size();
    box.show();
    EXPECT_EQ(box.size(), before);
    EXPECT_EQ(box.windowTitle(), "Title");
    EXPECT_EQ(Button(box, 1)->text(), "Continue");
    EXPECT_TRUE(Button(box, 1094)->isVisible());
}

TEST(CustomMsgDlg, GrowsToItsLinesAndBareLineEndsBreak)
{
    const std::string longLine(120, 'W');
    const std::string text = "first\n" + longLine + "\r\nthird\nfourth\nfifth\nsixth";
    CountingBox box(nullptr, "T", text.c_str(), 3);
    const QSize before = box.size();
    const QPoint okBefore = Button(box, 1)->pos();
    box.show();
    QPlainTextEdit* edit = box.MessageEdit();
    EXPECT_EQ(edit->document()->blockCount(), 6);
    EXPECT_GT(box.width(), before.width());
    EXPECT_GT(box.height(), before.height());
    const QFontMetrics fm(edit->font());
    EXPECT_GE(edit->width(), fm.horizontalAdvance(QString::fromStdString(longLine)));
    EXPECT_GE(edit->height(), 6 * fm.lineSpacing());
    const int dx = box.width() - before.width();
    const int dy = box.height() - before.height();
    EXPECT_EQ(Button(box, 1)->pos(), okBefore + QPoint(dx / 2, dy));
}

TEST(CustomMsgDlg, LayoutOneShowsOneCentredButtonWithItsText)
{
    CountingBox box(nullptr, "T", "Message", 1, "Retry");
    box.show();
    QPushButton* ok = Button(box, 1);
    EXPECT_EQ(ok->text(), "Retry");
    EXPECT_EQ(ok->x(), (box.width() - ok->width()) / 2);
    EXPECT_FALSE(Button(box, 2)->isVisible());
    EXPECT_FALSE(Button(box, 1094)->isVisible());
}

TEST(CustomMsgDlg, LayoutTwoIsSymmetricAndTheThirdButtonAnswersFive)
{
    CountingBox two(nullptr, "T", "Message", 2, "Yes", "No");
    two.show();
    const int middle = two.width() / 2;
    EXPECT_EQ(middle - (Button(two, 1)->x() + Button(two, 1)->width()), Button(two, 2)->x() - middle);
    EXPECT_FALSE(Button(two, 1094)->isVisible());

    CountingBox three(nullptr, "T", "Message", 3, nullptr, nullptr, "Skip");
    three.show();
    QTest::mouseClick(Button(three, 1094), Qt::LeftButton);
    EXPECT_EQ(three.result(), 5);
}

TEST(CustomMsgDlg, PlainBoxStillTicksButNeverBlinksOrBeeps)
{
    CountingBox box(nullptr, "T", "M", 3);
    box.show();
    EXPECT_TRUE(box.AttentionTimerRunning());
    const QColor normal = box.palette().color(QPalette::Window);
    for (int i = 0; i < 4; ++i)
        box.OnAttentionTimer();
    EXPECT_EQ(box.beeps, 0);
    EXPECT_EQ(box.palette().color(QPalette::Window), normal);
}

TEST(CustomMsgDlg, FlashAlternatesStartingInFlashColoursAndBeepsOnEachReturn)
{
    CountingBox box(nullptr, "T", "M", 3);
    box.ApplyAttention({.flash = 1, .beep = 1, .bkColor = 0x00FF00, .textColor = 0xFFFFFF, .interval = 250});
    box.show();
    EXPECT_EQ(box.beeps, 1); // at creation
    EXPECT_TRUE(box.InFlashColours());
    EXPECT_EQ(box.palette().color(QPalette::Window), QColor(0, 255, 0));
    box.OnAttentionTimer();
    EXPECT_FALSE(box.InFlashColours());
    EXPECT_NE(box.palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(box.beeps, 1);
    box.OnAttentionTimer();
    EXPECT_TRUE(box.InFlashColours());
    EXPECT_EQ(box.beeps, 2);
    EXPECT_TRUE(box.AttentionTimerRunning());
}

TEST(CustomMsgDlg, IntervalZeroRunsNoTimer)
{
    CountingBox box(nullptr, "T", "M", 3);
    box.SetInterval(0);
    box.show();
    EXPECT_FALSE(box.AttentionTimerRunning());
}

TEST(CustomMsgDlg, ModelessBoxShowsWithoutBlockingAndReportsItsButton)
{
    CountingBox box(nullptr, nullptr, nullptr, 3);
    QSignalSpy finished(&box, &QDialog::finished);
    box.Create("Camera", "Recording stopped", 2, "OK", "Details");
    EXPECT_TRUE(box.isVisible());
    EXPECT_FALSE(box.isModal());
    EXPECT_EQ(box.windowTitle(), "Camera");
    QTest::mouseClick(Button(box, 2), Qt::LeftButton);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), ui::IDCANCEL);
}

} // namespace
