#include "app/CompStateSetting.h"

#include "app/StagedSettingsFile.h"
#include "foundation/CsdtFile.h"
#include "foundation/IniFile.h"
#include "foundation/PathHelpers.h"

#include <algorithm>

namespace {

// The side file holds bytes and gives them back as upper-case digits, so
// only such texts of whole bytes survive the trip through it.
bool StoresExactly(const std::string& text)
{
    return text.size() % 2 == 0 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
           });
}

} // namespace

void ReadCompStateSetting(const RIniFile& ini, const std::string& exeFolder, const std::string& section,
                          const std::string& key, const std::string& extKey, std::string& out)
{
    const std::string sideName = ini.GetString(section, extKey, "");
    if (!sideName.empty()) {
        std::string state;
        if (ReadCsdtFile(state, CombinePath(exeFolder, sideName)) && !state.empty()) {
            out = state;
            return;
        }
    }
    out = ini.GetString(section, key, "");
}

void WriteCompStateSetting(StagedSettingsFile& ini, const std::string& exeFolder, const std::string& section,
                           const std::string& key, const std::string& extKey, const std::string& tag,
                           const std::string& text)
{
    if (text.size() > kCompStateInlineMax && StoresExactly(text)) {
        const std::string sideName = tag + ".csdt";
        if (WriteCsdtFile(text, CombinePath(exeFolder, sideName))) {
            ini.DeleteKey(section, key);
            ini.WriteString(section, extKey, sideName);
            return;
        }
    }
    ini.WriteString(section, key, text);
    ini.DeleteKey(section, extKey);
}
