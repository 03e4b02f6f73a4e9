#include "camera/docs/CBZ8Doc.h"

#include "camera/docs/Bz8CalcQuery.h"

#include "camera/docs/CameraDocClasses.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cstdlib>

namespace {

const bool registered = RegisterCameraDocClass(CBZ8Doc::kClassName, [] { return std::make_shared<CBZ8Doc>(); });

const std::vector<const char*> kOnOff = {"ON", "OFF"};
const std::vector<const char*> kImageSel = {"ANY", "1st", "2nd"};
const std::vector<const char*> kImageSelCodes = {"0", "1", "2"};
const std::vector<const char*> kExposure = {"200ns", "500ns", "1us", "NORMAL"};
// Exposure steps in periods of the 70 MHz clock.
const std::vector<const char*> kExposureCodes = {"14", "35", "70", "0"};

std::string ImageSelWord(int32_t code)
{
    switch (code) {
    case 0: return "ANY";
    case 1: return "1st";
    case 2: return "2nd";
    default: return "---";
    }
}

std::string ExposureWord(int32_t clocks)
{
    switch (clocks) {
    case 0: return "NORMAL";
    case 14: return "200ns";
    case 35: return "500ns";
    case 70: return "1us";
    default: return "---";
    }
}

} // namespace

CBZ8Doc::CBZ8Doc()
{
    ResetPairParity(numberedListLength_);
}

CBZ8Doc::~CBZ8Doc() = default;

void CBZ8Doc::ResetPairParity(int32_t count)
{
    pairParity_.assign(static_cast<size_t>(count > 0 ? count : 0), 1);
}

std::string CBZ8Doc::GetRecImageSelText()
{
    return IsConnected() ? ImageSelWord(GetParamLong(2077)) : "---";
}

std::string CBZ8Doc::GetPlayImageSelText()
{
    return IsConnected() ? ImageSelWord(GetParamLong(3077)) : "---";
}

int32_t CBZ8Doc::GetRecExposureValue()
{
    return IsConnected() ? GetParamLong(2080) : 0;
}

std::string CBZ8Doc::GetRecExposureText()
{
    return IsConnected() ? ExposureWord(GetRecExposureValue()) : "---";
}

std::string CBZ8Doc::GetPlayExposureText()
{
    return IsConnected() ? ExposureWord(GetParamLong(3080)) : "---";
}

int CBZ8Doc::WordIndex(const std::string& text, const std::vector<const char*>& words)
{
    const std::string word = TrimText(text);
    for (size_t i = 0; i < words.size(); ++i)
        if (word == words[i])
            return static_cast<int>(i);
    return -1;
}

int CBZ8Doc::SetChoice(int32_t id, const std::string& text, const std::vector<const char*>& words,
                       const std::vector<const char*>& written)
{
    if (!IsConnected())
        return 0;
    const int index = WordIndex(text, words);
    if (index < 0)
        return 0;
    return FamilySetIfChanged(id, written[static_cast<size_t>(index)]);
}

int CBZ8Doc::SetRecPiv(const std::string& text) { return SetChoice(2074, text, kOnOff, kOnOff); }

int CBZ8Doc::SetRecSync(const std::string& text) { return SetChoice(2075, text, {"LINE", "CLK"}, {"LINE", "CLK"}); }

int CBZ8Doc::SetPlayImageSel(const std::string& text) { return SetChoice(3077, text, kImageSel, kImageSelCodes); }

int CBZ8Doc::SetRecImageSel(const std::string& text)
{
    const int result = SetChoice(2077, text, kImageSel, kImageSelCodes);
    if (result != 0)
        image1st_ = TrimText(text) == "2nd" ? 0 : 1;
    return result;
}

int CBZ8Doc::SetRecVarRateText(const std::string& text)
{
    const std::string trimmed = TrimText(text);
    if (!IsConnected() || trimmed.empty())
        return 0;
    return FamilySetIfChanged(2078, trimmed);
}

