#include "camparam/SettingWords.h"

#include "strings/StringIds.h"
#include "foundation/TextFormat.h"
#include "platform/win/StringTable.h"

#include <cstring>
#include <utility>

using namespace camparam;

namespace {

std::function<std::string()>& EstModeWordSource()
{
    static std::function<std::string()> source;
    return source;
}

// True when the string-table text of `id` loads and equals `text`.
bool IsText(const std::string& text, win::UINT id)
{
    std::string loaded;
    return win::LoadStringText(id, loaded) && loaded == text;
}

struct WordPair {
    const char* from;
    const char* to;
};

constexpr WordPair kMultiModes[] = {{"MULTIM1(A)", "MULTI1(A)"}, {"MULTIM1(C)", "MULTI1(C)"},
                                    {"MULTIM2(A)", "MULTI2(A)"}, {"MULTIM2(C)", "MULTI2(C)"},
                                    {"MULTIM3(A)", "MULTI3(A)"}, {"MULTIM3(C)", "MULTI3(C)"}};

// The first piece (up to '.') and the second piece of a version text; a '.'
// at the very start is skipped.
std::pair<std::string, std::string> VersionPieces(const std::string& text)
{
    size_t start = !text.empty() && text[0] == '.' ? 1 : 0;
    const size_t dot = text.find('.', start);
    if (dot == std::string::npos)
        return {text.substr(start), {}};
    const size_t next = text.find('.', dot + 1);
    return {text.substr(start, dot - start), text.substr(dot + 1, next == std::string::npos ? next : next - dot - 1)};
}

} // namespace

void SetEstModeWordSource(std::function<std::string()> source)
{
    EstModeWordSource() = std::move(source);
}

std::string CurrentEstModeWord()
{
    const auto& source = EstModeWordSource();
    return source ? source() : std::string();
}

std::string SyncCodeToModeWord(int32_t code)
{
    switch (code) {
    case 1: return "INT";
    case 2: return "EST1";
    case 3: return "EST2";
    case 4: return CurrentEstModeWord();
    case 6: return "SYNC1K";
    case 7: return "PERIOD";
    default: return {};
    }
}

std::string SyncCodeToSyncWord(int32_t code)
{
    if (code == 1)
        return "INT";
    if (code == 4)
        return "EST";
    return {};
}

std::string SyncCodeToDisplayText(int32_t code)
{
    switch (code) {
    case 1: return win::LoadStringText(IDS_SYNC_INTERNAL);
    case 2:
    case 3:
    case 4: return win::LoadStringText(IDS_SYNC_EST);
    case 6: return win::LoadStringText(IDS_SYNC_1K);
    case 7: return win::LoadStringText(IDS_SYNC_PERIOD);
    default: return {};
    }
}

std::string SyncDisplayTextToModeWord(const std::string& text)
{
    if (IsText(text, IDS_SYNC_INTERNAL))
        return "OFF";
    if (IsText(text, IDS_SYNC_EST))
        return "EST1";
    if (IsText(text, IDS_SYNC_1K))
        return "SYNC1K";
    if (IsText(text, IDS_SYNC_PERIOD))
        return "PERIOD";
    return {};
}

int32_t SyncDisplayTextToCode(const std::string& text)
{
    if (IsText(text, IDS_SYNC_INTERNAL))
        return 1;
    if (IsText(text, IDS_SYNC_EST))
        return 4;
    if (IsText(text, IDS_SYNC_AEST))
        return 5;
    if (IsText(text, IDS_SYNC_1K))
        return 6;
    if (IsText(text, IDS_SYNC_PERIOD))
        return 7;
    return 0;
}

void TimeSourceTextToCode(const std::string& text, int32_t& code)
{
    if (IsText(text, IDS_TIME_INTERNAL))
        code = 1;
    else if (IsText(text, IDS_TIME_HUB))
        code = 2;
    else if (IsText(text, IDS_TIME_IRIG))
        code = 3;
    else if (IsText(text, IDS_TIME_TRIGGER_RESET))
        code = 4;
}

std::string OnOffToTrigOutWord(const std::string& text)
{
    if (text == "OFF")
        return "STATUS";
    if (text == "ON")
        return "TRIGOUT";
    return text;
}

std::string TrigOutWordToOnOff(const std::string& text)
{
    if (text == "STATUS")
        return "OFF";
    if (text == "TRIGOUT")
        return "ON";
    return text;
}

std::string EdgeWordToDisplayText(const std::string& word)
{
    if (word == "LEVEL")
        return win::LoadStringText(IDS_EDGE_LEVEL);
    if (word == "EDGE")
        return win::LoadStringText(IDS_EDGE_EDGE);
    return word;
}

std::string EdgeDisplayTextToWord(const std::string& text)
{
    if (IsText(text, IDS_EDGE_LEVEL))
        return "LEVEL";
    if (IsText(text, IDS_EDGE_EDGE))
        return "EDGE";
    return text;
}

std::string SaveFormatTextToWord(const std::string& text)
{
    if (IsText(text, IDS_SAVE_TVRS))
        return "TVRS";
    if (IsText(text, IDS_SAVE_AVI))
        return "AVI";
    if (IsText(text, IDS_SAVE_MJPEG))
        return "MJPEG";
    return {};
}

std::string NormalizeMultiModeText(const std::string& text)
{
    for (const WordPair& p : kMultiModes)
        if (text == p.from)
            return p.to;
    return text;
}

std::string ToMultiMModeText(const std::string& text)
{
    for (const WordPair& p : kMultiModes)
        if (text == p.to)
            return p.from;
    return text;
}

int CompareVersionText(const std::string& a, const std::string& b)
{
    const auto [majorA, minorA] = VersionPieces(a);
    const auto [majorB, minorB] = VersionPieces(b);
    const int32_t na = CStringToLong(majorA);
    const int32_t nb = CStringToLong(majorB);
    if (na != nb)
        return na < nb ? -1 : 1;
    const int c = std::strcmp(minorA.c_str(), minorB.c_str());
    return c > 0 ? 1 : (c == 0 ? 0 : -1);
}

bool CheckLargestIsMultiple(const std::set<int32_t>& values, int32_t& largest)
{
    if (values.empty() || *values.begin() < 1)
        return false;
    largest = *values.rbegin();
    for (int32_t v : values)
        if (largest % v != 0)
            return false;
    return true;
}
