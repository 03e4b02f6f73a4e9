#include "camera/docs/CSarnDoc.h"

#include "camera/docs/CameraDocHost.h"
#include "camparam/VeltranoKttblParam.h"
#include "platform/win/Format.h"
#include "platform/win/Tick.h"

#include <exception>

namespace {

// Positions in the camera's context menu.
enum MenuItem : int32_t {
    kItemClose = 0,
    kItemAttach = 2,
    kItemControl = 3,
    kItemSegmentDisplay = 4,
    kItemDetailSettings = 5,
    kItemDownload = 6,
    kItemUsbSave = 7,
    kItemAe = 9,
    kItemProperty = 11,
    kItemIIProperty = 12,
};

constexpr int32_t kCurrentBlockParam = 3044;
constexpr int32_t kDocModeCamera = 5;

} // namespace

void CSarnDoc::GetDisabledMenuItems(std::vector<int32_t>& items)
{
    items.clear();
    if (!IsConnected()) {
        items = {kItemControl, kItemSegmentDisplay, kItemDetailSettings, kItemDownload, kItemUsbSave, kItemAe,
                 kItemIIProperty};
        return;
    }
    if (Host().IsOperationRunning()) {
        items = {kItemAttach,   kItemClose, kItemControl, kItemSegmentDisplay, kItemDetailSettings, kItemDownload,
                 kItemUsbSave, kItemAe,    kItemProperty, kItemIIProperty};
        return;
    }
    const bool idle = IsReadyIdle();
    if (!idle || GetSegmentCount() <= 1)
        items.push_back(kItemSegmentDisplay);
    if (!idle || IsPlayDataUnavailable())
        items.push_back(kItemDownload);
    items.push_back(kItemUsbSave);
    if ((!idle && !IsView()) || !IsAeAvailable())
        items.push_back(kItemAe);
    if (!IsIIProtectable())
        items.push_back(kItemIIProperty);
}

bool CSarnDoc::IsAeAvailable()
{
    return IsConnected() && !GetRecAESettingText().empty();
}

void CSarnDoc::LoadCameraCapabilities()
{
    try {
        controlInfo_ = access_.Control() ? access_.Control()->GetPropLong36() : 0;
    } catch (const std::exception&) {
        controlInfo_ = 0;
    }
    if (GetSegmentCount() > 0)
        capFlags_ |= kCapSegments;
    if (GetParamShort(2041) >= 0)
        capFlags_ |= kCapExternalSync;
    const int32_t block = GetParamLong(kCurrentBlockParam);
    if (block >= 0) {
        capFlags_ |= kCapBlockNumber;
        connectionBlock_ = static_cast<int16_t>(block);
    }
    if (GetParamShort(2012) >= 0)
        capFlags_ |= kCapKnee;
    aeSetting_.Parse(GetRecAESettingText());
    RefreshShutterSettings();
}

void CSarnDoc::ApplyCameraTableEntry(const CVeltranoKttblParam& entry)
{
    static_cast<CVeltranoKttblParam&>(tableEntry_) = entry;
    SetTitle(entry.Nickname);
    modelName_ = DeviceTypeToModelName(entry.DevType);
    entryTextLine_ = entry.GetText();
    docMode_ = kDocModeCamera;
    connectionType_ = Host().ConnectionType();
}

void CSarnDoc::GetParamFileRecord(CSarnParam& record)
{
    CDevCtlDoc::GetParamFileRecord(record);
    if (capFlags_ & kCapSegments)
        record.CurSeg = win::FormatString("%d", GetCurrentSegment());
    if (capFlags_ & kCapExternalSync)
        record.EstMode = GetRecEstText();
}

int CSarnDoc::IsBusyForCommand()
{
    SetCameraState(ReadCameraState());
    if (IsWait())
        return 1;
    return Host().HasMainFrame() ? 1 : 0;
}

int CSarnDoc::WaitForReadySleep()
{
    SetCameraState(ReadCameraState());
    const uint32_t start = GetWaitContext().now();
    while (!IsReady()) {
        if (GetWaitContext().now() - start > statusWaitTimeout_)
            return 0;
        CameraCommand6();
        // Unlike WaitForReady, nothing else runs between the tries.
        win::Sleep(Host().ReadyStopDelayMs());
    }
    return 1;
}
