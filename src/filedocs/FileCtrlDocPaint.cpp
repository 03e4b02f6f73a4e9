// A painted picture of a stored-file document made straight in the views'
// 32-bit format: each band of rows is turned and mirrored into a small strip,
// toned there while it is in the cache and spread into the paint bitmap, so
// the pipeline never holds a full-size 24-bit picture beside the one painted.

#include "filedocs/FileCtrlDoc.h"

#include "docview/PaintFormat.h"
#include "formats/ParallelBands.h"
#include "filedocs/DisplayImage.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

// A strip stays well inside a core's own cache from its turn to its paint
// conversion; taller ones gain nothing, and each strip asks the tone
// converter for its settings once.
constexpr int32_t kStripBytes = 128 * 1024;

} // namespace

std::shared_ptr<const Bitmap> CFileCtrlDoc::RenderDisplayAsPaint(const std::shared_ptr<const Bitmap>& source,
                                                                 FramePool& pool) const
{
    // Only for a kind whose pipeline is this one's alone and whose frames
    // are read again (a kind composing its frames first makes its pictures
    // whole).
    if (!ReadsShownFrameAgain())
        return nullptr;
    std::lock_guard lock(pipelineLock);
    if (!source || source->isNull() || source->bitCount() != 24 || trimEnabled)
        return nullptr;
    std::shared_ptr<const ExposureColorPort> exposure;
    uint32_t threshold = 0;
    ExposureKey(exposure, threshold);
    if (exposure)
        return nullptr;
    const bool turning = NeedsRotateFlip();
    const int turn = turning ? DisplayTurnAngle(GetDisplayAngle(), GetConvertAngle()) : 0;
    int32_t w = 0;
    int32_t h = 0;
    TurnedSize(turn, source->width(), source->height(), w, h);
    const bool toning = toneEnabled && toneHandle != nullptr && TONIX_IsInitParam(toneHandle) == 0;
    // A new tone size is set up by RenderDisplay.
    if (toning && (w != toneWidth || h != toneHeight))
        return nullptr;
    if (!turning && !toning)
        return nullptr;
    std::shared_ptr<Bitmap> out = pool.AcquireOrAllocate(w, h, 32);
    if (!out)
        return nullptr;

    const bool leftRight = flipLeftRight != 0;
    const bool topBottom = flipTopBottom != 0;
    const int32_t stripRows = std::max<int32_t>(1, kStripBytes / std::max<int32_t>(1, Bitmap::strideFor(w, 24)));
    // Set by a band the tone converter refused (edge enhancement reads the
    // neighbouring rows; the tone dialog is handed whole pictures): the
    // others stop, and RenderDisplay makes the picture whole.
    std::atomic<bool> refused{false};
    const int32_t count = ParallelBands::CountFor(h);
    ParallelBands::Run(count, [&](int32_t i) {
        int32_t first = 0;
        int32_t end = 0;
        ParallelBands::BandRows(i, count, h, first, end);
        Bitmap strip;
        for (int32_t top = first; top < end && !refused.load(std::memory_order_relaxed); top += stripRows) {
            const int32_t rows = std::min(stripRows, end - top);
            if (strip.height() != rows && !strip.allocateForOverwrite(w, rows, 24)) {
                refused = true;
                return;
            }
            if (turning)
                TurnAndMirrorStrip(*source, turn, leftRight, topBottom, strip, 0, top, top + rows);
            else
                std::memcpy(strip.bits(), source->row(top), static_cast<size_t>(rows) * strip.stride());
            if (toning && TONIX_ConvertStrip(toneHandle, &strip, &strip) != 0) {
                refused = true;
                return;
            }
            ConvertStripToPaint(strip, *out, top);
        }
    });
    if (refused)
        return nullptr;

    sourceBitDepth = source->bitCount();
    sourceWidth = source->width();
    sourceHeight = source->height();
    // The key IsPictureCurrent compares: a refresh without a change reads
    // nothing again.
    displayed.reset();
    displayedPaint = out;
    displayedFrom = source;
    displayedVersion = settingsVersion;
    displayedPort = exposure;
    displayedThreshold = threshold;
    return out;
}
