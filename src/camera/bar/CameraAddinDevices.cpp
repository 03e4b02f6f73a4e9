#include "camera/bar/CameraAddinDevices.h"

#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

namespace {

// Calls tell on every acquisition device (kind 1) of the list.
template <class Tell>
void TellAcquisitionDevices(const CameraAddinDevices::Devices& devices, Tell&& tell)
{
    for (const AddinCallbackEntry& entry : devices) {
        if (entry.Wrapper && entry.Kind == 1)
            tell(*entry.Wrapper, entry.Context);
    }
}

} // namespace

bool CameraAddinDevices::WarnNotConnected() const
{
    std::string names;
    for (const AddinCallbackEntry& entry : devices_) {
        if (entry.Wrapper && entry.Wrapper->IsDeviceConnected(entry.Context) != 0)
            continue;
        if (!names.empty())
            names += ",";
        names += entry.DeviceName;
    }
    if (names.empty())
        return true;
    const std::string text =
        win::FormatString(win::LoadStringText(camera::IDS_ADDIN_NOT_CONNECTED).c_str(), names.c_str()) +
        win::FormatString(win::LoadStringText(camera::IDS_ADDIN_CHECK_CONNECTION).c_str(), names.c_str());
    ui::MessageBox(text, ui::MB_OK | ui::MB_ICONWARNING);
    return false;
}

bool CameraAddinDevices::NotifyStatus(int status)
{
    if (!CheckConnected())
        return false;
    if (status == 3)
        AddinPrepared = false;
    TellAcquisitionDevices(devices_, [status](const addin::AIWAcq& device, uint64_t context) {
        device.NotifyStatus(context, static_cast<int16_t>(status));
    });
    return true;
}

bool CameraAddinDevices::GetAddinSamplingInfo(int32_t& value, int16_t& channels) const
{
    if (!CheckConnected())
        return false;
    for (const AddinCallbackEntry& entry : devices_) {
        if (entry.Wrapper && entry.Kind == 1) {
            value = entry.Wrapper->GetSamplingValue(entry.Context);
            channels = entry.Wrapper->GetSamplingChannels(entry.Context);
            break;
        }
    }
    return true;
}

void CameraAddinDevices::NotifyTriggerOut() const
{
    if (!IsActive() || !AddinArmed)
        return;
    TellAcquisitionDevices(devices_,
                           [](const addin::AIWAcq& device, uint64_t context) { device.OnTriggerOut(context); });
}

void CameraAddinDevices::NotifyCameraStop() const
{
    if (!IsActive() || !AddinArmed)
        return;
    TellAcquisitionDevices(devices_,
                           [](const addin::AIWAcq& device, uint64_t context) { device.OnCameraStop(context); });
}

void CameraAddinDevices::GiveCameraRecords(const std::vector<AddinCameraRecord>& records) const
{
    for (const AddinCallbackEntry& entry : devices_) {
        if (!entry.Wrapper || entry.Kind != 1)
            continue;
        entry.Wrapper->SetCameraCount(entry.Context, static_cast<int16_t>(records.size()));
        for (size_t i = 0; i < records.size(); ++i)
            entry.Wrapper->SetCameraInfo(entry.Context, static_cast<int16_t>(i), &records[i]);
        return;
    }
}

void CameraAddinDevices::Prepare(const std::vector<AddinCameraRecord>& records)
{
    AddinArmed = true;
    GiveCameraRecords(records);
    TellAcquisitionDevices(devices_, [](const addin::AIWAcq& device, uint64_t context) { device.Prepare(context); });
    AddinPrepared = true;
}
