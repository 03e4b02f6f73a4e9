#pragma once

// What the documents ask of the main window: the bar feeders reach the
// playback bars (the drop-frame icons from any thread); no layout pane shows
// a document, no wave data set is current; the user picks one of several wave
// files; a document's popup menu shows over the main window.

#include "docview/DocPorts.h"

#include <functional>
#include <vector>

class DocMainFramePort : public PlaybarFeedPort, public LayoutQueryPort, public WaveSourcePort, public MainWindowPort {
public:
    using DocumentList = std::function<std::vector<CBNLightDoc*>()>;
    // `openDocuments`: the documents the templates hold.
    explicit DocMainFramePort(DocumentList openDocuments) : openDocuments_(std::move(openDocuments)) {}

    // The parts a document the templates make is given.
    MainFramePorts Ports() { return {this, this, this, this}; }

    void UpdateT0Bars(CBNLightDoc*, int) override {}
    void NotifyT0BarsPlayState(CBNLightDoc*, int) override {}
    void ToolbarSetBlockList(int32_t mode, const SBILIST& list) override;
    void ToolbarSetSliderRange(const BlockFrame& first, const BlockFrame& last) override;
    void ToolbarSetRange(const BlockFrame& start, const BlockFrame& end) override;
    void ToolbarSetPos(const BlockFrame& position) override;
    void SetToolbarSliderText(const std::string& text) override;
    void ToolbarSetFrameMarks(const std::string& text) override;
    void SetPlayRateLists(const std::vector<std::string>& labels) override;
    void SetPlayStateIcon(int kind) override;
    void SetPanePlayStateIcon(int half, int kind) override;
    void SetPlayButtonStates(bool restore, std::vector<bool>& states) override;
    void ApplyTimeDisplayDigits() override;
    int GetPanePlayFlag(int) const override { return 0; }
    int GetLayoutFlag() const override { return 0; }
    CBNLightDoc* GetPaneDoc(int) const override { return nullptr; }
    std::optional<BlockFrame> GetHalfPosition(int half) const override;
    WaveDataPtr GetCurWaveDataSet() const override { return nullptr; }
    // Asks in the wave-file selection dialog over the active window.
    bool SelectWaveFile(const std::vector<std::string>& paths, std::string& chosen) override;
    // Shows the popup at the screen point over the main window; the chosen
    // command goes along the window's route.
    void TrackDocContextMenu(const PopupMenu& menu, int32_t x, int32_t y) override;
    void EnableSysMenuClose(bool enable) override;

private:
    DocumentList openDocuments_;
};
