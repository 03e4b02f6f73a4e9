// The frame's side of the graph pane's commands: what they act on, handed
// to them through their host.

#include "docview/ui/BNLightChildFrame.h"

#include "docview/BNLightDoc.h"
#include "docview/ui/GraphCommands.h"
#include "platform/ui/SplitterPanes.h"

#include <QVBoxLayout>

#include <algorithm>

namespace {

CBNLightChildFrame::WaveTabMaker& TabMaker()
{
    static CBNLightChildFrame::WaveTabMaker maker; // user-interface thread only
    return maker;
}

CBNLightChildFrame::GraphSettingsRunner& SettingsRunner()
{
    static CBNLightChildFrame::GraphSettingsRunner runner; // user-interface thread only
    return runner;
}

} // namespace

void CBNLightChildFrame::SetWaveTabMaker(WaveTabMaker maker) { TabMaker() = std::move(maker); }

void CBNLightChildFrame::SetGraphSettingsRunner(GraphSettingsRunner runner) { SettingsRunner() = std::move(runner); }

void CBNLightChildFrame::RunGraphDisplaySettings(const std::vector<WaveDataPtr>& pair)
{
    if (SettingsRunner())
        SettingsRunner()(*this, pair);
}

void CBNLightChildFrame::SetGraphTime(double milliseconds)
{
    if (WaveTabPort* tab = GetDoc() ? GetDoc()->GetWaveTabView() : nullptr)
        tab->SetTime(milliseconds);
}

void CBNLightChildFrame::SetGraphData(const std::vector<WaveDataPtr>& sets)
{
    CBNLightDoc* doc = GetDoc();
    if (!doc || !graphPane_)
        return;
    // The pane's tab view is made with the first data it shows.
    WaveTabPort* tab = doc->GetWaveTabView();
    if (!tab && TabMaker()) {
        auto* layout = graphPane_->layout() ? graphPane_->layout() : new QVBoxLayout(graphPane_);
        layout->setContentsMargins(0, 0, 0, 0);
        tab = TabMaker()(doc, graphPane_);
        if (auto* widget = dynamic_cast<QWidget*>(tab))
            layout->addWidget(widget);
    }
    if (tab)
        tab->SetWaveData(sets);
    // A wave document has no picture: its graph takes the window.
    if (doc->GetDocType() == kDocWave && splitter_ && splitter_->count() == 2)
        splitter_->setSizes({1, std::max(splitter_->height(), splitter_->width())});
}

class CBNLightChildFrame::GraphHost : public GraphCommandHost {
public:
    explicit GraphHost(CBNLightChildFrame& frame) : frame_(frame) {}
    CBNLightDoc* GraphDoc() const override { return frame_.GetDoc(); }
    bool GraphBusy() const override { return frame_.IsDocBusy(); }
    void JumpToMark() override { frame_.OnJump(JumpTarget::Mark); }
    void ShowGraphDisplaySettings(const std::vector<WaveDataPtr>& sets) override
    {
        frame_.RunGraphDisplaySettings(sets);
    }
    void ToggleGraphPane() override
    {
        if (frame_.graphShown_) {
            frame_.HideGraphPane();
            frame_.graphShown_ = false;
        } else {
            frame_.RestoreGraphPaneSizes();
            frame_.graphShown_ = true;
        }
    }
    bool GraphShown() const override { return frame_.graphShown_; }
    void ApplyGraphDivision(int division) override { frame_.EnableGraphWnd(frame_.graphShown_, division); }
    QWidget* DialogParent() const override { return &frame_; }

private:
    CBNLightChildFrame& frame_;
};

void CBNLightChildFrame::MapGraphCommands()
{
    graphCommands_ = std::make_unique<GraphCommands>(std::make_unique<GraphHost>(*this));
    graphCommands_->Register(*this);
}
