#include "filedocs/FileCtrlDoc.h"

#include "filedocs/FullSizeFrame.h"

#include "docview/InfoSections.h"
#include "docview/PaintFormat.h"
#include "formats/ParallelBands.h"
#include "filedocs/DisplayImage.h"
#include "filedocs/FileDocSettings.h"
#include "filedocs/FullSizeFrame.h"
#include "filedocs/InfoText.h"

#include <algorithm>

namespace {

// Positions of the "FILE" popup.
constexpr int kMenuOpenRelatedWave = 1;
constexpr int kMenuOutputConvSetting = 2;

bool SameSize(const Bitmap& a, int32_t width, int32_t height) { return a.width() == width && a.height() == height; }

} // namespace

CFileCtrlDoc::CFileCtrlDoc() = default;

CFileCtrlDoc::~CFileCtrlDoc()
{
    std::lock_guard lock(pipelineLock);
    TermToneHandle();
}

// ---- frames ------------------------------------------------------------------------

win::BOOL CFileCtrlDoc::SetCurFrame(const BlockFrame& position)
{
    LoadFrame(position, GetFrameTime(position, *this));
    if (OnOwnerThread())
        Views().UpdateAllViews();
    return win::TRUE;
}

std::shared_ptr<const Bitmap> CFileCtrlDoc::ReadFrame(const BlockFrame& position, bool display)
{
    uint32_t error = 0;
    std::shared_ptr<const Bitmap> frame = DecodeFrame(position, error);
    if (!frame || frame->isNull())
        return nullptr;
    // Frames as read are 24-bit for every reader but a painting view.
    if (frame->bitCount() == 32 && DecodesInPaintFormat())
        frame = ImageFromPaint(*frame, nullptr);
    if (!frame)
        return nullptr;
    return display ? RenderDisplay(frame) : frame;
}

bool CFileCtrlDoc::ShowsFrameAsRead() const
{
    std::lock_guard lock(pipelineLock);
    std::shared_ptr<const ExposureColorPort> exposure;
    uint32_t threshold = 0;
    ExposureKey(exposure, threshold);
    return !exposure && !trimEnabled && !(toneEnabled && toneHandle != nullptr) && !NeedsRotateFlip();
}

bool CFileCtrlDoc::IsShownAsPaint(const Bitmap& source) const
{
    return source.bitCount() == 32 && DecodesInPaintFormat() && ShowsFrameAsRead();
}

bool CFileCtrlDoc::FileFrameIndex(const BlockFrame& position, int32_t firstOffset, int32_t& index) const
{
    // The published list: the player calls this too, while the user-interface
    // thread may be changing its working list.
    const std::shared_ptr<const SBILIST> published = PlaybackSnapshot()->blocks;
    const SBILIST& blocks = published ? *published : blockList;
    index = 0;
    if (blocks.IsMultiTriggerMode()) {
        if (!blocks.BlockFrameToIndex(position.block, position.frame, index))
            return false;
        if (blocks.mode == 0)
            index += firstOffset;
    } else {
        index = position.frame - GetFirstFrame().frame;
    }
    return FrameToRunningIndex(blocks, index);
}

void CFileCtrlDoc::ShowFrame(const BlockFrame& position)
{
    uint32_t error = 0;
    std::shared_ptr<const Bitmap> frame = DecodeFrame(position, error);
    // Painted as it is only by a view, through a pipeline that leaves it so.
    if (frame && frame->bitCount() == 32 && DecodesInPaintFormat() &&
        !(HasPaintingReceiver() && ShowsFrameAsRead()))
        frame = ImageFromPaint(*frame, nullptr);
    if (frame && !frame->isNull()) {
        if (ReadsShownFrameAgain())
            SetReadFrame(std::move(frame));
        else
            SetBitmap(std::move(frame));
        return;
    }
    // A gap shows the placeholder quietly; a failure is told once.
    if (error != 0)
        ReportFrameError(error);
    ShowPlaceholder();
}

// ---- display pipeline ----------------------------------------------------------

void CFileCtrlDoc::ExposureKey(std::shared_ptr<const ExposureColorPort>& port, uint32_t& threshold) const
{
    port = exposureDisplay != kExposureOriginal ? GetExposureColorPort() : nullptr;
    threshold = port && exposureDisplay == kExposureOverExposure ? port->OverExposureThreshold() : 0;
}

