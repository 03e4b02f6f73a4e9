#include "libs/tone/ToneSettings.h"

#include "platform/win/Format.h"
#include "platform/win/Profile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>

namespace tone {

namespace {

constexpr win::DWORD valueChars = 256;

std::mutex& SettingsMutex()
{
    static std::mutex mutex;
    return mutex;
}

ToneSettings& SharedSettings()
{
    static ToneSettings settings;
    return settings;
}

std::string ReadText(const char* section, const char* key, const std::string& path)
{
    return win::GetProfileText(section, key, "", path, valueChars);
}

void ReadDouble(const char* section, const char* key, const std::string& path, double& field)
{
    double value = 0;
    if (ParseFiniteNumber(ReadText(section, key, path), value))
        field = value;
}

void ReadRange(const char* section, const char* prefix, const std::string& path, ToneRange& range)
{
    const std::string p(prefix);
    ToneRange read = range;
    ReadDouble(section, (p + "Min").c_str(), path, read.min);
    ReadDouble(section, (p + "Max").c_str(), path, read.max);
    ReadDouble(section, (p + "Base").c_str(), path, read.base);
    if (read.max > read.min)
        range = read;
    else
        range.base = read.base;
}

template <class T>
void ReadNumber(const char* key, const std::string& path, T& field)
{
    int64_t value = 0;
    if (ParseColourText(ReadText("GUI", key, path), value))
        field = static_cast<T>(value);
}

} // namespace

bool ParseColourText(const std::string& text, int64_t& value)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (text.compare(i, 2, "0x") == 0) {
        uint64_t v = 0;
        size_t digits = 0;
        for (size_t j = i + 2; j < text.size() && std::isxdigit(static_cast<unsigned char>(text[j])); ++j, ++digits) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[j])));
            v = ((v << 4) | static_cast<uint64_t>(c <= '9' ? c - '0' : c - 'a' + 10)) & 0xFFFFFFFFu;
        }
        if (digits == 0)
            return false;
        value = static_cast<int64_t>(v);
        return true;
    }
    size_t j = i;
    if (j < text.size() && (text[j] == '-' || text[j] == '+'))
        ++j;
    if (j >= text.size() || !std::isdigit(static_cast<unsigned char>(text[j])))
        return false;
    value = win::ParseLeadingInt(text.substr(i));
    return true;
}

bool ParseFiniteNumber(const std::string& text, double& value)
{
    double read = 0;
    if (win::ParseDoublePrefix(text, &read) == 0 || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

ToneSettings ToneSettings::Read(const std::string& path)
{
    ToneSettings s;
    ReadRange("WB", "RGain", path, s.red);
    ReadRange("WB", "GGain", path, s.green);
    ReadRange("WB", "BGain", path, s.blue);
    ReadRange("COLOR", "Chroma", path, s.chroma);
    ReadRange("COLOR", "Hue", path, s.hue);
    ReadRange("Y", "Bright", path, s.bright);
    ReadRange("Y", "Cont", path, s.contrast);
    ReadNumber("GamLine", path, s.gamLine);
    ReadNumber("GamMark", path, s.gamMark);
    ReadNumber("BackCol", path, s.backCol);
    ReadDouble("GUI", "Transparency", path, s.transparency);
    s.transparency = std::clamp(s.transparency, 0.0, 1.0);
    ReadNumber("HistR", path, s.histR);
    ReadNumber("HistG", path, s.histG);
    ReadNumber("HistB", path, s.histB);
    ReadNumber("HistRG", path, s.histRG);
    ReadNumber("HistRB", path, s.histRB);
    ReadNumber("HistGB", path, s.histGB);
    ReadNumber("HistRGB", path, s.histRGB);
    ReadNumber("HistY", path, s.histY);
    int64_t number = 0;
    if (ParseColourText(ReadText("GUI", "HistHigh", path), number))
        s.histHigh = static_cast<int32_t>(std::clamp<int64_t>(number, 1, 1 << 20));
    if (ParseColourText(ReadText("GUI", "HistWidth", path), number))
        s.histWidth = static_cast<int32_t>(std::clamp<int64_t>(number, 1, 256));
    return s;
}

ToneSettings CurrentToneSettings()
{
    std::lock_guard lock(SettingsMutex());
    return SharedSettings();
}

void SetCurrentToneSettings(const ToneSettings& settings)
{
    std::lock_guard lock(SettingsMutex());
    SharedSettings() = settings;
}

} // namespace tone
