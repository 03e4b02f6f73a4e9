// The cut-out dialog offscreen: values in, edits and up-downs with their
// clamps, presets, the mouse on the preview, the binning and resize buttons,
// OK and Cancel, and a frame that cannot be read.

#include "conversion/ui/CustomCutOutImg.h"
#include "formats/Bitmap.h"
#include "overlay/RegionFrame.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/ui/UpDownArrows.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace conversion;

namespace {

// 640 x 480, red rising to the right, green rising downward.
std::shared_ptr<const Bitmap> Frame()
{
    auto frame = std::make_shared<Bitmap>(640, 480, 24);
    for (int y = 0; y < 480; ++y) {
        uint8_t* row = frame->row(y);
        for (int x = 0; x < 640; ++x) {
            row[3 * x] = 0;
            row[3 * x + 1] = static_cast<uint8_t>(y * 255 / 479);
            row[3 * x + 2] = static_cast<uint8_t>(x * 255 / 639);
        }
    }
    return frame;
}

class CutOutDlgTest : public ::testing::Test {
protected:
    void SetUp() override { win::SetStringLanguage(win::LANG_ENGLISH_US); }

    // A 320 x 240 cut-out whose top-left lies 100 image pixels in: at 1/1
    // the image is (80, 160)-(720, 640) and the cut-out (180, 260)-(500, 500).
    std::unique_ptr<CCustomCutOutImg> Make(CutOutDlgView view = {}, int binning = 0, int resize = 100,
                                           bool pz = false)
    {
        const auto read = [] { return Frame(); };
        std::unique_ptr<CCustomCutOutImg> dlg;
        if (pz)
            dlg = std::make_unique<CCustomCutOutImgPz>(read, win::SIZE{320, 240}, win::POINT{-100, -100}, resize, 0,
                                                       binning, view);
        else
            dlg = std::make_unique<CCustomCutOutImg>(read, win::SIZE{320, 240}, win::POINT{-100, -100}, resize, 0,
                                                     binning, view);
        dlg->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        return dlg;
    }

