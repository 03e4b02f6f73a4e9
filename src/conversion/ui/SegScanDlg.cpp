#include "conversion/ui/SegScanDlg.h"

#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QCloseEvent>

#include <future>

namespace conversion {

namespace {

// The scan runs on the window's worker, but a switch is the camera's: its
// document and the graph pane it redraws belong to the window's thread. So
// the worker asks that thread for each switch and waits for the answer.
class WindowThreadSwitcher : public SegmentSwitcher {
public:
    WindowThreadSwitcher(SegmentSwitcher& switcher, std::function<void(std::function<void()>)> post)
        : switcher_(switcher), post_(std::move(post)), count_(switcher.SegmentCount())
    {
    }
    int32_t SegmentCount() const override { return count_; }
    bool SwitchTo(int32_t n) override
    {
        std::promise<bool> answer;
        std::future<bool> answered = answer.get_future();
        post_([&] {
            bool switched = false;
            try {
                switched = switcher_.SwitchTo(n);
            } catch (const std::exception&) {
                switched = false; // a switch that fails ends the scan as refused
            }
            answer.set_value(switched);
        });
        return answered.get();
    }

private:
    SegmentSwitcher& switcher_;
    std::function<void(std::function<void()>)> post_;
    int32_t count_; // read once, on the window's thread
};

} // namespace

SegScanDlg::SegScanDlg(SegmentSwitcher& switcher, const std::string& cameraName, QWidget* parent)
    : ConvertingDlg(parent), switcher_(switcher)
{
    SetTexts(ui::StringText(IDS_SEGMENT_SCAN) + QStringLiteral(" - [") + QString::fromStdString(cameraName)
                 + QStringLiteral("]"),
             ui::StringText(IDS_SEGMENT_SCAN_MESSAGE), IDS_SEGMENTS_REMAINING);
}

int SegScanDlg::Run()
{
    WindowThreadSwitcher switcher(switcher_, [this](std::function<void()> work) { Post(std::move(work)); });
    SegmentScan scan(switcher, Callbacks());
    scan.clockMs = clockMs;
    int code = kScanInterrupted;
    Execute(
        [&] {
            code = scan.Run();
            return ConversionOutcome{};
        },
        [&scan] { scan.Cancel(); });
    return code;
}

void SegScanDlg::closeEvent(QCloseEvent* event)
{
    // Closing asks for the end the scan can give: after the switch in hand.
    Interrupt();
    event->ignore();
}

int RunSegmentScan(SegmentSwitcher& switcher, const std::string& cameraName, QWidget* parent)
{
    SegScanDlg dialog(switcher, cameraName, parent);
    return dialog.Run();
}

} // namespace conversion
