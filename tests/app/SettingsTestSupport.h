#pragma once

// Helpers of the settings tests: a settings file in a temporary folder that
// also stands for the program folder, ports that record what the store
// asked of them, and reading a value back from a saved file.

#include "app/AppSettings.h"
#include "foundation/IniFile.h"
#include "platform/win/Format.h"
#include "platform/win/Profile.h"
#include "platform/win/Registry.h"
#include "support/TempDir.h"

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace settings_test {

// Records every call, in order, as a short text.
class RecordingPorts : public AppSettingsPorts {
public:
    std::vector<std::string> calls;
    std::string imageFolder;   // what the option store offers
    bool failWrites = false;   // the records' writes fail

    void WriteLog(const std::string& text) override { calls.push_back("log " + text); }
    void ReportError(const std::string& text) override { calls.push_back("error " + text); }
    void LoadOptionStore(const RIniFile&) override { calls.push_back("option store load"); }
    bool SaveOptionStore(const WIniFile& ini) override
    {
        calls.push_back("option store save");
        return ini.WriteString("OPTION_STORE", "LAYOUT_SCREEN_DIV", "4") && !failWrites;
    }
    std::string DefaultImageInputFolder() const override { return imageFolder; }
    void RateSizePriorityChanged(int p) override { calls.push_back("rate priority " + std::to_string(p)); }
    void LoadConvParamFile(const std::string& path) override { calls.push_back("conv param " + path); }
    void BuildCamCtrlLayoutTable(int x, int y) override
    {
        calls.push_back("layout " + std::to_string(x) + "," + std::to_string(y));
    }
    void ReadIoSignalSettings(const std::string&) override { calls.push_back("io read"); }
    bool WriteIoSignalSettings(const std::string&) override
    {
        calls.push_back("io write");
        return !failWrites;
    }
    void ReadSpiCustom(const std::string&, const std::string& section) override
    {
        calls.push_back("spi read " + section);
    }
    bool WriteSpiCustom(const std::string& path, const std::string& section) override
    {
        calls.push_back("spi write " + section);
        return WIniFile(path).WriteString(section, "ITEM0", "1") && !failWrites;
    }
    void ReadChannelColors(const std::string&, std::vector<int>& colors) override
    {
        calls.push_back("channel colors read");
        colors.insert(colors.end(), fileColors.begin(), fileColors.end());
    }
    void FillDefaultChannelColors(std::vector<int>& colors) override
    {
        calls.push_back("channel colors default");
        colors.push_back(0xFF);
    }
    void LoadUserSetting(const RIniFile&, int number) override
    {
        calls.push_back("user setting " + std::to_string(number));
    }
    bool SaveUserSettings(const WIniFile&) override
    {
        calls.push_back("user settings save");
        return !failWrites;
    }

    std::vector<int> fileColors;
};

// A settings folder: VARIR.ini and the side files of the program folder.
class SettingsFolder {
public:
    SettingsFolder() { win::FlushProfileCache(); }

    std::string IniPath() const { return (dir_ / "VARIR.ini").string(); }
    SettingsLocation Location() const { return {IniPath(), dir_.path().string()}; }
    const testing_support::TempDir& Dir() const { return dir_; }

    void Write(const std::string& bytes) const { dir_.write("VARIR.ini", bytes); }
    std::string Read() const { return testing_support::TempDir::read(IniPath()); }

    AppSettings Load(AppSettingsPorts& ports) const
    {
        AppSettings s;
        s.LoadSettings(Location(), ports);
        return s;
    }
    AppSettings Load() const
    {
        AppSettingsPorts none;
        return Load(none);
    }
    // The value in the file now, nullopt when the key is not there.
    std::optional<std::string> Value(const std::string& section, const std::string& key) const
    {
        const std::vector<std::string> keys = win::GetProfileKeyNames(section, IniPath());
        for (const std::string& k : keys)
            if (k == key)
                return RIniFile(IniPath()).GetString(section, key, "");
        return std::nullopt;
    }

private:
    testing_support::TempDir dir_;
};

inline std::string Text(int v) { return std::to_string(v); }
inline std::string Text(unsigned v) { return std::to_string(v); }
inline std::string Text(int16_t v) { return std::to_string(v); }
inline std::string Text(uint16_t v) { return std::to_string(v); }
inline std::string Text(uint8_t v) { return std::to_string(v); }
inline std::string Text(double v) { return win::FormatString("%g", v); }
inline std::string Text(const std::string& v) { return v; }

// The registry holds exactly the given keys while the object lives, then
// nothing.
class RegistryContent {
public:
    explicit RegistryContent(const std::string& keys = "")
    {
        win::LoadRegistryText("Windows Registry Editor Version 5.00\n\n" + keys);
    }
    ~RegistryContent() { win::LoadRegistryText("Windows Registry Editor Version 5.00\n"); }
    RegistryContent(const RegistryContent&) = delete;
    RegistryContent& operator=(const RegistryContent&) = delete;
};

// Switches LC_NUMERIC to a locale with a decimal comma for the object's
// life; Active() is false when none is installed.
class CommaLocale {
public:
    CommaLocale()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
            if (std::setlocale(LC_NUMERIC, name) != nullptr) {
                active_ = true;
                break;
            }
    }
    ~CommaLocale() { std::setlocale(LC_NUMERIC, "C"); }
    bool Active() const { return active_; }

private:
    bool active_ = false;
};

} // namespace settings_test
