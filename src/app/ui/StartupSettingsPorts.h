#pragma once

// What the settings load asks of the start-up: its log lines go to the
// application log at once, its problems to the user once the window is up;
// the superimpose custom items are the application's own.

#include "app/AppSettingsPorts.h"
#include "overlay/SpiParam.h"
#include "platform/app/MessageBox.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class StartupSettingsPorts : public AppSettingsPorts {
public:
    explicit StartupSettingsPorts(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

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
    std::vector<std::string> errors_;
    CSpiParam spiCustom_;
};
