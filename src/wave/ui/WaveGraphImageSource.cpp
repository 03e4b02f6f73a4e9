#include "wave/ui/WaveGraphImageSource.h"

#include "wave/ui/WaveGraphView.h"

namespace wave {

void WaveGraphImageSource::Refresh(const WaveGraphView& view)
{
    std::vector<WaveGraphExport::Chart> charts;
    const std::vector<ChartSnapshot> snapshots = view.Snapshots();
    for (size_t i = 0; i < snapshots.size(); ++i)
        charts.push_back({snapshots[i], i < view.Entries().size() ? view.Entries()[i].frameColour : 0});
    // The pane's own size, or a usual one for a pane never shown.
    const int32_t width = view.width() > 50 ? view.width() : 640;
    const int32_t height = view.height() > 50 ? view.height() : 240;
    auto made = charts.empty() ? nullptr
                               : std::make_shared<const WaveGraphExport>(
                                     std::move(charts), width, height, view.IsSingleColumn(),
                                     view.GetDisplayKind() == 2 ? view.Rows() : nullptr);
    const std::lock_guard guard(lock_);
    export_ = std::move(made);
}

std::shared_ptr<const WaveGraphExport> WaveGraphImageSource::Current() const
{
    const std::lock_guard guard(lock_);
    return export_;
}

bool WaveGraphImageSource::GetGraphImageSize(int32_t& width, int32_t& height)
{
    const auto current = Current();
    if (!current)
        return false;
    width = current->Width();
    height = current->Height();
    return true;
}

std::shared_ptr<const Bitmap> WaveGraphImageSource::RenderGraphImage(double ms)
{
    const auto current = Current();
    return current ? current->RenderBitmap(ms) : nullptr;
}

} // namespace wave
