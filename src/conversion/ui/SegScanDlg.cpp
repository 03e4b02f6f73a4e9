#include "conversion/ui/SegScanDlg.h"

#include "conversion/ui/ConvertingDlg.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

namespace conversion {

int RunSegmentScan(SegmentSwitcher& switcher, const std::string& cameraName, QWidget* parent)
{
    ConvertingDlg progress(parent);
    progress.SetTexts(ui::StringText(IDS_SEGMENT_SCAN) + QStringLiteral(" - [") + QString::fromStdString(cameraName)
                          + QStringLiteral("]"),
                      ui::StringText(IDS_SEGMENT_SCAN_MESSAGE), IDS_SEGMENTS_REMAINING);
    SegmentScan scan(switcher, progress.Callbacks());
    int code = kScanInterrupted;
    progress.Execute(
        [&] {
            code = scan.Run();
            return ConversionOutcome{};
        },
        [&] { scan.Cancel(); });
    return code;
}

} // namespace conversion
