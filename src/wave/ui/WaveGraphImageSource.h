#pragma once

// The graph pane as the conversion's graph picture: Refresh (user-interface
// thread) takes the charts' snapshots and the pane's size; the conversion's
// workers then draw from that export only.

#include "conversion/FrameComposite.h"
#include "wave/WaveGraphExport.h"

#include <memory>
#include <mutex>

namespace wave {

class WaveGraphView;

class WaveGraphImageSource : public conversion::GraphImageSource {
public:
    void Refresh(const WaveGraphView& view);

    bool BeginImageExport() override { return true; }
    bool EndImageExport() override { return Current() != nullptr; }
    bool GetGraphImageSize(int32_t& width, int32_t& height) override;
    std::shared_ptr<const Bitmap> RenderGraphImage(double ms) override;

private:
    std::shared_ptr<const WaveGraphExport> Current() const;

    mutable std::mutex lock_; // guards the pointer only, never a drawing
    std::shared_ptr<const WaveGraphExport> export_;
};

} // namespace wave
