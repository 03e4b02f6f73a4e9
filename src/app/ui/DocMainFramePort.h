#pragma once

// What the documents ask of the main window while the playback bars and the
// layout panes are not there: the bar feeders change nothing, no pane shows
// a document, no wave data set is current. Closing a document closes its
// windows; waiting documents keep the user-interface thread's events going.

#include "docview/DocPorts.h"

#include <functional>
#include <vector>

class DocMainFramePort : public MainFramePort {
public:
    using DocumentList = std::function<std::vector<CBNLightDoc*>()>;
    // `openDocuments`: the documents the templates hold.
    explicit DocMainFramePort(DocumentList openDocuments) : openDocuments_(std::move(openDocuments)) {}

    void UpdateT0Bars(CBNLightDoc*, int) override {}
    void NotifyT0BarsPlayState(CBNLightDoc*, int) override {}
    void ToolbarSetBlockList(int32_t, const SBILIST&) override {}
    void ToolbarSetSliderRange(const BlockFrame&, const BlockFrame&) override {}
    void ToolbarSetRange(const BlockFrame&, const BlockFrame&) override {}
    void ToolbarSetPos(const BlockFrame&) override {}
    void SetToolbarSliderText(const std::string&) override {}
    void ToolbarSetFrameMarks(const std::string&) override {}
    void SetPlayRateLists(const std::vector<std::string>&) override {}
    void SetPlayStateIcon(int) override {}
    void SetPanePlayStateIcon(int, int) override {}
    int GetPanePlayFlag(int) const override { return 0; }
    int GetLayoutFlag() const override { return 0; }
    CBNLightDoc* GetPaneDoc(int) const override { return nullptr; }
    WaveDataPtr GetCurWaveDataSet() const override { return nullptr; }
    bool SelectWaveFile(const std::vector<std::string>&, std::string&) override { return false; }
    void TrackDocContextMenu(const PopupMenu&, int32_t, int32_t) override {}
    void EnableSysMenuClose(bool enable) override;
    void PumpMessages() override;
    void CloseDocument(CBNLightDoc& doc) override;

private:
    DocumentList openDocuments_;
};
