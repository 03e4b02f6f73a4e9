#include "camera/docs/CPZ1Doc.h"

#include "camparam/SettingWords.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

// Parameter texts, split texts, queries with arguments and parameter
// commands of the PZ document.

namespace {

int32_t NumberOf(const std::string& text)
{
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

std::vector<std::string> Words(const std::string& text, char separator = ' ')
{
    std::vector<std::string> words;
    SplitCString(text, separator, words, false);
    return words;
}

// "A B/C D": the four texts; a missing word, and C when the second word
// has no '/', give empty texts.
void FillSlashRecord(const std::vector<std::string>& words, CPZ1Doc::SlashRecord& record)
{
    const auto word = [&words](size_t i) { return i < words.size() ? words[i] : std::string(); };
    const std::string middle = word(1);
    const size_t slash = middle.find('/');
    record.a = word(0);
    record.b = middle.substr(0, slash);
    record.c = slash == std::string::npos ? std::string() : middle.substr(slash + 1);
    record.d = word(2);
}

} // namespace

#define PZ1_TEXT(getter, specifier, rule, parameter, offline) \
    std::string CPZ1Doc::getter() { return Params().Text(Pz1ParamAccess::TextRule::rule, parameter, offline); }
#define PZ1_SET(setter, specifier, parameter)
#include "camera/docs/Pz1ParamTexts.def"
#undef PZ1_SET
#undef PZ1_TEXT

Pz1ParamAccess& CPZ1Doc::Params()
{
    if (!params_) {
        Pz1ParamPort port;
        port.connected = [this] { return IsConnected(); };
        port.playDataUnavailable = [this] { return IsPlayDataUnavailable(); };
        port.text = [this](int32_t id) { return GetParamText(id); };
        port.familyText = [this](int32_t id, const char* offline) { return FamilyText(id, offline); };
        port.send = [this](int32_t id, const std::string& text) { QueryParam(id, text); };
        port.write = [this](int32_t id, const std::string& text) { return SetParamText(id, text); };
        params_ = std::make_unique<Pz1ParamAccess>(std::move(port));
    }
    return *params_;
}

// ---- texts of their own ----

std::string CPZ1Doc::GetPlayParam3095Text()
{
    if (!IsConnected())
        return "---";
    return IsPlayDataUnavailable() ? std::string() : GetParamText(3095);
}

std::string CPZ1Doc::GetRecParam2114Text()
{
    return IsConnected() ? EdgeWordToDisplayText(GetParamText(2114)) : "---";
}

std::string CPZ1Doc::GetCamParam1122FlagText()
{
    if (!IsConnected())
        return "---";
    return (GetCamParam1122() & 0x80) != 0 ? "ON" : "OFF";
}

// ---- split texts ----

void CPZ1Doc::GetCamParam1114Pair(std::string& first, std::string& second)
{
    if (!IsConnected()) {
        first = second = "---";
        return;
    }
    const std::vector<std::string> words = Words(GetParamText(1114));
    first = words.size() > 0 ? words[0] : std::string();
    second = words.size() > 1 ? words[1] : std::string();
}

int CPZ1Doc::GetCamParam1622Record(SlashRecord& record)
{
    if (!IsConnected()) {
        record = {"---", "---", "---", "---"};
        return 0;
    }
    FillSlashRecord(Words(GetParamText(1622)), record);
    return 1;
}

void CPZ1Doc::GetCamParam1625Triple(std::string& first, std::string& second, std::string& third)
{
    if (!IsConnected()) {
        first = second = third = "---";
        return;
    }
    const std::vector<std::string> parts = Words(GetParamText(1625), ',');
    first = parts.size() > 0 ? parts[0] : std::string();
    second = parts.size() > 1 ? parts[1] : std::string();
    third = parts.size() > 2 ? parts[2] : std::string();
}

namespace {

// A word and a number of the parameter; offline "---" and the given number,
// and false.
template <class Doc>
bool WordAndNumber(Doc& doc, int32_t id, std::string& word, int32_t& number, int32_t offline)
{
    if (!doc.IsConnected()) {
        word = "---";
        number = offline;
        return false;
    }
    const std::vector<std::string> words = Words(doc.GetParamText(id));
    word = words.size() > 0 ? words[0] : std::string();
    number = words.size() > 1 ? NumberOf(words[1]) : 0;
    return true;
}

} // namespace

void CPZ1Doc::GetRecParam2097WordAndNumber(std::string& word, int32_t& number)
{
    WordAndNumber(*this, 2097, word, number, 0);
}

void CPZ1Doc::GetPlayParam3097WordAndNumber(std::string& word, int32_t& number)
{
    WordAndNumber(*this, 3097, word, number, 0);
}

int CPZ1Doc::GetIndexedSettingTextA(std::string& word, int32_t& number)
{
    return WordAndNumber(*this, 1119, word, number, -1) ? 1 : 0;
}

int CPZ1Doc::GetIndexedSettingTextB(std::string& word, int32_t& number)
{
    return WordAndNumber(*this, 1120, word, number, -1) ? 1 : 0;
}

bool CPZ1Doc::GetLiveResolution(std::string& mode, int32_t& first, int32_t& second)
{
    if (!IsConnected()) {
        mode = "---";
        first = second = -1;
        return false;
    }
    const std::string text = GetParamText(1121);
    const std::vector<std::string> words = Words(text);
    mode = words.size() > 0 ? words[0] : std::string();
    first = words.size() > 1 ? NumberOf(words[1]) : 0;
    second = words.size() > 2 ? NumberOf(words[2]) : 0;
    return !text.empty();
}

int CPZ1Doc::GetCamParam1126Numbers(int32_t& first, int32_t& second)
{
    if (!IsConnected()) {
        first = second = -1;
        return 0;
    }
    const std::vector<std::string> words = Words(GetParamText(1126));
    first = words.size() > 0 ? NumberOf(words[0]) : 0;
    second = words.size() > 1 ? NumberOf(words[1]) : 0;
    return 1;
}

bool CPZ1Doc::GetCamParam1655Numbers(int32_t& first, int32_t& second)
{
    if (!IsConnected())
        return false;
    // Every blank separates here.
    std::vector<std::string> words;
    SplitCStringToArray(GetParamText(1655), ' ', words);
    if (words.size() < 2)
        return false;
    first = NumberOf(words[0]);
    second = NumberOf(words[1]);
    return true;
}

namespace {

bool ExactNumbers(const std::string& text, std::initializer_list<int32_t*> outputs)
{
    const std::vector<std::string> words = Words(text);
    if (words.size() != outputs.size())
        return false;
    size_t i = 0;
    for (int32_t* output : outputs)
        *output = NumberOf(words[i++]);
    return true;
}

} // namespace

bool CPZ1Doc::GetRecParam2110Numbers(int32_t& first, int32_t& second)
{
    return IsConnected() && ExactNumbers(GetParamText(2110), {&first, &second});
}

bool CPZ1Doc::GetPlayParam3110Numbers(int32_t& first, int32_t& second)
{
    return IsConnected() && ExactNumbers(GetParamText(3110), {&first, &second});
}

bool CPZ1Doc::GetPlayParam3100Values(int32_t& first, int32_t& second, int32_t& third)
{
    if (!IsConnected()) {
        first = second = third = 0;
        return false;
    }
    return ExactNumbers(GetParamText(3100), {&first, &second, &third});
}

namespace {

bool FirstOfTwo(const std::string& text, std::string& first)
{
    const std::vector<std::string> parts = Words(text, ',');
    if (parts.size() != 2)
        return false;
    first = parts[0];
    return true;
}

} // namespace

bool CPZ1Doc::GetCamParam1673First(std::string& first) { return IsConnected() && FirstOfTwo(GetParamText(1673), first); }
bool CPZ1Doc::GetCamParam1674First(std::string& first) { return IsConnected() && FirstOfTwo(GetParamText(1674), first); }

bool CPZ1Doc::GetParam1048Record(SlashRecord& record)
{
    if (!IsConnected())
        return false;
    const std::vector<std::string> words = Words(Params().QueryAnswer(1048, std::string()));
    if (words.size() != 3)
        return false;
    FillSlashRecord(words, record);
    return true;
}

int CPZ1Doc::SetParam1048Record(const SlashRecord& record)
{
    if (!IsConnected() || record.b.empty() || record.c.empty() || record.d.empty())
        return 0;
    const std::string text = record.b + "/" + record.c + " " + record.d;
    const std::string current = Params().QueryAnswer(1048, std::string());
    if (current.empty())
        return 0;
    const std::vector<std::string> words = Words(current);
    if (words.size() >= 3 && words[1] + " " + words[2] == text)
        return 1;
    return SetParamText(1048, text);
}

// ---- setters of texts ----

int CPZ1Doc::SetCamParam2403(const std::string& text) { return FamilySetIfChanged(2403, text); }

int CPZ1Doc::SetCamParam1626(const std::string& first, const std::string& second)
{
    return FamilySetIfChanged(1626, (first.empty() ? " " : first) + " " + (second.empty() ? " " : second));
}

int CPZ1Doc::SetLiveRatio(const std::string& word)
{
    if (!IsConnected())
        return 0;
    if (GetParamText(1131) == word)
        return 1;
    const int result = SetParamText(1131, word);
    UpdateLiveRatioText();
    return result;
}

// ---- parameter commands and queries ----

int CPZ1Doc::ClearParam1603() { return Params().WritePlain(1603, std::string()); }
int CPZ1Doc::ClearParam1653() { return Params().WritePlain(1653, std::string()); }
int CPZ1Doc::ClearParam1659() { return Params().WritePlain(1659, std::string()); }
int CPZ1Doc::SendParam1655Command() { return IsConnected() ? SendParamRaw(1655, std::string()) : 0; }

int CPZ1Doc::RunParam1657Query(const std::function<int(const std::string&)>& receiver)
{
    if (!IsConnected() || !receiver)
        return 0;
    return receiver(Params().QueryAnswer(1657, std::string()));
}

std::string CPZ1Doc::QueryParam1675(int32_t a, int32_t b)
{
    return IsConnected() ? Params().QueryAnswer(1675, win::FormatString("%ld %ld", long(a), long(b))) : "---";
}

std::string CPZ1Doc::QueryParam1676(int32_t number, const std::string& text, int32_t rate, int32_t width,
                                    int32_t height, int32_t depth)
{
    if (!IsConnected())
        return "---";
    return Params().QueryAnswer(1676, win::FormatString("%ld,%s,%ld,%ld,%ld,%ld", long(number), text.c_str(),
                                                        long(rate), long(width), long(height), long(depth)));
}

std::string CPZ1Doc::QueryParam1681(int32_t number, const std::string& text, int32_t width, int32_t height,
                                    int32_t depth)
{
    if (!IsConnected())
        return "---";
    return Params().QueryAnswer(1681, win::FormatString("%ld,%s,%ld,%ld,%ld", long(number), text.c_str(), long(width),
                                               long(height), long(depth)));
}

std::string CPZ1Doc::QueryParam1676ForRecSettings(int32_t number, const std::string& text)
{
    int32_t width = 0;
    int32_t height = 0;
    if (!ParseSizeText(GetRecFrameSizeStr(), width, height))
        return {};
    return QueryParam1676(number, text, NumberOf(GetRecFrameRateStr()), width, height, NumberOf(GetRecBitDepthText()));
}

std::string CPZ1Doc::QueryParam1681ForRecSettings(int32_t number, const std::string& text)
{
    int32_t width = 0;
    int32_t height = 0;
    if (!ParseSizeText(GetRecFrameSizeStr(), width, height))
        return {};
    return QueryParam1681(number, text, width, height, NumberOf(GetRecBitDepthText()));
}

std::string CPZ1Doc::GetPlayLutTableData(const std::string& request)
{
    if (!IsConnected() || IsPlayDataUnavailable())
        return "---";
    return Params().QueryAnswer(3093, request);
}

std::string CPZ1Doc::GetRecLutTableData(const std::string& request)
{
    return IsConnected() ? Params().QueryAnswer(2093, request) : "---";
}
