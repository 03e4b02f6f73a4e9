// A message box may be asked only where it can be shown without freezing the
// program: on the user-interface thread, with no document lock held.

#include "platform/app/MessageBox.h"
#include "platform/app/ModalWait.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/app/UiThread.h"
#include "platform/win/HeldLocks.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>

namespace {

class MessageBoxGuard : public testing::Test {
protected:
    void SetUp() override { ui::SetUserInterfaceThread(); }
    void TearDown() override { ui::ClearUserInterfaceThread(); }
};

std::string MisuseOnWorker()
{
    std::string misuse;
    std::thread([&] { misuse = ui::MessageBoxMisuse(); }).join();
    return misuse;
}

TEST_F(MessageBoxGuard, TellsWhyABoxMayNotBeShown)
{
    EXPECT_EQ(ui::MessageBoxMisuse(), "");
    EXPECT_EQ(MisuseOnWorker(), "off the user-interface thread");

    win::NoteLockTaken();
    EXPECT_EQ(ui::MessageBoxMisuse(), "while a document lock is held");
    win::NoteLockReleased();
    EXPECT_EQ(ui::MessageBoxMisuse(), "");

    // A program without windows has no user-interface thread to keep to.
    ui::ClearUserInterfaceThread();
    EXPECT_EQ(MisuseOnWorker(), "");
}

TEST_F(MessageBoxGuard, AnAllowedBoxReachesThePresenter)
{
    ui::MessageBoxAnswers answers{ui::IDNO};
    EXPECT_EQ(ui::MessageBox("Overwrite?", ui::MB_YESNO), ui::IDNO);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].text, "Overwrite?");
}

#ifndef NDEBUG
using MessageBoxGuardDeathTest = MessageBoxGuard;

TEST_F(MessageBoxGuardDeathTest, DebugBuildsStopOnABoxFromAWorker)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(std::thread([] { ui::MessageBox("from a worker"); }).join(),
                 "from a worker.*off the user-interface thread");
}

TEST_F(MessageBoxGuardDeathTest, DebugBuildsStopOnABoxUnderADocumentLock)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(
        {
            win::NoteLockTaken();
            ui::MessageBox("under the lock", ui::MB_OK);
        },
        "under the lock.*document lock");
}

// The layout's picture lock and a recording's converter lock bar modal waits
// at every depth the thread holds them, and only while it does.
TEST_F(MessageBoxGuardDeathTest, DebugBuildsStopOnAModalWaitUnderAWaitBarringLock)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    win::WaitBarringMutex mutex;
    {
        std::unique_lock outer(mutex);
        std::lock_guard inner(mutex);
    }
    EXPECT_EQ(win::WaitBarringLocksHeldByThisThread(), 0);
    EXPECT_TRUE(ui::ModalWait([] { return true; }, 0));
    EXPECT_DEATH(
        {
            std::unique_lock outer(mutex);
            {
                std::lock_guard inner(mutex);
            }
            ui::ModalWait([] { return false; }, 0xFFFFFFFF);
        },
        "modal wait");
}

TEST_F(MessageBoxGuardDeathTest, DebugBuildsStopOnAModalWaitUnderADocumentLock)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(
        {
            win::NoteLockTaken();
            ui::ModalWait([] { return false; }, 0xFFFFFFFF);
        },
        "modal wait.*document lock");
}
#endif

} // namespace
