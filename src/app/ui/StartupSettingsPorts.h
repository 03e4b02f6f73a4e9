#pragma once

// What the settings load asks of the start-up: its log lines go to the
// application log at once, its problems to the user once the window is up;
// the rate/size priority goes to the application; the superimpose custom
// items, the settings store, the I/O signal and on-screen-display settings
// and the camera I/O user settings are the application's own.

#include "app/AppSettingsPorts.h"
#include "camparam/BzIOSignalParam.h"
#include "camparam/CamIoUserSetting.h"
#include "camparam/OsdParam.h"
#include "foundation/IniFile.h"
#include "options/AppSettingsStore.h"
#include "overlay/SpiParam.h"
#include "platform/app/MessageBox.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class StartupSettingsPorts : public AppSettingsPorts {
public:
    // The store's defaults: the manual and the report template beside the
    // program, and `defaultFolder` for the folders a first start leaves unset.
    // `rateSizePriority` takes OPTION/FRATE_PRIORITY as the load reads it.
    StartupSettingsPorts(std::function<void(const std::string&)> log, std::function<void(int)> rateSizePriority,
                         const std::string& exeFolder, const std::string& defaultFolder)
        : log_(std::move(log)), rateSizePriority_(std::move(rateSizePriority)), store_(exeFolder, defaultFolder)
    {
    }

    void WriteLog(const std::string& text) override { log_(text); }
    void ReportError(const std::string& text) override { errors_.push_back(text); }
    void ReadSpiCustom(const std::string& iniPath, const std::string& section) override
    {
        spiCustom_.Read(iniPath, section);
    }
    bool WriteSpiCustom(const std::string& iniPath, const std::string& section) override
    {
        return spiCustom_.Write(iniPath, section) != 0;
    }
    void LoadOptionStore(const RIniFile& ini) override
    {
        if (const std::string damaged = store_.Load(ini); !damaged.empty())
            ReportError(damaged);
        store_.CreateDefaultFolder();
    }
    bool SaveOptionStore(const WIniFile& ini) override { return store_.Save(ini); }
    void RateSizePriorityChanged(int priority) override
    {
        if (rateSizePriority_)
            rateSizePriority_(priority);
    }
    void ReadIoSignalSettings(const std::string& iniPath) override
    {
        ioSignals_.Load(iniPath);
        osd_.Load(iniPath);
    }
    bool WriteIoSignalSettings(const std::string& iniPath) override
    {
        const bool ioSaved = ioSignals_.Save(iniPath);
        return osd_.Save(iniPath) && ioSaved;
    }
    void LoadUserSetting(const RIniFile& ini, int number) override
    {
        CamIoUserSetting setting;
        setting.ReadFromIni(ini, std::to_string(number), "");
        userSettings_.push_back(setting);
    }
    bool SaveUserSettings(const WIniFile& ini) override
    {
        bool ok = true;
        for (size_t i = 0; i < userSettings_.size(); ++i)
            ok = userSettings_[i].WriteToIni(ini.Path(), std::to_string(i + 1), "") && ok;
        return ok;
    }
    // OPTION/DEF_AUTO_CONV_FILE goes to the application's conversion
    // parameter record through `load` (nothing is loaded without one).
    void SetConvParamLoader(std::function<void(const std::string&)> load) { loadConvParam_ = std::move(load); }
    void LoadConvParamFile(const std::string& path) override
    {
        if (loadConvParam_)
            loadConvParam_(path);
    }
    // Empty when the user cleared it: the application's own default then.
    std::string DefaultImageInputFolder() const override { return store_.Options.Common.DefaultImageFolder; }
    _APP_SETTINGS& Store() { return store_; }
    // The items the custom superimpose type shows.
    CSpiParam& SpiCustom() { return spiCustom_; }
    // Shows the problems collected so far, one box each.
    void ShowErrors()
    {
        for (const std::string& text : errors_)
            ui::MessageBox(text);
        errors_.clear();
    }

private:
    std::function<void(const std::string&)> log_;
    std::function<void(int)> rateSizePriority_;
    std::function<void(const std::string&)> loadConvParam_;
    std::vector<std::string> errors_;
    CSpiParam spiCustom_;
    CBzIOSignalParam ioSignals_;
    CCS_BZODSParam osd_;
    std::vector<CamIoUserSetting> userSettings_;
    _APP_SETTINGS store_;
};
