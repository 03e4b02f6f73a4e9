#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/CameraWordHelpers.h"
#include "camparam/RecParamTexts.h"
#include "foundation/StringSplit.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

// External synchronisation: the EST setting of the next recording (2036)
// and of the recorded images (3036), "mode polarity polarity", and the EST
// mode the document remembers to switch back on.

namespace {

constexpr int32_t kRecEst = 2036;
constexpr int32_t kPlayEst = 3036;

std::string LoadedText(uint32_t id)
{
    std::string text;
    win::LoadStringText(id, text);
    return text;
}

// Field 0 to 2 of an EST text; empty unless it has exactly three words.
std::string EstField(const std::string& text, int field)
{
    std::vector<std::string> words;
    TokenizeString(words, TrimText(text).c_str(), ' ', '\0', false);
    return words.size() == 3 ? words[static_cast<size_t>(field)] : std::string();
}

std::string SyncDisplayText(const std::string& mode, bool clock)
{
    if (mode == "ON" || mode == "EST1" || mode == "EST2")
        return LoadedText(clock ? camparam::IDS_SYNC_AEST : camparam::IDS_SYNC_EST);
    if (mode == "OFF")
        return LoadedText(camparam::IDS_SYNC_INTERNAL);
    if (mode == "SYNC1K")
        return LoadedText(camparam::IDS_SYNC_1K);
    if (mode == "PERIOD")
        return LoadedText(camparam::IDS_SYNC_PERIOD);
    return "---";
}

} // namespace

bool CSarnV5Doc::IsBz3Type() const
{
    return tableEntry_.DevType.find("bz3") != std::string::npos;
}

// A changed "mode polarity polarity" text to 2036; 0 offline.
int CSarnV5Doc::SetRecParam2036(const std::string& text)
{
    return IsConnected() ? texts_.SetIfChanged(kRecEst, text) : 0;
}

// Three empty words offline; a "bz3" camera has no first polarity.
CESTParam CSarnV5Doc::GetRecEstSetting()
{
    if (!IsConnected())
        return CESTParam();
    CESTParam setting(TrimText(GetParamText(kRecEst)));
    if (IsBz3Type())
        setting.SetPolarity1("---");
    return setting;
}

std::string CSarnV5Doc::GetRecEstMode() { return IsConnected() ? EstField(GetParamText(kRecEst), 0) : "---"; }
std::string CSarnV5Doc::GetRecEstPolarity1() { return IsConnected() ? EstField(GetParamText(kRecEst), 1) : "---"; }
std::string CSarnV5Doc::GetRecEstPolarity2() { return IsConnected() ? EstField(GetParamText(kRecEst), 2) : "---"; }
std::string CSarnV5Doc::GetPlayEstMode() { return IsConnected() ? EstField(GetParamText(kPlayEst), 0) : "---"; }
std::string CSarnV5Doc::GetPlayEstPolarity1() { return IsConnected() ? EstField(GetParamText(kPlayEst), 1) : "---"; }
std::string CSarnV5Doc::GetPlayEstPolarity2() { return IsConnected() ? EstField(GetParamText(kPlayEst), 2) : "---"; }

// "ON", "OFF", "EST1" or "EST2" ("EST2" for any EST mode on a "bz3"
// camera); the mode is remembered once the camera took it.
int CSarnV5Doc::SetRecEstMode(const std::string& text)
{
    std::string mode = TrimText(text);
    if (mode != "ON" && mode != "OFF" && mode != "EST1" && mode != "EST2")
        return 0;
    CESTParam setting(TrimText(GetParamText(kRecEst)));
    // These cameras know one EST mode only.
    if (IsBz3Type() && mode != "OFF")
        mode = "EST2";
    setting.SetMode(mode);
    const std::string formatted = setting.ToString();
    if (formatted.empty())
        return 0;
    const int result = SetRecParam2036(formatted);
    if (result == 1)
        RememberEstMode(text);
    return result;
}

