#include "camera/docs/SarnDocWords.h"

#include "strings/StringIds.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"

#include <algorithm>
#include <cctype>

namespace sarnwords {

std::string CodeWord(int32_t code, std::initializer_list<std::pair<int32_t, const char*>> words)
{
    for (const auto& [value, word] : words) {
        if (value == code)
            return word;
    }
    return {};
}

std::string KneeWord(int32_t code) { return CodeWord(code, {{0, "OFF"}, {1, "ON"}}); }

std::string GammaWord(int32_t code) { return CodeWord(code, {{0, "OFF"}, {2, "LOW"}, {4, "NORMAL"}}); }

std::string EnhanceWord(int32_t code) { return CodeWord(code, {{0, "OFF"}, {4, "NORMAL"}, {6, "HIGH"}}); }

std::string WhiteBalanceWord(int32_t code)
{
    return CodeWord(code, {{0, "AUTO"}, {1, "3100K"}, {2, "5000K"}, {3, "9000K"}, {4, "REG"}, {5, "SET"}});
}

std::string ChromaText(int32_t percent) { return win::FormatString("%3ld%%", static_cast<long>(percent)); }

std::string EstSyncText(const std::string& est)
{
    if (est == "ON")
        return win::LoadStringText(camparam::IDS_SYNC_EST);
    if (est == "OFF")
        return win::LoadStringText(camparam::IDS_SYNC_INTERNAL);
    return "---";
}

bool IsKGroup(const std::string& devType) { return devType == "ktk4" || devType == "ktk5"; }

std::string CompatValueOrDefault(const std::string& camera, const std::string& devType)
{
    std::string value = TrimText(camera);
    if (value.empty())
        value = IsKGroup(devType) || devType == "wkp5" || devType == "ktp5" ? "STANDARD" : "LEGACY";
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::toupper(c); });
    return value;
}

std::string GateTimeText(int32_t ns)
{
    if (ns == -1)
        return "CUSTOM";
    if (ns >= 1000000)
        return win::FormatString("%dms", ns / 1000000);
    if (ns < 1000)
        return win::FormatString("%dns", ns);
    return win::FormatString("%dus", ns / 1000);
}

std::string CustomOrNumber(int32_t value)
{
    return value == -1 ? "CUSTOM" : win::FormatString("%d", value);
}

std::string RecModeWord(bool burst, int32_t blocks, bool eventFrames, bool continuous)
{
    if (burst)
        return "BURST";
    if (blocks == 1)
        return eventFrames ? "EVENT" : "NORMAL";
    return continuous ? "MULTI(C)" : "MULTI(A)";
}

} // namespace sarnwords
