#include "camera/docs/CSarnV5Doc.h"

#include "foundation/StringSplit.h"

// The image trigger of the next recording (2063) and of the recorded images
// (3063), and the setting the document remembers to restore.

namespace {

constexpr int32_t kImageTriggerParam = 2063;
constexpr int32_t kPlayImageTriggerParam = 3063;

} // namespace

std::string CSarnV5Doc::GetImageTriggerText()
{
    return IsConnected() ? TrimText(GetParamText(kImageTriggerParam)) : std::string("---");
}

std::string CSarnV5Doc::GetPlayImageTriggerText()
{
    return IsConnected() ? TrimText(GetParamText(kPlayImageTriggerParam)) : std::string("---");
}

// Connected, with a remembered setting that has a level.
bool CSarnV5Doc::IsImageTriggerAvailable()
{
    return IsConnected() && rememberedImageTrigger_ && !rememberedImageTrigger_->Level.empty();
}

std::string CSarnV5Doc::GetImageTriggerSwitch()
{
    const ImageTriggerParam setting(GetImageTriggerText());
    return setting.Level.empty() ? std::string("---") : setting.Switch;
}

// "OFF" while off, else the level; "---" without a level.
std::string CSarnV5Doc::GetImageTriggerDisplayText()
{
    const ImageTriggerParam setting(GetImageTriggerText());
    if (setting.Level.empty())
        return "---";
    return setting.Switch == "OFF" ? std::string("OFF") : setting.Level;
}

std::string CSarnV5Doc::GetPlayImageTriggerLevel()
{
    const ImageTriggerParam setting(GetPlayImageTriggerText());
    return setting.Level.empty() ? std::string("---") : setting.Level;
}

// "OFF" switches off and keeps the level; another text is the level.
int CSarnV5Doc::SetImageTriggerLevel(const std::string& text)
{
    ImageTriggerParam setting(GetImageTriggerText());
    if (!setting.Level.empty()) {
        if (text == "OFF") {
            setting.Switch = "OFF";
        } else {
            setting.Switch = "ON";
            setting.Level = text;
        }
    }
    return SetImageTrigger(setting.ToString());
}

// Writes a changed setting; the remembered one follows once the camera
// took it.
int CSarnV5Doc::SetImageTrigger(const std::string& text)
{
    if (!IsConnected())
        return 0;
    if (text == GetImageTriggerText())
        return 1;
    const bool remembered = IsImageTriggerAvailable();
    const int result = SetParamText(kImageTriggerParam, text);
    // What is remembered follows only a setting the camera took.
    if (result && remembered) {
        const ImageTriggerParam written(text);
        rememberedImageTrigger_->Switch = written.Switch;
        rememberedImageTrigger_->Level = written.Level;
    }
    return result;
}

// The remembered setting's level choices, while it is available.
int CSarnV5Doc::CheckRememberedImageTrigger(std::vector<std::string>& list)
{
    if (!IsImageTriggerAvailable())
        return 0;
    return rememberedImageTrigger_->GetLevelChoices(list) ? 1 : 0;
}

// Replaces the remembered setting by one read from text.
const ImageTriggerParam& CSarnV5Doc::RememberImageTrigger(const std::string& text)
{
    return ReplaceImageTriggerParam(std::make_unique<ImageTriggerParam>(text));
}

// The family's own form of the setting becomes the remembered one.
const ImageTriggerParam& CSarnV5Doc::ReplaceImageTriggerParam(std::unique_ptr<ImageTriggerParam> setting)
{
    rememberedImageTrigger_ = std::move(setting);
    return *rememberedImageTrigger_;
}
