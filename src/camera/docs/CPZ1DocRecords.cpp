#include "camera/docs/CPZ1Doc.h"

#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

// The PZ document's record parameters and the sync-mode text built on one.

std::string CPZ1Doc::Number(int32_t value) { return win::FormatString("%d", static_cast<int>(value)); }

std::string CPZ1Doc::NumberPair(int32_t first, int32_t second)
{
    return win::FormatString("%ld %ld", static_cast<long>(first), static_cast<long>(second));
}

int CPZ1Doc::SetPartitionSetting(const CustomValueList& record)
{
    const int result = FamilySetIfChanged(1137, record.ToString());
    if (result == 1 && IsConnected())
        ResetSegInfo(record.Count);
    return result;
}

int CPZ1Doc::GetCamParam1123(IntPairListParam& record)
{
    if (!IsConnected())
        return 0;
    record.Parse(GetParamText(1123));
    return 1;
}

std::string CPZ1Doc::GetSyncModeDisplayText()
{
    ModeValueParam mode;
    if (!(IsView() ? GetModeValue2119(mode) : GetModeValue3119(mode)))
        return "---";
    if (mode.Mode == "EST")
        return win::LoadStringText(camera::IDS_SYNC_MODE_EST);
    if (mode.Mode == "INT")
        return win::LoadStringText(IDS_FRAME_RATE);
    if (mode.Mode == "INTC")
        return win::LoadStringText(camera::IDS_SYNC_MODE_CUSTOM);
    return mode.Mode;
}