bool CFileCtrlDoc::IsPictureCurrent(const ShownPicture& shown) const
{
    std::lock_guard lock(pipelineLock);
    std::shared_ptr<const ExposureColorPort> exposure;
    uint32_t threshold = 0;
    ExposureKey(exposure, threshold);
    const bool made = shown.image ? shown.image == displayed.lock()
                                  : shown.imageInPaint && shown.paint && shown.paint == displayedPaint.lock();
    return made && displayedVersion == settingsVersion && displayedPort == exposure &&
           displayedThreshold == threshold;
}

void CFileCtrlDoc::KeepPictureAsPaint(const std::shared_ptr<const Bitmap>& image,
                                      const std::shared_ptr<const Bitmap>& paint) const
{
    std::lock_guard lock(pipelineLock);
    // A picture made since is not this one.
    if (image && image == displayed.lock())
        displayedPaint = paint;
}

bool CFileCtrlDoc::NeedsRotateFlip() const
{
    return GetDocType() != kDocRecordedData &&
           (DisplayTurnAngle(GetDisplayAngle(), GetConvertAngle()) != 0 || flipTopBottom || flipLeftRight);
}

std::shared_ptr<const Bitmap> CFileCtrlDoc::RenderDisplay(const std::shared_ptr<const Bitmap>& source) const
{
    std::lock_guard lock(pipelineLock);
    if (!source || source->isNull())
        return source;
    // The converter is held for the whole picture; the threshold is read once.
    std::shared_ptr<const ExposureColorPort> exposure;
    uint32_t threshold = 0;
    ExposureKey(exposure, threshold);
    // Made once per frame and setting: a reader asking for the shown frame
    // again, or a refresh without a change, gets the same picture.
    if (source == displayedFrom.lock() && displayedVersion == settingsVersion && displayedPort == exposure &&
        displayedThreshold == threshold)
        if (std::shared_ptr<const Bitmap> kept = displayed.lock())
            return kept;
    std::shared_ptr<const Bitmap> image = source;
    sourceBitDepth = source->bitCount();
    const bool turning = NeedsRotateFlip();
    const int turn = turning ? DisplayTurnAngle(GetDisplayAngle(), GetConvertAngle()) : 0;
    int32_t w = source->width();
    int32_t h = source->height();
    TurnedSize(turn, w, h, w, h);
    bool toning = toneEnabled && toneHandle != nullptr && sourceBitDepth == 24 && TONIX_IsInitParam(toneHandle) == 0;
    if (toning && (w != toneWidth || h != toneHeight)) {
        // A new size (a new turn, another frame size): a handle for it;
        // the frame window shows the dialog again as it was.
        const bool shown = toneDialogShown;
        TermToneHandle();
        InitToneHandle(w, h);
        toning = toneHandle != nullptr;
        if (shown && toning) {
            toneDialogReshow = true;
            if (const std::shared_ptr<ui::MessageTarget> target = GetFrameTarget())
                target->PostMessage(kMsgToneDialogReshow);
        }
    }
    // Turned and toned in one bitmap, band by band on the shared workers: a
    // band is toned while its turned rows are still in the cache.
    std::shared_ptr<Bitmap> out;
    if (turning)
        out = turnedPool.AcquireOrAllocate(w, h, source->bitCount());
    else if (toning)
        out = tonePool.AcquireOrAllocate(w, h, 24);
    if (out) {
        const bool leftRight = flipLeftRight != 0;
        const bool topBottom = flipTopBottom != 0;
        const auto turnBand = [&](int32_t count, int32_t i) {
            int32_t first = 0;
            int32_t end = 0;
            ParallelBands::BandRows(i, count, h, first, end);
            TurnAndMirrorRows(*source, turn, leftRight, topBottom, *out, first, end);
        };
        const auto turnAll = [&] {
            const int32_t count = ParallelBands::CountFor(h);
            ParallelBands::Run(count, [&](int32_t i) { turnBand(count, i); });
        };
        bool made = false;
        if (toning) {
            const TONIX_BAND_RUNNER run = [&](int32_t count, const std::function<void(int32_t)>& convert,
                                              bool independent) {
                if (turning && independent) {
                    ParallelBands::Run(count, [&](int32_t i) {
                        turnBand(count, i);
                        convert(i);
                    });
                    return;
                }
                if (turning)
                    turnAll();
                ParallelBands::Run(count, convert);
            };
            // The converter only reads the source.
            Bitmap* from = turning ? out.get() : const_cast<Bitmap*>(source.get());
            made = TONIX_ConvertBands(toneHandle, from, out.get(), ParallelBands::CountFor(h), run) == 0;
        }
        if (!made && turning) {
            // Shown turned even when the tone cannot be applied.
            turnAll();
            made = true;
        }
        if (made)
            image = std::move(out);
    }

    if (trimEnabled) {
        const win::RECT area = TrimRectInImage(trimRect, true, image->width(), image->height());
        std::shared_ptr<Bitmap> trimmed =
            trimPool.AcquireOrAllocate(area.right - area.left, area.bottom - area.top, image->bitCount());
        if (trimmed && CopyBitmapArea(*image, area, *trimmed))
            image = std::move(trimmed);
    }

    // Coloured last: the smallest picture, each pixel on its own.
    image = ApplyExposureColors(image, exposureDisplay, threshold, exposure.get(), exposurePool);

    if (!SameSize(*source, sourceWidth, sourceHeight)) {
        sourceWidth = source->width();
        sourceHeight = source->height();
    }
    displayed = image;
    displayedPaint.reset();
    displayedFrom = source;
    displayedVersion = settingsVersion;
    displayedPort = exposure;
    displayedThreshold = threshold;
    return image;
}

