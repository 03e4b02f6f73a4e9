#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/SarnV5ChoiceRules.h"
#include "foundation/StringSplit.h"
#include "foundation/TextLists.h"
#include "platform/win/Format.h"

// The image settings of the next recording (20xx) and of the recorded
// images played from the camera (30xx), and the live image's low light.
// The camera keeps a few words of its own: knee "NORMAL" is the document's
// "ON", enhance "MID" its "NORMAL", and a colour temperature has no "K".

namespace {

constexpr int32_t kRecGain = 2020;
constexpr int32_t kRecWhiteBalance = 2021;
constexpr int32_t kRecEnhance = 2022;
constexpr int32_t kRecGamma = 2023;
constexpr int32_t kRecChroma = 2024;
constexpr int32_t kRecKnee = 2025;
constexpr int32_t kRecScene = 2004;
constexpr int32_t kRecBitDepth = 2055;
constexpr int32_t kPlayOffset = 1000; // 30xx is the play side of 20xx
constexpr int32_t kLiveRate = 1065;
constexpr int32_t kHeadLiveRate = 2067;
constexpr int32_t kLowLightSwitch = 1097;
// The completion the camera reports once the low light has switched.
constexpr int32_t kLowLightEvent = 13;

bool IsWhiteBalanceWord(const std::string& text)
{
    for (const char* word : {"AUTO", "3100K", "5000K", "9000K", "REG", "SET"})
        if (text == word)
            return true;
    return false;
}

bool IsNamedWhiteBalance(const std::string& text)
{
    return text == "AUTO" || text == "REG" || text == "SET";
}

// The camera's number of a temperature ("5000K" is 5000).
std::string CameraWhiteBalance(const std::string& text)
{
    return IsNamedWhiteBalance(text) ? text : text.substr(0, text.find('K'));
}

std::string DocumentWhiteBalance(const std::string& camera)
{
    return IsNamedWhiteBalance(camera) ? camera : camera + "K";
}

std::string ChromaText(int16_t percent)
{
    return win::FormatString("%3ld%%", static_cast<long>(percent));
}

// The number before the '%' of an offered chroma text.
int32_t ChromaNumber(const std::string& text)
{
    return static_cast<int32_t>(win::ParseLeadingInt(TrimText(text.substr(0, text.find('%')))));
}

} // namespace

// ---- recording ----

int CSarnV5Doc::SetRecGain(const std::string& text)
{
    if (text == GetRecGain())
        return 1;
    return SetParamText(kRecGain, TrimText(text));
}

// "ON" is the camera's "NORMAL"; a knee is always written.
int CSarnV5Doc::SetRecKnee(const std::string& text)
{
    return SetParamText(kRecKnee, SarnV5ParamTexts::Replace(TrimText(text), "ON", "NORMAL"));
}

// "NORMAL" is the camera's "MID".
int CSarnV5Doc::SetRecEnhance(const std::string& text)
{
    return texts_.SetIfChanged(kRecEnhance, SarnV5ParamTexts::Replace(TrimText(text), "NORMAL", "MID"));
}

// "%3ld%%"; "---" on a monochrome camera. A setter takes only an
// offered text.
std::string CSarnV5Doc::GetRecChroma()
{
    if (sarnv5choices::IsMonochrome(*GetRecColorType()))
        return "---";
    return IsConnected() ? ChromaText(GetParamShort(kRecChroma)) : CDevCtlDoc::GetRecChroma();
}

int CSarnV5Doc::SetRecChroma(const std::string& text)
{
    std::vector<std::string> offered;
    if (sarnv5choices::IsMonochrome(*GetRecColorType()) || !GetChromaList(offered) || !ContainsTrimmedText(text, offered))
        return 0;
    const int32_t percent = ChromaNumber(text);
    if (percent == GetParamShort(kRecChroma))
        return 1;
    return SetParamShort(kRecChroma, percent);
}

// "AUTO", "REG", "SET", "3100K", "5000K" or "9000K"; the camera holds a
// temperature without its "K".
std::string CSarnV5Doc::GetRecWhiteBalance()
{
    if (!IsConnected())
        return CDevCtlDoc::GetRecWhiteBalance();
    return sarnv5choices::IsMonochrome(*GetRecColorType()) ? std::string("---") : DocumentWhiteBalance(GetParamText(kRecWhiteBalance));
}

int CSarnV5Doc::SetRecWhiteBalance(const std::string& text)
{
    const std::string word = TrimText(text);
    if (sarnv5choices::IsMonochrome(*GetRecColorType()) || !IsWhiteBalanceWord(word))
        return 0;
    if (word == GetRecWhiteBalance())
        return 1;
    return SetParamText(kRecWhiteBalance, CameraWhiteBalance(word));
}

int CSarnV5Doc::SetRecScene(const std::string& text)
{
    const auto scene = static_cast<int32_t>(win::ParseLeadingInt(TrimText(text)));
    if (scene == GetParamLong(kRecScene))
        return 1;
    return SetParamLong(kRecScene, scene);
}

