#pragma once

// The documents' view of the application settings, served from the settings
// file's values (read at start-up, written back at exit): the play-rate text
// of the playback bar (PROGRAM/PLAY_RATE), which every document's player
// starts with and the rate box changes; the full-screen display; the
// viewer's keyboard shortcuts (OPTION/SHORTCUTKEY_VARIR), the rate of a long
// press on a step button (PROGRAM/STEP_PLAY_RATE), the event-mark display
// (PROGRAM/DSP_EVTMK), and the graph settings every graph shares
// ([WAVE_VIEW], OPTION/WAVE_LIST_LANG), and the file extension of the default
// conversion type (CONVERSION/DEFCONVTYPE), and the cut-out dialog's
// settings. Players and views read some of them
// from other threads, so every value goes through one lock.

#include "docview/DocSettings.h"
#include "recdoc/ui/CutOutSettings.h"

#include <mutex>

class AppSettings;

class AppDocSettings : public DocSettingsPort, public CutOutSettingsPort {
public:
    // The settings must outlive this object.
    explicit AppDocSettings(AppSettings& settings) : settings_(settings) {}

    std::string GetPlayRateText() const override;
    void SetPlayRateText(const std::string& text) override;
    bool GetFullScreen() const override;
    void SetFullScreen(bool on) override;
    bool GetKeyboardShortcut() const override;
    std::string GetStepPlayRateText() const override;
    bool GetShowFrameMark() const override;
    void SetShowFrameMark(bool on) override;
    // The folders are not in the settings file: they stay as last set.
    WaveViewSettings GetWaveViewSettings() const override;
    void SetWaveViewSettings(const WaveViewSettings& settings) override;
    int GetAppGViewDiv() const override;
    // Empty for a type the conversion types lack.
    std::string GetDefConvTypeExt() const override;
    void SetAppGViewDiv(int division) override;
    CutOutDlgSettings GetCutOutDlgSettings() const override;
    void SetCutRectColour(int index) override;

private:
    AppSettings& settings_;
    mutable std::mutex lock_; // guards every value read here
    bool fullScreen_ = false;
    std::string exportFolder_;
    std::string waveFileFolder_;
};
