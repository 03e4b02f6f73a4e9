// The layout document's picture: geometry, background, and the panes drawn
// into it (ThumbnailRender.h) in bands of rows on the layout's workers.

#include "filedocs/ThumbnailDoc.h"

#include "docview/PaintFormat.h"
#include "filedocs/AviDoc.h"
#include "filedocs/FileCtrlDoc.h"
#include "filedocs/FullSizeFrame.h"
#include "filedocs/ImageOverlayAreas.h"
#include "filedocs/PaneWorkers.h"
#include "filedocs/LayoutAnnotations.h"
#include "filedocs/LayoutMeasurement.h"
#include "filedocs/ThumbnailRender.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <latch>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr win::RECT kDefaultViewRect{0, 0, 640, 480};

// The threads that draw a picture: the pane workers and the caller.
constexpr size_t kDrawThreads = 4;

bool IsEmptyRect(const win::RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// Everything of `base` outside the cells into the picture (each 24-bit or in
// the views' format).
void CopyOutsideCells(const Bitmap& base, Bitmap& picture, const std::vector<win::RECT>& cells)
{
    const int32_t width = picture.width();
    std::vector<std::pair<int32_t, int32_t>> covered;
    for (int32_t y = 0; y < picture.height(); ++y) {
        covered.clear();
        for (const win::RECT& cell : cells) {
            if (y >= cell.top && y < cell.bottom && cell.left < cell.right)
                covered.emplace_back(cell.left, cell.right);
        }
        std::sort(covered.begin(), covered.end());
        int32_t x = 0;
        covered.emplace_back(width, width);
        for (const auto& [left, right] : covered) {
            if (left > x)
                CopyArea(base, picture, x, y, left, y + 1);
            x = std::max(x, right);
        }
    }
}

// A bitmap of the pool, with what it holds: its entry leaves `contents`, as
// while it is drawn it holds nothing known. When every pooled one is held, a
// new one that holds nothing known and is never recorded (only the pool's
// own bitmaps keep their address).
std::shared_ptr<Bitmap> TakePicture(FramePool& pool, int32_t width, int32_t height, int32_t bitCount,
                                    std::map<const Bitmap*, LayoutPictureContent>& contents,
                                    LayoutPictureContent& held, bool& pooled)
{
    held = {};
    std::shared_ptr<Bitmap> bitmap = pool.Acquire(width, height, bitCount);
    pooled = bitmap != nullptr;
    if (!bitmap)
        return pool.AcquireOrAllocate(width, height, bitCount);
    if (const auto found = contents.find(bitmap.get()); found != contents.end()) {
        held = std::move(found->second);
        contents.erase(found);
    }
    return bitmap;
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

void CThumbnailDoc::PanPane(int pane, win::POINT delta)
{
    EditImageLayout([&](LiveBackParam& g) {
        g.ScrollPane(pane, delta.x, delta.y);
        return true;
    });
}

void CThumbnailDoc::EnsureGeometry(bool forced)
{
    if (geometryStale_.exchange(false) || forced)
        imageLayout_.dirty = true;
}

std::array<win::SIZE, CThumbnailDoc::kMaxPanes> CThumbnailDoc::EnsureLayout(const LayoutPaneSnapshot& snapshot)
{
    const int count = snapshot.ActiveCount();
    const LayoutOptions& options = snapshot.options;
    const win::RECT view = GetViewRect();
    std::array<win::SIZE, kMaxPanes> sizes{};
    std::array<PaneTitle, 4> titles{};
    for (int pane = 0; pane < count; ++pane) {
        const CBNLightDoc* doc = snapshot.Doc(pane);
        if (!doc)
            continue;
        // The size alone: a picture kept in the views' format is not made
        // again for it.
        int32_t width = 0;
        int32_t height = 0;
        if (doc->GetImageSize(width, height) && width > 0 && height > 0)
            sizes[static_cast<size_t>(pane)] = {width, height};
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
    EnsureGeometry(layoutStale);
    imageLayout_.clientRect = view;
    imageLayout_.showTitles = options.showTitles ? 1 : 0;
    const int previousCount = imageLayout_.paneCount;
    imageLayout_.Layout(count, sizes, 0, options.alignCenter ? 1 : 0);
    if (layoutStale || resized || titlesChanged || previousCount != count || background_.isNull()) {
        background_ = BuildBackground(imageLayout_, count, titles, options.showTitles);
        ++backgroundGeneration_;
        composedOnBackground_ = false;
    }
    return sizes;
}

void CThumbnailDoc::DrawPanes(const LayoutPaneSnapshot& snapshot, const std::vector<int>& panes,
                              const PaneLoads& loads)
{
    std::shared_ptr<Bitmap> picture;
    // While a view paints the layout, the picture is drawn in the views'
    // format alone and published so (ShownPicture::imageInPaint): a reader
    // of 24 bits gets it made again. Decided once, as the pool it comes from
    // knows what its pictures hold in their own format only.
    const bool painting = HasPaintingReceiver();
    std::atomic<bool> resized{false};
    {
        auto lock = LockPicture();
        const std::array<win::SIZE, kMaxPanes> sizes = EnsureLayout(snapshot);
        const LayoutOptions& options = snapshot.options;
        const int selected = paneSelection_ ? selectedPane_.load() : -1;
        // The mapping's segments show while every pane opened is shown.
        const MappingArrows arrows =
            PanesPort().GetLayoutCount() == PanesPort().GetCountAtOpening() ? mappingArrows_ : MappingArrows{};
        std::array<bool, kMaxPanes> placeholders{};
        {
            std::lock_guard state(stateLock_);
            placeholders = placeholder_;
        }
        LayoutPictureContent held;
        bool pooled = false;
        // The pictures of the other format are not kept meanwhile.
        if (painting) {
            picture = TakePicture(paints_, background_.width(), background_.height(), 32, paintContents_, held,
                                  pooled);
            pictureContents_.clear();
            published_.ReleaseFree();
        } else {
            picture = TakePicture(published_, background_.width(), background_.height(), 24, pictureContents_, held,
                                  pooled);
            paintContents_.clear();
            paints_.ReleaseFree();
        }
        if (!picture)
            return;
        // What the panes drawn now do not cover comes from the picture last
        // drawn (in either format), or from the background when that was
        // made since.
        const bool onComposed = composedOnBackground_ && composed_ && composed_->width() == background_.width() &&
                                composed_->height() == background_.height();
        const Bitmap& base = onComposed ? *composed_ : background_;
        LayoutPictureContent baseContent;
        if (onComposed) {
            baseContent = composedContent_;
        } else {
            for (LayoutCellContent& cell : baseContent.panes) {
                cell.known = true;
                cell.blank = true;
            }
        }
        const int32_t width = picture->width();
        const int32_t height = picture->height();
        const win::SIZE cellSize = imageLayout_.GetCellSize();
        const auto cellOf = [&](int pane) {
            const win::RECT r = imageLayout_.GetCellRect(pane);
            return r.left < 0 || r.top < 0 ? win::RECT{0, 0, 0, 0}
                                           : win::RECT{std::min(r.left, width), std::min(r.top, height),
                                                       std::min(r.left + std::max<int32_t>(1, cellSize.cx), width),
                                                       std::min(r.top + std::max<int32_t>(1, cellSize.cy), height)};
        };
        // Every pane's cell, and the panes drawn now among them (a pane
        // without a cell is still loaded).
        LayoutPictureContent made;
        made.background = backgroundGeneration_;
        std::vector<int> shownPanes;
        for (int pane = 0; pane < snapshot.ActiveCount(); ++pane) {
            if (!snapshot.Doc(pane))
                continue;
            shownPanes.push_back(pane);
            made.cells.push_back(cellOf(pane));
        }
        std::vector<int> drawn;
        std::vector<win::RECT> cells;
        for (const int pane : panes) {
            if (pane < 0 || pane >= snapshot.ActiveCount() || !snapshot.Doc(pane))
                continue;
            drawn.push_back(pane);
            cells.push_back(cellOf(pane));
        }
        // Only what differs from what the picture holds is drawn: the
        // outside of the cells once per background, a cell around its image
        // once per placement.
        const bool knownBackground = held.background == made.background;
        const bool outsideDrawn = knownBackground && held.cells == made.cells;
        const auto heldCell = [&](int pane) -> const LayoutCellContent& {
            static const LayoutCellContent unknown;
            return knownBackground ? held.panes[static_cast<size_t>(pane)] : unknown;
        };
        // Each pane's frame is loaded, then its cell drawn and put in the
        // views' format in bands, the first band on the thread that loaded
        // the frame (its pixels still in that core's cache); bands enough to
        // keep every thread busy with fewer panes.
        const auto bands = static_cast<int32_t>(std::max<size_t>(1, kDrawThreads / std::max<size_t>(1, drawn.size())));
        // A cell that shows other panes' pictures blends them into its rows:
        // its rows wait until every pane is loaded.
        std::vector<char> showsOthers(drawn.size());
        for (size_t i = 0; i < drawn.size(); ++i)
            showsOthers[i] = PaneCellPainter::ShowsOtherPanes(GetPaneOverlayList(drawn[i]));
        // Counted down once a pane's frame is loaded and its painter made
        // (also when that throws); the other bands of its cell wait for it.
        std::deque<std::latch> loaded;
        for (size_t i = 0; i < drawn.size(); ++i)
            loaded.emplace_back(1);
        std::vector<std::unique_ptr<PaneCellPainter>> painters(drawn.size());
        enum class CellWork { Whole, ImageOnly, Nothing };
        std::vector<CellWork> work(drawn.size(), CellWork::Whole);
        // What each drawn cell shows once drawn; unknown when a band failed.
        std::vector<LayoutCellContent> drawnContent(drawn.size());
        std::vector<std::atomic<bool>> bandFailed(drawn.size());
        const auto paneLoad = [&](size_t i) {
            const int pane = drawn[i];
            CBNLightDoc* doc = snapshot.Doc(pane);
            const auto* file = dynamic_cast<const CFileCtrlDoc*>(doc);
            const bool trimEditing = file && file->IsTrimEditing() && !file->IsTrimEnabled();
            // Only a pane that reads no pixel of its frame but to stretch
            // it takes it decoded smaller: the measurement (its analyses,
            // its magnifier) and the trimming read the frame itself.
            const bool stretchOnly = !trimEditing && !PublishedMarks(doc);
            if (auto* movie = dynamic_cast<CAviDoc*>(doc))
                movie->SetShownScale(stretchOnly ? PaneDecodeScale(imageLayout_, pane) : 1);
            if (const std::function<void()>& load = loads[static_cast<size_t>(pane)])
                load();
            PaneCellInput input;
            const ShownPicturePtr shown = doc->GetShownPicture();
            input.image = doc->ImageOf(*shown);
            int32_t frameWidth = 0;
            int32_t frameHeight = 0;
            if (input.image && doc->GetImageSize(frameWidth, frameHeight) &&
                IsReducedFrame(input.image->width(), input.image->height(), frameWidth, frameHeight)) {
                if (stretchOnly)
                    input.frame = {frameWidth, frameHeight};
                else
                    input.image = doc->GetBitmap();
            }
            const win::SIZE used = sizes[static_cast<size_t>(pane)];
            const win::SIZE imageSize = input.frame.cx > 0 ? input.frame
                                        : input.image    ? win::SIZE{input.image->width(), input.image->height()}
                                                         : win::SIZE{0, 0};
            if (input.image && !input.image->isNull() && (imageSize.cx != used.cx || imageSize.cy != used.cy))
                resized = true;
            input.placeholder = placeholders[static_cast<size_t>(pane)];
            input.smooth = options.smoothScaling;
            input.selected = pane == selected;
            input.mappingArrow = arrows[static_cast<size_t>(pane)];
            input.overlays = GetPaneOverlayList(pane);
            input.annotations =
                ExpandLayoutPaneAnnotations(*this, overlays_[static_cast<size_t>(pane)].get(), imageLayout_, pane,
                                            snapshot.Doc(pane), input.image.get());
            AttachMeasureMarks(input, doc);
            if (trimEditing)
                input.trimArea = file->GetTrimRect();
            try {
                painters[i] = std::make_unique<PaneCellPainter>(imageLayout_, pane, std::move(input));
            } catch (...) {
                // The pane keeps its cell as last drawn.
                drawnContent[i] = baseContent.panes[static_cast<size_t>(pane)];
                return;
            }
            const PaneCellPainter& painter = *painters[i];
            // Layers draw over the rows with what the overlays hold now:
            // such a cell is never taken as known.
            LayoutCellContent& content = drawnContent[i];
            content.known = !painter.HasLayers() && !showsOthers[i];
            content.placement = painter.Placement();
            if (!content.placement.placeholder)
                content.frame = shown;
            const LayoutCellContent& before = heldCell(pane);
            work[i] = content.SameImage(before)       ? CellWork::Nothing
                      : content.SamePlacement(before) ? CellWork::ImageOnly
                                                      : CellWork::Whole;
        };
        const auto cellBand = [&](size_t i, int32_t band, int32_t bandCount) {
            const win::RECT& cell = cells[i];
            const int32_t rows = cell.bottom - cell.top;
            const int32_t top = cell.top + static_cast<int32_t>(static_cast<int64_t>(rows) * band / bandCount);
            const int32_t bottom =
                cell.top + static_cast<int32_t>(static_cast<int64_t>(rows) * (band + 1) / bandCount);
            if (const PaneCellPainter* painter = painters[i].get()) {
                if (work[i] != CellWork::Nothing)
                    painter->DrawRows(*picture, top, bottom, work[i] == CellWork::ImageOnly);
                return;
            }
            if (drawnContent[i].SameImage(heldCell(drawn[i])))
                return;
            CopyArea(base, *picture, cell.left, top, cell.right, bottom);
        };
        std::vector<std::function<void()>> tasks;
        for (size_t i = 0; i < drawn.size(); ++i) {
            tasks.push_back([&, i] {
                try {
                    {
                        struct Loaded {
                            std::latch& latch;
                            ~Loaded() { latch.count_down(); }
                        } done{loaded[i]};
                        paneLoad(i);
                    }
                    if (!showsOthers[i])
                        cellBand(i, 0, bands);
                } catch (...) {
                    // Nothing here throws but the allocator.
                    bandFailed[i] = true;
                }
            });
        }
        std::atomic<bool> outsideFailed{false};
        tasks.push_back([&] {
            try {
                if (!outsideDrawn)
                    CopyOutsideCells(background_, *picture, made.cells);
                // The cells not drawn now show what the picture last drawn
                // showed there.
                for (size_t n = 0; n < shownPanes.size(); ++n) {
                    const int pane = shownPanes[n];
                    if (std::find(drawn.begin(), drawn.end(), pane) != drawn.end())
                        continue;
                    if (!baseContent.panes[static_cast<size_t>(pane)].SameImage(heldCell(pane))) {
                        const win::RECT& cell = made.cells[n];
                        CopyArea(base, *picture, cell.left, cell.top, cell.right, cell.bottom);
                    }
                }
            } catch (...) {
                outsideFailed = true;
            }
        });
        // Taken after every load was: a band never waits for a load that no
        // thread has started.
        for (int32_t band = 1; band < bands; ++band) {
            for (size_t i = 0; i < drawn.size(); ++i) {
                if (showsOthers[i])
                    continue;
                tasks.push_back([&, i, band] {
                    loaded[i].wait();
                    try {
                        cellBand(i, band, bands);
                    } catch (...) {
                        bandFailed[i] = true;
                    }
                });
            }
        }
        workers_->RunAll(tasks);
        // A synchronisation cancelled meanwhile keeps the picture shown; a
        // frame of a new size needs a new geometry first.
        const bool loading = std::any_of(loads.begin(), loads.end(), [](const auto& load) { return bool(load); });
        if (loading && cancelSync_)
            return;
        if (loading && resized) {
            lock.unlock();
            DrawPanes(snapshot, panes);
            return;
        }
        tasks.clear();
        const auto others = static_cast<size_t>(std::count(showsOthers.begin(), showsOthers.end(), 1));
        if (others > 0) {
            const std::array<OverlaySource, kMaxPanes> overlaySources = CollectOverlaySources(*this, snapshot);
            const auto otherBands = static_cast<int32_t>(std::max<size_t>(1, kDrawThreads / others));
            for (size_t i = 0; i < drawn.size(); ++i) {
                if (!showsOthers[i])
                    continue;
                try {
                    if (painters[i])
                        painters[i]->SetOverlaySources(overlaySources);
                } catch (...) {
                    // Drawn with the areas left to the layers; not kept as known.
                    bandFailed[i] = true;
                }
                for (int32_t band = 0; band < otherBands; ++band) {
                    tasks.push_back([&, i, band, otherBands] {
                        try {
                            cellBand(i, band, otherBands);
                        } catch (...) {
                            bandFailed[i] = true;
                        }
                    });
                }
            }
            workers_->RunAll(tasks);
            tasks.clear();
        }
        for (const std::unique_ptr<PaneCellPainter>& painter : painters) {
            if (!painter || !painter->HasLayers())
                continue;
            tasks.push_back([&painter, &picture] {
                try {
                    painter->RenderPane(*picture);
                } catch (...) {
                    // The cell keeps its image without the layers.
                }
            });
        }
        workers_->RunAll(tasks);
        if (outsideFailed)
            made = {};
        for (const int pane : shownPanes)
            made.panes[static_cast<size_t>(pane)] = baseContent.panes[static_cast<size_t>(pane)];
        for (size_t i = 0; i < drawn.size(); ++i)
            made.panes[static_cast<size_t>(drawn[i])] = bandFailed[i] ? LayoutCellContent{} : drawnContent[i];
        if (made.background != 0 && pooled)
            (painting ? paintContents_ : pictureContents_)[picture.get()] = made;
        composed_ = picture;
        composedContent_ = std::move(made);
        composedOnBackground_ = true;
    }
    if (painting)
        SetBitmapAndPaint(nullptr, std::move(picture));
    else
        SetBitmap(std::move(picture));
}

void CThumbnailDoc::DrawPanes(const LayoutPaneSnapshot& snapshot, const std::vector<int>& panes)
{
    DrawPanes(snapshot, panes, PaneLoads{});
}

void CThumbnailDoc::LoadPanes(const LayoutPaneSnapshot& snapshot, const std::vector<int>& panes,
                              const PaneLoads& loads)
{
    // Under the picture lock as a drawing's loads are: a pane's load never
    // meets a drawing of the layout halfway.
    const auto lock = LockPicture();
    std::vector<std::function<void()>> tasks;
    for (const int pane : panes) {
        CBNLightDoc* doc = pane >= 0 && pane < snapshot.ActiveCount() ? snapshot.Doc(pane) : nullptr;
        if (!doc || !loads[static_cast<size_t>(pane)])
            continue;
        tasks.push_back([doc, &load = loads[static_cast<size_t>(pane)]] {
            // The reader takes the frame's own pixels: a reduced decode
            // would be decoded again at full size.
            if (auto* movie = dynamic_cast<CAviDoc*>(doc))
                movie->SetShownScale(1);
            load();
        });
    }
    workers_->RunAll(tasks);
}

void CThumbnailDoc::ApplyIndependentBarPosition(int pane)
{
    if ((pane != 0 && pane != 1) || !OnOwnerThread() || !FramePorts().layout)
        return;
    const LayoutPaneSnapshot snapshot = panes_->Snapshot();
    CBNLightDoc* doc = snapshot.Doc(pane);
    if (!doc || !snapshot.independent || snapshot.ActiveCount() != 2 || doc->IsPlaying())
        return;
    // The half's block too: a pane of several blocks is not taken to the
    // first one's frame of that number.
    const std::optional<BlockFrame> position = FramePorts().layout->GetHalfPosition(pane);
    if (!position || doc->GetCurFrame() == *position)
        return;
    const auto lock = LockPicture();
    doc->LoadFrame(*position, GetFrameTime(*position, *doc));
}

void CThumbnailDoc::Redraw(const LayoutPaneSnapshot& snapshot, const std::vector<int>& panes)
{
    Lock();
    struct Unlocker {
        CThumbnailDoc& doc;
        ~Unlocker() { doc.Unlock(doc.GetCurFrame()); }
    } unlock{*this};
    const bool halves = snapshot.independent && snapshot.ActiveCount() == 2;
    const bool both = std::count(panes.begin(), panes.end(), 0) > 0 && std::count(panes.begin(), panes.end(), 1) > 0;
    if (halves && both && snapshot.Doc(0) == snapshot.Doc(1)) {
        // One document at two frames: each pane drawn right after its move.
        for (const int pane : {0, 1}) {
            ApplyIndependentBarPosition(pane);
            DrawPanes(snapshot, {pane});
        }
        return;
    }
    if (halves) {
        for (const int pane : panes)
            ApplyIndependentBarPosition(pane);
        // A pane that shows the other's image shows it at the other half's
        // position too.
        if (OnOwnerThread() && HasAnyOfBoth(*this))
            for (const int pane : panes)
                if (pane == 0 || pane == 1)
                    ApplyIndependentBarPosition(1 - pane);
    }
    DrawPanes(snapshot, panes);
}

bool CThumbnailDoc::DrawPaneImage(int pane, bool placeholder)
{
    const LayoutPaneSnapshot snapshot = panes_->Snapshot();
    if (!snapshot.Doc(pane))
        return false;
    {
        std::lock_guard lock(stateLock_);
        placeholder_[static_cast<size_t>(pane)] = placeholder;
    }
    Redraw(snapshot, {pane});
    return true;
}

void CThumbnailDoc::DrawAllPanes()
{
    if (PlaybarFeedPort* bars = OnOwnerThread() ? FramePorts().playbars : nullptr)
        bars->ApplyTimeDisplayDigits();
    const LayoutPaneSnapshot snapshot = panes_->Snapshot();
    std::vector<int> panes;
    for (int pane = 0; pane < snapshot.ActiveCount(); ++pane)
        if (snapshot.Doc(pane))
            panes.push_back(pane);
    Redraw(snapshot, panes);
}
