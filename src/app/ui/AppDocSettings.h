#pragma once

// The documents' view of the application settings: the play-rate text of
// the playback bar (PROGRAM/PLAY_RATE), which every document's player
// starts with and the rate box changes, and the full-screen display
// setting. The play-rate text is read from players' threads too.

#include "docview/DocSettings.h"

#include <mutex>

class AppSettings;

class AppDocSettings : public DocSettingsPort {
public:
    // The settings must outlive this object.
    explicit AppDocSettings(AppSettings& settings) : settings_(settings) {}

    std::string GetPlayRateText() const override;
    void SetPlayRateText(const std::string& text) override;
    bool GetFullScreen() const override;
    void SetFullScreen(bool on) override;

private:
    AppSettings& settings_;
    mutable std::mutex lock_; // guards the play-rate text
    bool fullScreen_ = false; // user-interface thread
};
