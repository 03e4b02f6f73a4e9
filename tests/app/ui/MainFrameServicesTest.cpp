// The main window's services: the counting busy cursor, the one modeless
// message box, and the free-space watch of an output folder.

#include "app/ui/MainFrameServices.h"
#include "controls/ui/MsgDlg.h"
#include "foundation/DiskCheck.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

TEST(MainFrameServicesTest, TheBusyCursorLastsUntilTheLastEnd)
{
    QWidget window;
    MainFrameServices services(&window, nullptr);
    EXPECT_EQ(MainFrameServices::Of(&window), &services);
    EXPECT_EQ(services.BeginBusyCursor(), 1);
    EXPECT_EQ(services.BeginBusyCursor(), 2);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(services.EndBusyCursor(), 1);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(services.EndBusyCursor(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(services.EndBusyCursor(), 0) << "an extra end stays at 0";
    services.BeginBusyCursor();
    services.BeginBusyCursor();
    EXPECT_EQ(services.ResetBusyCursor(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(services.IsBusy());
}

TEST(MainFrameServicesTest, OneMessageBoxAtATime)
{
    QWidget window;
    MainFrameServices services(&window, nullptr);
    services.SetMessageDlgText("Converting...");
    CMsgDlg* box = services.MessageDlg();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    services.SetMessageDlgText("Still converting...");
    EXPECT_EQ(services.MessageDlg(), box);
    EXPECT_EQ(box->MessageText().toStdString(), "Still converting...");
    // A box made anew replaces the one shown, and starts hidden.
    QPointer<CMsgDlg> before = box;
    services.CreateMessageDlg();
    EXPECT_TRUE(before.isNull());
    ASSERT_NE(services.MessageDlg(), nullptr);
    EXPECT_FALSE(services.MessageDlg()->isVisible());
    EXPECT_EQ(services.MessageDlg()->parentWidget(), &window) << "no parent given: the window";
    EXPECT_EQ(GetMessageDlgParent(), nullptr);
    services.ShowMessageDlg();
    EXPECT_TRUE(services.MessageDlg()->isVisible());
    services.CloseMessageDlg();
    EXPECT_EQ(services.MessageDlg(), nullptr);
    services.CloseMessageDlg();
}

TEST(MainFrameServicesTest, AnOutputFileAndItsFolderShareOneWatch)
{
    testing_support::TempDir dir;
    QWidget window;
    CDiskCheck check(1, 1000);
    MainFrameServices services(&window, &check);
    const std::string folder = dir.path().string();
    const auto byFile = services.WatchOutputDrive(folder + "/out.avi");
    ASSERT_NE(byFile, nullptr);
    EXPECT_EQ(services.WatchOutputDrive(folder), byFile);
    EXPECT_EQ(services.WatchOutputDrive(folder + "/"), byFile);
    MainFrameServices unwatched(&window, nullptr);
    EXPECT_EQ(unwatched.WatchOutputDrive(folder), nullptr);
}

// A camera save watches its folder as given; looking a folder up adds none.
TEST(MainFrameServicesTest, WatchedDrivesAsGiven)
{
    QWidget window;
    CDiskCheck check(1, 1000);
    MainFrameServices services(&window, &check);
    EXPECT_EQ(services.FindWatchedDrive("/data"), nullptr);
    EXPECT_EQ(services.FindWatchedDrive("/data"), nullptr) << "the lookup added it";
    const auto added = services.AddWatchedDrive("/data");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(services.AddWatchedDrive("/data"), added);
    EXPECT_EQ(services.FindWatchedDrive("/data"), added);
    EXPECT_EQ(services.FindWatchedDrive("/data/"), nullptr) << "texts compare exactly";
    check.Suspend();
    EXPECT_EQ(services.FindWatchedDrive("/data"), nullptr) << "a pause forgets the drives";
    MainFrameServices unwatched(&window, nullptr);
    EXPECT_EQ(unwatched.AddWatchedDrive("/data"), nullptr);
    EXPECT_EQ(unwatched.FindWatchedDrive("/data"), nullptr);
}

} // namespace