win::BOOL CFileCtrlDoc::GetImageSize(int32_t& width, int32_t& height) const
{
    if (!GetShownPicture()->ImageSize(width, height))
        return CBNLightDoc::GetImageSize(width, height);
    return win::TRUE;
}

std::shared_ptr<const Bitmap> CFileCtrlDoc::GetSourceBitmap() const
{
    const ShownPicturePtr shown = GetShownPicture();
    if ((shown->source && !IsReducedSource(*shown->source)) || !shown->HasImage())
        return shown->source;
    // Reading changes nothing of what the document shows.
    return const_cast<CFileCtrlDoc*>(this)->ReadFrame(shown->position, false);
}

bool CFileCtrlDoc::GetSourceImageSize(int32_t& width, int32_t& height) const
{
    // Without the picture's own source, the size the pipeline measured when
    // it made the picture.
    const std::shared_ptr<const Bitmap> source = GetShownPicture()->source;
    {
        std::lock_guard lock(pipelineLock);
        // Measured again for a frame of another size: a sequence may mix sizes.
        if (source && !source->isNull() && !SameSize(*source, sourceWidth, sourceHeight)) {
            sourceWidth = source->width();
            sourceHeight = source->height();
        }
        width = sourceWidth;
        height = sourceHeight;
    }
    // A frame decoded smaller for a small pane measures the frame's size.
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    if (GetImageSize(frameWidth, frameHeight) && IsReducedFrame(width, height, frameWidth, frameHeight)) {
        width = frameWidth;
        height = frameHeight;
    }
    return width != 0 && height != 0;
}

bool CFileCtrlDoc::IsReducedSource(const Bitmap& source) const
{
    int32_t width = 0;
    int32_t height = 0;
    return GetImageSize(width, height) && IsReducedFrame(source.width(), source.height(), width, height);
}

int CFileCtrlDoc::GetSourceBitDepth() const
{
    std::lock_guard lock(pipelineLock);
    return sourceBitDepth;
}

// ---- turning, mirroring, trimming ------------------------------------------------

void CFileCtrlDoc::ChangeDisplay(const std::function<void()>& apply, bool leftRight, bool topBottom, int turn)
{
    // The area lies in the picture as shown before the change.
    int32_t w = 0;
    int32_t h = 0;
    GetSourceImageSize(w, h);
    {
        // The pipeline reads the settings on the player thread too: they
        // change under its lock.
        std::lock_guard lock(pipelineLock);
        TurnedSize(DisplayTurnAngle(GetDisplayAngle(), GetConvertAngle()), w, h, w, h);
        win::RECT r = trimRect;
        apply();
        if (topBottom)
            r = MirrorRectVertical(r, h);
        if (leftRight)
            r = MirrorRectHorizontal(r, w);
        if (turn != 0)
            r = TurnRect(r, turn, w, h);
        trimRect = r;
        ++settingsVersion;
    }
    RefreshDisplay();
}

