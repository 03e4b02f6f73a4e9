// The segment scan's window on the user-interface thread: each switch runs
// there, the count and remaining time shown between two switches, and
// Cancel, Esc or the close box pressed during a switch end the scan after it.

#include "camera/bar/ui/SegmentScanStepDlg.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QThread>

#include <functional>
#include <vector>

using namespace conversion;

namespace {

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
    SegmentScanStepDlg* dialog = nullptr;
    std::function<void(int32_t)> onSwitch;
};

TEST(SegmentScanStepDlg, VisitsEverySegmentShowingWhatIsLeft)
{
    SteppedCamera camera;
    SegmentScanStepDlg dialog(camera, "CAM1");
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

TEST(SegmentScanStepDlg, ARefusedSwitchEndsTheScan)
{
    SteppedCamera camera;
    camera.refused = 2;
    SegmentScanStepDlg dialog(camera, "CAM1");
    EXPECT_EQ(dialog.Run(), kScanSwitchFailed);
    EXPECT_EQ(camera.switched, (std::vector<int32_t>{1, 2}));
}

TEST(SegmentScanStepDlg, CancelEscAndTheCloseBoxEndTheScanAfterTheSwitchInHand)
{
    struct Case {
        const char* name;
        std::function<void(SegmentScanStepDlg&)> press;
    };
    const Case cases[] = {
        {"Cancel", [](SegmentScanStepDlg& d) { d.CancelButton()->click(); }},
        {"Esc",
         [](SegmentScanStepDlg& d) {
             QCoreApplication::postEvent(&d, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
         }},
        {"the close box", [](SegmentScanStepDlg& d) { d.close(); }},
    };
    for (const Case& c : cases) {
        SteppedCamera camera;
        camera.count = 5;
        SegmentScanStepDlg dialog(camera, "CAM1");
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
