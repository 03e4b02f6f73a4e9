#include "app/CameraAppServices.h"

#include "app/AppSettings.h"
#include "app/DerivedSettings.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"

std::string TickedErrorLogText(uint32_t tick, const std::string& text)
{
    return win::FormatString("%09lu :%s", static_cast<unsigned long>(tick), text.c_str());
}

bool TickedErrorLog::Write(uint32_t tick, const std::string& text)
{
    if (!log_.is_open() && !log_.Open(folder_))
        return false;
    return log_.Write(TickedErrorLogText(tick, text));
}

std::string TimingTraceText(const std::string& first, const std::string& second, int milliseconds)
{
    return first + "," + second + "," + win::FormatString("%dms", milliseconds) + "\n";
}

namespace {

std::string RangeText(double seconds, double mark, const char* markText)
{
    return seconds == mark ? std::string(markText) : win::FormatString("%f", seconds);
}

} // namespace

std::string DloadRangeStartText(double seconds, bool automatic)
{
    return RangeText(seconds, kDloadRangeNoBegin, automatic ? "---" : "");
}

std::string DloadRangeEndText(double seconds, bool automatic)
{
    return RangeText(seconds, kDloadRangeNoEnd, automatic ? "---" : "");
}

const int kCameraTemplatesCloseOrder[11] = {18, 9, 10, 11, 12, 8, 13, 14, 15, 16, 17};

bool ApplyAutoViewToCameras(AppSettings& settings, CameraDocServicesPort& port, const std::string& value)
{
    if (value != "OFF" && settings.sarn.autoDload != 0) {
        if (ui::MessageBox(IDS_AUTO_VIEW_OFF_AUTO_DOWNLOAD, ui::MB_OKCANCEL) == ui::IDCANCEL)
            return false;
        if (port.BarAutoDownloadOn()) {
            port.SwitchBarAutoDownloadOff();
            settings.sarn.autoDload = 0;
        }
    }
    return port.SetAutoViewOnCameras(value);
}

bool ToggleAutoDownload(AppSettings& settings, CameraDocServicesPort& port, const std::string& folder)
{
    if (port.BarAutoDownloadOn()) {
        port.SwitchBarAutoDownloadOff();
        settings.sarn.autoDload = 0;
        return false;
    }
    if (!port.SetUpBarAutoDownload(folder, settings.program.dlDispType == 0)) {
        settings.sarn.autoDload = 0;
        return false;
    }
    settings.sarn.autoDload = 1;
    ApplyAutoViewToCameras(settings, port, "OFF");
    return true;
}

void CloseCameraDocuments(CameraDocServicesPort& port)
{
    port.DetachCamerasFromBar();
    for (int index : kCameraTemplatesCloseOrder)
        port.CloseDocsOfTemplate(index);
    port.RefreshMainFrame();
}
