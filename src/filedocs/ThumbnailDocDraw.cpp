// The layout document's picture: geometry, background, and the panes drawn
// into it (ThumbnailRender.h) in bands of rows on the layout's workers.

#include "filedocs/ThumbnailDoc.h"

#include "docview/PaintFormat.h"
#include "filedocs/PaneWorkers.h"
#include "filedocs/ThumbnailRender.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr win::RECT kDefaultViewRect{0, 0, 640, 480};

// Bands of rows the picture is drawn in: two for each thread that draws.
constexpr int32_t kDrawBands = 8;

bool IsEmptyRect(const win::RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// Rows top .. bottom - 1 of `base` into the picture, except where the cells
// of the panes being drawn lie.
void CopyOutsideCells(const Bitmap& base, Bitmap& picture, const std::vector<PaneCellPainter>& painters, int32_t top,
                      int32_t bottom)
{
    const int32_t width = picture.width();
    std::vector<std::pair<int32_t, int32_t>> covered;
    for (int32_t y = top; y < bottom; ++y) {
        covered.clear();
        for (const PaneCellPainter& painter : painters) {
            const win::RECT& cell = painter.Cell();
            if (y >= cell.top && y < cell.bottom && cell.left < cell.right)
                covered.emplace_back(std::clamp<int32_t>(cell.left, 0, width), std::clamp<int32_t>(cell.right, 0, width));
        }
        std::sort(covered.begin(), covered.end());
        const uint8_t* from = base.row(y);
        uint8_t* to = picture.row(y);
        int32_t x = 0;
        covered.emplace_back(width, width);
        for (const auto& [left, right] : covered) {
            if (left > x)
                std::memcpy(to + 3 * static_cast<size_t>(x), from + 3 * static_cast<size_t>(x),
                            3 * static_cast<size_t>(left - x));
            x = std::max(x, right);
        }
    }
}

} // namespace

void CThumbnailDoc::SetViewRect(const win::RECT& rect)
{
    {
        std::lock_guard lock(stateLock_);
        viewRect_ = IsEmptyRect(rect) ? kDefaultViewRect : rect;
    }
    SetLayoutStale();
}

win::RECT CThumbnailDoc::GetViewRect() const
{
    std::lock_guard lock(stateLock_);
    return viewRect_;
}

LiveBackParam CThumbnailDoc::GetImageLayout() const
{
    auto lock = LockPicture();
    return imageLayout_;
}

bool CThumbnailDoc::EditImageLayout(const std::function<bool(LiveBackParam&)>& edit)
{
    auto lock = LockPicture();
    const bool changed = edit(imageLayout_);
    if (changed)
        SetGeometryStale();
    return changed;
}

void CThumbnailDoc::EnsureLayout()
{
    const int count = ActivePaneCount();
    const LayoutOptions options = panes_->GetOptions();
    const win::RECT view = GetViewRect();
    std::array<win::SIZE, 4> sizes{};
    std::array<PaneTitle, 4> titles{};
    for (int pane = 0; pane < count; ++pane) {
        const CBNLightDoc* doc = GetLayoutPaneDoc(pane);
        if (!doc)
            continue;
        if (const std::shared_ptr<const Bitmap> image = doc->GetBitmap(); image && !image->isNull())
            sizes[static_cast<size_t>(pane)] = {image->width(), image->height()};
        else
            sizes[static_cast<size_t>(pane)] = {640, 480}; // the placeholder's size
        const std::string path = doc->GetFilePath();
        titles[static_cast<size_t>(pane)] = {true, LayoutTestName(path), LayoutFileText(path)};
    }
    const bool layoutStale = layoutStale_.exchange(false);
    const bool resized = imageLayout_.clientRect.left != view.left || imageLayout_.clientRect.top != view.top ||
                         imageLayout_.clientRect.right != view.right || imageLayout_.clientRect.bottom != view.bottom;
    const bool titlesChanged = imageLayout_.showTitles != static_cast<int32_t>(options.showTitles);
    if (layoutStale) {
        for (LiveDrawCamParam& item : imageLayout_.panes)
            item.dirty = true;
    }
    if (geometryStale_.exchange(false) || layoutStale)
        imageLayout_.dirty = true;
    imageLayout_.clientRect = view;
    imageLayout_.showTitles = options.showTitles ? 1 : 0;
    const int previousCount = imageLayout_.paneCount;
    imageLayout_.Layout(count, sizes, 0, options.alignCenter ? 1 : 0);
    if (layoutStale || resized || titlesChanged || previousCount != count || background_.isNull()) {
        background_ = BuildLayoutBackground(imageLayout_, count, titles, options.showTitles);
        composedOnBackground_ = false;
    }
}

