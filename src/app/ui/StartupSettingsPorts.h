#pragma once

// What the settings load asks of the start-up: its log lines go to the
// application log at once, its problems to the user once the window is up.

#include "app/AppSettingsPorts.h"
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
};
