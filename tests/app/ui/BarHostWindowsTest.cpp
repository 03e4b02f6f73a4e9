// What the multi-camera bar asks of the main window's own windows: the
// program's warning box with the bar's texts, answered by the button the
// user presses, and the camera frame kept from input while it is locked.

#include "RunningProgram.h"
#include "support/ModalAnswer.h"

#include "app/ui/MainFrameBarHost.h"
#include "camera/bar/CSarnBar.h"
#include "camera/docs/TestCameraDoc.h"
#include "camera/docs/ui/CDevCtrlChildFrame.h"
#include "controls/ui/CustomMsgDlg.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/DocTemplate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

using program_test::RunningProgram;

struct SeenBox {
    QString title;
    QString text;
    QStringList buttons;
    QWidget* parent = nullptr;
};

// Shows the message through the host; once the box is up, the visible
// button with the text is pressed (none: the box is closed).
int ShowAndPress(MainFrameBarHost& host, const BarCustomMessage& message, const QString& press, SeenBox& seen)
{
    return testing_support::AnsweringModal<CCustomMsgDlg>(
        [&] { return host.ShowCustomMessage(message); }, [&](CCustomMsgDlg* box) {
            seen.title = box->windowTitle();
            seen.text = box->MessageEdit()->toPlainText();
            seen.parent = box->parentWidget();
            QPushButton* pressed = nullptr;
            for (QPushButton* button : box->findChildren<QPushButton*>()) {
                if (!button->isVisible())
                    continue;
                seen.buttons << button->text();
                if (button->text() == press)
                    pressed = button;
            }
            if (pressed)
                pressed->click();
            else
                box->close();
        });
}

TEST(BarHostWindows, TheWarningBoxShowsTheBarsTextsAndAnswersWithThePressedButton)
{
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    MainFrameBarHost host(program.App(), program.MainFrame());

    struct Case {
        const char* name;
        BarCustomMessage message;
        QString press;
        QStringList buttons;
        int answer;
    };
    const Case cases[] = {
        {"one OK button", {"VARIR", "Camera1  CAM\tType:bz5\n\nIt changes.", 1, {"OK", "", ""}}, "OK", {"OK"}, ui::IDOK},
        {"closed without a button", {"VARIR", "One line.", 1, {"OK", "", ""}}, "", {"OK"}, ui::IDCANCEL},
        {"the second of two", {"Cameras", "Go on?", 2, {"YES", "NO", ""}}, "NO", {"YES", "NO"}, ui::IDCANCEL},
    };
    for (const Case& c : cases) {
        SeenBox seen;
        EXPECT_EQ(ShowAndPress(host, c.message, c.press, seen), c.answer) << c.name;
        EXPECT_EQ(seen.title.toStdString(), c.message.caption) << c.name;
        EXPECT_EQ(seen.text.toStdString(), c.message.text) << c.name;
        EXPECT_EQ(seen.buttons, c.buttons) << c.name;
        EXPECT_EQ(seen.parent, nullptr) << c.name << ": the box has no owner";
    }
}

// A camera document in a camera frame of the main window.
class FramedCamera : public camdoctest::EmptyFamilyDoc {};

TEST(BarHostWindows, ALockedCameraFrameTakesNoInputUntilUnlocked)
{
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    MainFrameBarHost host(program.App(), program.MainFrame());

    ui::DocTemplate::Parts parts;
    parts.kind = 9;
    ui::DocTemplate docTemplate(std::move(parts));
    FramedCamera framed;
    FramedCamera frameless;
    auto* frame = new CDevCtrlChildFrame(framed, docTemplate);
    program.MainFrame().MdiArea()->addSubWindow(frame);
    frame->show();
    QCoreApplication::processEvents();
    const int busyBefore = program.MainFrame().CameraMainFrame().BusyCount();

    EXPECT_TRUE(frame->isEnabled());
    EXPECT_TRUE(host.LockDocFrame(framed, true));
    EXPECT_FALSE(frame->isEnabled());
    EXPECT_TRUE(host.LockDocFrame(framed, false));
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_EQ(program.MainFrame().CameraMainFrame().BusyCount(), busyBefore) << "the bar keeps the cursor itself";

    EXPECT_FALSE(host.LockDocFrame(frameless, true)) << "a document without a frame";
    EXPECT_TRUE(frame->isEnabled());

    delete frame;
}

TEST(BarHostWindows, ACameraFrameMadeWithTheMainWindowsPortsAsksTheProgramsBar)
{
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    ui::DocTemplate::Parts parts;
    parts.kind = 9;
    ui::DocTemplate docTemplate(std::move(parts));
    FramedCamera framed;
    auto* frame = new CDevCtrlChildFrame(framed, docTemplate, program.MainFrame().CameraFramePorts());
    program.MainFrame().MdiArea()->addSubWindow(frame);
    frame->show();
    QCoreApplication::processEvents();

    // The extension the bar's save takes is the one the frame reads.
    program.MainFrame().SarnBar().GetSaveExtension() = "avi";
    EXPECT_EQ(frame->Bar().GetSaveExtension(), "avi");
    program.MainFrame().SarnBar().GetSaveExtension() = "tvr";
    EXPECT_EQ(frame->Bar().GetSaveExtension(), "tvr");
    // Its busy cursor is the main window's.
    const int busyBefore = program.MainFrame().CameraMainFrame().BusyCount();
    frame->MainFrame().BeginBusyCursor();
    EXPECT_EQ(program.MainFrame().CameraMainFrame().BusyCount(), busyBefore + 1);
    frame->MainFrame().EndBusyCursor();

    delete frame;
}

} // namespace
