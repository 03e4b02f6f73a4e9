#pragma once

// What the camera layer asks of the application object: the error log
// line of a camera save with its tick, the timing trace, the download
// range texts kept from the scene's times, the PZ document kind chosen
// from the found devices, the automatic view applied to the cameras and
// the close of every camera document. The camera documents reach them
// only through the application, which answers over a small port, so each
// runs without the bar or the main window.

#include "foundation/ErrLog.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

class AppSettings;

// "%09lu :%s" of the tick and the text, as the error log takes it.
std::string TickedErrorLogText(uint32_t tick, const std::string& text);

// The application's error log in the program folder, opened on the first
// line written; a folder that cannot take the file is tried again with
// the next line.
class TickedErrorLog {
public:
    explicit TickedErrorLog(std::string folder) : folder_(std::move(folder)) {}
    // False when the log could not be opened or written.
    bool Write(uint32_t tick, const std::string& text);

private:
    std::string folder_;
    CRUZeduErrLog log_;
};

// "text1,text2,<ms>ms" and a line break, as the timing trace writes it.
std::string TimingTraceText(const std::string& first, const std::string& second, int milliseconds);

// The texts the settings keep for a scene's download range: the
// download's pair ([SARN] DLOADRANGE_BEG and _END) is empty for the mark of
// the recording's start or end, the automatic download's pair
// (AUTO_DLOADRANGE_BEG and _END, with `automatic`) is "---" there; any
// other time is "%f". Both read back as the times they were made from.
std::string DloadRangeStartText(double seconds, bool automatic);
std::string DloadRangeEndText(double seconds, bool automatic);

// The PZ document kind of a camera-table entry: 13 when the first found
// device with the entry's CID number has a property 2084 text, 14 otherwise
// (no such device, or an empty text).
inline constexpr int kPzDocTemplate = 13;
inline constexpr int kPzWindowMoveDocTemplate = 14;
inline constexpr int32_t kPzKindProperty = 2084;

template <class Device>
int PzTemplateFor(const std::vector<Device>& devices, const std::string& cid)
{
    const long wanted = std::strtol(cid.c_str(), nullptr, 10);
    for (const Device& device : devices) {
        if (static_cast<long>(device.cid) != wanted)
            continue;
        return device.GetPropertyText(kPzKindProperty).empty() ? kPzWindowMoveDocTemplate : kPzDocTemplate;
    }
    return kPzWindowMoveDocTemplate;
}

// What the automatic view and the close of the camera documents reach.
class CameraDocServicesPort {
public:
    virtual ~CameraDocServicesPort() = default;
    // The multi-camera bar's automatic download, armed or not.
    virtual bool BarAutoDownloadOn() const = 0;
    virtual void SwitchBarAutoDownloadOff() = 0;
    // The bar's scenes named in folder; with the settings step confirmed by
    // the bar's download settings, kept by the bar and its automatic download
    // armed. False when nothing was armed.
    virtual bool SetUpBarAutoDownload(const std::string& folder, bool settingsStep) = 0;
    // The automatic view set on every camera document of kinds 9 and 13 of
    // the bar; false when one of them refused.
    virtual bool SetAutoViewOnCameras(const std::string& value) = 0;
    // The SDK documents (kinds 9, 13 and 18) let go of the bar's control
    // object, and the X9 documents (kind 8) forget a save cancel asked.
    virtual void DetachCamerasFromBar() = 0;
    // Closes the documents of one template index; nothing for an index
    // without a template.
    virtual void CloseDocsOfTemplate(int index) = 0;
    // The main frame refreshed as after Close All.
    virtual void RefreshMainFrame() = 0;
};

// The templates of the camera documents in the order they are closed.
extern const int kCameraTemplatesCloseOrder[11];

// Applies the automatic view text ("OFF", or a mode) to the cameras. A mode
// while the automatic download is set asks first (4439): Cancel leaves
// everything and gives false; OK switches the bar's automatic download and
// [SARN] AUTODLOAD off. False when a camera refused.
bool ApplyAutoViewToCameras(AppSettings& settings, CameraDocServicesPort& port, const std::string& value);

// File > Auto Download...: an armed automatic download is disarmed (the bar
// and [SARN] AUTODLOAD). Otherwise the bar's scenes are named in folder and,
// unless [PROGRAM] DL_DISPTYPE is set, confirmed by the bar's download
// settings; then the download is armed, AUTODLOAD becomes 1 and the
// cameras' automatic view goes OFF, the two excluding each other. Any other
// way it stays disarmed, AUTODLOAD 0. True when it armed.
bool ToggleAutoDownload(AppSettings& settings, CameraDocServicesPort& port, const std::string& folder);

// Detaches the camera documents from the bar, closes them template by
// template, then refreshes the main frame.
void CloseCameraDocuments(CameraDocServicesPort& port);
