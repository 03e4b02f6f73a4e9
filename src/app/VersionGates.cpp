#include "app/VersionGates.h"

#include "foundation/StringSplit.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

std::vector<std::string> Parts(const std::string& text)
{
    std::vector<std::string> parts;
    if (!text.empty())
        SplitCString(text, '.', parts, false);
    return parts;
}

} // namespace

bool IsVersionAtLeast(const std::string& installed, const std::string& required)
{
    const std::vector<std::string> have = Parts(installed);
    const std::vector<std::string> need = Parts(required);
    const size_t count = std::max(have.size(), need.size());
    for (size_t i = 0; i < count; ++i) {
        const long a = i < have.size() ? std::atol(have[i].c_str()) : 0;
        const long b = i < need.size() ? std::atol(need[i].c_str()) : 0;
        if (a != b)
            return a > b;
    }
    return true;
}

bool IsFileVersionAtLeast(const std::string& required, const std::string& path, const ComponentVersions& versions)
{
    const std::vector<std::string> need = Parts(required);
    if (need.size() != 4)
        return false;
    std::array<uint16_t, 4> have{};
    if (!versions.FileVersion(path, have))
        return false;
    for (size_t i = 0; i < 4; ++i) {
        // Each required part is held as a signed 16-bit number, the file's as unsigned.
        const int b = static_cast<int16_t>(std::atoi(need[i].c_str()));
        const int a = have[i];
        if (a != b)
            return a > b;
    }
    return true;
}

VersionGateResult ApplyVersionGates(int& conversionMethod, const ComponentVersions& versions)
{
    VersionGateResult result;
    std::string message1;
    std::string message2;
    const std::string server = versions.ConverterServerPath();
    if (!IsFileVersionAtLeast("1.3.2.0", GetConverterLibPath(server), versions)) {
        result.zadaviPassed = false;
        message1 = win::LoadStringText(IDS_METHOD_B2_UNUSABLE);
        if (conversionMethod == 5 || conversionMethod == 6 || conversionMethod == 9) {
            conversionMethod = 2;
            message1 += "\n" + win::LoadStringText(IDS_METHOD_B_FALLBACK);
        }
    }
    if (!IsFileVersionAtLeast("4.0.7.63", server, versions)) {
        result.converterPassed = false;
        message2 = win::LoadStringText(IDS_METHOD_D2_UNUSABLE);
        if (conversionMethod == 7 || conversionMethod == 8 || conversionMethod == 10) {
            conversionMethod = 4;
            message2 += "\n" + win::LoadStringText(IDS_METHOD_D_FALLBACK);
        }
    }
    result.text = message1.empty() ? message2 : message1 + "\n" + message2;
    return result;
}
