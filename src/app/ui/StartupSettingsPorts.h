#pragma once

// What the settings load asks of the start-up: its log lines go to the
// application log at once, its problems to the user once the window is up;
// the superimpose custom items and the settings store are the
// application's own.

#include "app/AppSettingsPorts.h"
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
    StartupSettingsPorts(std::function<void(const std::string&)> log, const std::string& exeFolder,
                         const std::string& defaultFolder)
        : log_(std::move(log)), store_(exeFolder, defaultFolder)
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
    std::function<void(const std::string&)> loadConvParam_;
    std::vector<std::string> errors_;
    CSpiParam spiCustom_;
    _APP_SETTINGS store_;
};
