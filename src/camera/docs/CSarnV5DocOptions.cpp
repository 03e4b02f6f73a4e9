#include "camera/docs/CSarnV5Doc.h"

#include "camparam/RecParamTexts.h"
#include "camparam/ThreeWordParams.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

// Setters that take a setting as one text, a display text or one number of
// a pair, and the tests and records read from such settings.

namespace {

constexpr int32_t kFrameTimeMode = 1071;
constexpr int32_t kPair = 1089;
constexpr int32_t kDio = 1091;
constexpr int32_t kTrigIF2 = 1105;
constexpr int32_t kCameraNumber = 1805;

int32_t Number(const std::string& text)
{
    return static_cast<int32_t>(win::ParseLeadingInt(text));
}

// One of two texts (exactly), written when it differs from a value the
// camera holds; 0 offline.
int SetChoice(CSarnV5Doc& doc, int32_t id, const std::string& text, const char* first, const char* second)
{
    if (!doc.IsConnected() || (text != first && text != second))
        return 0;
    const std::string current = doc.GetParamText(id);
    if (text != current && !current.empty())
        return doc.SetParamText(id, text);
    return 1;
}

// The three fields of a parsed record as one text; empty when the text it
// was read from was not three words (its fields stay empty then).
std::string Fields(const std::string& first, const std::string& second, const std::string& third)
{
    return first.empty() ? std::string() : first + " " + second + " " + third;
}

} // namespace

// A record text "mode polarity polarity" or "input polarity polarity";
// a text of another shape is refused.
int CSarnV5Doc::SetEstParamText(const std::string& text)
{
    const CESTParam record(TrimText(text));
    const std::string fields = Fields(record.Mode(), record.Polarity1(), record.Polarity2());
    return fields.empty() ? 0 : SetRecEstSetting(fields);
}

bool CSarnV5Doc::IsEstOn()
{
    const std::string mode = GetRecEstMode();
    return mode == "ON" || mode == "EST1" || mode == "EST2";
}

int CSarnV5Doc::SetTrigIFFromText(const std::string& text)
{
    const CTrigIFParam record(TrimText(text));
    const std::string fields = Fields(record.Input(), record.Polarity1(), record.Polarity2());
    return fields.empty() ? 0 : SetTrigIF(fields);
}

// The trigger interfaces as records; three empty words offline.
CTrigIFParam CSarnV5Doc::GetTrigIFParam()
{
    const std::string text = IsConnected() ? GetTrigIFText() : std::string();
    return text.empty() ? CTrigIFParam() : CTrigIFParam(TrimText(text));
}

CTrigIFParam CSarnV5Doc::GetTrigIF2Param()
{
    const std::string text = IsConnected() ? GetParamText(kTrigIF2) : std::string();
    return text.empty() ? CTrigIFParam() : CTrigIFParam(TrimText(text));
}

// A digital I/O record, written in its valid form.
int CSarnV5Doc::SetCamParam1091(const std::string& text)
{
    if (!IsConnected())
        return 0;
    if (text == GetParamText(kDio))
        return 1;
    const std::string formatted = CDIOParam(TrimText(text)).ToString();
    return formatted.empty() ? 0 : SetParamText(kDio, formatted);
}

// The camera's trigger mode (1071) by its word or display text.
int CSarnV5Doc::SetFrameTimeMode(const std::string& text)
{
    if (!IsConnected())
        return 0;
    return text == GetCamParam1071Text(0) ? 1 : SetParamText(kFrameTimeMode, text);
}

int CSarnV5Doc::SetTriggerMode(const std::string& text)
{
    return SetFrameTimeMode(TriggerModeCode(text));
}

std::string CSarnV5Doc::GetTriggerModeText()
{
    return TriggerModeDisplayText(GetCamParam1071Text(0));
}

// One of two words, exactly; nothing is written over an empty value.
int CSarnV5Doc::SetCamParam1804(const std::string& text) { return SetChoice(*this, 1804, text, "STOP", "ALWAYS"); }
int CSarnV5Doc::SetFrameRelativeTime(const std::string& text) { return SetChoice(*this, 1102, text, "FRAME", "TRIG"); }
int CSarnV5Doc::SetEstView(const std::string& text) { return SetChoice(*this, 2068, text, "INT", "EST"); }

// The camera's number (1805); -1 offline or for none above 0.
int32_t CSarnV5Doc::GetCamParam1805()
{
    if (!IsConnected())
        return -1;
    const int32_t n = Number(GetParamText(kCameraNumber));
    return n > 0 ? n : -1;
}

int CSarnV5Doc::SetCamParam1805(const std::string& text)
{
    const int32_t n = Number(text);
    if (!IsConnected() || n == -1)
        return 0;
    if (n == GetCamParam1805())
        return 1;
    return SetParamText(kCameraNumber, win::FormatString("%d", static_cast<int>(n)));
}

// The two numbers of 1089 (read with the word texts), and each of them
// alone.
int CSarnV5Doc::SetParam1089Pair(int32_t first, int32_t second)
{
    return texts_.GuardedSetIfChanged(kPair, win::FormatString("%d %d", static_cast<int>(first), static_cast<int>(second)));
}

int CSarnV5Doc::SetCamParam1089First(const std::string& text)
{
    return SetParam1089Pair(Number(text), Number(GetCamParam1089Text()));
}

int CSarnV5Doc::SetCamParam1089Second(const std::string& text)
{
    return SetParam1089Pair(Number(GetCamParam1089()), Number(text));
}
