// The segment scan in its progress window: the caption names the camera,
// the count says segments, the scan runs on a worker while each switch is
// the camera's and runs on the user-interface thread (the worker waits for
// its answer), with the count and remaining time posted to the window after
// it, and Interruption, Esc or the close box pressed while a switch is in
// hand end the scan after it.

#include "conversion/ui/ConvertingDlg.h"
#include "conversion/ui/SegScanDlg.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <functional>
#include <mutex>
#include <vector>

using namespace conversion;

namespace {

bool OnUiThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// A camera whose every switch takes two seconds on the test's clock. While
// switch `holdAt` is in hand, `duringHeld` runs (the user acts then).
class SteppedCamera : public SegmentSwitcher {
public:
    int32_t SegmentCount() const override { return count; }
    bool SwitchTo(int32_t n) override
    {
        {
            std::lock_guard lock(mutex_);
            onUiThread = onUiThread && OnUiThread();
            switched.push_back(n);
            clock += 2000;
        }
        if (n == holdAt && duringHeld)
            duringHeld();
        return n != refused;
    }
    // The scan reads it from its worker.
    int64_t Clock()
    {
        std::lock_guard lock(mutex_);
        clockOffUiThread = clockOffUiThread && !OnUiThread();
        return clock;
    }
    std::vector<int32_t> Switched()
    {
        std::lock_guard lock(mutex_);
        return switched;
    }

    int32_t count = 3;
    int32_t refused = -1;
    int32_t holdAt = -1;
    std::function<void()> duringHeld;
    int64_t clock = 0;
    bool onUiThread = true;
    bool clockOffUiThread = true;
    std::vector<int32_t> switched;

private:
    std::mutex mutex_;
};

TEST(SegScanDialog, InterruptionDuringTheThirdSegmentEndsTheScanAfterIt)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    SteppedCamera camera;
    camera.count = 5;
    camera.holdAt = 3;
    SegScanDlg dialog(camera, "CAM-1");
    QString caption, count;
    bool visible = false;
    camera.duringHeld = [&] {
        caption = dialog.windowTitle();
        count = dialog.CountText();
        visible = dialog.isVisible();
        dialog.InterruptionButton()->click();
    };
    EXPECT_EQ(dialog.Run(), kScanInterrupted);
    EXPECT_EQ(camera.Switched(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(caption.toStdString(), "Segment Scan - [CAM-1]");
    EXPECT_EQ(count.toStdString(), "Remaining 3 Segment");
    EXPECT_TRUE(visible);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(SegScanDialog, VisitsEverySegmentFromAWorkerShowingWhatIsLeft)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    SteppedCamera camera;
    SegScanDlg dialog(camera, "CAM1");
    dialog.clockMs = [&camera] { return camera.Clock(); };
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Segment Scan - [CAM1]"));
    EXPECT_EQ(dialog.MessageText(), QStringLiteral("A segment is under reference. Please wait..."));
    std::vector<QString> shown;
    QObject::connect(&dialog, &ConvertingDlg::stepped, &dialog,
                     [&](qint64) { shown.push_back(dialog.CountText() + " / " + dialog.TimeText()); });

    EXPECT_EQ(dialog.Run(), kScanDone);
    EXPECT_EQ(camera.Switched(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(camera.onUiThread) << "a switch ran off the user-interface thread";
    EXPECT_TRUE(camera.clockOffUiThread) << "the scan ran on the user-interface thread";
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("Remaining 2 Segment / 0min 4sec remaining"),
                                           QStringLiteral("Remaining 1 Segment / 0min 2sec remaining"),
                                           QStringLiteral("Remaining 0 Segment / 0min 0sec remaining")}));
    EXPECT_EQ(dialog.CountText(), QStringLiteral("Remaining 0 Segment"));
    EXPECT_FALSE(dialog.isVisible());
}

TEST(SegScanDialog, OneSegmentIsOneSwitch)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    SteppedCamera camera;
    camera.count = 1;
    SegScanDlg dialog(camera, "CAM1");
    EXPECT_EQ(dialog.Run(), kScanDone);
    EXPECT_EQ(camera.Switched(), (std::vector<int32_t>{1}));
    EXPECT_EQ(dialog.CountText(), QStringLiteral("Remaining 0 Segment"));
}

TEST(SegScanDialog, ARefusedSwitchEndsTheScan)
{
    SteppedCamera camera;
    camera.refused = 2;
    SegScanDlg dialog(camera, "CAM1");
    EXPECT_EQ(dialog.Run(), kScanSwitchFailed);
    EXPECT_EQ(camera.Switched(), (std::vector<int32_t>{1, 2}));
}

TEST(SegScanDialog, InterruptionEscAndTheCloseBoxEndTheScanAfterTheSwitchInHand)
{
    struct Case {
        const char* name;
        std::function<void(SegScanDlg&)> press;
    };
    const Case cases[] = {
        {"Interruption", [](SegScanDlg& d) { d.InterruptionButton()->click(); }},
        {"Esc", [](SegScanDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"the close box", [](SegScanDlg& d) { d.close(); }},
    };
    for (const Case& c : cases) {
        SteppedCamera camera;
        camera.count = 5;
        camera.holdAt = 2;
        SegScanDlg dialog(camera, "CAM1");
        camera.duringHeld = [&] { c.press(dialog); };
        EXPECT_EQ(dialog.Run(), kScanInterrupted) << c.name;
        EXPECT_EQ(camera.Switched(), (std::vector<int32_t>{1, 2})) << c.name;
        EXPECT_FALSE(dialog.isVisible()) << c.name;
    }
}

} // namespace
