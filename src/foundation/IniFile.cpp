#include "foundation/IniFile.h"

#include "platform/win/AsciiText.h"
#include "platform/win/Format.h"
#include "platform/win/Module.h"
#include "platform/win/Profile.h"

#include <filesystem>

namespace {

constexpr win::DWORD kValueBufferSize = 4096;
constexpr size_t kListBufferSize = 4096;

// The leading entries of a NUL-separated list whose bytes (each entry with its
// NUL, plus the list's closing NUL) fit the buffer the callers were written for.
std::vector<std::string> FitList(std::vector<std::string> entries)
{
    size_t used = 1;
    size_t kept = 0;
    for (const std::string& entry : entries) {
        if (used + entry.size() + 1 > kListBufferSize)
            break;
        used += entry.size() + 1;
        ++kept;
    }
    entries.resize(kept);
    return entries;
}

} // namespace

std::string IniPathForProgram(const std::string& programPath)
{
    if (programPath.empty())
        return {};
    std::filesystem::path path = programPath;
    if (win::EqualsNoCase(path.extension().string(), ".exe"))
        path.replace_extension(".ini");
    else
        path += ".ini";
    return path.string();
}

std::string DefaultIniPath()
{
    return IniPathForProgram(win::ProgramPath().string());
}

RIniFile::RIniFile(const char* path) : path_(path ? std::string(path) : DefaultIniPath()) {}

RIniFile::RIniFile(const std::string& path) : path_(path.empty() ? DefaultIniPath() : path) {}

int RIniFile::GetInt(const char* section, const char* key, int def) const
{
    if (path_.empty())
        return def;
    return win::GetPrivateProfileInt(section, key, def, path_.c_str());
}

int RIniFile::GetInt(const std::string& section, const std::string& key, int def) const
{
    return GetInt(section.c_str(), key.c_str(), def);
}

std::string RIniFile::GetString(const char* section, const char* key, const char* def) const
{
    const std::string fallback = def ? def : "";
    if (path_.empty() || !section || !key)
        return fallback.substr(0, kValueBufferSize - 1);
    return win::GetProfileText(section, key, fallback, path_, kValueBufferSize);
}

std::string RIniFile::GetString(const std::string& section, const std::string& key, const char* def) const
{
    return GetString(section.c_str(), key.c_str(), def);
}

std::vector<std::string> RIniFile::GetSectionNames() const
{
    if (path_.empty())
        return {};
    return FitList(win::GetProfileSectionNames(path_));
}

std::vector<std::string> RIniFile::GetSection(const char* section) const
{
    if (path_.empty() || !section)
        return {};
    return FitList(win::GetProfileSectionLines(section, path_));
}

size_t RIniFile::CountSections() const
{
    return path_.empty() ? 0 : win::GetProfileSectionNames(path_).size();
}

size_t RIniFile::CountKeys(const char* section) const
{
    return path_.empty() || !section ? 0 : win::GetProfileKeyNames(section, path_).size();
}

int CountBackedBy(int count, size_t held)
{
    if (count < 1)
        return 0;
    return static_cast<size_t>(count) > held ? static_cast<int>(held) : count;
}

win::BOOL WIniFile::WriteInt(const char* section, const char* key, int value) const
{
    if (path_.empty())
        return win::FALSE;
    return win::WritePrivateProfileString(section, key, win::FormatString("%d", value).c_str(), path_.c_str());
}

win::BOOL WIniFile::WriteInt(const std::string& section, const std::string& key, int value) const
{
    return WriteInt(section.c_str(), key.c_str(), value);
}

win::BOOL WIniFile::WriteString(const char* section, const char* key, const char* value) const
{
    if (path_.empty())
        return win::FALSE;
    if (quote && value) {
        const std::string quoted = std::string("\"") + value + "\"";
        return win::WritePrivateProfileString(section, key, quoted.c_str(), path_.c_str());
    }
    return win::WritePrivateProfileString(section, key, value, path_.c_str());
}

win::BOOL WIniFile::WriteString(const std::string& section, const std::string& key, const char* value) const
{
    return WriteString(section.c_str(), key.c_str(), value);
}
