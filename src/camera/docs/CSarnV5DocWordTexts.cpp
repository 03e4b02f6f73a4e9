#include "camera/docs/CSarnV5Doc.h"

#include "foundation/StringSplit.h"

#include <cstdlib>

// Camera parameters that answer two blank-separated words (an identity and
// a number, a pair of numbers, a value and its unit): one word of each.

namespace {

constexpr int32_t kIdentityParam = 1032;
constexpr int32_t kParam1089 = 1089;
constexpr int32_t kShutterWordsParam = 1051;
constexpr int32_t kParam1538 = 1538;
constexpr int32_t kParam1539 = 1539;
// The number of parameter 1538 when its text is not two words.
constexpr int32_t kNoNumber = -2;

std::vector<std::string> Tokens(const std::string& text)
{
    std::vector<std::string> words;
    TokenizeString(words, text.c_str(), ' ', '\0', false);
    return words;
}

// Word i of exactly two, else the fallback.
std::string OfTwo(const std::string& text, size_t i, const std::string& fallback)
{
    const std::vector<std::string> words = Tokens(text);
    return words.size() == 2 ? words[i] : fallback;
}

// Word i of two or more, else an empty text.
std::string OfTwoOrMore(const std::vector<std::string>& words, size_t i)
{
    return words.size() >= 2 ? words[i] : std::string();
}

} // namespace

// 1032: the first and the second of exactly two words, else the text.
std::string CSarnV5Doc::GetDeviceIdentityText()
{
    if (!Connected())
        return "---";
    const std::string text = GetParamText(kIdentityParam);
    return OfTwo(text, 0, text);
}

std::string CSarnV5Doc::GetCamParamText446()
{
    if (!Connected())
        return {};
    const std::string text = GetParamText(kIdentityParam);
    return OfTwo(text, 1, text);
}

// 1089 and 1051: a word of two or more, else empty.
std::string CSarnV5Doc::GetCamParam1089Text1()
{
    return Connected() ? OfTwoOrMore(Tokens(GetParamText(kParam1089)), 0) : "---";
}

std::string CSarnV5Doc::GetCamParam1089Text2()
{
    return Connected() ? OfTwoOrMore(Tokens(GetParamText(kParam1089)), 1) : "---";
}

std::string CSarnV5Doc::GetCamParam1051Text()
{
    if (!Connected())
        return "---";
    std::vector<std::string> words;
    SplitString(GetParamText(kShutterWordsParam), ' ', words);
    return OfTwoOrMore(words, 1);
}

// 1538 and 1539: a word of exactly two, else -2, empty or "0".
int32_t CSarnV5Doc::GetCamParam1538Number()
{
    if (!Connected())
        return kNoNumber;
    const std::vector<std::string> words = Tokens(GetParamText(kParam1538));
    return words.size() == 2 ? static_cast<int32_t>(std::strtol(words[0].c_str(), nullptr, 10)) : kNoNumber;
}

std::string CSarnV5Doc::GetCamParam1538Text2()
{
    return Connected() ? OfTwo(GetParamText(kParam1538), 1, std::string()) : std::string();
}

std::string CSarnV5Doc::GetCamParam1539Text1()
{
    return Connected() ? OfTwo(GetParamText(kParam1539), 0, "0") : "0";
}

// The camera is asked afresh first with refresh set.
std::string CSarnV5Doc::GetCamParam1539Text2(bool refresh)
{
    if (!Connected())
        return "0";
    // Asked afresh: the camera answers the empty request with its value.
    if (refresh)
        QueryParam(kParam1539, std::string());
    return OfTwo(GetParamText(kParam1539), 1, "0");
}

std::string CSarnV5Doc::TrimText79(const std::string& text)
{
    std::string cut = text.substr(0, 79);
    cut.erase(cut.find_last_not_of(" \t") + 1);
    return cut;
}
