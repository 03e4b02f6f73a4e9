// The segment scan in its progress window: the caption names the camera,
// the count says segments, each switch runs on the user-interface thread
// with the count and remaining time shown between two switches, and
// Interruption, Esc or the close box pressed while a switch is in hand end
// the scan after it.

#include "conversion/ui/ConvertingDlg.h"
#include "conversion/ui/SegScanDlg.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QThread>

#include <functional>
#include <vector>

using namespace conversion;

namespace {

ConvertingDlg* ShownScan()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<ConvertingDlg*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// The camera's third switch is where the user presses Interruption.
class WaitingCamera : public SegmentSwitcher {
public:
    std::vector<int32_t> switched;
    QString caption, count;

    int32_t SegmentCount() const override { return 5; }
    bool SwitchTo(int32_t n) override
    {
        switched.push_back(n);
        if (n == 3) {
            if (ConvertingDlg* dialog = ShownScan()) {
                caption = dialog->windowTitle();
                count = dialog->CountText();
                dialog->InterruptionButton()->click();
            }
        }
        return true;
    }
};

TEST(SegScanDialog, InterruptionDuringTheThirdSegmentEndsTheScanAfterIt)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    WaitingCamera camera;
    EXPECT_EQ(RunSegmentScan(camera, "CAM-1"), kScanInterrupted);
    EXPECT_EQ(camera.switched, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(camera.caption.toStdString(), "Segment Scan - [CAM-1]");
    EXPECT_EQ(camera.count.toStdString(), "Remaining 3 Segment");
}

// A camera whose every switch takes two seconds on the test's clock; what
// the window shows is noted at each switch.
class SteppedCamera : public SegmentSwitcher {
public:
    int32_t SegmentCount() const override { return count; }
    bool SwitchTo(int32_t n) override
    {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread()) << "switched on the UI thread";
        switched.push_back(n);
        if (dialog != nullptr)
            shown.push_back(dialog->CountText() + " / " + dialog->TimeText());
        clock += 2000;
        if (onSwitch)
            onSwitch(n);
        return n != refused;
    }

    int32_t count = 3;
    int32_t refused = -1;
    int64_t clock = 0;
    std::vector<int32_t> switched;
    std::vector<QString> shown;
    SegScanDlg* dialog = nullptr;
    std::function<void(int32_t)> onSwitch;
};

TEST(SegScanDialog, VisitsEverySegmentOnTheUiThreadShowingWhatIsLeft)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    SteppedCamera camera;
    SegScanDlg dialog(camera, "CAM1");
    camera.dialog = &dialog;
    dialog.clockMs = [&camera] { return camera.clock; };
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Segment Scan - [CAM1]"));
    EXPECT_EQ(dialog.MessageText(), QStringLiteral("A segment is under reference. Please wait..."));

    EXPECT_EQ(dialog.Run(), kScanDone);
    EXPECT_EQ(camera.switched, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(camera.shown, (std::vector<QString>{QStringLiteral("Remaining 3 Segment / "),
                                                  QStringLiteral("Remaining 2 Segment / 0min 4sec remaining"),
                                                  QStringLiteral("Remaining 1 Segment / 0min 2sec remaining")}));
    EXPECT_EQ(dialog.CountText(), QStringLiteral("Remaining 0 Segment"));
    EXPECT_FALSE(dialog.isVisible());
}

TEST(SegScanDialog, OneSegmentIsOneSwitch)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    SteppedCamera camera;
    camera.count = 1;
    SegScanDlg dialog(camera, "CAM1");
    camera.dialog = &dialog;
    EXPECT_EQ(dialog.Run(), kScanDone);
    EXPECT_EQ(camera.switched, (std::vector<int32_t>{1}));
    EXPECT_EQ(camera.shown, (std::vector<QString>{QStringLiteral("Remaining 1 Segment / ")}));
    EXPECT_EQ(dialog.CountText(), QStringLiteral("Remaining 0 Segment"));
}

TEST(SegScanDialog, ARefusedSwitchEndsTheScan)
{
    SteppedCamera camera;
    camera.refused = 2;
    SegScanDlg dialog(camera, "CAM1");
    EXPECT_EQ(dialog.Run(), kScanSwitchFailed);
    EXPECT_EQ(camera.switched, (std::vector<int32_t>{1, 2}));
}

TEST(SegScanDialog, InterruptionEscAndTheCloseBoxEndTheScanAfterTheSwitchInHand)
{
    struct Case {
        const char* name;
        std::function<void(SegScanDlg&)> press;
    };
    const Case cases[] = {
        {"Interruption", [](SegScanDlg& d) { d.InterruptionButton()->click(); }},
        {"Esc",
         [](SegScanDlg& d) {
             QCoreApplication::postEvent(&d, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
         }},
        {"the close box", [](SegScanDlg& d) { d.close(); }},
    };
    for (const Case& c : cases) {
        SteppedCamera camera;
        camera.count = 5;
        SegScanDlg dialog(camera, "CAM1");
        camera.onSwitch = [&](int32_t n) {
            if (n == 2)
                c.press(dialog);
        };
        EXPECT_EQ(dialog.Run(), kScanInterrupted) << c.name;
        EXPECT_EQ(camera.switched, (std::vector<int32_t>{1, 2})) << c.name;
        EXPECT_FALSE(dialog.isVisible()) << c.name;
    }
}

} // namespace
