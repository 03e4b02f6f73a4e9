#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/CameraWordHelpers.h"
#include "camparam/CamInfoParams.h"
#include "camparam/MemorySizeText.h"
#include "foundation/StringSplit.h"
#include "foundation/TextLists.h"
#include "platform/win/Format.h"
#include "recfile/SbiList.h"

#include <algorithm>

// What the camera tells about itself: memory, partition, firmware, lock,
// rotation, heads and a row of system and status values, with the setters
// that belong to them. Offline each answers the base's value.

namespace {

constexpr int32_t kMemorySize = 1033;
constexpr int32_t kBusy = 1090;
constexpr int32_t kRotation = 1107;
constexpr int32_t kPreserve = 1553;
constexpr int32_t kSystem1026 = 1026;

// The remote-control lock (1543) names the side, or both sides.
bool LockedBy(const std::string& lock, const char* side)
{
    return lock == side || lock == "BOTH";
}

} // namespace

// ---- texts ----

// "---" when the camera does not answer the request.
std::string CSarnV5Doc::GetCamParam1539Text()
{
    if (!Connected())
        return "---";
    control_->SetExpectedEvent(0);
    return SendParamRaw(1539, "") ? GetParamText(1539) : "---";
}

// ---- derived texts ----

// Decimal units from the camera's MiB (1033): "999 MB", "17.1 GB", the
// tenth cut.
std::string CSarnV5Doc::GetMemorySizeText()
{
    if (!Connected())
        return "---";
    const auto mb = static_cast<int32_t>(MiBToDecimalMB(GetParamLong(kMemorySize)));
    if (mb < 1000)
        return win::FormatString("%ld MB", static_cast<long>(mb));
    // The tenth is cut, not rounded.
    return win::FormatString("%3.1lf GB", (mb / 100) / 10.0);
}

// The partition entry of the segment count, else one segment's size.
std::string CSarnV5Doc::GetMemoryPartitionText()
{
    if (!Connected())
        return "---";
    const std::string choice = GetPartitionChoiceText(GetSegmentCount());
    if (!choice.empty())
        return choice;
    return SegmentSizeTextExact(GetParamLong(kMemorySize), GetSegmentCount());
}

// The table row's head number when above 0, else "---".
std::string CSarnV5Doc::GetHeadNumberText()
{
    return tableEntry_.PortNo > 0 ? win::FormatString("%d", static_cast<int>(tableEntry_.PortNo)) : "---";
}

std::string CSarnV5Doc::GetZeroNumberText()
{
    return Connected() ? "0" : "---";
}

// "ON" while the lock (1543) names this side or "BOTH".
std::string CSarnV5Doc::GetPcLockText()
{
    if (!Connected())
        return "---";
    return LockedBy(GetRemoteControlSource(0), "PC") ? "ON" : "OFF";
}

std::string CSarnV5Doc::GetRUzaLockText()
{
    if (!Connected())
        return "---";
    return LockedBy(GetRemoteControlSource(0), "RUZA") ? "ON" : "OFF";
}

// The camera's "PRESERVE" reads "SETTING".
std::string CSarnV5Doc::GetCamParam1553Text()
{
    if (!Connected())
        return "---";
    const std::string text = GetParamText(kPreserve);
    return text == "PRESERVE" ? "SETTING" : text;
}

// "---" also for an empty text.
std::string CSarnV5Doc::GetCamParam1667Text()
{
    const std::string text = texts_.Plain(1667, "");
    return text.empty() ? "---" : text;
}

// Writes the three numbers to 3070 and reads what the camera answers.
std::string CSarnV5Doc::QueryParam3070(int32_t a, int32_t b, int32_t c)
{
    if (!Connected())
        return {};
    SendParamRaw(3070, win::FormatString("%d %d %d", a, b, c));
    return GetParamText(3070);
}

// ---- setters ----

// "ON" and "OFF" as the camera's lock words.
int CSarnV5Doc::SetPcLockText(const std::string& text)
{
    if (!Connected() || (text != "ON" && text != "OFF"))
        return 0;
    return SetRemoteControlSource(text == "ON" ? "PCLK" : "PCULK");
}

int CSarnV5Doc::SetRUzaLockText(const std::string& text)
{
    if (!Connected() || (text != "ON" && text != "OFF"))
        return 0;
    return SetRemoteControlSource(text == "ON" ? "JPLK" : "JPULK");
}

