#include "filedocs/LayoutVideoExport.h"

#include "filedocs/ThumbnailDoc.h"
#include "formats/VideoExportWriter.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <exception>
#include <vector>

namespace {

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

} // namespace

Bitmap ComposeExportFrame(const CThumbnailDoc& doc, const Bitmap& picture, const VideoExportRecord& record)
{
    Bitmap frame(record.width, record.height, 24);
    QImage target(frame.bits(), frame.width(), frame.height(), frame.stride(), QImage::Format_BGR888);
    target.fill(Qt::black);
    if (picture.isNull() || picture.bitCount() != 24)
        return frame;
    QImage image = PictureImage(picture);
    if (record.imageAreaOnly)
        image = ImageAreas(image, doc.GetImageLayout(), doc.GetLayoutCount());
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

LayoutVideoExport::LayoutVideoExport(CThumbnailDoc& doc, VideoExportRecord record)
    : doc_(doc), record_(std::move(record))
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

    Result result = Result::Failed;
    VideoExportWriter writer;
    try {
        if (total > 0 && writer.Open(record_.path, record_.width, record_.height, total_,
                                     static_cast<uint32_t>(record_.rate), record_.compressor)) {
            bool ok = true;
            int32_t index = 0;
            for (const FrameRun& run : runs) {
                for (int32_t n = run.first; ok && n <= run.last && !stop_; ++n) {
                    const BlockFrame position(run.block, n);
                    ok = doc_.SyncPanesToTime(position, doc_.FrameToTime(n, rate));
                    const std::shared_ptr<const Bitmap> picture = doc_.GetBitmap();
                    ok = ok && picture && writer.WriteFrame(index, ComposeExportFrame(doc_, *picture, record_));
                    done_ = ++index;
                }
            }
            if (stop_)
                result = Result::Stopped;
            else if (ok && writer.Commit())
                result = Result::Written;
        }
    } catch (const std::exception&) {
        result = Result::Failed;
    }
    // Not committed: nothing stays under the output's name.
    writer.Abandon();
    doc_.SyncPanesToTime(saved, doc_.FrameToTime(saved.frame, rate));
    return result;
}
