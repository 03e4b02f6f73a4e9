#pragma once

// Ports for tests where a player thread runs against a document: a main
// frame whose bars only count what reaches them (the player's play-state
// calls come from its own thread).

#include "docview/BNLightDoc.h"

#include <atomic>
#include <functional>
#include <memory>

class CountingMainFrame : public PlaybarFeedPort,
                          public LayoutQueryPort,
                          public WaveSourcePort,
                          public MainWindowPort {
public:
    CountingMainFrame() = default;
    CountingMainFrame(const CountingMainFrame&) = delete;
    CountingMainFrame& operator=(const CountingMainFrame&) = delete;

    MainFramePorts Ports() { return {this, this, this, this}; }

    void UpdateT0Bars(CBNLightDoc*, int) override { ++notices; }
    void NotifyT0BarsPlayState(CBNLightDoc*, int) override { ++notices; }
    void ToolbarSetBlockList(int32_t, const SBILIST&) override { ++notices; }
    void ToolbarSetSliderRange(const BlockFrame&, const BlockFrame&) override { ++notices; }
    void ToolbarSetRange(const BlockFrame&, const BlockFrame&) override { ++notices; }
    void ToolbarSetPos(const BlockFrame&) override { ++notices; }
    void SetToolbarSliderText(const std::string&) override { ++notices; }
    void ToolbarSetFrameMarks(const std::string&) override { ++notices; }
    void SetPlayRateLists(const std::vector<std::string>&) override { ++notices; }
    void SetPlayStateIcon(int) override { ++icons; }
    void SetPanePlayStateIcon(int, int) override { ++icons; }
    // Getters: only the user-interface thread may ask them.
    int GetPanePlayFlag(int) const override { return AskedOnOwner(1); }
    int GetLayoutFlag() const override { return AskedOnOwner(1); }
    CBNLightDoc* GetPaneDoc(int) const override { return AskedOnOwner(nullptr); }
    WaveDataPtr GetCurWaveDataSet() const override { return AskedOnOwner(nullptr); }
    bool SelectWaveFile(const std::vector<std::string>&, std::string&) override { return false; }
    void TrackDocContextMenu(const PopupMenu&, int32_t, int32_t) override {}
    void EnableSysMenuClose(bool) override {}

    std::atomic<int> notices{0};
    std::atomic<int> icons{0};
    mutable std::atomic<int> askedOffOwner{0};

private:
    template <class T>
    T AskedOnOwner(T value) const
    {
        if (std::this_thread::get_id() != owner_)
            ++askedOffOwner;
        return value;
    }

    const std::thread::id owner_ = std::this_thread::get_id();
};
