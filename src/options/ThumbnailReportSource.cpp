#include "options/ThumbnailReportSource.h"

#include "docview/LiveBackParam.h"
#include "docview/PlaceholderImage.h"
#include "filedocs/ImageOverlayAreas.h"
#include "filedocs/ThumbnailDoc.h"
#include "formats/Bitmap.h"
#include "formats/FrameRows.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayObject.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

bool NeedsComposedImage(const CThumbnailDoc* layout)
{
    if (layout == nullptr)
        return false;
    if (layout->HasMeasurementDlg() || HasAnyOfBoth(*layout))
        return true;
    const auto lock = layout->LockPicture();
    for (int p = 0; p < layout->GetLayoutCount(); ++p) {
        const OverlayList* list = layout->GetPaneOverlayList(p);
        for (int i = 0; list && i < list->GetCount(); ++i)
            if (const COverlayObject* object = list->GetAt(i); object && object->visible)
                return true;
    }
    return false;
}

ThumbnailReportSource::ThumbnailReportSource(CThumbnailDoc& layout)
    : layout_(std::static_pointer_cast<CThumbnailDoc>(layout.Pin())), busy_(layout.HoldBusy()), panes_(layout.PanesPort().Snapshot()),
      composed_(NeedsComposedImage(&layout)), start_(layout.GetCurFrame()),
      panesMoved_(layout.SyncedPosition() != start_)
{
}

int32_t ThumbnailReportSource::Rate() const { return layout_->GetRecordRate(); }
BlockFrame ThumbnailReportSource::CurrentPosition() const { return layout_->GetCurFrame(); }
namespace {

// The frames of one of the layout's blocks (none for a block it lacks);
// the whole range of a layout without blocks.
std::pair<int32_t, int32_t> BlockFrames(const CThumbnailDoc& layout, int16_t number)
{
    const PlaybackStatePtr state = layout.PlaybackSnapshot();
    if (state->blocks->blocks.empty())
        return {state->first.frame, state->last.frame};
    for (const SbiBlock& block : state->blocks->blocks)
        if (block.number == number && block.IsValid())
            return {block.first, block.last};
    return {0, -1};
}

} // namespace

int32_t ThumbnailReportSource::FirstFrame(int16_t block) const { return BlockFrames(*layout_, block).first; }
int32_t ThumbnailReportSource::LastFrame(int16_t block) const { return BlockFrames(*layout_, block).second; }
double ThumbnailReportSource::FrameToTime(int32_t frame) const { return layout_->FrameToTime(frame, Rate()); }
int32_t ThumbnailReportSource::TimeToFrame(double seconds) const { return layout_->TimeToFrame(seconds, Rate()); }

bool ThumbnailReportSource::MoveTo(const BlockFrame& position, double seconds)
{
    // A page reads a pane's frame straight from its recording where the
    // pane shows it as stored; nothing over the panes may be left out.
    byRows_ = !composed_ && layout_->SyncPanesToRows(panes_, position, seconds, rows_);
    if (byRows_) {
        pictures_ = {};
        return true;
    }
    return Move(position, seconds,
                composed_ ? CThumbnailDoc::SyncDrawing::Layout : CThumbnailDoc::SyncDrawing::PanesOnly);
}

void ThumbnailReportSource::ExpectMoves(const std::vector<std::pair<BlockFrame, double>>& next)
{
    // Moves by rows read no frames ahead.
    if (byRows_)
        return;
    layout_->ExpectPaneFrames(panes_, next);
}

bool ThumbnailReportSource::MoveBack(const BlockFrame& position, double seconds)
{
    // Moves by rows leave the panes' documents and the layout's picture as
    // they were: when every move was one, and the layout goes back to where
    // its panes still are, it only takes its position again. Nothing is read
    // or drawn while the last pages are written.
    if (!panesMoved_ && position == start_) {
        CThumbnailDoc::PaneRows rows;
        const bool back = layout_->SyncPanesToRows(panes_, position, seconds, rows);
        byRows_ = false;
        rows_ = {};
        pictures_ = {};
        if (back)
            return true;
    }
    return Move(position, seconds, CThumbnailDoc::SyncDrawing::Layout);
}

bool ThumbnailReportSource::Move(const BlockFrame& position, double seconds, CThumbnailDoc::SyncDrawing drawing)
{
    // The layout's frame lock (re-entrant) spans the synchronisation and the
    // taking of its pictures, so no player step comes between them.
    byRows_ = false;
    rows_ = {};
    panesMoved_ = true;
    layout_->Lock();
    bool ok = false;
    try {
        ok = layout_->SyncPanesToTime(panes_, position, seconds, drawing);
        for (int pane = 0; pane < LayoutPanesPort::kMaxPanes; ++pane)
            pictures_[static_cast<size_t>(pane)] = TakePicture(pane);
    } catch (...) {
        pictures_ = {};
        ok = false;
    }
    layout_->Unlock(position);
    return ok;
}

std::shared_ptr<const Bitmap> ThumbnailReportSource::PaneImage(int pane) const
{
    if (pane < 0 || pane >= LayoutPanesPort::kMaxPanes)
        return nullptr;
    const auto p = static_cast<size_t>(pane);
    if (byRows_ && !pictures_[p] && rows_[p])
        pictures_[p] = CopyFrameRows(*rows_[p]);
    return pictures_[p];
}

std::shared_ptr<const FrameRows> ThumbnailReportSource::PaneRows(int pane) const
{
    return byRows_ && pane >= 0 && pane < LayoutPanesPort::kMaxPanes ? rows_[static_cast<size_t>(pane)] : nullptr;
}

std::shared_ptr<const Bitmap> ThumbnailReportSource::TakePicture(int pane) const
{
    const CBNLightDoc* doc = panes_.Doc(pane);
    if (doc == nullptr)
        return nullptr;
    if (!composed_) {
        const std::shared_ptr<const Bitmap> picture = doc->GetBitmap();
        // A pane whose recording does not cover the position keeps the
        // frame it had; the layout shows the placeholder there, and so
        // does the page.
        if (picture && !picture->isNull() && layout_->PaneShowsPlaceholder(pane))
            return CreatePatternImageBitmap(std::make_shared<Bitmap>(picture->width(), picture->height(), 24));
        return picture;
    }
    const std::shared_ptr<const Bitmap> picture = layout_->GetBitmap();
    if (!picture || picture->isNull())
        return nullptr;
    const win::RECT cell = layout_->GetImageLayout().GetCellRect(pane);
    const int left = std::max<int>(0, cell.left), top = std::max<int>(0, cell.top);
    const int right = std::min<int>(picture->width(), cell.right);
    const int bottom = std::min<int>(picture->height(), cell.bottom);
    if (right <= left || bottom <= top)
        return nullptr;
    auto cut = std::make_shared<Bitmap>(right - left, bottom - top, picture->bitCount());
    const size_t bytesPerPixel = size_t(picture->bitCount() / 8);
    for (int y = top; y < bottom; ++y)
        std::memcpy(cut->bits() + size_t(y - top) * size_t(cut->stride()),
                    picture->bits() + size_t(y) * size_t(picture->stride()) + size_t(left) * bytesPerPixel,
                    size_t(right - left) * bytesPerPixel);
    return cut;
}

std::string ThumbnailReportSource::PaneTitle(int pane) const
{
    const CBNLightDoc* doc = panes_.Doc(pane);
    return doc ? std::filesystem::path(doc->GetFilePath()).stem().string() : std::string();
}
