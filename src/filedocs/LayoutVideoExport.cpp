#include "filedocs/LayoutVideoExport.h"

#include "filedocs/ThumbnailDoc.h"
#include "foundation/IncompletePath.h"
#include "overlay/BitmapHelpers.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <exception>
#include <vector>

namespace {

// Around a graph narrower than the layout picture.
constexpr win::COLORREF kGraphBackground = 0xC0C0C0;

// A run of frames of one block.
struct FrameRun {
    int16_t block = 0;
    int32_t first = 0;
    int32_t last = -1;
    int32_t Count() const { return last >= first ? last - first + 1 : 0; }
};

// The positions from `from` to `to`, block by block through the layout's
// block list (a list without blocks: the frames of from's block).
std::vector<FrameRun> RunsBetween(const SBILIST& list, const BlockFrame& from, const BlockFrame& to)
{
    std::vector<FrameRun> runs;
    bool any = false;
    for (const SbiBlock& block : list.blocks) {
        if (!block.IsValid())
            continue;
        any = true;
        if (block.number < from.block || block.number > to.block)
            continue;
        FrameRun run{block.number, block.first, block.last};
        if (block.number == from.block)
            run.first = std::max(run.first, from.frame);
        if (block.number == to.block)
            run.last = std::min(run.last, to.frame);
        if (run.Count() > 0)
            runs.push_back(run);
    }
    if (!any && to.frame >= from.frame)
        runs.push_back({from.block, from.frame, to.frame});
    return runs;
}

QImage PictureImage(const Bitmap& picture)
{
    return QImage(picture.bits(), picture.width(), picture.height(), picture.stride(), QImage::Format_BGR888);
}

// Scaled to fit w x h with its aspect kept.
QImage Fitted(const QImage& image, int w, int h)
{
    return image.scaled(std::max(1, w), std::max(1, h), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Side by side (or one above the other), on black.
QImage Joined(const QImage& a, const QImage& b, bool sideBySide)
{
    const int w = sideBySide ? a.width() + b.width() : std::max(a.width(), b.width());
    const int h = sideBySide ? std::max(a.height(), b.height()) : a.height() + b.height();
    QImage joined(std::max(1, w), std::max(1, h), QImage::Format_BGR888);
    joined.fill(Qt::black);
    QPainter painter(&joined);
    painter.drawImage(0, 0, a);
    painter.drawImage(sideBySide ? a.width() : 0, sideBySide ? 0 : a.height(), b);
    return joined;
}

QImage ImageAreas(const QImage& picture, const LiveBackParam& layout, int count)
{
    const auto area = [&](int pane) {
        const PixelRect r = layout.GetImageRect(pane);
        return picture.copy(r.left, r.top, r.Width(), r.Height());
    };
    if (count == 1)
        return area(0);
    if (count != 2 && count != 4)
        return picture;
    std::vector<QImage> areas;
    int w = 0;
    int h = 0;
    for (int pane = 0; pane < count; ++pane) {
        areas.push_back(area(pane));
        w = std::max(w, areas.back().width());
        h = std::max(h, areas.back().height());
    }
    for (QImage& image : areas)
        image = Fitted(image, w, h);
    if (count == 2)
        return Joined(areas[0], areas[1], true);
    return Joined(Joined(areas[0], areas[1], true), Joined(areas[2], areas[3], true), false);
}

ExportGraphLookup& GraphLookup()
{
    static ExportGraphLookup lookup; // user-interface thread only
    return lookup;
}

} // namespace

void SetExportGraphLookup(ExportGraphLookup lookup) { GraphLookup() = std::move(lookup); }

ExportGraphSource ExportGraphFor(CBNLightDoc& doc) { return GraphLookup() ? GraphLookup()(doc) : ExportGraphSource{}; }

Bitmap ComposeExportImage(const CThumbnailDoc& doc, const Bitmap& picture, const VideoExportRecord& record,
                          const Bitmap* graph)
{
    const bool withGraph = graph && !graph->isNull() && graph->bitCount() == 24;
    const bool withImage = !picture.isNull() && picture.bitCount() == 24;
    QImage image;
    if (withImage) {
        image = PictureImage(picture);
        if (record.imageAreaOnly)
            image = ImageAreas(image, doc.GetImageLayout(), doc.GetLayoutCount());
    }
    if (withGraph) {
        const QImage shown = PictureImage(*graph);
        if (image.isNull()) {
            image = shown;
        } else {
            if (record.imageAreaOnly)
                image = Fitted(image, std::max(image.width(), shown.width()), std::max(image.height(), shown.height()));
            image = JoinBitmaps(image, shown, 0, record.imageAreaOnly ? 0 : kGraphBackground);
        }
    }
    if (image.isNull())
        return {};
    image = image.convertToFormat(QImage::Format_BGR888);
    Bitmap composed(image.width(), image.height(), 24);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(composed.row(y), image.constScanLine(y), static_cast<size_t>(image.width()) * 3);
    return composed;
}

Bitmap ComposeExportFrame(const CThumbnailDoc& doc, const Bitmap& picture, const VideoExportRecord& record,
                          const Bitmap* graph)
{
    Bitmap frame(record.width, record.height, 24);
    QImage target(frame.bits(), frame.width(), frame.height(), frame.stride(), QImage::Format_BGR888);
    target.fill(Qt::black);
    const Bitmap composed = ComposeExportImage(doc, picture, record, graph);
    if (composed.isNull())
        return frame;
    const QImage image = PictureImage(composed);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (record.keepAspect) {
        const QImage fitted = Fitted(image, record.width, record.height);
        painter.drawImage((record.width - fitted.width()) / 2, (record.height - fitted.height()) / 2, fitted);
    } else {
        painter.drawImage(QRect(0, 0, record.width, record.height), image);
    }
    return frame;
}

std::string VideoExportFailureText(const std::string& path, VideoExportWriter::Failure failure, int32_t written,
                                   int32_t total, const std::string& kept)
{
    using Failure = VideoExportWriter::Failure;
    std::string text = win::FormatString(win::LoadStringText(IDS_VIDEO_EXPORT_CREATE_FAILED).c_str(), path.c_str());
    const uint32_t cause = failure == Failure::SizeLimit   ? conversion::IDS_CAUSE_AVI_LIMIT
                           : failure == Failure::DiskFull  ? conversion::IDS_CAUSE_DISK_FULL
                           : failure == Failure::WriteError ? IDS_VIDEO_EXPORT_CAUSE_WRITE
                                                            : 0;
    if (cause != 0)
        text += "\n" + win::LoadStringText(cause);
    if (written <= 0 && kept.empty())
        return text;
    text += "\n" + win::FormatString(win::LoadStringText(conversion::IDS_FRAMES_WRITTEN_OF).c_str(),
                                     static_cast<long long>(written), static_cast<long long>(total));
    text += "\n" + (kept.empty() ? win::LoadStringText(conversion::IDS_OUTPUT_REMOVED)
                                 : win::FormatString(win::LoadStringText(IDS_VIDEO_EXPORT_KEPT).c_str(), kept.c_str()));
    return text;
}

LayoutVideoExport::LayoutVideoExport(CThumbnailDoc& doc, VideoExportRecord record, ExportGraphSource graph)
    : doc_(doc), record_(std::move(record)), graph_(record_.includeGraph ? std::move(graph) : ExportGraphSource{})
{
}

LayoutVideoExport::Result LayoutVideoExport::Run()
{
    const PlaybackStatePtr state = doc_.PlaybackSnapshot();
    const int32_t rate = state->recordRate;
    const BlockFrame from = record_.playRangeOnly ? state->start : state->first;
    const BlockFrame to = record_.playRangeOnly ? state->end : state->last;
    const std::vector<FrameRun> runs = RunsBetween(*state->blocks, from, to);
    int64_t total = 0;
    for (const FrameRun& run : runs)
        total += run.Count();
    total_ = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
    done_ = 0;
    const BlockFrame saved = doc_.GetCurFrame();
    // Every frame shows the panes as they were at the start.
    const CThumbnailDoc::BusyHold busy = doc_.HoldBusy();
    const LayoutPaneSnapshot panes = doc_.PanesPort().Snapshot();

    Result result = Result::Failed;
    incompletePath_.clear();
    failure_ = Failure::None;
    written_ = 0;
    VideoExportWriter writer;
    writer.SetSizeLimit(sizeLimit_);
    // What was written stays, under a name that says it is not all.
    const auto keepIncomplete = [&] {
        const std::string kept = FreeIncompletePath(record_.path, false);
        if (!kept.empty() && writer.KeepAs(kept))
            incompletePath_ = kept;
    };
    try {
        if (total > 0 && writer.Open(record_.path, record_.width, record_.height, total_,
                                     static_cast<uint32_t>(record_.rate), record_.compressor)) {
            bool ok = true;
            int32_t index = 0;
            for (const FrameRun& run : runs) {
                for (int32_t n = run.first; ok && n <= run.last && !stop_; ++n) {
                    const BlockFrame position(run.block, n);
                    const double seconds = doc_.FrameToTime(n, rate);
                    ok = doc_.SyncPanesToTime(panes, position, seconds);
                    const std::shared_ptr<const Bitmap> picture = doc_.GetBitmap();
                    const std::shared_ptr<const Bitmap> graph = graph_ ? graph_(seconds * 1000.0) : nullptr;
                    ok = ok && picture &&
                         writer.WriteFrame(index, ComposeExportFrame(doc_, *picture, record_, graph.get()));
                    done_ = ++index;
                    if (ok && showFrames_ && viewer_ && index < total_ && !stop_)
                        viewer_();
                }
            }
            written_ = writer.FramesWritten();
            failure_ = writer.LastFailure();
            if (!ok) {
                keepIncomplete();
            } else if (stop_) {
                keepIncomplete();
                result = Result::Stopped;
            } else if (writer.Commit()) {
                result = Result::Written;
            }
        }
    } catch (const std::exception&) {
        result = Result::Failed;
        written_ = writer.FramesWritten();
        keepIncomplete();
    }
    // Not committed: nothing stays under the output's name.
    writer.Abandon();
    doc_.SyncPanesToTime(panes, saved, doc_.FrameToTime(saved.frame, rate));
    return result;
}