void CThumbnailDoc::DrawPanes(const std::vector<int>& panes)
{
    std::shared_ptr<Bitmap> picture;
    std::shared_ptr<Bitmap> paint;
    {
        auto lock = LockPicture();
        EnsureLayout();
        const LayoutOptions options = panes_->GetOptions();
        const int selected = paneSelection_ ? selectedPane_.load() : -1;
        std::array<bool, kMaxPanes> placeholders{};
        {
            std::lock_guard state(stateLock_);
            placeholders = placeholder_;
        }
        std::vector<PaneCellPainter> painters;
        painters.reserve(panes.size());
        for (const int pane : panes) {
            CBNLightDoc* doc = GetLayoutPaneDoc(pane);
            if (!doc || pane >= ActivePaneCount())
                continue;
            PaneCellInput input;
            input.image = doc->GetBitmap();
            input.placeholder = placeholders[static_cast<size_t>(pane)];
            input.smooth = options.smoothScaling;
            input.selected = pane == selected;
            input.overlays = GetPaneOverlayList(pane);
            try {
                painters.emplace_back(imageLayout_, pane, std::move(input));
            } catch (...) {
                // The pane keeps its cell as last drawn.
            }
        }
        picture = published_.AcquireOrAllocate(background_.width(), background_.height(), 24);
        if (!picture)
            return;
        // While a view paints the layout, each band is put in the views'
        // format as soon as it is drawn, on the thread that drew it.
        if (HasPaintingReceiver())
            paint = PaintPool().AcquireOrAllocate(picture->width(), picture->height(), 32);
        // What the panes drawn now do not cover comes from the picture last
        // drawn, or from the background when that was made since.
        const Bitmap& base = composedOnBackground_ && composed_ && composed_->byteSize() == background_.byteSize()
                                 ? *composed_
                                 : background_;
        const int32_t height = picture->height();
        const int32_t bands = std::max<int32_t>(1, std::min<int32_t>(kDrawBands, height));
        std::vector<std::function<void()>> tasks;
        for (int32_t band = 0; band < bands; ++band) {
            tasks.push_back([&, band] {
                const int32_t top = static_cast<int32_t>(static_cast<int64_t>(height) * band / bands);
                const int32_t bottom = static_cast<int32_t>(static_cast<int64_t>(height) * (band + 1) / bands);
                try {
                    CopyOutsideCells(base, *picture, painters, top, bottom);
                    for (const PaneCellPainter& painter : painters)
                        painter.DrawRows(*picture, top, bottom);
                    if (paint)
                        ConvertToPaintRows(*picture, *paint, top, bottom);
                } catch (...) {
                    // Nothing here throws but the allocator.
                }
            });
        }
        workers_->RunAll(tasks);
        tasks.clear();
        for (const PaneCellPainter& painter : painters) {
            if (!painter.HasLayers())
                continue;
            tasks.push_back([&painter, &picture, &paint] {
                try {
                    painter.DrawLayers(*picture);
                } catch (...) {
                    // The cell keeps its image without the layers.
                }
                if (paint) {
                    // The layers stay inside the cell.
                    const win::RECT& cell = painter.Cell();
                    ConvertToPaintArea(*picture, *paint, std::max<int32_t>(cell.left, 0),
                                       std::max<int32_t>(cell.top, 0), std::min(cell.right, picture->width()),
                                       std::min(cell.bottom, picture->height()));
                }
            });
        }
        workers_->RunAll(tasks);
        composed_ = picture;
        composedOnBackground_ = true;
    }
    SetBitmapAndPaint(std::move(picture), std::move(paint));
}

bool CThumbnailDoc::DrawPaneImage(int pane, bool placeholder)
{
    if (!GetLayoutPaneDoc(pane))
        return false;
    {
        std::lock_guard lock(stateLock_);
        if (pane >= 0 && pane < kMaxPanes)
            placeholder_[static_cast<size_t>(pane)] = placeholder;
    }
    DrawPanes({pane});
    return true;
}

void CThumbnailDoc::DrawAllPanes()
{
    std::vector<int> panes;
    for (int pane = 0; pane < ActivePaneCount(); ++pane)
        if (GetLayoutPaneDoc(pane))
            panes.push_back(pane);
    DrawPanes(panes);
}
