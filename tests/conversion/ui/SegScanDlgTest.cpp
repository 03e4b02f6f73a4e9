// The segment scan in its progress window: the caption names the camera,
// the count says segments, each switch runs on a worker (never on the
// user-interface thread) with the count and remaining time posted to the
// window after it, and Interruption, Esc or the close box pressed while a
// switch is in hand end the scan after it.

#include "conversion/ui/ConvertingDlg.h"
#include "conversion/ui/SegScanDlg.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

using namespace conversion;

namespace {

// A camera whose every switch takes two seconds on the test's clock. The
// switch `holdAt` waits, once it is in hand, until the test lets it go.
class SteppedCamera : public SegmentSwitcher {
public:
    int32_t SegmentCount() const override { return count; }
    bool SwitchTo(int32_t n) override
    {
        std::unique_lock lock(mutex_);
        offUiThread = offUiThread && QThread::currentThread() != QCoreApplication::instance()->thread();
        switched.push_back(n);
        clock += 2000;
        if (n == holdAt) {
            inHand_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return released_; });
        }
        return n != refused;
    }
    int64_t Clock()
    {
        std::lock_guard lock(mutex_);
        return clock;
    }
    // The user-interface thread's side: waits until switch `holdAt` is in
    // hand, presses, then lets the switch end.
    void PressWhileHeld(const std::function<void()>& press)
    {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return inHand_; });
        }
        press();
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }
    std::vector<int32_t> Switched()
    {
        std::lock_guard lock(mutex_);
        return switched;
    }

    int32_t count = 3;
    int32_t refused = -1;
    int32_t holdAt = -1;
    int64_t clock = 0;
    bool offUiThread = true;
    std::vector<int32_t> switched;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool inHand_ = false;
    bool released_ = false;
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
    QObject::connect(&dialog, &ConvertingDlg::stepped, &dialog, [&](qint64 remaining) {
        if (remaining != 3)
            return;
        camera.PressWhileHeld([&] {
            caption = dialog.windowTitle();
            count = dialog.CountText();
            visible = dialog.isVisible();
            dialog.InterruptionButton()->click();
        });
    });
    EXPECT_EQ(dialog.Run(), kScanInterrupted);
    EXPECT_EQ(camera.Switched(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(caption.toStdString(), "Segment Scan - [CAM-1]");
    EXPECT_EQ(count.toStdString(), "Remaining 3 Segment");
    EXPECT_TRUE(visible);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(SegScanDialog, VisitsEverySegmentOnAWorkerShowingWhatIsLeft)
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
    EXPECT_TRUE(camera.offUiThread) << "a switch ran on the user-interface thread";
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
        QObject::connect(&dialog, &ConvertingDlg::stepped, &dialog, [&](qint64 remaining) {
            if (remaining == 4)
                camera.PressWhileHeld([&] { c.press(dialog); });
        });
        EXPECT_EQ(dialog.Run(), kScanInterrupted) << c.name;
        EXPECT_EQ(camera.Switched(), (std::vector<int32_t>{1, 2})) << c.name;
        EXPECT_FALSE(dialog.isVisible()) << c.name;
    }
}

} // namespace
