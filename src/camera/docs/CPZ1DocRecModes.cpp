// The PZ recording modes: the camera spells the multi-recording modes
// "MULTIM1(A)" ... "MULTIM3(C)", the program "MULTI1(A)" ... "MULTI3(C)";
// the count of a multi recording; what a save stops of the live images;
// the sensor gain and the one a parameter file carries.

#include "camera/docs/CPZ1Doc.h"

#include "camera/docs/CameraDocHost.h"
#include "camera/docs/CameraSavePorts.h"
#include "camera/sdk/CStoreCamCtl.h"
#include "camparam/ParamTextHelpers.h"
#include "camparam/SarnParamFile.h"
#include "camparam/SettingWords.h"
#include "platform/win/Format.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int32_t kSensorGainParam = 2101;
constexpr int32_t kSensorGainEvent = 9;

// MULTI2 records the camera's count; MULTI1 and MULTI3 one of each; other
// modes count blocks.
std::optional<std::string> MultiCountText(const std::string& mode, const std::function<int32_t()>& count)
{
    if (IsMulti2Mode(mode))
        return win::FormatString("%d", static_cast<int>(count()));
    if (IsMulti1Mode(mode) || IsMulti3Mode(mode))
        return std::string("1");
    return std::nullopt;
}

} // namespace

std::string CPZ1Doc::GetRecMethod() { return NormalizeMultiModeText(CBZ8Doc::GetRecMethod()); }

std::string CPZ1Doc::GetPlayRecMethod() { return NormalizeMultiModeText(CBZ8Doc::GetPlayRecMethod()); }

int CPZ1Doc::SetRecMethodText(const std::string& text) { return CBZ8Doc::SetRecMethodText(ToMultiMModeText(text)); }

std::string CPZ1Doc::GetRecMultiCountText()
{
    const std::optional<std::string> multi = MultiCountText(GetRecMethod(), [this] { return GetCamParam2111(); });
    return multi ? *multi : CBZ8Doc::GetRecBlockCount();
}

std::string CPZ1Doc::GetPlayMultiCountText()
{
    const std::optional<std::string> multi = MultiCountText(GetPlayRecMethod(), [this] { return GetCamParam3111(); });
    return multi ? *multi : CBZ8Doc::GetPlayNumBlocksText();
}

int CPZ1Doc::StopLiveForSave()
{
    // The newer cameras save beside their live images; only the live
    // switch goes off. In READY there is nothing live to keep.
    if (!IsCapabilityLevelAbove7() || IsReady())
        return CBZ8Doc::StopLiveForSave();
    SetLiveSwitch(false);
    return 1;
}

bool CPZ1Doc::RunSaveRangeBusyPz(const std::string& text, const BlockFrame& start, const BlockFrame& end)
{
    if (!IsCapabilityLevelAbove7() || IsReady())
        return CBZ8Doc::RunSaveRangeBusy(text, start, end);
    return busyDialog_->RunSavePZ(*this, text, start, end) == 1;
}

int CPZ1Doc::SetCamParam2101(const std::string& text)
{
    if (!IsConnected())
        return 0;
    if (GetParamText(kSensorGainParam) == text)
        return 1;
    if (!SetParamText(kSensorGainParam, text))
        return 0;
    // The camera settles its sensor gain after the write's completion and
    // tells so with event 9. The bar, setting every camera at once, waits
    // for all of them itself.
    if (camsdk::CStoreCamCtl* control = Control()) {
        const auto node = static_cast<int16_t>(GetNodeNumber());
        const std::vector<int32_t> events{kSensorGainEvent};
        if (IsWaitSuppressed())
            control->PrepareEventKeys(node, events);
        else
            control->PrepareEventKeysAndWait(node, events);
    }
    return 1;
}

int CPZ1Doc::ApplyParamFileRecord(const std::string& path)
{
    if (CBZ8Doc::ApplyParamFileRecord(path) == 0)
        return 0;
    // The sensor gain is a PZ setting the common records do not send.
    const CVeltranoKtTblCmpst& entry = TableEntry();
    for (const CSarnParam& r : Host().ParamFileRecords()) {
        if (r.Cid == entry.Cid && r.DevType == entry.DevType && r.Nickname == entry.Nickname &&
            !r.SensorGain.empty())
            SetRecParam2101(r.SensorGain);
    }
    return 1;
}