    static QString Text(const CCustomCutOutImg& dlg, int id)
    {
        if (auto* edit = qobject_cast<QLineEdit*>(dlg.Control(id)))
            return edit->text();
        if (auto* label = qobject_cast<QLabel*>(dlg.Control(id)))
            return label->text();
        return {};
    }
    static void Type(CCustomCutOutImg& dlg, int id, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(dlg.Control(id));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    static void Click(CCustomCutOutImg& dlg, int id)
    {
        auto* button = qobject_cast<QAbstractButton*>(dlg.Control(id));
        ASSERT_NE(button, nullptr);
        // On the indicator or text: a radio button takes no click beside them.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    static void Drag(CCustomCutOutImg& dlg, QPoint from, QPoint to)
    {
        QTest::mouseMove(&dlg, from);
        QTest::mousePress(&dlg, Qt::LeftButton, {}, from);
        const QPoint step = (to - from) / 4;
        for (int i = 1; i <= 4; ++i)
            QTest::mouseMove(&dlg, from + step * i);
        QTest::mouseRelease(&dlg, Qt::LeftButton, {}, to);
    }
};

TEST_F(CutOutDlgTest, ShowsTheValuesItIsGiven)
{
    auto dlg = Make();
    EXPECT_EQ(Text(*dlg, CCustomCutOutImg::kXEdit), "100");
    // Y counts from the image's bottom edge (640) to the cut-out's (500).
    EXPECT_EQ(Text(*dlg, CCustomCutOutImg::kYEdit), "140");
    EXPECT_EQ(Text(*dlg, CCustomCutOutImg::kWidthEdit), "320");
    EXPECT_EQ(Text(*dlg, CCustomCutOutImg::kHeightEdit), "240");
    EXPECT_EQ(Text(*dlg, CCustomCutOutImg::kZoomText), "50");
    auto* sizes = qobject_cast<QComboBox*>(dlg->Control(CCustomCutOutImg::kSizeList));
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(sizes->currentText(), "320x240");
    EXPECT_EQ(sizes->count(), 8);
    EXPECT_TRUE(qobject_cast<QRadioButton*>(dlg->Control(CCustomCutOutImg::kResize1))->isChecked());
    EXPECT_TRUE(qobject_cast<QRadioButton*>(dlg->Control(CCustomCutOutImg::kBinningOff))->isChecked());
    EXPECT_EQ(dlg->size(), QSize(970, 833));
}

struct SeriesLimits {
    const char* name;
    bool pz;
    int maxSide, frameSpace;
    std::vector<int> zoomSteps;
    size_t presets;
    const char* lastPreset;
};

class CutOutSeries : public CutOutDlgTest, public ::testing::WithParamInterface<SeriesLimits> {};

TEST_P(CutOutSeries, HasTheLimitsOfItsCameraSeries)
{
    const SeriesLimits& c = GetParam();
    auto dlg = Make({}, 0, 100, c.pz);
    EXPECT_EQ(dlg->GetMaxCutWidth(), c.maxSide);
    EXPECT_EQ(dlg->GetMaxCutHeight(), c.maxSide);
    EXPECT_EQ(dlg->GetMinCutWidth(), 4);
    EXPECT_EQ(dlg->GetMinCutHeight(), 4);
    EXPECT_EQ(dlg->GetFrameSpaceWidth(), c.frameSpace);
    EXPECT_EQ(dlg->GetFrameSpaceHeight(), c.frameSpace);
    std::vector<int> steps = {7};
    dlg->GetZoomSteps(steps);
    EXPECT_EQ(steps, c.zoomSteps);
    std::vector<std::string> presets = {"old"};
    dlg->GetSizePresets(presets);
    ASSERT_EQ(presets.size(), c.presets);
    EXPECT_EQ(presets.front(), "320x240");
    EXPECT_EQ(presets.back(), c.lastPreset);
    auto* sizes = qobject_cast<QComboBox*>(dlg->Control(CCustomCutOutImg::kSizeList));
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(sizes->count(), static_cast<int>(c.presets) + 1) << "the current size, then the presets";
}

INSTANTIATE_TEST_SUITE_P(
    Series, CutOutSeries,
    ::testing::Values(SeriesLimits{"standard", false, 1500, 3000, {50, 100, 200, 400}, 7, "1280x1024"},
                      SeriesLimits{"pz", true, 3000, 6000, {25, 50, 100, 200, 400}, 8, "2560x1920"}),
    [](const ::testing::TestParamInfo<SeriesLimits>& info) { return std::string(info.param.name); });

TEST_F(CutOutDlgTest, PreviewShowsTheFrameCentredAndMirrored)
{
    for (const bool mirror : {false, true}) {
        CutOutDlgView view;
        view.flipLeftRight = mirror;
        auto dlg = Make(view);
        const QImage shot = dlg->grab(QRect(0, 0, 800, 800)).toImage();
        // At 50 % the 640 x 480 image covers (240, 280)-(560, 520).
        EXPECT_EQ(QColor(shot.pixel(100, 100)), QColor(192, 192, 192));
        const QColor left(shot.pixel(250, 400));
        EXPECT_EQ(left.red() < 40, !mirror) << "mirror " << mirror;
        EXPECT_EQ(left.red() > 215, mirror) << "mirror " << mirror;
    }
}

TEST_F(CutOutDlgTest, EnterInAnEditAppliesItsClampedValueAndKeepsTheDialogOpen)
{
    struct Row {
        int edit;
        const char* typed;
        const char* shown;
    };
    for (const Row& row : {Row{CCustomCutOutImg::kWidthEdit, "1502", "1500"},
                           Row{CCustomCutOutImg::kWidthEdit, "5", "4"},
                           Row{CCustomCutOutImg::kWidthEdit, "-8", "4"},
                           Row{CCustomCutOutImg::kHeightEdit, "wide", "4"},
                           Row{CCustomCutOutImg::kXEdit, "1000", "320"},
                           Row{CCustomCutOutImg::kYEdit, "-40", "0"}}) {
        auto dlg = Make();
        Type(*dlg, row.edit, row.typed);
        EXPECT_EQ(Text(*dlg, row.edit), row.shown) << row.typed;
        EXPECT_TRUE(dlg->isVisible()) << row.typed;
        EXPECT_EQ(dlg->result(), 0) << row.typed;
    }
}

TEST_F(CutOutDlgTest, UpDownsStepFourImagePixels)
{
    auto dlg = Make();
    auto* x = qobject_cast<ui::UpDownArrows*>(dlg->Control(CCustomCutOutImg::kXSpin));
    ASSERT_NE(x, nullptr);
    emit x->arrowed(1);
    EXPECT_EQ(Text(*dlg, CCustomCutOutImg::kXEdit), "104");
    emit qobject_cast<ui::UpDownArrows*>(dlg->Control(CCustomCutOutImg::kYSpin))->arrowed(-1);
    EXPECT_EQ(Text(*dlg, CCustomCutOutImg::kYEdit), "136");
    emit qobject_cast<ui::UpDownArrows*>(dlg->Control(CCustomCutOutImg::kWidthSpin))->arrowed(1);
    EXPECT_EQ(Text(*dlg, CCustomCutOutImg::kWidthEdit), "324");

    // At 1/2 with binning ON the scale is 25: one unit a step.
    CCustomCutOutImg quarter([] { return Frame(); }, {80, 60}, {-10, -20}, 50, 0, 1, {});
    ASSERT_EQ(quarter.Geometry().GetEffectiveScale(), 25);
    ASSERT_EQ(Text(quarter, CCustomCutOutImg::kXEdit), "10");
    emit qobject_cast<ui::UpDownArrows*>(quarter.Control(CCustomCutOutImg::kXSpin))->arrowed(-1);
    EXPECT_EQ(Text(quarter, CCustomCutOutImg::kXEdit), "9");
}

TEST_F(CutOutDlgTest, PresetSetsTheExactSize)
{
    auto dlg = Make();
    auto* sizes = qobject_cast<QComboBox*>(dlg->Control(CCustomCutOutImg::kSizeList));
    const int index = sizes->findText("1280x720");
    ASSERT_GE(index, 0);
    sizes->setCurrentIndex(index);
    emit sizes->activated(index);
    EXPECT_EQ(Text(*dlg, CCustomCutOutImg::kWidthEdit), "1280");
    EXPECT_EQ(Text(*dlg, CCustomCutOutImg::kHeightEdit), "720");
    EXPECT_EQ(dlg->GetCutSize(), (win::SIZE{1280, 720}));
}

TEST_F(CutOutDlgTest, DraggingTheFrameMovesTheCutOut)
{
    auto dlg = Make();
    // The cut-out shows at (290, 330)-(450, 450); 40 preview pixels at 50 %
    // are 80 units.
    Drag(*dlg, {370, 390}, {410, 390});
    EXPECT_EQ(Text(*dlg, CCustomCutOutImg::kXEdit), "180");
    EXPECT_EQ(Text(*dlg, CCustomCutOutImg::kWidthEdit), "320");
    EXPECT_EQ(dlg->GetCutRectInImage(), (win::RECT{180, 100, 499, 339}));
    // A drag that would leave the image stops at its edge.
    Drag(*dlg, {410, 390}, {700, 390});
    EXPECT_EQ(Text(*dlg, CCustomCutOutImg::kXEdit), "320");
}

TEST_F(CutOutDlgTest, PressingBesideTheFrameDrawsANewOne)
{
    auto dlg = Make();
    Drag(*dlg, {250, 300}, {330, 360});
    const win::SIZE size = dlg->GetCutSize();
    EXPECT_NEAR(size.cx, 160, 4);
    EXPECT_NEAR(size.cy, 120, 4);
    EXPECT_EQ(Text(*dlg, CCustomCutOutImg::kWidthEdit).toInt(), size.cx);
    EXPECT_NEAR(Text(*dlg, CCustomCutOutImg::kXEdit).toInt(), 20, 4);
}

TEST_F(CutOutDlgTest, EightRightClicksBringTheColoursBack)
{
    auto dlg = Make();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(dlg->GetColourIndex(), i);
        QTest::mouseClick(dlg.get(), Qt::RightButton, {}, QPoint(100, 100));
    }
    EXPECT_EQ(dlg->GetColourIndex(), 0);
    // Not while a drag runs.
    QTest::mousePress(dlg.get(), Qt::LeftButton, {}, QPoint(370, 390));
    QTest::mouseClick(dlg.get(), Qt::RightButton, {}, QPoint(370, 390));
    QTest::mouseRelease(dlg.get(), Qt::LeftButton, {}, QPoint(370, 390));
    EXPECT_EQ(dlg->GetColourIndex(), 0);
}

TEST_F(CutOutDlgTest, BinningButtonsFollowModeColourAndSetting)
{
    {
        auto dlg = Make({}, -1);
        for (int id : {CCustomCutOutImg::kBinningOff, CCustomCutOutImg::kBinningOn, CCustomCutOutImg::kBinningType1})
            EXPECT_FALSE(dlg->Control(id)->isEnabled()) << id;
        EXPECT_EQ(dlg->Geometry().GetEffectiveScale(), 100);
    }
    {
        CutOutDlgView view;
        view.monochrome = true;
        auto dlg = Make(view, 0);
        EXPECT_TRUE(dlg->Control(CCustomCutOutImg::kBinningOn)->isEnabled());
        EXPECT_FALSE(dlg->Control(CCustomCutOutImg::kBinningType1)->isEnabled());
        Click(*dlg, CCustomCutOutImg::kBinningOn);
        EXPECT_EQ(dlg->GetBinning(), 1);
        EXPECT_TRUE(qobject_cast<QRadioButton*>(dlg->Control(CCustomCutOutImg::kBinningOn))->isChecked());
        EXPECT_FALSE(qobject_cast<QRadioButton*>(dlg->Control(CCustomCutOutImg::kBinningOff))->isChecked());
    }
    {
        CutOutDlgView view;
        view.binningShown = false;
        auto dlg = Make(view);
        EXPECT_FALSE(dlg->Control(CCustomCutOutImg::kBinningOn)->isVisible());
        EXPECT_EQ(dlg->Control(CCustomCutOutImg::kOk)->y(), 488);
        EXPECT_EQ(dlg->Control(CCustomCutOutImg::kCancel)->y(), 509);
    }
}

TEST_F(CutOutDlgTest, ResizeKeepsTheCutOutSize)
{
    auto dlg = Make();
    Click(*dlg, CCustomCutOutImg::kResize2);
    EXPECT_EQ(dlg->GetResize(), 50);
    EXPECT_TRUE(qobject_cast<QRadioButton*>(dlg->Control(CCustomCutOutImg::kResize2))->isChecked());
    EXPECT_FALSE(qobject_cast<QRadioButton*>(dlg->Control(CCustomCutOutImg::kResize1))->isChecked());
    EXPECT_EQ(dlg->GetCutSize(), (win::SIZE{320, 240}));
}

TEST_F(CutOutDlgTest, MagnificationStopsAtItsEnds)
{
    auto dlg = Make();
    Click(*dlg, CCustomCutOutImg::kZoomOut);
    EXPECT_EQ(Text(*dlg, CCustomCutOutImg::kZoomText), "50");
    for (int i = 0; i < 5; ++i)
        Click(*dlg, CCustomCutOutImg::kZoomIn);
    EXPECT_EQ(Text(*dlg, CCustomCutOutImg::kZoomText), "400");
    auto pz = Make({}, 0, 100, true);
    EXPECT_EQ(Text(*pz, CCustomCutOutImg::kZoomText), "25");
    Click(*pz, CCustomCutOutImg::kZoomOut);
    EXPECT_EQ(Text(*pz, CCustomCutOutImg::kZoomText), "25");
    // The PZ variant takes wider cut-outs.
    Type(*pz, CCustomCutOutImg::kWidthEdit, "2999");
    EXPECT_EQ(Text(*pz, CCustomCutOutImg::kWidthEdit), "2996");
}

TEST_F(CutOutDlgTest, OkGivesTheRecordAndCancelGivesNothing)
{
    auto dlg = Make();
    Type(*dlg, CCustomCutOutImg::kXEdit, "0");
    Type(*dlg, CCustomCutOutImg::kYEdit, "240");
    Type(*dlg, CCustomCutOutImg::kWidthEdit, "640");
    Type(*dlg, CCustomCutOutImg::kHeightEdit, "480");
    // Enter on OK closes the dialog with OK.
    dlg->Control(CCustomCutOutImg::kOk)->setFocus();
    QTest::keyClick(dlg->Control(CCustomCutOutImg::kOk), Qt::Key_Return);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->GetCutRectInImage(), (win::RECT{0, 0, 639, 479}));
    EXPECT_EQ(dlg->GetImageOffset(), (win::POINT{0, 0}));
    EXPECT_EQ(dlg->GetResize(), 100);

