#pragma once

// A recording document with a ".zwf" beside it and the window's graph pane,
// as the program gives them to the wave panes: the document loads the file
// as its time and stroke graphs into a real tab view.

#include "docview/BNLightDoc.h"
#include "wave/ui/MWaveTabView.h"

#include <memory>
#include <string>

// A recording of one block at 1000 frames a second whose frames are tiny
// pictures.
class Recording : public CBNLightDoc {
public:
    Recording(const std::string& path, int32_t first, int32_t last)
    {
        filePath = path;
        opened = 1;
        SetRecordRate(1000);
        SBILIST list;
        SbiBlock block;
        block.number = 0;
        block.first = first;
        block.last = last;
        list.AddBlock(block);
        list.firstBlock = list.lastBlock = 0;
        SetBlockList(list);
        SetFirstFrame({0, first});
        SetLastFrame({0, last});
        SetStartFrame({0, first});
        SetEndFrame({0, last});
    }
    int GetDocType() const override { return kDocAvi; }
    uint16_t GetEstMode() const override { return estMode; }
    std::string GetStatusText() const override { return {}; }
    std::string GetStatusDetailText() const override { return {}; }
    int GetStatusCode() const override { return 0; }

    // 1, 2 or 3: the recording's frames carry the wave's EST synchronisation.
    uint16_t estMode = 0;

protected:
    void ShowFrame(const BlockFrame&) override { SetBitmap(std::make_shared<Bitmap>(8, 8, 24)); }
};

// The document window's graph pane: the tab view, made with the first data.
class GraphPane : public GraphFramePort {
public:
    explicit GraphPane(CBNLightDoc& doc) : doc_(doc) {}
    void UpdateGraphWnd(bool) override {}
    void SetGraphData(const std::vector<WaveDataPtr>& sets) override
    {
        if (!tab)
            tab = std::make_unique<wave::MWaveTabView>(&doc_, nullptr);
        tab->SetWaveData(sets);
    }
    void RestoreGraphPaneSizes() override {}
    void RunGraphDisplaySettings(const std::vector<WaveDataPtr>&) override {}
    std::unique_ptr<wave::MWaveTabView> tab;

private:
    CBNLightDoc& doc_;
};

class NoMainFrameWave : public WaveSourcePort {
public:
    WaveDataPtr GetCurWaveDataSet() const override { return nullptr; }
    bool SelectWaveFile(const std::vector<std::string>&, std::string&) override { return false; }
};
