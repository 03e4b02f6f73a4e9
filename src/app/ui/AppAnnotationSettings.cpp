#include "app/ui/AppAnnotationSettings.h"

#include "app/AppSettings.h"
#include "app/SettingsValues.h"
#include "platform/win/Profile.h"

#include <vector>

namespace {

constexpr const char* kAnnotationSection = "ANNOTATION";
constexpr const char* kCommonSection = "COMMON";

} // namespace

std::string AppAnnotationSettings::Read(const char* section, const char* key, const std::string& fallback) const
{
    std::vector<char> buffer(static_cast<size_t>(kMaxAdfFileBytes));
    const win::DWORD n = win::GetPrivateProfileString(section, key, fallback.c_str(), buffer.data(),
                                                      static_cast<win::DWORD>(buffer.size()), settings_.SettingsPath().c_str());
    return std::string(buffer.data(), n);
}

std::string AppAnnotationSettings::GetDefaultImageFolder() const
{
    return Read(kCommonSection, "DefaultImageFolder", DefaultImageFolder());
}

std::string AppAnnotationSettings::GetDefaultSaveFolder() const
{
    return Read(kAnnotationSection, "DefaultSaveFolder", GetDefaultImageFolder());
}

bool AppAnnotationSettings::ShowSupportedMacroAll() const
{
    return win::GetPrivateProfileInt(kCommonSection, "ShowSupportedMacroAll", 0, settings_.SettingsPath().c_str()) != 0;
}

AnnotationItem AppAnnotationSettings::GetDefaultDesign() const
{
    AnnotationItem design;
    design.FromJson(Read(kAnnotationSection, "ANNOTATION_SETTINGS", ""));
    return design;
}

void AppAnnotationSettings::SetDefaultDesign(const AnnotationItem& design)
{
    win::WritePrivateProfileString(kAnnotationSection, "ANNOTATION_SETTINGS", design.ToJson().c_str(),
                                   settings_.SettingsPath().c_str());
}