void CFileCtrlDoc::SetExposureDisplay(int mode)
{
    {
        // Read by the pipeline on the player thread too.
        std::lock_guard lock(pipelineLock);
        exposureDisplay = mode;
        ++settingsVersion;
    }
    RefreshDisplay();
    if (OnOwnerThread())
        Views().UpdateAllViews();
}

void CFileCtrlDoc::SetFlipTopBottom(int flag)
{
    if ((flag != 0) != (flipTopBottom != 0))
        ChangeDisplay([&] { CBNLightDoc::SetFlipTopBottom(flag); }, false, true, 0);
}

void CFileCtrlDoc::SetFlipLeftRight(int flag)
{
    if ((flag != 0) != (flipLeftRight != 0))
        ChangeDisplay([&] { CBNLightDoc::SetFlipLeftRight(flag); }, true, false, 0);
}

void CFileCtrlDoc::SetRotation(uint16_t degrees)
{
    if (degrees == rotation)
        return;
    // The picture turns from (display - conversion) to (requested - conversion).
    const int turn = DisplayTurnAngle(static_cast<int16_t>(degrees), GetDisplayAngle());
    ChangeDisplay([&] { CBNLightDoc::SetRotation(degrees); }, false, false, turn);
}

void CFileCtrlDoc::SetTrimRect(const win::RECT& rect)
{
    {
        std::lock_guard lock(pipelineLock);
        trimRect = rect;
        ++settingsVersion;
    }
    RefreshDisplay();
}

win::RECT CFileCtrlDoc::GetTrimRect() const
{
    std::lock_guard lock(pipelineLock);
    return trimRect;
}

void CFileCtrlDoc::SetTrimEnabled(bool on)
{
    {
        std::lock_guard lock(pipelineLock);
        trimEnabled = on;
        ++settingsVersion;
    }
    RefreshDisplay();
}

bool CFileCtrlDoc::IsTrimEnabled() const
{
    std::lock_guard lock(pipelineLock);
    return trimEnabled;
}

// ---- tone --------------------------------------------------------------------------

bool CFileCtrlDoc::InitToneHandle(int32_t width, int32_t height) const
{
    toneHandle = nullptr;
    if (sourceBitDepth != 24 || width <= 0 || height <= 0 || width > INT16_MAX || height > INT16_MAX)
        return false;
    toneHandle = TONIX_Init(static_cast<int16_t>(width), static_cast<int16_t>(height), 24);
    toneWidth = toneHandle ? width : 0;
    toneHeight = toneHandle ? height : 0;
    return toneHandle != nullptr;
}

void CFileCtrlDoc::TermToneHandle() const
{
    if (toneHandle != nullptr)
        TONIX_Term(toneHandle);
    toneHandle = nullptr;
    toneWidth = 0;
    toneHeight = 0;
    toneDialogShown = false;
}

void CFileCtrlDoc::SetToneEnabled(bool on)
{
    const std::shared_ptr<const Bitmap> source = GetSourceBitmap();
    {
        std::lock_guard lock(pipelineLock);
        toneEnabled = on;
        ++settingsVersion;
        if (on && toneHandle == nullptr) {
            if (source && !source->isNull()) {
                sourceBitDepth = source->bitCount();
                int32_t w = source->width();
                int32_t h = source->height();
                if (NeedsRotateFlip())
                    TurnedSize(DisplayTurnAngle(GetDisplayAngle(), GetConvertAngle()), w, h, w, h);
                InitToneHandle(w, h);
            }
            if (toneHandle == nullptr)
                toneEnabled = false;
        }
    }
    RefreshDisplay();
}

void CFileCtrlDoc::OnToneChanged()
{
    {
        std::lock_guard lock(pipelineLock);
        ++settingsVersion;
    }
    RefreshDisplay();
}

void CFileCtrlDoc::ReshowToneDialog()
{
    const std::shared_ptr<const Bitmap> shown = GetBitmap();
    std::lock_guard lock(pipelineLock);
    if (!toneDialogReshow || toneHandle == nullptr)
        return;
    toneDialogReshow = false;
    // Held while the dialog may read it: a picture kept in the views'
    // format alone is made again for this reader only.
    toneDialogSource = shown;
    TONIX_ShowAllGUI(toneHandle, const_cast<Bitmap*>(shown.get()), nullptr, &toneParent, kMsgToneConverted, kMsgToneOk,
                     kMsgToneCancel, 1);
    toneDialogShown = true;
}

