#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/CameraWordHelpers.h"
#include "camparam/RecParamTexts.h"
#include "camparam/ThreeWordParams.h"
#include "foundation/StringSplit.h"

// The trigger interfaces (1066, 1105) and the digital I/O signals (1091):
// three words each, changed word by word. Every setter reads the camera's
// words, replaces some, and writes the result only when it is valid and
// differs from what the camera holds.

namespace {

constexpr int32_t kTrigIFParam = 1066;
constexpr int32_t kTrigIF2Param = 1105;
constexpr int32_t kDioParam = 1091;

bool IsInputWord(const std::string& word)
{
    return word == "TRIG1" || word == "TRIG2" || word == "ANY" || word == "BOTH";
}

bool IsPolarityWord(const std::string& word)
{
    return word == "POSI" || word == "NEGA";
}

// Field 0 to 2 of a three-word text, empty for another shape; "---"
// while the camera is offline.
std::string Field(const std::string& text, bool connected, size_t field)
{
    if (!connected)
        return "---";
    const auto words = RecordFields(TrimText(text));
    return words ? (*words)[field] : std::string();
}

} // namespace

std::string CSarnV5Doc::GetTrigIFInput() { return Field(GetTrigIFText(), IsConnected(), 0); }
std::string CSarnV5Doc::GetTrigIFPolarity1() { return Field(GetTrigIFText(), IsConnected(), 1); }
std::string CSarnV5Doc::GetTrigIFPolarity2() { return Field(GetTrigIFText(), IsConnected(), 2); }

// A record "input polarity polarity" whose empty words keep the
// camera's; an input of "ANY" or "BOTH" keeps it too.
int CSarnV5Doc::SetTrigIF(const std::string& text)
{
    const auto words = RecordFields(text);
    if (!IsConnected() || !words)
        return 0;
    CTrigIFParam record(TrimText(GetTrigIFText()));
    // "ANY" and "BOTH" leave the camera's input as it is.
    const std::string& input = (*words)[0];
    if (!input.empty() && input != "ANY" && input != "BOTH")
        record.SetInput(input);
    if (!(*words)[1].empty())
        record.SetPolarity1((*words)[1]);
    if (!(*words)[2].empty())
        record.SetPolarity2((*words)[2]);
    const std::string formatted = record.ToString();
    return formatted.empty() ? 0 : SetTrigIFText(formatted);
}

int CSarnV5Doc::SetTrigIFInput(const std::string& text)
{
    const std::string word = TrimText(text);
    if (!IsConnected() || !IsInputWord(word))
        return 0;
    CTrigIFParam record(TrimText(GetTrigIFText()));
    record.SetInput(word);
    return texts_.WriteThreeWords(kTrigIFParam, record.ToString());
}

int CSarnV5Doc::SetTrigIFPolarity1(const std::string& text)
{
    const std::string word = TrimText(text);
    if (!IsConnected() || !IsPolarityWord(word))
        return 0;
    CTrigIFParam record(TrimText(GetTrigIFText()));
    record.SetPolarity1(word);
    return texts_.WriteThreeWords(kTrigIFParam, record.ToString());
}

// "---" is a valid second polarity (none), so it is taken as well.
int CSarnV5Doc::SetTrigIFPolarity2(const std::string& text)
{
    const std::string word = TrimText(text);
    if (!IsConnected() || !(IsPolarityWord(word) || word == "---"))
        return 0;
    CTrigIFParam record(TrimText(GetTrigIFText()));
    record.SetPolarity2(word);
    return texts_.WriteThreeWords(kTrigIFParam, record.ToString());
}

std::string CSarnV5Doc::GetTrigIF2Input() { return Field(GetParamText(kTrigIF2Param), IsConnected(), 0); }
std::string CSarnV5Doc::GetTrigIF2Polarity1()
{
    return Field(GetParamText(kTrigIF2Param), IsConnected(), 1);
}
std::string CSarnV5Doc::GetTrigIF2Polarity2()
{
    return Field(GetParamText(kTrigIF2Param), IsConnected(), 2);
}