int CBZ8Doc::SetRecVarRateMode(const std::string& text)
{
    if (!IsConnected())
        return 0;
    const int index = WordIndex(text, kOnOff);
    if (index < 0)
        return 0;
    const std::string word = kOnOff[static_cast<size_t>(index)];
    if (GetParamText(2079) == word)
        return 1;
    return stateRouter_ ? stateRouter_(2079, word) : 0;
}

int CBZ8Doc::SetRecExposure(const std::string& text) { return SetChoice(2080, text, kExposure, kExposureCodes); }

int32_t CBZ8Doc::GetRecParam2081(bool query)
{
    if (!IsConnected())
        return 0;
    if (query)
        QueryParam(2081, std::string());
    return GetParamLong(2081);
}

int32_t CBZ8Doc::GetPlayParam3081() { return IsConnected() ? GetParamLong(3081) : 0; }

int32_t CBZ8Doc::GetRecParam2015() { return IsConnected() ? GetParamLong(2512) : 0; }

namespace {

bool TwoWords(const std::string& text, std::string& first, std::string& second)
{
    std::vector<std::string> words;
    SplitCString(text, ' ', words, false);
    if (words.size() != 2)
        return false;
    first = words[0];
    second = words[1];
    return true;
}

bool IsOnOrOff(const std::string& text) { return text == "ON" || text == "OFF"; }

} // namespace

bool CBZ8Doc::GetRangeTextPair(std::string& ratio, std::string& frame)
{
    return TwoWords(GetPlayVarRateText(), ratio, frame);
}

bool CBZ8Doc::GetRecRateVariableRange(std::string& ratio, std::string& frame)
{
    std::string first;
    std::string second;
    if (!TwoWords(GetRecVarRateText(), first, second))
        return false;
    long number = std::strtol(second.c_str(), nullptr, 10);
    const long limit = static_cast<long>(GetRecParam2015()) - GetRecParam2081(false);
    if (limit >= 0 && number > limit)
        number = limit;
    if (number < 3)
        number = 2;
    ratio = first;
    frame = win::FormatString("%ld", number);
    return true;
}

bool CBZ8Doc::IsSetting911Valid() { return IsOnOrOff(GetRecPivText()); }
bool CBZ8Doc::IsSetting929Valid() { return IsOnOrOff(GetRecTrigResetText()); }
bool CBZ8Doc::IsSetting940Valid() { return IsOnOrOff(GetRecVarRateModeText()); }

void CBZ8Doc::GetBitDepthUnits(int32_t& width, int32_t& height, int32_t depth)
{
    switch (depth) {
    case 8: width = 16; height = 8; break;
    case 10: width = 32; height = 16; break;
    case 12: width = 16; height = 16; break;
    default: break;
    }
}

int32_t CBZ8Doc::GetFrameAreaUnit(int32_t depth)
{
    return depth == 8 ? 128 : depth == 12 ? 256 : 512;
}

int CBZ8Doc::CheckFrameArea(int32_t width, int32_t height, std::string& message)
{
    const long depth = std::strtol(GetRecBitDepthText().c_str(), nullptr, 10);
    if (depth != 8 && depth != 10 && depth != 12)
        return 0;
    const int32_t unit = GetFrameAreaUnit(static_cast<int32_t>(depth));
    if ((static_cast<int64_t>(width) * height) % unit == 0)
        return 1;
    message = win::FormatString(win::LoadStringText(camera::IDS_FRAME_AREA_MULTIPLE).c_str(), unit);
    return 0;
}

void CBZ8Doc::GetFrameSizeUnits(int32_t& width, int32_t& height)
{
    width = 16;
    height = 4;
    // With trigger reset in force the bit depth sets the units.
    if (GetExtModeFlagB())
        GetBitDepthUnits(width, height, static_cast<int32_t>(std::strtol(GetRecBitDepthText().c_str(), nullptr, 10)));
}
