#include "formats/CompVars.h"

#include "formats/AviTypes.h"
#include "foundation/FlatJsonMap.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <cstdint>

namespace {

int32_t readSigned(const FlatJsonMap& map, const char* key)
{
    // Saturating, as a 32-bit strtol does.
    const long long value = win::ParseLeadingInt(map.Get(key));
    return static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

uint32_t readUnsigned(const FlatJsonMap& map, const char* key)
{
    // A 64-bit reading truncated to 32 bits, as the settings were written.
    return static_cast<uint32_t>(static_cast<uint64_t>(win::ParseLeadingInt(map.Get(key))));
}

} // namespace

CompVars InitCompVars()
{
    CompVars vars;
    vars.cbSize = CompVars::RecordSize;
    vars.dwFlags = CompVars::ICMF_COMPVARS_VALID;
    vars.fccHandler = fccDIB;
    vars.lQ = -1;
    return vars;
}

std::string CompVarsToText(const CompVars& vars)
{
    FlatJsonMap map;
    map.Add("cbSize", win::FormatString("%ld", static_cast<long>(vars.cbSize)));
    map.Add("cbState", win::FormatString("%ld", static_cast<long>(vars.cbState)));
    map.Add("dwFlags", win::FormatString("%lu", static_cast<unsigned long>(vars.dwFlags)));
    map.Add("fccHandler", win::FormatString("%lu", static_cast<unsigned long>(vars.fccHandler)));
    map.Add("fccType", win::FormatString("%lu", static_cast<unsigned long>(vars.fccType)));
    map.Add("lDataRate", win::FormatString("%ld", static_cast<long>(vars.lDataRate)));
    map.Add("lFrame", win::FormatString("%ld", static_cast<long>(vars.lFrame)));
    map.Add("lKey", win::FormatString("%ld", static_cast<long>(vars.lKey)));
    map.Add("lKeyCount", win::FormatString("%ld", static_cast<long>(vars.lKeyCount)));
    map.Add("lQ", win::FormatString("%ld", static_cast<long>(vars.lQ)));
    return map.ToText();
}

CompVars CompVarsFromText(const std::string& text)
{
    CompVars vars;
    FlatJsonMap map;
    if (!map.Parse(text))
        return vars;
    vars.cbSize = readSigned(map, "cbSize");
    vars.dwFlags = readUnsigned(map, "dwFlags");
    vars.fccHandler = readUnsigned(map, "fccHandler");
    vars.fccType = readUnsigned(map, "fccType");
    vars.lDataRate = readSigned(map, "lDataRate");
    vars.lFrame = readSigned(map, "lFrame");
    vars.lKey = readSigned(map, "lKey");
    vars.lKeyCount = readSigned(map, "lKeyCount");
    vars.lQ = readSigned(map, "lQ");
    // The state block itself is never stored, so no size may claim one.
    vars.cbState = 0;
    return vars;
}
