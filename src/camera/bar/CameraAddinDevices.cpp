#include "camera/bar/CameraAddinDevices.h"

#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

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
        prepared_ = false;
    for (const AddinCallbackEntry& entry : devices_) {
        if (entry.Wrapper && entry.Kind == 1)
            entry.Wrapper->NotifyStatus(entry.Context, static_cast<int16_t>(status));
    }
    return true;
}

void CameraAddinDevices::NotifyTriggerOut() const
{
    if (!IsActive() || !armed_)
        return;
    for (const AddinCallbackEntry& entry : devices_) {
        if (entry.Wrapper && entry.Kind == 1)
            entry.Wrapper->OnTriggerOut(entry.Context);
    }
}

void CameraAddinDevices::NotifyCameraStop() const
{
    if (!IsActive() || !armed_)
        return;
    for (const AddinCallbackEntry& entry : devices_) {
        if (entry.Wrapper && entry.Kind == 1)
            entry.Wrapper->OnCameraStop(entry.Context);
    }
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
    armed_ = true;
    GiveCameraRecords(records);
    for (const AddinCallbackEntry& entry : devices_) {
        if (entry.Wrapper && entry.Kind == 1)
            entry.Wrapper->Prepare(entry.Context);
    }
    prepared_ = true;
}