// "SETTING" goes to the camera as "PRESERVE".
int CSarnV5Doc::SetCamParam1553Text(const std::string& text)
{
    if (!Connected())
        return 0;
    if (text == GetParamText(kPreserve))
        return 1;
    return SetParamText(kPreserve, text == "SETTING" ? "PRESERVE" : text);
}

int CSarnV5Doc::SetCamParam1549Text(const std::string& text)
{
    if (!Connected())
        return 0;
    // Compared only with a value the camera just reported.
    if (SendParamRaw(1549, "") && GetParamText(1549) == text)
        return 1;
    return SetParamText(1549, text);
}

// The one-shot command of 1090.
int CSarnV5Doc::TriggerCamParam1090()
{
    return SetParamText(kBusy, "");
}

// Nothing is written while the camera holds no value (1).
int CSarnV5Doc::SetCamParam1098Text(const std::string& text)
{
    if (!Connected())
        return 0;
    // A camera without the value takes none.
    if (GetParamText(1098).empty())
        return 1;
    return texts_.SetIfChanged(1098, text);
}

// Only a camera with heads takes it.
int CSarnV5Doc::SetCamParam1103Text(const std::string& text)
{
    return Connected() && CameraHasHeads() ? SetParamText(1103, text) : 0;
}

// ---- system values ----

int32_t CSarnV5Doc::GetMemorySizeValue() { return Connected() ? GetParamLong(kMemorySize) : 0; }
int32_t CSarnV5Doc::GetCamParam1021Value() { return Connected() ? GetParamLong(1021) : 0; }
int32_t CSarnV5Doc::GetCamParam1108Value() { return Connected() ? GetParamLong(1108) : 0; }

bool CSarnV5Doc::IsCamParam1026On()
{
    return GetParamText(kSystem1026) == "ON";
}

// Through the bar, when the switch differs.
int CSarnV5Doc::SetCamParam1026(int32_t on)
{
    if ((on != 0) == IsCamParam1026On())
        return 1;
    return Host().SetParam1026(*this, on != 0) ? 1 : 0;
}

std::string CSarnV5Doc::GetRecIdText()
{
    return Connected() ? GetParamText(1016) : CDevCtlDoc::GetRecIdText();
}

// Offline the camera-table entry's type and CID.
std::string CSarnV5Doc::GetDevTypeCopy()
{
    return Connected() ? GetParamText(1017) : tableEntry_.DevType;
}

std::string CSarnV5Doc::GetCidText()
{
    return Connected() ? GetParamText(1018) : tableEntry_.Cid;
}

// ---- rotation ----

// "0" and "270" while the camera reports a rotation.
int CSarnV5Doc::GetAngleList1107(std::vector<std::string>& list)
{
    list.clear();
    if (!Connected() || GetRotationText().empty())
        return 0;
    list = {"0", "270"};
    return 1;
}

// An offered angle (blanks aside), written as given when it differs.
int CSarnV5Doc::SetRotationText(const std::string& text)
{
    if (!Connected())
        return 0;
    std::vector<std::string> options;
    GetAngleList1107(options);
    if (!ContainsTrimmedText(TrimText(text), options))
        return 0;
    if (text == GetParamText(kRotation))
        return 1;
    return SetParamText(kRotation, text);
}

// ---- rows of the heads ----

// One row per valid head of the camera information (1100), keyed by the
// camera's type and CID; none without heads.
CVeltranoKtTbl CSarnV5Doc::BuildHeadTableRows()
{
    CVeltranoKtTbl rows;
    if (!Connected() || !CameraHasHeads())
        return rows;
    const CVeltranoKttblParam own = tableEntry_;
    const std::string key = win::FormatString("%-4s", own.DevType.c_str()) + ZeroPadded4(own.Cid);
    for (const CBZ5CamParam& entry : CCamInfoParam(GetCamInfoText(0)).GetParamList()) {
        if (!entry.Valid || entry.TypeName.empty() || entry.TypeName == "NONE")
            continue;
        CVeltranoKttblParam row = own;
        row.Nickname = key;
        // A head is numbered by its first port.
        row.PortNo = entry.PortNo;
        row.PortText = DigitText0To8(entry.PortNo);
        // The head's large composite cell shows its first port's chip.
        row.MainChip = entry.PortNo;
        row.SetModeFromText(entry.TypeName);
        row.HeadId = win::FormatString("%d", static_cast<int>(entry.Value2));
        rows.push_back(row);
    }
    return rows;
}
