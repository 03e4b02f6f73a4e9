#include "recdoc/TvrsOpenRules.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string_view>

namespace {

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

template <size_t N>
bool OneOf(const std::string& code, const std::array<std::string_view, N>& codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

constexpr std::array<std::string_view, 13> kMethod3Models = {"kt3",  "kt3r", "ktr3", "ktr4", "ktr5", "ktu5", "wkr5",
                                                             "wku5", "kt6",  "ktr6", "wkr6", "ktk4", "wkk5"};
constexpr std::array<std::string_view, 6> kNoGpuModels = {"ko", "PJ2", "ktp5", "wkp5", "bza0", "jcam"};

bool IsGpuMethod(int32_t method) { return method == 4 || method == 7 || method == 8 || method == 10; }

} // namespace

int32_t ChooseConversionMethod(int32_t asked, const std::string& cameraType)
{
    if (asked == 3)
        return OneOf(cameraType, kMethod3Models) ? 3 : 2;
    if (IsGpuMethod(asked))
        return OneOf(cameraType, kNoGpuModels) ? 2 : asked;
    return asked;
}

std::string TrimmedCode(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

CameraFamily ClassifyCameraFamily(const std::string& code)
{
    CameraFamily f;
    if (code == "ko" || code == "PJ2") {
        f.ko = true;
        f.timeTextForm = 0;
    }
    f.jcam = code == "jcam";
    f.bz = StartsWith(code, "bz");
    f.pz = StartsWith(code, "pz");
    if (StartsWith(code, "l")) {
        // Each flag on its own: the sub-flags start cleared.
        f.l = true;
        f.l1m = StartsWith(code, "l1m");
        f.l1v = StartsWith(code, "l1v");
        f.l5 = StartsWith(code, "l5");
    }
    if (code == "bza0") {
        f.bz = false;
        f.bza0 = true;
    }
    if (f.ko || code == "ktp5" || code == "wkp5")
        f.rgbMatrixAvailable = false;
    if (StartsWith(code, "kt") || StartsWith(code, "wk")) {
        f.kt = true;
        f.timeTextForm = 0;
    }
    return f;
}

int64_t FrameBufferBytes(int32_t width, int32_t height)
{
    const int64_t w = std::max(0, width), h = std::max(0, height);
    const int64_t w3 = (3 * w + 3) / 4 * 4;
    const int64_t h3 = (3 * h + 3) / 4 * 4;
    return 40 + std::max(w3 * h, h3 * w);
}

bool OpenSizeFits(int32_t openSize, int32_t imageSize)
{
    const auto side = [](int32_t packed, int shift) { return (packed >> shift) & 0xFFFF; };
    const int32_t longer = std::max(side(imageSize, 16), side(imageSize, 0));
    const int32_t w = side(openSize, 16), h = side(openSize, 0);
    return w <= 2 * longer && h <= 2 * longer && FrameBufferBytes(w, h) <= kMaxFrameBufferBytes &&
           FrameBufferBytes(side(imageSize, 16), side(imageSize, 0)) <= kMaxFrameBufferBytes;
}

std::string MergeFrameNumberText(const std::string& text, long n)
{
    std::set<long> numbers{n};
    std::istringstream in(TrimmedCode(text));
    std::string piece;
    while (in >> piece)
        numbers.insert(std::strtol(piece.c_str(), nullptr, 10));
    std::string out;
    for (long v : numbers) {
        if (!out.empty())
            out += ' ';
        out += std::to_string(v);
    }
    return out;
}

void RecoverAfterRecordError(OpenAttemptState& state, int32_t code, bool koOpenA, bool reopenB1)
{
    if (code == 4) {
        state.crcCheck = 0;
    } else if (code / 1000 == 1) {
        state.method = koOpenA ? 1 : 2;
    } else if (reopenB1) {
        const int32_t method = code % 1000;
        if (method == 3 || method == 4 || method == 7 || method == 8 || method == 10)
            state.method = 2;
    }
}

std::vector<int> ParseColonHexList(const std::string& text)
{
    std::vector<int> values;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('-', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string item = text.substr(start, end - start);
        const size_t colon = item.find(':');
        if (colon != std::string::npos) {
            const std::string hex = item.substr(colon + 1, item.find(':', colon + 1) - colon - 1);
            values.push_back(static_cast<int>(std::strtoul(hex.c_str(), nullptr, 16)));
        }
        start = end + 1;
    }
    return values;
}

RateSwitch ParseRateSwitch(const std::string& text)
{
    RateSwitch result;
    if (text.empty() || text == "OFF")
        return result;
    long numbers[3] = {0, 0, 0};
    const char* p = text.c_str();
    for (long& n : numbers) {
        char* end = nullptr;
        n = std::strtol(p, &end, 10);
        p = *end == ',' ? end + 1 : end;
    }
    result.on = true;
    result.factor = numbers[2] != 0 ? numbers[0] / numbers[2] : 0;
    result.switchFrame = numbers[1] - 1;
    return result;
}

LinearityWarning CheckLinearity(uint16_t flags, int32_t value)
{
    if (value <= 0x10000)
        return LinearityWarning::None;
    if (flags & 1)
        return LinearityWarning::BreakPoint;
    if (flags & 2)
        return LinearityWarning::Gain;
    return LinearityWarning::None;
}
