// The segment scan in its progress window: the caption names the camera,
// the count says segments, and Interruption pressed while a switch is in
// hand ends the scan after it.

#include "conversion/ui/ConvertingDlg.h"
#include "conversion/ui/SegScanDlg.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace conversion;

namespace {

ConvertingDlg* ShownScan()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<ConvertingDlg*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// The camera's third switch waits until the user has pressed Interruption.
class WaitingCamera : public SegmentSwitcher {
public:
    std::vector<int32_t> switched;
    QString caption, count;

    int32_t SegmentCount() const override { return 5; }
    bool SwitchTo(int32_t n) override
    {
        switched.push_back(n);
        if (n == 3) {
            QMetaObject::invokeMethod(qApp, [this] {
                ConvertingDlg* dialog = ShownScan();
                if (dialog) {
                    caption = dialog->windowTitle();
                    count = dialog->CountText();
                    dialog->InterruptionButton()->click();
                }
                const std::lock_guard lock(mutex_);
                pressed_ = true;
                changed_.notify_all();
            }, Qt::QueuedConnection);
            std::unique_lock lock(mutex_);
            changed_.wait_for(lock, std::chrono::seconds(20), [this] { return pressed_; });
        }
        return true;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool pressed_ = false;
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

} // namespace
