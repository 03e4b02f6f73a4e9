#include "camera/docs/CPZ1Doc.h"

#include "camera/docs/CameraDocHost.h"
#include "camera/docs/CameraPopupMarks.h"
#include "docview/CameraMenuCommandIds.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

// The PZ document's popup menu state, its live title, the command that ends
// a camera operation and the switch of its live notifications.

namespace {

// Positions in the "PZCameraALL" popup.
enum Position : int32_t {
    kClose = 0,
    kAttach = 2,
    kControl = 3,
    kRecDevice = CPZ1Doc::kRecDeviceMenuPos,
    kSegmentDisplay = 6,
    kSegmentLock = 7,
    kSegmentUnlock = 8,
    kSegmentErase = 9,
    kDetail = 11,
    kDownload = 12,
    kUsbSave = 13,
    kSbKorSave = 14,
    kSeparator = 15,
    kAe = 16,
    kProperty = 18,
};

} // namespace

void CPZ1Doc::GetDisabledMenuPositions(std::vector<int32_t>& positions)
{
    positions.clear();
    if (!IsConnected()) {
        positions = {kControl,  kSegmentDisplay, kSegmentLock, kSegmentErase, kSegmentUnlock, kDetail,
                     kDownload, kUsbSave,        kSbKorSave,   kSeparator,    kAe,            kRecDevice};
        return;
    }
    if (Host().IsSegmentLocked()) {
        positions = {kAttach,  kClose,    kControl, kSegmentDisplay, kDetail,   kDownload,
                     kUsbSave, kSbKorSave, kAe,     kSeparator,      kProperty, kRecDevice};
        return;
    }
    const bool idle = IsReadyIdle();
    if (!idle)
        positions.push_back(kRecDevice);
    if (!(idle && GetSegmentCount() > 1)) {
        positions.push_back(kSegmentDisplay);
        positions.push_back(kSegmentErase);
    }
    if (GetCapabilityFlag() == 0 || IsWait()) {
        positions.push_back(kSegmentLock);
        positions.push_back(kSegmentUnlock);
    }
    const int32_t played = GetPlaySegment();
    if (!(idle && IsSegmentValidStrict(played)))
        positions.push_back(kDownload);
    if (!(idle && IsSegmentValid(played)))
        positions.push_back(kUsbSave);
    if (!(idle && GetCamParam1653Text() != "ON"))
        positions.push_back(kSbKorSave);
    if (!((idle || IsView()) && HasAeSetting()))
        positions.push_back(kAe);
}

std::string CPZ1Doc::GetLiveRatioDisplayText()
{
    return IsFullResolutionOn() ? GetKeptLiveRatio() : GetLiveRatio();
}

int CPZ1Doc::RunCommand7Or12()
{
    if (!IsConnected() || Control() == nullptr)
        return 0;
    const auto node = static_cast<int16_t>(GetNodeNumber());
    if (IsCapabilityLevelAbove7())
        Control()->RunCommand12(node);
    else
        Control()->RunCommand7(node);
    return 0;
}

void CPZ1Doc::SetLiveTickEnable(bool on)
{
    if (Control() == nullptr)
        return;
    const auto node = static_cast<int16_t>(GetNodeNumber());
    if (on)
        Control()->RunCommand9(node);
    else
        Control()->RunCommand10(node);
}

void CPZ1Doc::AdjustContextMenu(PopupMenu& menu)
{
    CSarnV5Doc::AdjustContextMenu(menu);
    if (IsConnected()) {
        // The device submenu lies before every item that may go.
        const std::string device = GetRecDeviceText();
        const int32_t devicePopup = GetRecDeviceMenuPos();
        const int32_t deviceItem = device == "SB-Kor" ? 1 : device == win::LoadStringText(camera::IDS_SB_KOR_HIGH) ? 2 : 0;
        CheckSubMenuItemAt(menu, devicePopup, deviceItem);
        if (GetCamParam1679Text().empty() && devicePopup >= 0 && devicePopup < static_cast<int32_t>(menu.size()))
            DisableMenuItemsByPosition(menu[static_cast<size_t>(devicePopup)].items, {2});
    }
    if (Host().KtGuiCompatible())
        RemoveMenuCommand(menu, kCmdSbKorSave);
}
