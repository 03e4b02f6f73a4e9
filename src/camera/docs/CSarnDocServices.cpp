#include "camera/docs/CSarnDoc.h"

#include "camera/docs/CameraDocHost.h"
#include "camera/docs/CameraPopupMarks.h"
#include "docview/CameraMenuCommandIds.h"
#include "camparam/VeltranoKttblParam.h"
#include "platform/win/Format.h"
#include "platform/win/Tick.h"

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

void CSarnDoc::CollectDisabledMenuItems(std::vector<int>& positions) const
{
    // The positions follow the camera's answers, which only a document that
    // may ask its camera has.
    const_cast<CSarnDoc*>(this)->GetDisabledMenuItems(positions);
}

void CSarnDoc::UpdateSegmentMenu(PopupMenu& menu)
{
    CheckMenuCommand(menu, kCmdSegmentDisplay, false);
    if (IsConnected() && !Host().IsOperationRunning() && (IsView() || IsReadyIdle()) && IsAeAvailable()) {
        const CAESettingParam ae(GetRecAESettingText());
        // By position, before anything is taken out.
        CheckSubMenuItemAt(menu, kItemAe, ae.On == 0 ? 0 : ae.GetLevelCode() + 1);
    }
    if (Host().KtGuiCompatible())
        RemoveMenuCommand(menu, kCmdUsbSave);
}

bool CSarnDoc::IsAeAvailable()
{
    return IsConnected() && !GetRecAESettingText().empty();
}

void CSarnDoc::LoadCameraCapabilities()
{
    facts_.ReadCapabilities(access_);
    facts_.aeSetting.Parse(GetRecAESettingText());
    RefreshShutterSettings();
}

void CSarnDoc::ApplyCameraTableEntry(const CVeltranoKttblParam& entry)
{
    static_cast<CVeltranoKttblParam&>(tableEntry_) = entry;
    SetTitle(entry.Nickname);
    facts_.modelName = DeviceTypeToModelName(entry.DevType);
    facts_.entryTextLine = entry.GetText();
    facts_.docMode = kDocModeCamera;
    facts_.connectionType = Host().ConnectionType();
}

void CSarnDoc::GetParamFileRecord(CSarnParam& record)
{
    CDevCtlDoc::GetParamFileRecord(record);
    if (facts_.Has(SarnV3CameraFacts::kCapSegments))
        record.CurSeg = win::FormatString("%d", GetCurrentSegment());
    if (facts_.Has(SarnV3CameraFacts::kCapExternalSync))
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
