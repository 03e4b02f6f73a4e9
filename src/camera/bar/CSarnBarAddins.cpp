// What the bar tells the acquisition add-ins that record waveforms beside
// the cameras: whether their devices are connected, the cameras' states,
// the trigger out and the stop.

#include "camera/bar/CSarnBar.h"

#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

bool CSarnBar::CheckAddinsConnected() const
{
    return HasActiveCameraAddins() != 0 && WarnAddinsNotConnected();
}

bool CSarnBar::WarnAddinsNotConnected() const
{
    std::string names;
    for (const AddinCallbackEntry& entry : AddinCallbacks) {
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

bool CSarnBar::NotifyAddinsStatus(int status)
{
    if (!CheckAddinsConnected())
        return false;
    if (status == 3)
        AddinPrepared = 0;
    for (const AddinCallbackEntry& entry : AddinCallbacks) {
        if (entry.Wrapper && entry.Kind == 1)
            entry.Wrapper->NotifyStatus(entry.Context, static_cast<int16_t>(status));
    }
    return true;
}

void CSarnBar::NotifyAddinsTriggerOut() const
{
    if (HasActiveCameraAddins() == 0 || AddinArmed == 0)
        return;
    for (const AddinCallbackEntry& entry : AddinCallbacks) {
        if (entry.Wrapper && entry.Kind == 1)
            entry.Wrapper->OnTriggerOut(entry.Context);
    }
}

void CSarnBar::NotifyAddinsCameraStop() const
{
    if (HasActiveCameraAddins() == 0 || AddinArmed == 0)
        return;
    for (const AddinCallbackEntry& entry : AddinCallbacks) {
        if (entry.Wrapper && entry.Kind == 1)
            entry.Wrapper->OnCameraStop(entry.Context);
    }
}