int CSarnV5Doc::SetRecBitDepth(const std::string& text)
{
    if (!IsConnected())
        return 0;
    return texts_.SetIfChanged(kRecBitDepth, win::FormatString("%d", static_cast<int>(win::ParseLeadingInt(text))));
}

// ---- the recorded images ----

// The recorded images' settings; setters need play data.
int CSarnV5Doc::SetGain(const std::string& text)
{
    if (IsPlayDataUnavailable())
        return 0;
    if (text == GetPlayGain())
        return 1;
    return SetParamText(kRecGain + kPlayOffset, TrimText(text));
}

int CSarnV5Doc::SetGamma(const std::string& text)
{
    const std::string word = TrimText(text);
    if (IsPlayDataUnavailable() || !(word == "OFF" || word == "LOW" || word == "NORMAL"))
        return 0;
    if (word == GetPlayGamma())
        return 1;
    return SetParamText(kRecGamma + kPlayOffset, word);
}

int CSarnV5Doc::SetKnee(const std::string& text)
{
    if (IsPlayDataUnavailable())
        return 0;
    return SetParamText(kRecKnee + kPlayOffset, SarnV5ParamTexts::Replace(TrimText(text), "ON", "NORMAL"));
}

int CSarnV5Doc::SetEnhance(const std::string& text)
{
    if (IsPlayDataUnavailable())
        return 0;
    const std::string word = SarnV5ParamTexts::Replace(TrimText(text), "NORMAL", "MID");
    if (word == GetPlayEnhance())
        return 1;
    return SetParamText(kRecEnhance + kPlayOffset, word);
}

std::string CSarnV5Doc::GetPlayChroma()
{
    if (sarnv5choices::IsMonochrome(*GetRecColorType()))
        return "---";
    return IsConnected() ? ChromaText(GetParamShort(kRecChroma + kPlayOffset)) : CDevCtlDoc::GetPlayChroma();
}

int CSarnV5Doc::SetChroma(const std::string& text)
{
    std::vector<std::string> offered;
    if (IsPlayDataUnavailable() || !GetPlayChromaList(offered) || !ContainsTrimmedText(text, offered))
        return 0;
    const int32_t percent = ChromaNumber(text);
    if (percent == GetParamShort(kRecChroma + kPlayOffset))
        return 1;
    return SetParamShort(kRecChroma + kPlayOffset, percent);
}

std::string CSarnV5Doc::GetPlayWhiteBalance()
{
    if (sarnv5choices::IsMonochrome(*GetColorTypeTextRef()))
        return "---";
    if (!IsConnected())
        return CDevCtlDoc::GetPlayWhiteBalance();
    return DocumentWhiteBalance(GetParamText(kRecWhiteBalance + kPlayOffset));
}

int CSarnV5Doc::SetWhiteBalance(const std::string& text)
{
    const std::string word = TrimText(text);
    if (IsPlayDataUnavailable() || sarnv5choices::IsMonochrome(*GetColorTypeTextRef()) || !IsWhiteBalanceWord(word))
        return 0;
    if (word == GetPlayWhiteBalance())
        return 1;
    return SetParamText(kRecWhiteBalance + kPlayOffset, CameraWhiteBalance(word));
}

// ---- low light ----

// "OFF", "OPEN" (the frame time of the video system), "CUSTOM",
// "15pps" or a rate in pps for the live image, then the switch 1097.
int CSarnV5Doc::SetLowLight(const std::string& text)
{
    const std::string word = TrimText(text);
    int32_t rate = 0;
    if (word == "OPEN") {
        const std::string system = GetVideoSystem();
        if (system == "NTSC")
            rate = 33333;
        else if (system == "PAL")
            rate = 40000;
        else
            return 0;
    } else if (word != "OFF" && word != "CUSTOM") {
        if (word.find("pps") == std::string::npos)
            return 0;
        rate = static_cast<int32_t>(win::ParseLeadingInt(word));
    }
    std::string lowLight;
    int result = 1;
    if (text == "OFF") {
        lowLight = "OFF";
    } else if (text == "15pps") {
        lowLight = "ON";
    } else if (text != "CUSTOM") {
        result = SetParamText(CameraHasHeads() ? kHeadLiveRate : kLiveRate,
                              win::FormatString("%ld", static_cast<long>(rate)));
        if (result)
            lowLight = "ON";
    }
    if (!lowLight.empty() && !IsWaitSuppressed())
        result = SetLowLightSwitch(lowLight);
    return result;
}

int CSarnV5Doc::SetLowLightSwitch(const std::string& text)
{
    if (!IsConnected())
        return 0;
    if (text == GetParamText(kLowLightSwitch))
        return 1;
    if (!SetParamText(kLowLightSwitch, text))
        return 0;
    const std::vector<int32_t> events{kLowLightEvent};
    if (IsWaitSuppressed())
        control_->PrepareEventKeys(static_cast<int16_t>(node_), events);
    else
        control_->PrepareEventKeysAndWait(static_cast<int16_t>(node_), events);
    return 1;
}
