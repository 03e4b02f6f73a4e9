#include "overlay/SpiParam.h"

#include "foundation/IniFile.h"
#include "platform/win/Profile.h"

#include <vector>

const std::array<const char*, CSpiParam::kItemCount>& CSpiParam::Keys()
{
    static const std::array<const char*, kItemCount> keys = {
        "SI_ID", "SI_SCENE", "SI_TRIGGER", "SI_TRIGGER_TIME", "SI_FRAME",
        "SI_NICKNAME", "SI_CID", "SI_REC_RATE", "SI_SHUTTER", "SI_DEV_TYPE",
    };
    return keys;
}

void CSpiParam::SetDefault()
{
    items_.fill(1);
}

int CSpiParam::GetItem(int index) const
{
    return static_cast<unsigned>(index) < kItemCount ? items_[static_cast<size_t>(index)] : 0;
}

void CSpiParam::SetItem(int index, const int* value)
{
    if (value != nullptr && static_cast<unsigned>(index) < kItemCount)
        items_[static_cast<size_t>(index)] = *value;
}

int CSpiParam::Read(const std::string& path, const std::string& section)
{
    if (path.empty() || section.empty())
        return 0;
    RIniFile ini(path);
    for (size_t i = 0; i < kItemCount; ++i)
        items_[i] = ini.GetInt(section.c_str(), Keys()[i], items_[i]);
    return 1;
}

int CSpiParam::Write(const std::string& path, const std::string& section) const
{
    if (path.empty() || section.empty())
        return 0;
    // One write for all ten keys, so a failure never leaves half of them new.
    std::vector<win::ProfileKey> keys;
    keys.reserve(kItemCount);
    for (size_t i = 0; i < kItemCount; ++i)
        keys.push_back({Keys()[i], std::to_string(items_[i])});
    return win::WriteProfileKeys(section, keys, path) != 0 ? 1 : 0;
}
