#include "camera/docs/X9SettingTexts.h"

#include "camparam/ParamTextHelpers.h"
#include "camparam/TimeConversions.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <vector>

namespace x9texts {

namespace {

constexpr const char* kNoText = "---";

std::vector<std::string> Fields(const std::string& text)
{
    std::vector<std::string> fields;
    SplitCString(text, ' ', fields, false);
    return fields;
}

} // namespace

std::string FirmwareText(const std::string& raw)
{
    const std::vector<std::string> fields = Fields(raw);
    if (fields.size() < 3)
        return raw;
    const std::string& version = fields[1];
    const size_t slash = version.find('/');
    std::vector<std::string> parts;
    SplitCStringToArray(slash == std::string::npos ? std::string() : version.substr(0, slash), '.', parts);
    if (parts.size() < 4)
        return kNoText;
    return parts[3] + "." + parts[2] + "." + parts[1] + "." + parts[0];
}

std::string MacText(const std::string& raw, bool compact)
{
    if (raw.size() < 12)
        return compact ? "000000000000" : "00-00-00-00-00-00";
    std::string out;
    for (size_t i = 0; i < 6; ++i) {
        if (!compact && i > 0)
            out += '-';
        out += raw.substr(2 * i, 2);
    }
    return out;
}

std::string DateTimeText(const std::string& raw)
{
    const std::vector<std::string> fields = Fields(raw);
    if (fields.size() < 3)
        return raw;
    const std::string& stamp = fields[1];
    if (stamp.size() < 12)
        return kNoText;
    auto piece = [&](size_t i) { return stamp.substr(2 * i, 2); };
    return piece(0) + "/" + piece(1) + "/" + piece(2) + " " + piece(3) + ":" + piece(4) + ":" + piece(5);
}

std::string ShutterValueText(const std::string& raw)
{
    int32_t a = 0, b = 0, c = 0;
    ScanThreeInts(raw, a, b, c);
    if (b <= 0)
        return kNoText;
    if (b == 1000000000) {
        const double us = static_cast<double>(FrameRateToPeriodNs(a, b)) / 1000.0;
        return win::FormatString(win::LoadStringText(camera::IDS_SHUTTER_TENTH_MICROSECONDS).c_str(), us);
    }
    return win::FormatString(win::LoadStringText(camera::IDS_SHUTTER_MICROSECONDS).c_str(),
                             static_cast<long>(FrameRateToPeriodUs(a, b)));
}

std::string SensorGainCodeToText(const std::string& code)
{
    if (code == "0")
        return "0db";
    if (code == "1")
        return "6db";
    if (code == "2")
        return "12db";
    return {};
}

std::string SensorGainTextToCode(const std::string& text)
{
    if (text == "0db")
        return "0";
    if (text == "6db")
        return "1";
    if (text == "12db")
        return "2";
    return {};
}

} // namespace x9texts
