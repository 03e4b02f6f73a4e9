#include "camparam/CAESettingParam.h"

#include "foundation/StringSplit.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"

namespace {

constexpr const char* kAreas[] = {"FULL", "CENTER", "UPPER", "LOWER", "LEFT", "RIGHT", "CUSTOM"};
constexpr const char* kLevels[] = {"LOW", "NORMAL", "HIGH"};

template <size_t N>
int CodeOf(const std::string& word, const char* const (&words)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (word == words[i])
            return static_cast<int>(i);
    return -1;
}

template <size_t N>
std::string WordOf(int code, const char* const (&words)[N])
{
    return code >= 0 && static_cast<size_t>(code) < N ? words[code] : "";
}

} // namespace

void CAESettingParam::Reset()
{
    *this = CAESettingParam();
}

void CAESettingParam::Parse(const std::string& text)
{
    const std::string trimmed = TrimText(text);
    Reset();
    if (trimmed.empty())
        return;
    std::vector<std::string> pieces;
    SplitCString(trimmed, ' ', pieces, false);
    if (pieces.size() >= 2) {
        On = pieces[0] == "ON" ? 1 : 0;
        Area = TrimText(pieces[1]);
    }
    if (pieces.size() >= 3)
        Level = pieces[2];
    if (pieces.size() >= 4)
        Value = CStringToLong(pieces[3]);
}

std::string CAESettingParam::ToString() const
{
    const std::string word = GetOnOffText();
    if (Value == -1 && Level.empty())
        return word + " " + Area;
    if (Value == -1)
        return word + " " + Area + " " + Level;
    return win::FormatString("%s %s %s %d", word.c_str(), Area.c_str(), Level.c_str(), Value);
}

void CAESettingParam::SetArea(int code)
{
    Area = WordOf(code, kAreas);
}

void CAESettingParam::SetLevel(int code)
{
    Level = WordOf(code, kLevels);
}

int CAESettingParam::GetAreaCode() const
{
    return CodeOf(Area, kAreas);
}

int CAESettingParam::GetLevelCode() const
{
    return CodeOf(Level, kLevels);
}

std::string CAESettingParam::GetOnOffText() const
{
    return On != 0 ? "ON" : "OFF";
}

bool CAESettingParam::FillAeModeList(std::vector<std::string>& list)
{
    list.push_back("OFF");
    list.insert(list.end(), std::begin(kLevels), std::end(kLevels));
    return true;
}

bool CAESettingParam::FillAreaPositionList(std::vector<std::string>& list)
{
    list.insert(list.end(), std::begin(kAreas), std::begin(kAreas) + 6);
    return true;
}