bool CFileCtrlDoc::IsToneEnabled() const
{
    std::lock_guard lock(pipelineLock);
    return toneEnabled;
}

void CFileCtrlDoc::ShowToneDialog(const TONIX_WINDOW& parent, bool show)
{
    const std::shared_ptr<const Bitmap> source = GetSourceBitmap();
    std::lock_guard lock(pipelineLock);
    toneParent = parent;
    if (!toneEnabled || toneHandle == nullptr)
        return;
    if (TONIX_GetAllGUIHandle(toneHandle) != nullptr)
        TONIX_SetAllGUIShowStyle(toneHandle, show ? TONIX_SW_SHOW : TONIX_SW_HIDE);
    else {
        // The dialog converts from the frame it was given until the next
        // frame is converted: a frame read again for it stays alive so long.
        toneDialogSource = source;
        TONIX_ShowAllGUI(toneHandle, const_cast<Bitmap*>(source.get()), nullptr, &toneParent, kMsgToneConverted,
                         kMsgToneOk, kMsgToneCancel, show ? 1 : 0);
    }
    toneDialogShown = show;
}

void CFileCtrlDoc::HideToneDialog()
{
    std::lock_guard lock(pipelineLock);
    if (toneHandle != nullptr)
        TONIX_SetAllGUIShowStyle(toneHandle, TONIX_SW_HIDE);
    toneDialogShown = false;
}

void CFileCtrlDoc::CloseToneDialog()
{
    std::lock_guard lock(pipelineLock);
    if (toneHandle == nullptr || TONIX_GetAllGUIHandle(toneHandle) == nullptr)
        return;
    TONIX_SetAllGUIShowStyle(toneHandle, TONIX_SW_HIDE);
    TONIX_ShowAllGUI(toneHandle, nullptr, nullptr, nullptr, 0, 0, 0, 0);
    toneDialogSource = nullptr;
    toneDialogShown = false;
}

bool CFileCtrlDoc::HasToneDialog() const
{
    std::lock_guard lock(pipelineLock);
    return toneHandle != nullptr && TONIX_GetAllGUIHandle(toneHandle) != nullptr;
}

bool CFileCtrlDoc::IsToneNeutral() const
{
    std::lock_guard lock(pipelineLock);
    return toneHandle != nullptr && TONIX_IsInitParam(toneHandle) != 0;
}

TONIX_HANDLE CFileCtrlDoc::GetToneHandle() const
{
    std::lock_guard lock(pipelineLock);
    return toneHandle;
}

// ---- context menu --------------------------------------------------------------------

void CFileCtrlDoc::CollectDisabledMenuItems(std::vector<int>& items) const
{
    items.clear();
    if (!IsNormalOrEventMode())
        items.push_back(kMenuOpenRelatedWave);
    if (!IsBitmapSequence())
        items.push_back(kMenuOutputConvSetting);
}

// ---- information -------------------------------------------------------------------

std::string CFileCtrlDoc::GetInfoText() const { return infoLineText; }

std::string CFileCtrlDoc::GetBlockInfoText() const
{
    // Block times in microseconds are read only where the camera type gives them.
    const std::string microseconds = cameraType.empty() ? std::string() : FindInfoValue(infoLines, "BlockInfoUS:");
    return microseconds.empty() ? FindInfoValue(infoLines, "BlockInfo:") : microseconds;
}

double CFileCtrlDoc::GetTriggerOffset() const { return TriggerOffsetFromLines(infoLines, GetRecordRate()); }

void CFileCtrlDoc::SetPositionsFromBlocks()
{
    BlockFrame first;
    BlockFrame last;
    ::GetBlockRange(blockList, first, last);
    SetFirstFrame(first);
    SetLastFrame(last);
    SetStartFrame(first);
    SetEndFrame(last);
}

bool CFileCtrlDoc::FindTestCamera(int& rate, int& t0) const
{
    bool found = false;
    for (const TestCamera& camera : FileDocSettings().GetTestCameras()) {
        if (camera.name == fileTitle) {
            rate = camera.frameRate;
            t0 = camera.t0;
            found = true;
        }
    }
    return found;
}

void CFileCtrlDoc::ReportFrameError(uint32_t stringId) const
{
    {
        std::lock_guard lock(frameErrorLock);
        if (!reportedFrameErrors.insert(stringId).second)
            return;
    }
    PostError(stringId);
}
