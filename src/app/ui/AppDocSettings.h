#pragma once

// The documents' view of the application settings, served from the settings
// file's values (read at start-up, written back at exit) and from values the
// run keeps (the frame-counter display new documents start in): the play-rate text
// of the playback bar (PROGRAM/PLAY_RATE), which every document's player
// starts with and the rate box changes; the full-screen display; the
// viewer's keyboard shortcuts (OPTION/SHORTCUTKEY_VARIR), the rate of a long
// press on a step button (PROGRAM/STEP_PLAY_RATE), the event-mark display
// (PROGRAM/DSP_EVTMK), and the graph settings every graph shares
// ([WAVE_VIEW], OPTION/WAVE_LIST_LANG), and the file extension of the default
// conversion type (CONVERSION/DEFCONVTYPE), and the cut-out dialog's
// settings. Players and views read some of them
// from other threads, so every value goes through one lock. The option the
// Wave File page edits is read from the settings store, on the
// user-interface thread that opens wave data.

#include "docview/DocSettings.h"
#include "recdoc/ui/CutOutSettings.h"

#include <mutex>

class AppSettings;
struct _APP_SETTINGS;

class AppDocSettings : public DocSettingsPort, public CutOutSettingsPort {
public:
    // The settings must outlive this object.
    // Both must outlive this object; without a store no option of the
    // Options dialog applies.
    explicit AppDocSettings(AppSettings& settings, const _APP_SETTINGS* store = nullptr)
        : settings_(settings), store_(store)
    {
    }

    // Kept for the run only: 1 (times) from start-up, afterwards what the
    // last document's frame-counter mode made it.
    int GetFrameCounterSetting() const override;
    void SetFrameCounterSetting(int setting) override;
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
    // OPTION IMG_SPLIT_ROW_SIZE, WAVE_SPLIT_ROW_SIZE, IMG_SPLIT_COL_SIZE
    // and WAVE_SPLIT_COL_SIZE.
    GraphPaneSizes GetGraphPaneSizes() const override;
    void SetGraphPaneSizes(const GraphPaneSizes& sizes) override;
    CutOutDlgSettings GetCutOutDlgSettings() const override;
    // The Wave File option "SettingsWaveViewBeforeOpenWaveFile".
    bool GetOpenGraphSettingsForNewPair() const override;
    void SetCutRectColour(int index) override;

private:
    AppSettings& settings_;
    const _APP_SETTINGS* store_;
    mutable std::mutex lock_; // guards every value read here
    bool fullScreen_ = false;
    int frameCounter_ = 1;
    std::string exportFolder_;
    std::string waveFileFolder_;
};
