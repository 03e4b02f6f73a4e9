#include "camparam/ImageTriggerParam.h"

#include "foundation/StringSplit.h"

namespace {

constexpr const char* kLevels[] = {"LOW", "MID", "HIGH"};

} // namespace

void ImageTriggerParam::Parse(const std::string& text)
{
    const std::string trimmed = TrimText(text);
    Switch = "OFF";
    Level.clear();
    if (trimmed.empty())
        return;
    std::vector<std::string> pieces;
    SplitCString(trimmed, ' ', pieces, false);
    if (pieces.size() >= 2) {
        Switch = pieces[0];
        Level = pieces[1];
    }
}

std::string ImageTriggerParam::ToString() const
{
    return Switch + " " + Level;
}

void ImageTriggerParam::SetSwitch(bool on)
{
    Switch = on ? "ON" : "OFF";
}

bool ImageTriggerParam::GetLevelChoices(std::vector<std::string>& list) const
{
    list.insert(list.end(), {"OFF", "LOW", "MID", "HIGH"});
    return true;
}

void ImageTriggerParam::SetLevel(int code)
{
    Level = code >= 0 && code <= 2 ? kLevels[code] : "";
}

int ImageTriggerParam::GetLevelCode() const
{
    for (int i = 0; i < 3; ++i)
        if (Level == kLevels[i])
            return i;
    return -1;
}

void PZImgTrgParam::SetSwitch(bool on)
{
    Switch = on ? "HW" : "OFF";
}

bool PZImgTrgParam::GetLevelChoices(std::vector<std::string>& list) const
{
    ImageTriggerParam::GetLevelChoices(list);
    list.push_back("CUSTOM");
    return true;
}

void PZImgTrgParam::SetLevel(int code)
{
    if (code == 3)
        Level = "CUSTOM";
    else
        ImageTriggerParam::SetLevel(code);
}

int PZImgTrgParam::GetLevelCode() const
{
    return Level == "CUSTOM" ? 3 : ImageTriggerParam::GetLevelCode();
}

bool FillSwitchChoices(std::vector<std::string>& list)
{
    list.insert(list.end(), {"OFF", "ON", "HW"});
    return true;
}
