// The download progress windows offscreen: the bar, texts and buttons as
// notices arrive, and Cancel and All Cancel posting one cancel each.

#include "camera/download/SceneParam.h"
#include "camera/download/ui/CTvrsDloadDlg.h"
#include "platform/win/StringTable.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class DloadDlg : public ::testing::Test {
protected:
    void SetUp() override { win::SetStringLanguage(win::LANG_ENGLISH_US); }
    CTvrsDloadDlg::Clock Clock()
    {
        return [this] { return now; };
    }
    static QString LabelText(const CTvrsDloadDlg& dialog, uint32_t id)
    {
        return dialog.ControlAs<QLabel>(id)->text();
    }
    static QPushButton* Button(const CTvrsDloadDlg& dialog, uint32_t id)
    {
        return dialog.ControlAs<QPushButton>(id);
    }
    uint32_t now = 10000;
    SceneParam scene;
};

TEST_F(DloadDlg, ProgressShowsPercentMbAndTimeLeft)
{
    CTvrsDloadDlg dialog(&scene, nullptr, Clock());
    ASSERT_TRUE(dialog.Create(0, 100, "cam1", "DrpID : 1"));
    dialog.StartProgress("104857600");
    EXPECT_EQ(LabelText(dialog, CTvrsDloadDlg::kIdTotal), "100.0 MB");
    EXPECT_EQ(LabelText(dialog, CTvrsDloadDlg::kIdTimeLeft), "") << "no time left before a notice";

    now += 500;
    dialog.UpdateProgress("52428800");
    EXPECT_EQ(dialog.ControlAs<QProgressBar>(CTvrsDloadDlg::kIdProgress)->value(), 50);
    EXPECT_EQ(LabelText(dialog, CTvrsDloadDlg::kIdPercent), "50%");
    EXPECT_EQ(LabelText(dialog, CTvrsDloadDlg::kIdDone), "50.0 MB");
    EXPECT_EQ(LabelText(dialog, CTvrsDloadDlg::kIdTimeLeft), "") << "no time left within the first second";

    now += 1500;
    dialog.UpdateProgress("78643200");
    EXPECT_EQ(LabelText(dialog, CTvrsDloadDlg::kIdTimeLeft), "0min 0sec remaining");
    EXPECT_TRUE(Button(dialog, CTvrsDloadDlg::kIdCancel)->isEnabled());

    dialog.UpdateProgress("104857600");
    EXPECT_EQ(LabelText(dialog, CTvrsDloadDlg::kIdPercent), "100%");
    EXPECT_FALSE(Button(dialog, CTvrsDloadDlg::kIdCancel)->isEnabled()) << "nothing left to cancel";
}

TEST_F(DloadDlg, CancelAndAllCancelPostOneCancelEach)
{
    struct Case {
        const char* name;
        uint32_t button;
        bool cancel;
        bool allCancel;
    };
    const Case cases[] = {
        {"Cancel", CTvrsDloadDlg::kIdCancel, true, false},
        {"All Cancel", CTvrsDloadDlg::kIdAllCancel, true, true},
    };
    for (const Case& c : cases) {
        auto dialog_ = std::make_unique<CTvrsDloadDlg>(&scene, nullptr, Clock());
        CTvrsDloadDlg& dialog = *dialog_;
        int posts = 0;
        dialog.SetCancelPoster([&] { ++posts; });
        dialog.Create(0, 100, {}, {});
        dialog.StartProgress("1000");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.name;
        QTest::mouseClick(Button(dialog, c.button), Qt::LeftButton);
        ASSERT_NE(QApplication::overrideCursor(), nullptr) << c.name << ": the save is being stopped";
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor) << c.name;
        // Esc afterwards asks nothing more.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(posts, 1) << c.name;
        EXPECT_EQ(dialog.IsCancel(), c.cancel) << c.name;
        EXPECT_EQ(dialog.IsAllCancel(), c.allCancel) << c.name;
        EXPECT_TRUE(dialog.isVisible()) << c.name << ": the owner ends the window";
        EXPECT_FALSE(Button(dialog, CTvrsDloadDlg::kIdCancel)->isEnabled()) << c.name;
        dialog_.reset();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.name << ": the wait ends with the window";
    }
}

