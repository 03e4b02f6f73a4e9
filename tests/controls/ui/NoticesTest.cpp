// Notices, the busy dialog, the three-button question, the idle-updated
// dialog and the password prompt.

#include "controls/CameraDocPort.h"
#include "controls/PasswordCheck.h"
#include "controls/ui/CmdUiDlg.h"
#include "controls/ui/MsgDlg.h"
#include "controls/ui/MsgDlg3Btn.h"
#include "controls/ui/NoticeWindow.h"
#include "controls/ui/PasswordDlg.h"

#include "controls/ui/CustomMsgDlg.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/app/UiThread.h"
#include "platform/win/HeldLocks.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <thread>

namespace {

TEST(MsgDlg, EnterAndEscapeLeaveTheNoticeOpen)
{
    CMsgDlg dlg;
    dlg.Create();
    dlg.ShowFront();
    QTest::keyClick(&dlg, Qt::Key_Return);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.ControlAs<QLabel>(1016)->text(), "");
}

TEST(MsgDlg, ShowFrontOnAVisibleNoticeDoesNotMoveIt)
{
    QWidget owner;
    owner.setGeometry(0, 0, 500, 500);
    owner.show();
    CMsgDlg dlg(&owner);
    dlg.ShowFront();
    dlg.move(3, 4);
    dlg.ShowFront();
    EXPECT_EQ(dlg.pos(), QPoint(3, 4));
    EXPECT_TRUE(dlg.HideMessage());
    EXPECT_FALSE(dlg.isVisible());
}

TEST(MsgDlg, AWorkerChangesTheNoticeOnlyThroughItsHandle)
{
    CMsgDlg dlg;
    std::shared_ptr<ui::MessageTarget> handle = dlg.Handle();
    std::thread worker([handle] {
        handle->PostMessage(CMsgDlg::kSetMessage, 0, 0, ui::MakePayload(std::string("Saving 3/8")));
        handle->PostMessage(CMsgDlg::kShowFront);
    });
    worker.join();
    EXPECT_FALSE(dlg.isVisible()); // nothing happens on the worker
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.MessageText(), "Saving 3/8");
}

class VisibleSave : public CameraDocPort {
public:
    explicit VisibleSave(QWidget*& dialog) : dialog_(dialog) {}
    int SaveStart() override
    {
        ++runs;
        visibleWhenRun = dialog_ && dialog_->isVisible();
        return 4;
    }
    int runs = 0;
    bool visibleWhenRun = false;

private:
    QWidget*& dialog_;
};

TEST(SarnBusyDlg, RunsOnceAfterItIsShownAndEndsWithTheResult)
{
    QWidget* shown = nullptr;
    VisibleSave doc(shown);
    CSarnBusyDlg dlg("Saving");
    shown = &dlg;
    EXPECT_EQ(dlg.DoModalSave(&doc), 4);
    EXPECT_EQ(doc.runs, 1);
    EXPECT_TRUE(doc.visibleWhenRun);
    EXPECT_EQ(dlg.MessageText(), "Saving");
    // Shown again, it does not run its operation again.
    dlg.show();
    QCoreApplication::processEvents();
    dlg.hide();
    EXPECT_EQ(doc.runs, 1);
}

TEST(SarnBusyDlg, EnterAndEscapeDoNotCloseItWhileTheOperationWaits)
{
    class Slow : public CameraDocPort {
    public:
        int SaveStart() override
        {
            if (QWidget* w = QApplication::activeModalWidget()) {
                QTest::keyClick(w, Qt::Key_Escape);
                QTest::keyClick(w, Qt::Key_Return);
                stillOpen = w->isVisible();
            }
            return 1;
        }
        bool stillOpen = false;
    } doc;
    CSarnBusyDlg dlg("Busy");
    EXPECT_EQ(dlg.DoModalSave(&doc), 1);
    EXPECT_TRUE(doc.stillOpen);
}

TEST(SarnBusyDlg, MissingDocumentEndsWithZero)
{
    CSarnBusyDlg dlg("Busy");
    EXPECT_EQ(dlg.DoModalSetStart(nullptr, {0, 3}), 0);
}

TEST(MsgDlg3Btn, AnswersYesNoCancel)
{
    for (const auto& [id, result] : std::vector<std::pair<uint32_t, int>>{{1, 6}, {7, 7}, {2, 2}}) {
        MsgDlg3Btn dlg(nullptr, 3, "Question", "Keep it?");
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), "Question");
        EXPECT_EQ(dlg.ControlAs<QLabel>(1294)->text(), "Keep it?");
        QTest::mouseClick(dlg.ControlAs<QPushButton>(id), Qt::LeftButton);
        EXPECT_EQ(dlg.result(), result) << id;
    }
}

TEST(MsgDlg3Btn, StyleFourCannotBeCancelled)
{
    MsgDlg3Btn dlg(nullptr, 4, "Question", "Keep it?");
    dlg.show();
    EXPECT_FALSE(dlg.ControlAs<QPushButton>(2)->isEnabled());
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.close());
    EXPECT_TRUE(dlg.isVisible());
    QTest::mouseClick(dlg.ControlAs<QPushButton>(7), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), ui::IDNO);
}

TEST(CmdUiDlg, HandlersDecideTheirControlsOthersAreLeftAlone)
{
    CCmdUiDlg dlg(1000);
    auto* handled = new QPushButton(&dlg);
    auto* free = new QPushButton(&dlg);
    dlg.SetControlId(10, handled);
    dlg.SetControlId(11, free);
    bool allow = false;
    dlg.SetUpdateHandler(10, [&] { return allow; });
    free->setEnabled(false);
    dlg.show();
    EXPECT_FALSE(handled->isEnabled());
    allow = true;
    dlg.OnKickIdle();
    EXPECT_TRUE(handled->isEnabled());
    EXPECT_FALSE(free->isEnabled());
}

TEST(PasswordDlg, RefusesOtherCharactersThenComparesAndClosesOnAMatch)
{
    ui::MessageBoxAnswers boxes;
    CPasswordDlg dlg(controls::ScramblePassword("Abc1"));
    dlg.show();
    EXPECT_EQ(dlg.Edit()->maxLength(), 64);
    dlg.Edit()->setText("Ab c1");
    dlg.accept();
    dlg.Edit()->setText("abc1");
    dlg.accept();
    ASSERT_EQ(boxes.Asked().size(), 2u);
    EXPECT_EQ(boxes.Asked()[0].text, win::LoadStringText(4044));
    EXPECT_EQ(boxes.Asked()[1].text, win::LoadStringText(4046));
    EXPECT_TRUE(dlg.isVisible());
    QTest::keyClick(dlg.Edit(), Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    dlg.Edit()->setText("Abc1");
    dlg.accept();
    EXPECT_EQ(dlg.result(), ui::IDOK);
    EXPECT_EQ(boxes.Asked().size(), 2u);
}

#ifndef NDEBUG
// A notice asked for in the wrong place stops a debug build at once: off the
// user-interface thread it would touch widgets from a worker, under a
// document lock it could deadlock against the player.
TEST(NoticeDeathTest, ANoticeFromAWorkerStopsADebugBuild)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(
        {
            ui::SetUserInterfaceThread();
            std::thread([] { controls::CheckNoticeMayShow("notice"); }).join();
        },
        "notice shown off the user-interface thread");
}

TEST(NoticeDeathTest, AMessageBoxUnderADocumentLockStopsADebugBuild)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(
        {
            win::NoteLockTaken();
            CCustomMsgDlg box(nullptr, "T", "M", 1);
            box.show();
        },
        "message box shown while a document lock is held");
}
#endif

} // namespace