namespace {

int SetEstPolarity(CSarnV5Doc& doc, int field, const std::string& text)
{
    const std::string word = TrimText(text);
    if (word != "POSI" && word != "NEGA")
        return 0;
    CESTParam setting(TrimText(doc.GetParamText(kRecEst)));
    if (field == 1)
        setting.SetPolarity1(word);
    else
        setting.SetPolarity2(word);
    const std::string formatted = setting.ToString();
    return formatted.empty() ? 0 : doc.SetRecParam2036(formatted);
}

} // namespace

int CSarnV5Doc::SetRecEstPolarity1(const std::string& text) { return SetEstPolarity(*this, 1, text); }
int CSarnV5Doc::SetRecEstPolarity2(const std::string& text) { return SetEstPolarity(*this, 2, text); }

std::string CSarnV5Doc::GetRecEstModeText()
{
    const std::string mode = GetRecEstMode();
    if (mode == "EST1")
        return "EST1";
    if (mode == "EST2" || mode == "ON")
        return "EST2";
    return "---";
}

// "EST1" or "EST2"; any other EST word is kept as "EST1".
void CSarnV5Doc::RememberEstMode(const std::string& mode)
{
    // "OFF" and "---" never replace a remembered mode.
    if (!estMode_.empty() && (mode == "OFF" || mode == "---"))
        return;
    estMode_ = mode == "EST1" || mode == "EST2" ? mode : std::string("EST1");
}

void CSarnV5Doc::RememberCurrentEstMode()
{
    RememberEstMode(GetRecEstMode());
}

// An EST display word switches back to the remembered mode.
int CSarnV5Doc::SetEstModeFromDisplay(const std::string& text)
{
    std::string mode;
    if (text == LoadedText(camparam::IDS_SYNC_INTERNAL))
        mode = "OFF";
    else if (text == LoadedText(camparam::IDS_SYNC_1K))
        mode = "SYNC1K";
    else if (text == LoadedText(camparam::IDS_SYNC_PERIOD))
        mode = "PERIOD";
    else
        mode = estMode_.empty() || estMode_ == "---" ? std::string("EST1") : estMode_;
    return SetRecEstMode(mode);
}

// A record of three words, "---" or empty ones keeping the camera's.
int CSarnV5Doc::SetRecEstSetting(const std::string& text)
{
    const auto fields = RecordFields(text);
    if (!IsConnected() || !fields)
        return 0;
    CESTParam setting(TrimText(GetParamText(kRecEst)));
    std::string mode = (*fields)[0];
    // These two modes are not set this way, and "---" keeps the camera's
    // mode; only then does the model rule apply, so "---" never turns EST on.
    if (mode == "SYNC1K" || mode == "PERIOD" || mode == "---")
        mode = setting.Mode();
    if (!mode.empty()) {
        if (IsBz3Type() && mode != "OFF")
            mode = "EST2";
        setting.SetMode(mode);
    }
    if (!(*fields)[1].empty() && (*fields)[1] != "---")
        setting.SetPolarity1((*fields)[1]);
    if (!(*fields)[2].empty() && (*fields)[2] != "---")
        setting.SetPolarity2((*fields)[2]);
    const std::string formatted = setting.ToString();
    if (formatted.empty())
        return 0;
    const int result = SetRecParam2036(formatted);
    if (result == 1)
        RememberEstMode(setting.Mode());
    return result;
}

std::string CSarnV5Doc::GetPlaySyncDisplayText()
{
    if (GetPlayClockSource() == "CLK")
        return LoadedText(camparam::IDS_SYNC_AEST);
    return SyncDisplayText(GetPlayEstMode(), false);
}

std::string CSarnV5Doc::GetRecSyncDisplayText()
{
    return SyncDisplayText(GetRecEstMode(), GetRecClockSource() == "CLK");
}

// 1 "ON" to 5 "PERIOD" of the recorded images, 0 otherwise; 0xFFFF offline.
uint16_t CSarnV5Doc::GetEstModeCode()
{
    if (!IsConnected())
        return 0xFFFF;
    return static_cast<uint16_t>(EstModeCode(GetPlayEstMode()));
}