TEST_F(DloadDlg, TheOwnerSetsAndStepsTheBar)
{
    struct Case {
        const char* name;
        int32_t position;
        int steps;
        int expected;
    };
    const Case cases[] = {
        {"set", 30, 0, 30},
        {"one step", 30, 1, 31},
        {"up to the upper bound", 99, 1, 100},
        {"past the upper bound: from the lower one again", 100, 1, 10},
        {"set below the range", 2, 0, 10},
    };
    for (const Case& c : cases) {
        CTvrsDloadDlg dialog(&scene, nullptr, Clock());
        dialog.Create(10, 100, {}, {});
        dialog.SetPos(c.position);
        for (int i = 0; i < c.steps; ++i)
            dialog.StepIt();
        EXPECT_EQ(dialog.ControlAs<QProgressBar>(CTvrsDloadDlg::kIdProgress)->value(), c.expected) << c.name;
    }
}

TEST_F(DloadDlg, TheOwnersDoneAmountIsShownInTheWindowsUnit)
{
    CTvrsDloadDlg bytes(&scene, nullptr, Clock());
    bytes.Create(0, 100, {}, {});
    bytes.ShowDone("1572864");
    EXPECT_EQ(LabelText(bytes, CTvrsDloadDlg::kIdDone), "1.5 MB");
    CFcDloadDlg frames(&scene, nullptr, Clock());
    frames.Create(0, 100, {}, {});
    frames.ShowDone(" 42x");
    EXPECT_EQ(LabelText(frames, CTvrsDloadDlg::kIdDone), "42");
}

TEST_F(DloadDlg, TheOwnersCancelAndStopAreKeptWithoutAPost)
{
    struct Case {
        const char* name;
        void (CTvrsDloadDlg::*set)();
        bool cancel;
        bool stop;
    };
    const Case cases[] = {
        {"cancel", &CTvrsDloadDlg::SetCancel, true, false},
        {"stop", &CTvrsDloadDlg::SetStop, false, true},
    };
    for (const Case& c : cases) {
        CTvrsDloadDlg dialog(&scene, nullptr, Clock());
        int posts = 0;
        dialog.SetCancelPoster([&] { ++posts; });
        dialog.Create(0, 100, {}, {});
        EXPECT_FALSE(dialog.IsCancel()) << c.name;
        EXPECT_FALSE(dialog.IsStop()) << c.name;
        (dialog.*c.set)();
        EXPECT_EQ(dialog.IsCancel(), c.cancel) << c.name;
        EXPECT_EQ(dialog.IsStop(), c.stop) << c.name;
        EXPECT_FALSE(dialog.IsAllCancel()) << c.name;
        EXPECT_EQ(posts, 0) << c.name << ": the owner asked, nothing is posted";
    }
}

TEST_F(DloadDlg, OverwriteNoticeAndHiddenAllCancel)
{
    struct Case {
        int32_t overwrite;
        bool hideAllCancel;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        scene.m_bOverwrite = c.overwrite;
        CTvrsDloadDlg dialog(&scene, nullptr, Clock());
        dialog.SetHideAllCancel(c.hideAllCancel);
        dialog.Create(0, 100, {}, {});
        EXPECT_EQ(dialog.Control(CTvrsDloadDlg::kIdOverwrite)->isVisible(), c.overwrite != 0);
        EXPECT_EQ(Button(dialog, CTvrsDloadDlg::kIdAllCancel)->isVisible(), !c.hideAllCancel);
    }
}

TEST_F(DloadDlg, ConvertedSaveShowsFramesWithTheBytesBeside)
{
    CFcDloadDlg dialog(&scene, nullptr, Clock());
    dialog.Create(0, 100, {}, {});
    dialog.StartProgress("400");
    dialog.UpdateProgress("100");
    dialog.ShowDoneBytes("1572864");
    EXPECT_EQ(LabelText(dialog, CTvrsDloadDlg::kIdTotal), "400");
    EXPECT_EQ(LabelText(dialog, CTvrsDloadDlg::kIdDone), "100");
    EXPECT_EQ(LabelText(dialog, CTvrsDloadDlg::kIdDoneBytes), "1.5 MB");
    EXPECT_EQ(LabelText(dialog, CTvrsDloadDlg::kIdPercent), "25%");
}

} // namespace
