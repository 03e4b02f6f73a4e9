#pragma once

// The application settings a document reads and writes, as a small interface
// without toolkit types. The application shell implements it on its settings
// store; every operation has a body giving the program's default value, so a
// document made before the shell (or in a test) behaves as on a first start.
//
// Documents read these from the player thread too (the play-rate text, the
// time-display option): an implementation must be safe to call from any
// thread.

#include <array>
#include <cstdint>
#include <string>

// The conversion settings a new document copies.
struct DocConversionSettings {
    uint32_t codecFourcc = 0;
    // The first value is the built-in Motion-JPEG flag.
    std::array<int, 4> values{};
    std::string codecText;
    std::array<int, 2> values2{};
    int value3 = 0;
    std::string codecName;
};

// The outside program that writes the wave file belonging to a recording.
struct WaveCreatorSettings {
    bool create = false; // PROGRAM/DUVAZ_CREATE
    std::string programPath = "DUvaz.exe";
    uint32_t waitMilliseconds = 30000;
    uint32_t pollMilliseconds = 30;
};

// The graph settings every graph shares (WAVE_VIEW) and the folders the
// graph's exports start in.
struct WaveViewSettings {
    int dragMode = 3;    // 1 band zoom, 2 rectangular zoom, 3 move current frame
    int cursorStyle = 2; // 1 vertical line, 2 cross, 3 square
    bool legend = true;
    bool timeInNanoseconds = false;
    bool englishList = false;
    std::string exportFolder;
    std::string waveFileFolder;
};

// The graph pane's split the user chose last, in pixels: the image's and
// the graph's heights with the graph below, their widths with it beside.
struct GraphPaneSizes {
    int imageRow = 300;
    int waveRow = 300;
    int imageColumn = 300;
    int waveColumn = 300;
    friend bool operator==(const GraphPaneSizes&, const GraphPaneSizes&) = default;
};

class DocSettingsPort {
public:
    virtual ~DocSettingsPort() = default;

    // Frame-counter display of new documents (1: times, else frame numbers).
    virtual int GetFrameCounterSetting() const { return 0; }
    virtual void SetFrameCounterSetting(int) {}
    // CONVERSION/SI_FONTSIZE_TYPE.
    virtual void SetSiFontSizeType(int) {}
    // The play-rate text of the main toolbar (PROGRAM/PLAY_RATE).
    virtual std::string GetPlayRateText() const { return "15"; }
    virtual void SetPlayRateText(const std::string&) {}
    // Whether images are shown fitted to their windows (the full-screen
    // display); a frame that becomes active takes it over.
    virtual bool GetFullScreen() const { return false; }
    virtual void SetFullScreen(bool) {}
    // The folder snapshots are offered in, and the JPEG quality setting
    // (below 100 as it is, else hundredfold).
    virtual std::string GetSnapshotFolder() const { return {}; }
    virtual uint32_t GetJpegQuality() const { return 85; }
    // Whether marked frames get the mark sign on their image (the event-mark
    // display); without an application's own store the flag lives here.
    virtual bool GetShowFrameMark() const { return showFrameMark_; }
    virtual void SetShowFrameMark(bool on) { showFrameMark_ = on; }
    // OPTION/DISP_TIME_100NSEC: time texts with 100-ns digits.
    virtual bool GetDispTime100ns() const { return false; }
    // Whether the view reports frame timings in the document title.
    virtual bool GetFrameTimingTrace() const { return false; }

    virtual DocConversionSettings GetConversionSettings() const { return {}; }
    // Extension of the default conversion type.
    virtual std::string GetDefConvTypeExt() const { return {}; }
    // Makes the codec name agree with the FOURCC and the built-in Motion-JPEG
    // flag (either may be corrected too).
    virtual void GetCodecName(int& /*mjpegFlag*/, uint32_t& /*fourcc*/, std::string& /*name*/) const {}

    // Graph-pane division of the application (WAVE_VIEW/GDIV_TYPE).
    virtual int GetAppGViewDiv() const { return 0; }
    virtual void SetAppGViewDiv(int) {}
    // The split every document window's graph pane is restored to.
    virtual GraphPaneSizes GetGraphPaneSizes() const { return graphPaneSizes_; }
    virtual void SetGraphPaneSizes(const GraphPaneSizes& sizes) { graphPaneSizes_ = sizes; }
    // Panes of the image layout: 1, 2 or 4 (2 is the two-pane layout).
    virtual int GetLayoutMode() const { return 1; }

    virtual WaveCreatorSettings GetWaveCreatorSettings() const { return {}; }
    // Whether a newly loaded pair of wave sets opens the graph display settings.
    virtual bool GetOpenGraphSettingsForNewPair() const { return false; }

    // Whether the keyboard shortcuts of the viewer's accelerator table act.
    virtual bool GetKeyboardShortcut() const { return true; }
    // The rate a long press on a step button plays at (PROGRAM/STEP_PLAY_RATE).
    virtual std::string GetStepPlayRateText() const { return "1"; }
    virtual WaveViewSettings GetWaveViewSettings() const { return waveView_; }
    virtual void SetWaveViewSettings(const WaveViewSettings& settings) { waveView_ = settings; }
    virtual void SetWarningDisplay(int flag) { warningDisplay_ = flag; }
    // The open test's name, which the layout document shows as its title;
    // read and set on the user-interface thread.
    virtual std::string GetLayoutTestName() const { return layoutTestName_; }
    virtual void SetLayoutTestName(const std::string& name) { layoutTestName_ = name; }

private:
    bool showFrameMark_ = false;
    std::string layoutTestName_;
    int warningDisplay_ = 0;
    WaveViewSettings waveView_;
    GraphPaneSizes graphPaneSizes_;
};
