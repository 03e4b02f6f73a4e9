// The layout document's picture: geometry, background, and the panes drawn
// into it (ThumbnailRender.h), each pane's cell on a worker of its own.

#include "filedocs/ThumbnailDoc.h"

#include "filedocs/PaneWorkers.h"
#include "filedocs/ThumbnailRender.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr win::RECT kDefaultViewRect{0, 0, 640, 480};

bool IsEmptyRect(const win::RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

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
    if (layoutStale || resized || titlesChanged || previousCount != count || picture_.isNull())
        picture_ = BuildLayoutBackground(imageLayout_, count, titles, options.showTitles);
}

void CThumbnailDoc::DrawPanes(const std::vector<int>& panes)
{
    std::shared_ptr<const Bitmap> published;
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
        std::vector<std::function<void()>> tasks;
        std::vector<int> drawn;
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
            tasks.push_back([this, pane, input] {
                QImage& cell = cells_[static_cast<size_t>(pane)];
                try {
                    RenderPaneCell(imageLayout_, pane, input, cell);
                } catch (...) {
                    cell = QImage(); // the cell keeps the background
                }
            });
            drawn.push_back(pane);
        }
        workers_->RunAll(tasks);
        for (int pane : drawn)
            PutPaneCell(picture_, imageLayout_, pane, cells_[static_cast<size_t>(pane)]);
        std::shared_ptr<Bitmap> copy = published_.AcquireOrAllocate(picture_.width(), picture_.height(), 24);
        if (copy && copy->byteSize() == picture_.byteSize())
            std::memcpy(copy->bits(), picture_.bits(), picture_.byteSize());
        published = std::move(copy);
    }
    SetBitmap(std::move(published));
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
