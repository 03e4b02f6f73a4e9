#include "camparam/ProfileBatch.h"

#include "platform/win/Format.h"
#include "platform/win/Profile.h"

ProfileBatch::Section& ProfileBatch::SectionNamed(const std::string& name)
{
    for (Section& section : sections_) {
        if (section.name == name)
            return section;
    }
    sections_.push_back(Section{name, {}});
    return sections_.back();
}

void ProfileBatch::Set(const std::string& section, const std::string& key, const std::string& value)
{
    SectionNamed(section).entries.push_back(Entry{key, value, false});
}

void ProfileBatch::SetInt(const std::string& section, const std::string& key, int value)
{
    Set(section, key, win::FormatString("%d", value));
}

void ProfileBatch::Remove(const std::string& section, const std::string& key)
{
    SectionNamed(section).entries.push_back(Entry{key, {}, true});
}

bool ProfileBatch::Commit(const std::string& path) const
{
    if (path.empty())
        return false;
    for (const Section& section : sections_) {
        std::vector<win::ProfileKey> keys;
        for (const Entry& entry : section.entries) {
            if (!entry.remove)
                keys.push_back(win::ProfileKey{entry.key, entry.value});
        }
        if (!keys.empty() && win::WriteProfileKeys(section.name, keys, path) == win::FALSE)
            return false;
        for (const Entry& entry : section.entries) {
            if (entry.remove &&
                win::WritePrivateProfileString(section.name.c_str(), entry.key.c_str(), nullptr, path.c_str()) ==
                    win::FALSE)
                return false;
        }
    }
    return true;
}
