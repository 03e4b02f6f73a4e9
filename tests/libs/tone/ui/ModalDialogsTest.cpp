#include "libs/tone/ui/CustomChromaDlg.h"
#include "libs/tone/ui/CustomGainDlg.h"
#include "libs/tone/ui/CustomLutDlg2.h"
#include "libs/tone/ui/CustomSlider.h"
#include "libs/tone/ui/CustomWBDlg.h"
#include "libs/tone/ui/HistgramWnd.h"
#include "libs/tone/ui/RangeEdit.h"
#include "strings/StringIds.h"
#include "libs/tone/ui/UpDown.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/app/MessageQueue.h"
#include "platform/win/StringTable.h"
#include "UiHelpers.h"
#include "support/NoDeadline.h"

#include <gtest/gtest.h>

#include <numeric>

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace tone;
using namespace tone_test;

namespace {

constexpr uint32_t notifyId = 0x8123;

std::shared_ptr<ui::MessageQueue> Queue()
{
    return std::make_shared<ui::MessageQueue>();
}

// Drags a slider's thumb to a value.
void DragThumb(CCustomSlider* slider, int thumb, int to, bool release = true)
{
    const win::RECT r = slider->ThumbRect(thumb);
    const QPoint from((r.left + r.right) / 2, r.bottom - 2);
    Mouse(slider, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Mouse(slider, QEvent::MouseMove, QPoint(slider->XOfValue(to), from.y()), Qt::NoButton, Qt::LeftButton);
    if (release)
        Mouse(slider, QEvent::MouseButtonRelease, QPoint(slider->XOfValue(to), from.y()), Qt::LeftButton, Qt::NoButton);
}

struct GainOpen {
    int16_t brightness;
    double contrast;
    int blackPoint;
    int whitePoint;
};

TEST(GainDialog, OpensWithBlackAndWhitePointsFromTheValues)
{
    for (const GainOpen& c : {GainOpen{30, 1.0, -20, 100}, GainOpen{-30, 1.0, 20, 100}, GainOpen{0, 0.0, 0, 40},
                              GainOpen{0, 2.0, 0, 50}, GainOpen{10, 1.0, -10, 100}}) {
        int16_t b = c.brightness;
        double k = c.contrast;
        CCustomGainDlg dialog(b, k, nullptr);
        EXPECT_EQ(dialog.Slider()->GetThumbPos(0), c.blackPoint) << c.brightness << " " << c.contrast;
        EXPECT_EQ(dialog.Slider()->GetThumbPos(1), c.whitePoint) << c.brightness << " " << c.contrast;
    }
}

// Shown, the dialog counts its luminance plane 8 pixels in from every edge,
// each sample clamped to the histogram's level range.
TEST(GainDialog, HistogramCountsTheInnerPlaneInItsLevelRange)
{
    // 20 x 20: the inner samples are rows and columns 8 to 11, value 10 x row
    // + column (88 .. 121); the border holds 1000.
    std::vector<uint16_t> plane(400, 1000);
    for (int row = 8; row < 12; ++row)
        for (int column = 8; column < 12; ++column)
            plane[static_cast<size_t>(row * 20 + column)] = static_cast<uint16_t>(10 * row + column);
    struct Case {
        uint16_t low, high;
        std::vector<std::pair<int, int>> counts; // level, count
    };
    for (const Case& c : {Case{0, 511, {{88, 1}, {121, 1}, {100, 1}, {511, 0}, {1000, 0}}},
                          Case{100, 110, {{100, 7}, {101, 1}, {108, 1}, {110, 6}, {88, 0}, {121, 0}}}}) {
        int16_t brightness = 0;
        double contrast = 1.0;
        CCustomGainDlg dialog(brightness, contrast, nullptr, nullptr, 20, 20, plane.data());
        dialog.Histogram()->lowLevel = c.low;
        dialog.Histogram()->highLevel = c.high;
        EXPECT_EQ(dialog.Histogram()->Counts().luminance[100], 0) << "nothing counted before showing";
        dialog.show();
        EXPECT_EQ(dialog.Histogram()->margin, 8);
        const auto& luminance = dialog.Histogram()->Counts().luminance;
        EXPECT_EQ(std::accumulate(luminance.begin(), luminance.end(), 0), 16) << c.low;
        for (const auto& [level, count] : c.counts)
            EXPECT_EQ(luminance[static_cast<size_t>(level)], count) << c.low << " level " << level;
    }
}

TEST(GainDialog, EnterCommitsTheClampedEditAndNotifies)
{
    int16_t brightness = 0;
    double contrast = 1.0;
    int commits = 0;
    CCustomGainDlg dialog(brightness, contrast, [&] { ++commits; });
    auto queue = Queue();
    dialog.notify = {queue, notifyId};
    dialog.show();
    EXPECT_EQ(commits, 0); // opening commits nothing

    Type(dialog.ContrastEdit(), "250");
    Key(dialog.ContrastEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.ContrastEdit()->text(), "250");
    EXPECT_EQ(contrast, 2.5);
    Type(dialog.ContrastEdit(), "7000");
    Key(dialog.ContrastEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.ContrastEdit()->text(), "6400");
    EXPECT_EQ(contrast, 64.0);

    Type(dialog.BrightnessEdit(), "abc");
    EXPECT_EQ(dialog.Slider()->GetThumbPos(0), 0);
    Key(dialog.BrightnessEdit(), Qt::Key_Return);
    EXPECT_EQ(brightness, 0);
    EXPECT_GE(queue->Take().size(), 3u);
    EXPECT_TRUE(dialog.isVisible());
    Key(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(GainDialog, DraggingUpdatesTheEditsAndCommitsOnRelease)
{
    int16_t brightness = 0;
    double contrast = 1.0;
    CCustomGainDlg dialog(brightness, contrast, nullptr);
    auto queue = Queue();
    dialog.notify = {queue, notifyId};
    dialog.show();
    DragThumb(dialog.Slider(), 1, 50, false);
    EXPECT_EQ(dialog.ContrastEdit()->text(), "200");
    EXPECT_EQ(contrast, 1.0);
    EXPECT_EQ(queue->Size(), 0u);
    Mouse(dialog.Slider(), QEvent::MouseButtonRelease, QPoint(dialog.Slider()->XOfValue(50), 20), Qt::LeftButton,
          Qt::NoButton);
    EXPECT_EQ(contrast, 2.0);
    EXPECT_EQ(queue->Size(), 1u);

    // The black point: brightness is its negative, the contrast follows.
    DragThumb(dialog.Slider(), 0, 10);
    EXPECT_EQ(brightness, -10);
    EXPECT_EQ(dialog.ContrastEdit()->text(), "225"); // 90 x 100 / (50 - 10) + 0.555
}

TEST(GainDialog, OkKeepsAValueTypedJustBefore)
{
    int16_t brightness = 0;
    double contrast = 1.0;
    CCustomGainDlg dialog(brightness, contrast, nullptr);
    dialog.show();
    dialog.ContrastEdit()->setText("150");
    QTest::mouseClick(dialog.findChildren<QPushButton*>().front(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(contrast, 1.5);
}

TEST(WhiteBalanceDialog, ThumbsSetGainsAtOnceAndNotifyOnRelease)
{
    double r = 1.0, g = 0.5, b = 2.0;
    int changes = 0;
    CCustomWBDlg dialog(r, g, b, [&] { ++changes; });
    auto queue = Queue();
    dialog.notify = {queue, notifyId};
    dialog.show();
    EXPECT_EQ(dialog.Edit(1)->text(), "0.5");
    EXPECT_EQ(dialog.Slider(2)->GetThumbPos(0), 200);

    DragThumb(dialog.Slider(0), 0, 137, false);
    EXPECT_EQ(r, static_cast<double>(1.37f));
    EXPECT_EQ(dialog.Edit(0)->text(), "1.37");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(queue->Size(), 0u);
    Mouse(dialog.Slider(0), QEvent::MouseButtonRelease, QPoint(dialog.Slider(0)->XOfValue(137), 20), Qt::LeftButton,
          Qt::NoButton);
    EXPECT_EQ(queue->Size(), 1u);

    Type(dialog.Edit(1), "3");
    EXPECT_EQ(dialog.Slider(1)->GetThumbPos(0), 200);
    Leave(dialog.Edit(1));
    EXPECT_EQ(g, 2.0);
    EXPECT_EQ(dialog.Edit(1)->text(), "2");
    EXPECT_EQ(queue->Size(), 2u);
    // Leaving again without a change notifies nobody.
    Leave(dialog.Edit(1));
    EXPECT_EQ(queue->Size(), 2u);
}

TEST(WhiteBalanceDialog, GainsOutsideTheEditRangeLeaveTheEditEmpty)
{
    double r = 3.0, g = 1.0, b = 1.0;
    CCustomWBDlg dialog(r, g, b, nullptr);
    EXPECT_EQ(dialog.Edit(0)->text(), "");
    EXPECT_TRUE(dialog.Edit(0)->outOfRange);
}

TEST(ChromaDialog, HueEditMovesTheThumbAndCommitsWhenLeft)
{
    double hue = 10.7, chroma = 1.5;
    int commits = 0;
    CCustomChromaDlg dialog(hue, chroma, [&] { ++commits; });
    auto queue = Queue();
    dialog.notify = {queue, notifyId};
    dialog.show();
    EXPECT_EQ(dialog.HueEdit()->text(), "10");
    EXPECT_EQ(dialog.HueSlider()->GetThumbPos(0), 10);
    EXPECT_EQ(dialog.ChromaSlider()->GetThumbPos(0), 150);
    EXPECT_EQ(commits, 0);

    Type(dialog.HueEdit(), "200");
    EXPECT_EQ(dialog.HueSlider()->GetThumbPos(0), 180);
    EXPECT_TRUE(dialog.HueEdit()->outOfRange);
    Leave(dialog.HueEdit());
    EXPECT_EQ(hue, 180.0);
    EXPECT_EQ(chroma, 1.5);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(queue->Size(), 1u);

    DragThumb(dialog.ChromaSlider(), 0, 40);
    EXPECT_EQ(dialog.ChromaEdit()->text(), "0.4");
    EXPECT_EQ(chroma, static_cast<double>(0.4f));
    EXPECT_EQ(queue->Size(), 2u);
}

class LutDialog : public testing::Test {
protected:
    void SetUp() override { queue = Queue(); }

    std::unique_ptr<CCustomLutDlg2> Open(LutLevels levels)
    {
        auto dialog = std::make_unique<CCustomLutDlg2>(levels, [this](const LutLevels& l) {
            applied.push_back(l);
        });
        dialog->notify = {queue, notifyId};
        dialog->show();
        QCoreApplication::processEvents(); // the opening apply
        return dialog;
    }

    std::shared_ptr<ui::MessageQueue> queue;
    std::vector<LutLevels> applied;
};

TEST_F(LutDialog, OpensInvertedWhenTheLowerLevelIsNotBelowTheUpper)
{
    auto d = Open({200, 40, 1.0f});
    EXPECT_EQ(d->Low(), 40);
    EXPECT_EQ(d->High(), 200);
    EXPECT_TRUE(d->InvertBox()->isChecked());
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied.back(), (LutLevels{200, 40, 1.0f}));
    EXPECT_EQ(queue->Size(), 1u);

    auto same = Open({100, 100, 1.0f});
    EXPECT_TRUE(same->InvertBox()->isChecked());
    EXPECT_EQ(same->Low(), 100);
    EXPECT_EQ(same->High(), 100);
}

struct LevelCase {
    bool high;
    const char* typed;
    int low, high_;
    int expected;
};

TEST_F(LutDialog, LevelRulesKeepLowBelowHighWithinTheTable)
{
    for (const LevelCase& c : {LevelCase{true, "0", 10, 300, 11}, LevelCase{true, "2000", 10, 300, 1023},
                               LevelCase{false, "500", 10, 300, 299}, LevelCase{true, "250", 10, 300, 250}}) {
        auto d = Open({static_cast<uint16_t>(c.low), static_cast<uint16_t>(c.high_), 1.0f});
        QLineEdit* edit = c.high ? d->HighEdit() : d->LowEdit();
        edit->setText(c.typed);
        Leave(edit);
        EXPECT_EQ(c.high ? d->High() : d->Low(), c.expected) << c.typed;
        EXPECT_EQ(edit->text(), QString::number(c.expected));
        EXPECT_EQ(c.high ? applied.back().upper : applied.back().lower, c.expected);
    }
}

TEST_F(LutDialog, GammaTextRules)
{
    auto d = Open({0, 255, 1.0f});
    for (auto [typed, shown] : {std::pair{"1..2", "0.01"}, {"-3", "0.01"}, {"12", "10.00"}, {"0.45", "0.45"}}) {
        d->GammaEdit()->setText(typed);
        Leave(d->GammaEdit());
        EXPECT_EQ(d->GammaEdit()->text(), shown) << typed;
    }
    struct Case {
        const char* text;
        std::optional<int> hundredths;
    };
    const Case cases[] = {
        {"", 0},
        {"2.5", 250},
        {"0.29", 29}, // 0.29 x 100 in floating point is 28.99...
        {"0.57", 57},
        {"1.", 100},
        {".5", 50},
        {"0.299", 29}, // truncated, not rounded
        {"1.2.3", std::nullopt},
        {"-1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCustomLutDlg2::ParseGamma(c.text), c.hundredths) << c.text;
}

// The arrows step from the hundredths the edit shows, and the middle handle
// moves the gamma by whole steps there and back without losing any.
TEST_F(LutDialog, GammaStepsFromTheValueShown)
{
    auto d = Open({0, 1023, 0.29f});
    ASSERT_EQ(d->GammaEdit()->text(), "0.29");
    d->GammaUpDown()->UpButton()->click();
    EXPECT_EQ(d->GammaEdit()->text(), "0.30");
    d->GammaUpDown()->DownButton()->click();
    EXPECT_EQ(d->GammaEdit()->text(), "0.29");

    d->GraphArea()->repaint(); // places the handles
    const win::POINT m = d->Graph().HandleCentre(GammaGraph::Middle);
    Drag(d->GraphArea(), QPoint(m.x, m.y), QPoint(m.x + 10, m.y));
    EXPECT_EQ(d->GammaEdit()->text(), "0.79");
    d->GraphArea()->repaint();
    const win::POINT back = d->Graph().HandleCentre(GammaGraph::Middle);
    Drag(d->GraphArea(), QPoint(back.x, back.y), QPoint(back.x - 10, back.y));
    EXPECT_EQ(d->GammaEdit()->text(), "0.29");
}

TEST_F(LutDialog, OkRefusesBadEditsWithTheirMessage)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    ui::MessageBoxAnswers answers;
    auto d = Open({0, 255, 1.0f});
    d->GammaEdit()->setText("");
    QTest::mouseClick(d->findChildren<QPushButton*>().front(), Qt::LeftButton);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].text, "ガンマ値が不正です。");
    EXPECT_TRUE(d->isVisible());

    d->GammaEdit()->setText("1.00");
    d->HighEdit()->setText("0");
    QTest::mouseClick(d->findChildren<QPushButton*>().front(), Qt::LeftButton);
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_EQ(answers.Asked()[1].text, "入力最大値が不正です。");
    EXPECT_EQ(d->focusWidget(), d->HighEdit());

    d->HighEdit()->setText("255");
    QTest::mouseClick(d->findChildren<QPushButton*>().front(), Qt::LeftButton);
    EXPECT_EQ(answers.Asked().size(), 2u);
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(LutDialog, ArrowStepsApplyAtOnceAndNotifyOnceWhenTheyRest)
{
    auto d = Open({10, 200, 1.0f});
    queue->Take();
    applied.clear();
    for (int i = 0; i < 5; ++i)
        d->HighUpDown()->UpButton()->click();
    d->LowUpDown()->DownButton()->click();
    EXPECT_EQ(d->High(), 205);
    EXPECT_EQ(d->Low(), 9);
    ASSERT_EQ(applied.size(), 6u);
    EXPECT_EQ(applied.back(), (LutLevels{9, 205, 1.0f}));
    EXPECT_EQ(queue->Size(), 0u);
    EXPECT_TRUE(d->NotifyTimer()->isActive());
    EXPECT_EQ(d->NotifyTimer()->interval(), 800);
    QTRY_COMPARE_WITH_TIMEOUT(queue->Size(), size_t{1}, testing_support::kNoDeadline);
    EXPECT_FALSE(d->NotifyTimer()->isActive());

    // The arrow keys of the gamma edit step by hundredths.
    Key(d->GammaEdit(), Qt::Key_Up);
    EXPECT_EQ(d->GammaEdit()->text(), "1.01");
}

TEST_F(LutDialog, ShiftStopsAtTheLimits)
{
    auto d = Open({0, 100, 1.0f});
    applied.clear();
    d->ShiftUpDown()->DownButton()->click();
    EXPECT_EQ(d->Low(), 0);
    EXPECT_EQ(d->High(), 100);
    EXPECT_TRUE(applied.empty());
    d->ShiftUpDown()->UpButton()->click();
    EXPECT_EQ(d->Low(), 1);
    EXPECT_EQ(d->High(), 101);
}

TEST_F(LutDialog, DraggingTheMiddleHandleChangesGammaByHalfTheDistance)
{
    auto d = Open({0, 1023, 1.0f});
    d->GraphArea()->repaint(); // places the handles
    const win::POINT m = d->Graph().HandleCentre(GammaGraph::Middle);
    queue->Take();
    Drag(d->GraphArea(), QPoint(m.x, m.y), QPoint(m.x + 10, m.y));
    EXPECT_FLOAT_EQ(d->Gamma(), 1.5f);
    EXPECT_EQ(d->GammaEdit()->text(), "1.50");
    EXPECT_EQ(queue->Size(), 1u); // once, on release

    // The right button on the middle handle shifts both levels.
    d->GraphArea()->repaint();
    const win::POINT m2 = d->Graph().HandleCentre(GammaGraph::Middle);
    d->LowEdit()->setText("100");
    d->HighEdit()->setText("600");
    Drag(d->GraphArea(), QPoint(m2.x, m2.y), QPoint(m2.x - 200, m2.y), Qt::RightButton);
    EXPECT_EQ(d->Low(), 0);
    EXPECT_EQ(d->High(), 500);
}

} // namespace
