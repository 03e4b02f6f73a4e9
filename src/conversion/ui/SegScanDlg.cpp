#include "conversion/ui/SegScanDlg.h"

#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QCloseEvent>

namespace conversion {

SegScanDlg::SegScanDlg(SegmentSwitcher& switcher, const std::string& cameraName, QWidget* parent)
    : ConvertingDlg(parent), switcher_(switcher)
{
    SetTexts(ui::StringText(IDS_SEGMENT_SCAN) + QStringLiteral(" - [") + QString::fromStdString(cameraName)
                 + QStringLiteral("]"),
             ui::StringText(IDS_SEGMENT_SCAN_MESSAGE), IDS_SEGMENTS_REMAINING);
}

int SegScanDlg::Run()
{
    SegmentScan scan(switcher_, Callbacks());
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
