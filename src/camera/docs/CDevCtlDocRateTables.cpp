#include "camera/docs/CDevCtlDoc.h"

#include "foundation/IniFile.h"
#include "foundation/StringSplit.h"
#include "foundation/TextLists.h"
#include "platform/win/Format.h"

bool CDevCtlDoc::ReadRateTable(const std::string& iniPath, const std::string& devType, const std::string& key,
                               std::vector<std::string>& list)
{
    const RIniFile ini(iniPath);
    const int count = ini.GetInt("DEFINE_DEFTYPE", "COUNT", 0);
    std::string table;
    for (int i = 0; i < count && table.empty(); ++i) {
        const std::string name = win::FormatString("TBL%d", i);
        std::vector<std::string> types;
        if (SplitCString(ini.GetString("DEFINE_DEFTYPE", name, ""), ',', types, false) &&
            ContainsTrimmedText(devType, types))
            table = name;
    }
    if (table.empty())
        return false;
    const std::string value = ini.GetString(table, key, "");
    if (value.empty())
        return false;
    std::vector<std::string> pieces;
    if (!SplitCString(value, ',', pieces, false))
        return false;
    list.insert(list.end(), pieces.begin(), pieces.end());
    return true;
}

bool CDevCtlDoc::ReadFrameRateList(std::vector<std::string>& list)
{
    return ReadRateTable(host_->IniPath(), GetDevType(), "FRAME_RATE", list);
}

bool CDevCtlDoc::ReadShutterListForRate(std::vector<std::string>& list)
{
    return ReadRateTable(host_->IniPath(), GetDevType(), "FRAME_RATE_SHUTTER" + GetRecFrameRateStr(), list);
}

bool CDevCtlDoc::ReadFrameSizeListForRate(std::vector<std::string>& list)
{
    return ReadRateTable(host_->IniPath(), GetDevType(), "FRAME_RATE_SIZE" + GetRecFrameRateStr(), list);
}