    auto cancelled = Make();
    Click(*cancelled, CCustomCutOutImg::kCancel);
    EXPECT_EQ(cancelled->result(), QDialog::Rejected);
}

TEST_F(CutOutDlgTest, UnreadableFrameShowsTheMessageAndTheControlsStillWork)
{
    ui::MessageBoxAnswers answers;
    CCustomCutOutImg dlg([] { return std::shared_ptr<const Bitmap>(); }, {320, 240}, {0, 0}, 100, 0, 0, {});
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].text, win::LoadStringText(IDS_NO_RESOURCE));
    EXPECT_FALSE(dlg.HasPreviewImage());
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const QImage shot = dlg.grab(QRect(0, 0, 800, 800)).toImage();
    EXPECT_EQ(QColor(shot.pixel(10, 790)), QColor(192, 192, 192));
    Type(dlg, CCustomCutOutImg::kWidthEdit, "100");
    EXPECT_EQ(Text(dlg, CCustomCutOutImg::kWidthEdit), "100");
    EXPECT_EQ(dlg.GetCutRectInImage(), (win::RECT{0, 0, 0, 0}));
}

} // namespace

// ---- the simple cut-out dialog ----

#include "conversion/ui/CutOutImg.h"

namespace {

std::unique_ptr<CCutOutImg> Simple()
{
    auto dlg = std::make_unique<CCutOutImg>([] { return Frame(); }, 100, false, false);
    dlg->SetPreviewSize(400, 300);
    dlg->SetCutRect({40, 30, 200, 150});
    dlg->SetSteps(4, 2, 4, 2);
    dlg->SetRanges(0, 640, -480, 480);
    dlg->Prepare();
    dlg->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    return dlg;
}

QString EditText(const CCutOutImg& dlg, int id) { return qobject_cast<QLineEdit*>(dlg.Control(id))->text(); }

TEST(SimpleCutOutDlg, InvalidPositionReturnsToTheLastValidText)
{
    auto dlg = Simple();
    ASSERT_EQ(EditText(*dlg, CCutOutImg::kXEdit), "0");
    // 240 pixels of image, the cut-out 120 of them from the top: Y = 480 - 0 - 480.
    EXPECT_EQ(EditText(*dlg, CCutOutImg::kYEdit), "0");
    auto* x = qobject_cast<QLineEdit*>(dlg->Control(CCutOutImg::kXEdit));
    for (const char* typed : {"6", "700", "x1"}) {
        x->setFocus();
        x->selectAll();
        QTest::keyClicks(x, typed);
        QTest::keyClick(x, Qt::Key_Return);
        EXPECT_EQ(x->text(), "0") << typed;
        EXPECT_TRUE(dlg->isVisible());
    }
    x->selectAll();
    QTest::keyClicks(x, "40");
    QTest::keyClick(x, Qt::Key_Return);
    EXPECT_EQ(x->text(), "40");
    EXPECT_EQ(dlg->GetCutRect().left, 60);
}

TEST(SimpleCutOutDlg, DragAndArrowsMoveByWholeSteps)
{
    auto dlg = Simple();
    QTest::mousePress(dlg.get(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(dlg.get(), QPoint(102, 100));
    QTest::mouseRelease(dlg.get(), Qt::LeftButton, {}, QPoint(103, 100));
    EXPECT_EQ(EditText(*dlg, CCutOutImg::kXEdit), "4");
    emit qobject_cast<ui::UpDownArrows*>(dlg->Control(CCutOutImg::kYSpin))->arrowed(-1);
    EXPECT_EQ(dlg->GetCutRect().top, 32);
    EXPECT_EQ(EditText(*dlg, CCutOutImg::kYEdit), "-4");
}

TEST(SimpleCutOutDlg, EightRightClicksBringTheColourBackToWhite)
{
    auto dlg = Simple();
    for (int i = 0; i < 8; ++i)
        QTest::mouseClick(dlg.get(), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(dlg->ColourIndex(), 0);
    QTest::mouseClick(dlg.get(), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(dlg->ColourIndex(), 1);
}

} // namespace
