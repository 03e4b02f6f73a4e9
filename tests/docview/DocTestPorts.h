#pragma once

// Fakes of the application shell as the documents see it: a main frame that
// logs what its bars are told, given to a document through Ports(), and
// settings with plain fields, installed for their lifetime.

#include "docview/BNLightDoc.h"
#include "platform/win/Format.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

inline std::string PosText(const BlockFrame& p) { return win::FormatString("%d:%d", p.block, p.frame); }

class FakeMainFrame : public PlaybarFeedPort, public LayoutQueryPort, public WaveSourcePort, public MainWindowPort {
public:
    FakeMainFrame() = default;
    FakeMainFrame(const FakeMainFrame&) = delete;
    FakeMainFrame& operator=(const FakeMainFrame&) = delete;

    MainFramePorts Ports() { return {this, this, this, this}; }

    void UpdateT0Bars(CBNLightDoc* doc, int flag) override
    {
        t0Docs.push_back(doc);
        Log("T0Bars %d", flag);
    }
    void NotifyT0BarsPlayState(CBNLightDoc* doc, int flag) override
    {
        t0Docs.push_back(doc);
        Log("T0Visible %d", flag);
    }
    void ToolbarSetBlockList(int32_t mode, const SBILIST& list) override
    {
        Log("BlockList %d %d", mode, list.GetBlockCount());
    }
    void ToolbarSetSliderRange(const BlockFrame& a, const BlockFrame& b) override
    {
        log.push_back("SliderRange " + PosText(a) + " " + PosText(b));
    }
    void ToolbarSetRange(const BlockFrame& a, const BlockFrame& b) override
    {
        log.push_back("Range " + PosText(a) + " " + PosText(b));
    }
    void ToolbarSetPos(const BlockFrame& p) override { log.push_back("Pos " + PosText(p)); }
    void SetToolbarSliderText(const std::string& text) override { log.push_back("SliderText " + text); }
    void ToolbarSetFrameMarks(const std::string& text) override { log.push_back("FrameMarks " + text); }
    void SetPlayRateLists(const std::vector<std::string>& labels) override { rateLists = labels; }
    void SetPlayStateIcon(int kind) override { Log("Icon %d", kind); }
    void SetPanePlayStateIcon(int half, int kind) override { Log("PaneIcon %d %d", half, kind); }
    int GetPanePlayFlag(int half) const override { return panePlayFlags[half]; }
    int GetLayoutFlag() const override { return layoutFlag; }
    CBNLightDoc* GetPaneDoc(int pane) const override { return pane >= 0 && pane < 4 ? paneDocs[pane] : nullptr; }
    std::optional<BlockFrame> GetHalfPosition(int half) const override
    {
        return half >= 0 && half < 2 ? halfPositions[half] : std::nullopt;
    }
    WaveDataPtr GetCurWaveDataSet() const override { return curWaveSet; }
    bool SelectWaveFile(const std::vector<std::string>& paths, std::string& chosen) override
    {
        offered = paths;
        if (choice < 0)
            return false;
        chosen = paths[static_cast<size_t>(choice)];
        return true;
    }
    void TrackDocContextMenu(const PopupMenu& menu, int32_t x, int32_t y) override
    {
        trackedMenu = menu;
        Log("Track %d %d", x, y);
    }
    void EnableSysMenuClose(bool enable) override { Log("SysMenuClose %d", enable ? 1 : 0); }

    std::vector<std::string> log;
    std::vector<CBNLightDoc*> t0Docs;
    std::vector<std::string> rateLists;
    int panePlayFlags[2] = {0, 0};
    int layoutFlag = 0;
    CBNLightDoc* paneDocs[4] = {nullptr, nullptr, nullptr, nullptr};
    std::optional<BlockFrame> halfPositions[2]; // none: no split bar
    WaveDataPtr curWaveSet;
    int choice = 0; // index of the offered file the user picks; -1 cancels
    std::vector<std::string> offered;
    PopupMenu trackedMenu;

private:
    template <class... Args>
    void Log(const char* fmt, Args... args)
    {
        log.push_back(win::FormatString(fmt, args...));
    }
};

class FakeSettings : public DocSettingsPort {
public:
    FakeSettings() { CBNLightDoc::SetAppSettings(this); }
    ~FakeSettings() override { CBNLightDoc::SetAppSettings(nullptr); }
    FakeSettings(const FakeSettings&) = delete;
    FakeSettings& operator=(const FakeSettings&) = delete;

    int GetFrameCounterSetting() const override { return frameCounter; }
    void SetFrameCounterSetting(int v) override { frameCounter = v; }
    void SetSiFontSizeType(int v) override { siFontSizeType = v; }
    std::string GetPlayRateText() const override { return playRateText; }
    uint32_t GetJpegQuality() const override { return jpegQuality; }
    bool GetShowFrameMark() const override { return showFrameMark; }
    bool GetDispTime100ns() const override { return dispTime100ns; }
    bool GetFrameTimingTrace() const override { return frameTimingTrace; }
    DocConversionSettings GetConversionSettings() const override { return conversion; }
    std::string GetDefConvTypeExt() const override { return defConvTypeExt; }
    void GetCodecName(int& mjpegFlag, uint32_t& fourcc, std::string& name) const override
    {
        // As the conversion settings do: the built-in codec has its own name.
        if (mjpegFlag)
            name = "MJPEG";
        (void)fourcc;
    }
    int GetAppGViewDiv() const override { return appGViewDiv; }
    void SetAppGViewDiv(int v) override { appGViewDiv = v; }
    int GetLayoutMode() const override { return layoutMode; }
    WaveCreatorSettings GetWaveCreatorSettings() const override { return waveCreator; }
    bool GetOpenGraphSettingsForNewPair() const override { return openGraphSettings; }

    int frameCounter = 0;
    int siFontSizeType = 0;
    std::string playRateText = "15";
    uint32_t jpegQuality = 85;
    bool showFrameMark = false;
    bool dispTime100ns = false;
    bool frameTimingTrace = false;
    DocConversionSettings conversion;
    std::string defConvTypeExt;
    int appGViewDiv = 0;
    int layoutMode = 1;
    WaveCreatorSettings waveCreator;
    bool openGraphSettings = false;
};
