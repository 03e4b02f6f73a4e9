// The main window's services: the counting busy cursor, the one modeless
// message box, and the free-space watch of an output folder.

#include "app/ui/MainFrameServices.h"
#include "controls/ui/MsgDlg.h"
#include "foundation/DiskCheck.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QApplication>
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

} // namespace
