#include "recdoc/RecordingTexts.h"

#include "camparam/TimeConversions.h"
#include "foundation/SystemError.h"
#include "platform/win/StringTable.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The number at the start of a text (after blanks); 0 when there is none.
double LeadingNumber(const std::string& text)
{
    return win::ParseLeadingDouble(text);
}

} // namespace

std::string ExposureText(int32_t n, int32_t d, bool intensifier, bool koFamily)
{
    if (intensifier)
        return "---";
    if (d == 0 || koFamily)
        return "?us";
    if (d == 1000000000)
        return win::FormatString("%0.1fus", static_cast<double>(FrameRateToPeriodNs(n, d)) / 1000.0);
    return win::FormatString("%ldus", static_cast<long>(FrameRateToPeriodUs(n, d)));
}

std::string ShutterText(const ShutterInput& in)
{
    if (in.shutter == -999)
        return {};
    if (in.shutter == 0) {
        if (in.rateCap != 0 && in.rateCap < in.recordRate && in.rateCap > 0)
            return win::FormatString("%0.4gk", in.recordRate / 1000.0);
        return in.estOn ? std::string() : std::string("OPEN");
    }
    if (in.shutter == -1)
        return in.exposureText;
    return FormatMillisRate(in.shutter);
}

std::string ShutterToUsText(const ShutterUsInput& in)
{
    const bool ns = in.denominator == 1000000000;
    double c = 0;
    if (in.shutterText == "OPEN") {
        if (in.frameTimeModel)
            c = ns ? in.exposure68 / 1000.0 : in.exposure68;
        else if (in.rate > 0)
            c = static_cast<int32_t>(1.0 / in.rate * 1000000);
        else
            return "---";
    } else if (in.shutterText == "CUSTOM") {
        c = LeadingNumber(in.exposureText);
    } else {
        double x = LeadingNumber(in.shutterText);
        if (in.shutterText.find('k') != std::string::npos)
            x *= 1000;
        // A shutter text without a number (or of 0) gives no time.
        if (x <= 0)
            return "---";
        c = 1 / x * 1000000;
    }
    if (ns)
        return win::FormatString("%0.1f", c);
    return win::FormatString("%lu", static_cast<unsigned long>(c < 0 ? 0 : c));
}

std::string IIGateText(const std::string& digits)
{
    std::string t = digits;
    const size_t n = t.size();
    std::string unit;
    if (n >= 7) {
        t.insert(n - 6, ".");
        unit = "ms";
    } else if (n < 4) {
        t += ".0";
        unit = "ns";
    } else {
        t.insert(n - 3, ".");
        unit = "us";
    }
    t = t.substr(0, 4);
    if (!t.empty() && t.back() == '.')
        t.pop_back();
    return t + unit;
}

std::string TrigFramesText(const std::vector<std::pair<int16_t, int32_t>>& triggers)
{
    std::string text;
    for (const auto& [block, frame] : triggers) {
        // Blocks are numbered from 1 for the user.
        if (frame != 0)
            text += win::FormatString("%d:%ld ", block + 1, static_cast<long>(frame));
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

bool FrameZeroAndTriggerTimes(const std::string& frameTimeText, const std::string& triggerList,
                              std::string& frameTime, std::string& triggerTime)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0, us = 0;
    if (std::sscanf(frameTimeText.c_str(), "%4d/%2d/%2d %2d:%2d:%2d %3d %3d", &y, &mo, &d, &h, &mi, &s, &ms, &us) != 8)
        return false;
    frameTime = win::FormatString("%02d/%02d/%02d %02d:%02d:%02d.%03d%03d", y % 100, mo, d, h, mi, s, ms, us);
    // The first item after the count: block, date-time digits, ms, us.
    const size_t slash = triggerList.find('/');
    if (slash == std::string::npos)
        return false;
    int block = 0;
    char digits[13] = {};
    int tms = 0, tus = 0;
    if (std::sscanf(triggerList.c_str() + slash + 1, "%d %12[0-9] %3d %3d", &block, digits, &tms, &tus) != 4 ||
        std::strlen(digits) != 12)
        return false;
    const std::string t(digits);
    triggerTime = t.substr(0, 2) + "/" + t.substr(2, 2) + "/" + t.substr(4, 2) + " " + t.substr(6, 2) + ":" +
                  t.substr(8, 2) + ":" + t.substr(10, 2) + win::FormatString(".%03d%03d", tms, tus);
    return true;
}

int EstimateConversionMemory(int64_t inUse, int64_t openUse, int64_t value143, const std::string& extension)
{
    const int64_t d = value143 * 16;
    int64_t c = 0;
    if (extension == "tvr")
        c = openUse;
    else if (extension == "avi" || extension == "jpg" || extension == "tif" || extension == "bmp")
        c = 8000000;
    if (c + d + inUse <= 1999999999)
        return 0;
    // What opening took is given back before the conversion's own memory.
    return inUse + d - openUse <= 2000000000 ? 1 : 2;
}

int32_t FileImageSize(bool ncamHighSerial, const std::string& sizeText, int32_t fileSize)
{
    if (!ncamHighSerial || sizeText.empty())
        return fileSize;
    if (sizeText.size() >= 32)
        return 0;
    int width = 0, height = 0;
    if (std::sscanf(sizeText.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || width > 0xFFFF || height <= 0)
        return 0;
    height = std::min(height, static_cast<int>(fileSize & 0xFFFF));
    return static_cast<int32_t>((static_cast<uint32_t>(width & 0xFFFF) << 16) | static_cast<uint32_t>(height & 0xFFFF));
}

std::string GpuFailureText(uint32_t stringId, int32_t code, int32_t number, const std::string& text)
{
    std::string system;
    FormatSystemError(static_cast<win::DWORD>(code), system);
    return win::FormatString(win::LoadStringText(stringId).c_str(), static_cast<int>(code), system.c_str(),
                             static_cast<int>(number), text.c_str());
}
