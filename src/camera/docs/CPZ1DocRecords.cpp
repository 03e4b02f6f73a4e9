#include "camera/docs/CPZ1Doc.h"

#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

// The PZ document's record parameters and the sync-mode text built on one.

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