int CSarnV5Doc::SetTrigIF2Text(const std::string& text)
{
    if (!IsConnected())
        return 0;
    const std::string trimmed = TrimText(text);
    if (trimmed == TrimText(GetParamText(kTrigIF2Param)))
        return 1;
    const std::string formatted = CTrigIFParam(trimmed).ToString();
    return formatted.empty() ? 0 : SetParamText(kTrigIF2Param, formatted);
}

int CSarnV5Doc::SetTrigIF2(const std::string& text)
{
    const auto words = RecordFields(text);
    if (!IsConnected() || !words)
        return 0;
    CTrigIFParam record(TrimText(GetParamText(kTrigIF2Param)));
    if (!(*words)[0].empty())
        record.SetInput((*words)[0]);
    if (!(*words)[1].empty())
        record.SetPolarity1((*words)[1]);
    if (!(*words)[2].empty())
        record.SetPolarity2((*words)[2]);
    return texts_.WriteThreeWords(kTrigIF2Param, record.ToString());
}

int CSarnV5Doc::SetTrigIF2Input(const std::string& text)
{
    const std::string word = TrimText(text);
    if (!IsConnected() || !IsInputWord(word))
        return 0;
    CTrigIFParam record(TrimText(GetParamText(kTrigIF2Param)));
    record.SetInput(word);
    return texts_.WriteThreeWords(kTrigIF2Param, record.ToString());
}

// The display words of the edges and of the current are taken too.
int CSarnV5Doc::SetTrigIF2Polarity1(const std::string& text)
{
    const std::string word = EdgeCode(TrimText(text));
    if (!IsConnected() || !IsPolarityWord(word))
        return 0;
    CTrigIFParam record(TrimText(GetParamText(kTrigIF2Param)));
    record.SetPolarity1(word);
    return texts_.WriteThreeWords(kTrigIF2Param, record.ToString());
}

int CSarnV5Doc::SetTrigIF2Polarity2(const std::string& text)
{
    const std::string word = CurrentEdgeCode(TrimText(text));
    if (!IsConnected() || !IsPolarityWord(word))
        return 0;
    CTrigIFParam record(TrimText(GetParamText(kTrigIF2Param)));
    record.SetPolarity2(word);
    return texts_.WriteThreeWords(kTrigIF2Param, record.ToString());
}

// The digital I/O signals (1091); three empty words offline.
CDIOParam CSarnV5Doc::GetDioSetting()
{
    return IsConnected() ? CDIOParam(TrimText(GetParamText(kDioParam))) : CDIOParam();
}

std::string CSarnV5Doc::GetDioPolarity1() { return Field(GetParamText(kDioParam), IsConnected(), 0); }
std::string CSarnV5Doc::GetDioPolarity2() { return Field(GetParamText(kDioParam), IsConnected(), 1); }
std::string CSarnV5Doc::GetDioPolarity3() { return Field(GetParamText(kDioParam), IsConnected(), 2); }

int CSarnV5Doc::SetDioSetting(const std::string& text)
{
    const auto words = RecordFields(text);
    if (!IsConnected() || !words)
        return 0;
    CDIOParam record = GetDioSetting();
    if (!(*words)[0].empty())
        record.SetPolarity1((*words)[0]);
    if (!(*words)[1].empty())
        record.SetPolarity2((*words)[1]);
    if (!(*words)[2].empty())
        record.SetPolarity3((*words)[2]);
    return texts_.WriteThreeWords(kDioParam, record.ToString());
}

namespace {

int SetDioPolarity(CSarnV5Doc& doc, SarnV5ParamTexts& texts, int field, const std::string& text)
{
    const std::string word = TrimText(text);
    if (!doc.IsConnected() || !IsPolarityWord(word))
        return 0;
    CDIOParam record = doc.GetDioSetting();
    if (field == 0)
        record.SetPolarity1(word);
    else if (field == 1)
        record.SetPolarity2(word);
    else
        record.SetPolarity3(word);
    return texts.WriteThreeWords(kDioParam, record.ToString());
}

} // namespace

int CSarnV5Doc::SetDioPolarity1(const std::string& text) { return SetDioPolarity(*this, texts_, 0, text); }
int CSarnV5Doc::SetDioPolarity2(const std::string& text) { return SetDioPolarity(*this, texts_, 1, text); }
int CSarnV5Doc::SetDioPolarity3(const std::string& text) { return SetDioPolarity(*this, texts_, 2, text); }
