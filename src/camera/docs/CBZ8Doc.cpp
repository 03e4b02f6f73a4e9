#include "camera/docs/CBZ8Doc.h"

#include "camera/docs/CameraDocClasses.h"
#include "foundation/StringSplit.h"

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
