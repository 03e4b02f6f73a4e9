#include "recdoc/TvrsDoc.h"

#include <mutex>

#include "docview/DibFrameReader.h"
#include "formats/JpegCodec.h"
#include "formats/JpegEncoder.h"
#include "foundation/Dib.h"
#include "recdoc/NoImagePicture.h"
#include "recdoc/RecordingTexts.h"
#include "recfile/ConverterGuard.h"
#include "outside/tvrs/ConverterError.h"
#include "platform/com/ComException.h"
#include "platform/win/StopToken.h"
#include "platform/win/StringTable.h"
#include "platform/win/Thread.h"
#include "recfile/ConverterMode.h"
#include "recfile/TvrsConverter.h"
#include "recfile/TvrsFileData.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <stop_token>
#include <thread>

namespace {

constexpr int32_t kErrGpu = 221;
// The canvas around a converted image that does not fill it.
constexpr uint32_t kCanvasColour = 0x808080;

// The frame as the converter delivers it: a packed DIB, 8-bit with its
// colour table or 24-bit, rows bottom-up. Into a bitmap of the pool when
// one is given: a frame a second costs no fresh pages.
std::shared_ptr<Bitmap> FromPackedDib(std::span<const std::byte> packed, FramePool* pool = nullptr)
{
    PackedDib dib;
    if (!ReadPackedDib(reinterpret_cast<const uint8_t*>(packed.data()), packed.size(), dib))
        return nullptr;
    const int32_t bits = dib.header.biBitCount;
    const int32_t w = dib.header.biWidth, h = dib.header.biHeight;
    if ((bits != 8 && bits != 24) || dib.header.biCompression != 0 || h <= 0 || w <= 0)
        return nullptr;
    const size_t stride = static_cast<size_t>(Bitmap::strideFor(w, bits));
    if (dib.pixelBytes < stride * static_cast<size_t>(h))
        return nullptr;
    std::shared_ptr<Bitmap> frame = pool ? pool->AcquireOrAllocate(w, h, bits) : std::make_shared<Bitmap>(w, h, bits);
    if (!frame || frame->isNull() || static_cast<size_t>(frame->stride()) != stride)
        return nullptr;
    for (int32_t y = 0; y < h; ++y)
        std::memcpy(frame->row(y), dib.pixels + static_cast<size_t>(h - 1 - y) * stride, stride);
    if (bits == 8) {
        // A shorter colour table would leave pixel values without a colour.
        frame->setPalette(dib.colours);
        if (frame->palette().size() < 256)
            frame->setGreyPalette();
    }
    return frame;
}

// A kept thread's first compression of a frame, into a stream nobody
// keeps: the compressor's working memory and a stream's are then in the
// thread's heap, which serves the run's compressions as after a run.
void CompressOnce(const Bitmap& frame)
{
    if (frame.bitCount() != 24 || frame.height() <= 0)
        return;
    JpegEncoder encoder;
    if (!encoder.isValid())
        return;
    // The quality changes the stream's bytes, not what compressing takes.
    constexpr int32_t kQuality = 75;
    const JpegInputRows rows{frame.row(frame.height() - 1), frame.width(), frame.height(), -frame.stride()};
    std::vector<uint8_t> stream;
    encoder.encode(rows, kQuality, JpegDctAccurate, stream, frame.byteSize() + 768);
}

bool IsGreyPalette(const std::vector<uint32_t>& palette)
{
    if (palette.size() != 256)
        return false;
    for (uint32_t i = 0; i < 256; ++i)
        if (palette[i] != (i | (i << 8) | (i << 16)))
            return false;
    return true;
}

// Blue, green, red of pixel x of a row.
void Pixel(const Bitmap& b, const uint8_t* row, int32_t x, uint8_t out[3])
{
    if (b.bitCount() == 24) {
        std::memcpy(out, row + 3 * x, 3);
        return;
    }
    const uint32_t c = b.palette()[row[x]];
    out[0] = static_cast<uint8_t>(c & 0xFF);
    out[1] = static_cast<uint8_t>((c >> 8) & 0xFF);
    out[2] = static_cast<uint8_t>((c >> 16) & 0xFF);
}

// The frame mirrored as the flips say, zoomed (with the cut-out on) and
// placed at origin on a canvas of the given size filled with background
// (0x00BBGGRR) where the image does not cover it. The frame itself when
// nothing changes it.
std::shared_ptr<const Bitmap> Place(const std::shared_ptr<const Bitmap>& frame, const CutoutSettings& s,
                                    int32_t canvasW, int32_t canvasH, CutPoint origin, uint32_t background)
{
    const int32_t w = frame->width(), h = frame->height();
    const int z = s.cutoutOn ? s.zoomPercent : 100;
    const int32_t zw = std::max<int32_t>(1, w * z / 100), zh = std::max<int32_t>(1, h * z / 100);
    const bool covers = canvasW == zw && canvasH == zh;
    if (covers && zw == w && zh == h && !s.flipTopBottom && !s.flipLeftRight)
        return frame;
    const bool grey = frame->bitCount() == 8 && covers;
    auto out = std::make_shared<Bitmap>(canvasW, canvasH, grey ? 8 : 24);
    if (grey)
        out->setPalette(frame->palette());
    if (!covers) {
        // Pixels are blue, green, red.
        const uint8_t bgr[3] = {static_cast<uint8_t>((background >> 16) & 0xFF),
                                static_cast<uint8_t>((background >> 8) & 0xFF), static_cast<uint8_t>(background & 0xFF)};
        for (int32_t y = 0; y < canvasH; ++y) {
            uint8_t* row = out->row(y);
            for (int32_t x = 0; x < canvasW; ++x)
                std::memcpy(row + 3 * x, bgr, 3);
        }
    }
    // Mirrored and zoomed in one pass: each target pixel takes its source
    // pixel (nearest, as a colour-on-colour stretch does).
    std::vector<int32_t> columns(static_cast<size_t>(zw));
    for (int32_t x = 0; x < zw; ++x) {
        const int32_t sx = static_cast<int32_t>(int64_t{x} * w / zw);
        columns[static_cast<size_t>(x)] = s.flipLeftRight ? w - 1 - sx : sx;
    }
    for (int32_t y = 0; y < zh; ++y) {
        const int32_t ty = y + origin.y;
        if (ty < 0 || ty >= canvasH)
            continue;
        const int32_t sy = static_cast<int32_t>(int64_t{y} * h / zh);
        const uint8_t* src = frame->row(s.flipTopBottom ? h - 1 - sy : sy);
        uint8_t* dst = out->row(ty);
        for (int32_t x = 0; x < zw; ++x) {
            const int32_t tx = x + origin.x;
            if (tx < 0 || tx >= canvasW)
                continue;
            const int32_t sx = columns[static_cast<size_t>(x)];
            if (grey)
                dst[tx] = src[sx];
            else
                Pixel(*frame, src, sx, dst + 3 * tx);
        }
    }
    return out;
}

// With the cut-out on, a zoomed image narrower or lower than the window,
// mirrored and zoomed, in a window-sized picture of the background at the
// offset (0 in a direction where it fills the window exactly); null for an
// image that fills the window or with the cut-out off.
std::shared_ptr<const Bitmap> FitToCutoutWindow(const std::shared_ptr<const Bitmap>& frame, const CutoutSettings& s,
                                                CutPoint offset, uint32_t background)
{
    if (!s.cutoutOn)
        return nullptr;
    const int32_t zw = std::max<int32_t>(1, frame->width() * s.zoomPercent / 100);
    const int32_t zh = std::max<int32_t>(1, frame->height() * s.zoomPercent / 100);
    if (zw >= s.windowWidth && zh >= s.windowHeight)
        return nullptr;
    // A cut-out within the image (offset 0 or below) starts at the cut's
    // first pixel even when 4-alignment made the cut a little smaller.
    const CutPoint origin{zw == s.windowWidth ? 0 : std::max(0, offset.x),
                          zh == s.windowHeight ? 0 : std::max(0, offset.y)};
    return Place(frame, s, s.windowWidth, s.windowHeight, origin, background);
}

} // namespace

SBILIST WholeRecording(const SBILIST& combined)
{
    SBILIST whole = combined;
    int16_t smallest = INT16_MAX, largest = -1;
    for (SbiBlock& b : whole.blocks) {
        if (b.IsRangeValid()) {
            b.first = b.rangeStart;
            b.last = b.rangeEnd;
        }
        if (b.IsValid()) {
            smallest = std::min(smallest, b.number);
            largest = std::max(largest, b.number);
        }
    }
    // Part 1 alone named the blocks in use; now every part's blocks count.
    if (largest >= 0) {
        whole.firstBlock = smallest;
        whole.lastBlock = largest;
    }
    return whole;
}

CTvrsDoc::CTvrsDoc() : CTvrsDoc(win::Executor::Shared()) {}

CTvrsDoc::CTvrsDoc(win::Executor& executor) : readerShare_(KeptReadShare::kHold, executor), executor_(executor)
{
    extension = "tvr";
    conversionMethod_ = GetOpenOptions().convertType;
}

CTvrsDoc::~CTvrsDoc()
{
    {
        std::unique_lock lock(warming_->lock);
        warming_->ended.wait(lock, [this] { return warming_->tasks == 0; });
    }
    CloseMedia();
}

int CTvrsDoc::SelectFrameInFile(int16_t block, int32_t frame, uint32_t& error)
{
    std::lock_guard lock(converterLock_);
    return SelectFrameIn(fileSet_, readBlocks_, block, frame, error);
}

int CTvrsDoc::SelectFrameIn(RecordFileSet& files, const SBILIST& blocks, int16_t block, int32_t frame,
                            uint32_t& error)
{
    error = 0;
    // The converter numbers frames as recorded; T=0 offsets shift ours.
    const int32_t inFile = frame - blocks.GetBlockFrameOffset(block);
    try {
        files.SelectFrame(block, inFile);
        return 1;
    } catch (const tvrs::ConverterError& e) {
        // A GPU failure's message carries its values, which a string id
        // cannot: it becomes the document's warning text (this may run on
        // the player thread, where no box is shown); the frame is tried.
        if (e.kind == tvrs::ErrorKind::Gpu) {
            UpdateWarningText(GpuFailureText(IDS_CONVERTING_ERROR, e.nErr_, static_cast<int32_t>(e.detailNumber), e.detailText));
            return 1;
        }
        error = e.nErr_ == kErrGpu ? IDS_GPU_UNSTABLE : 0;
        return 0;
    } catch (const obrException& e) {
        error = e.nErr_ == kErrGpu ? IDS_GPU_UNSTABLE : 0;
        return 0;
    } catch (const com::DispatchException&) {
        // The converter's last error tells more; the read goes on.
        int32_t code = 0, osError = 0, number = 0;
        std::string text;
        GuardConverterCall(ConverterCatch::E5, "Operation219",
                           [&] { files.Operation219(&code, &osError, &number, &text); });
        if (code == kErrGpu)
            UpdateWarningText(GpuFailureText(IDS_CONVERTING_ERROR, osError, number, text));
        return 1;
    } catch (...) {
        return 0;
    }
}

void CTvrsDoc::GetDisabledMenuItems(std::vector<int>& positions) const
{
    constexpr int kOpenRelatedZwf = 1;
    constexpr int kConvertImageFormat = 3;
    positions.clear();
    if (IsPlaying() != 0 || IsBlockListEmpty())
        positions.push_back(kConvertImageFormat);
    if (!IsNormalOrEventMode())
        positions.push_back(kOpenRelatedZwf);
}

bool CTvrsDoc::IsBlockListEmpty() const
{
    // The list itself, not a copy: this runs for every frame shown.
    if (blockList.IsEmpty())
        return true;
    // The files' own blocks tell: the main list of files without a frame
    // still holds one block, made up from the first and last frame.
    std::lock_guard lock(converterLock_);
    const SBILIST& files = fileSet_.CombinedBlocks();
    return std::none_of(files.blocks.begin(), files.blocks.end(), [](const SbiBlock& b) { return b.IsValid(); });
}

int CTvrsDoc::HasNoImageData() const
{
    return filesOpen_ && IsBlockListEmpty() ? 1 : 0;
}

void CTvrsDoc::ShowFrame(const BlockFrame& position)
{
    if (HasNoImageData() == 0) {
        CFileCtrlDoc::ShowFrame(position);
        return;
    }
    std::shared_ptr<const Bitmap> picture;
    {
        std::lock_guard lock(displayLock_);
        if (!noImagePicture_)
            noImagePicture_ = MakeNoImagePicture(win::LoadStringText(IDS_NO_IMAGE));
        picture = noImagePicture_;
    }
    SetBitmap(std::move(picture));
}

int64_t CTvrsDoc::FrameBufferHeldBytes() const
{
    std::lock_guard lock(converterLock_);
    return static_cast<int64_t>(reads_.packed.capacity());
}

std::shared_ptr<const Bitmap> CTvrsDoc::DecodeFrame(const BlockFrame& position, uint32_t& error)
{
    std::lock_guard lock(converterLock_);
    error = 0;
    if (!filesOpen_ || !readBlocks_.IsValid())
        return nullptr;
    std::shared_ptr<const Bitmap> frame = DecodeWith(fileSet_, reads_, readBlocks_, position, error);
    if (frame)
        RememberDecoded(frame.get(), position);
    return frame;
}

std::shared_ptr<Bitmap> CTvrsDoc::DecodeWith(RecordFileSet& files, FrameReads& reads, const SBILIST& blocks,
                                             const BlockFrame& position, uint32_t& error)
{
    if (SelectFrameIn(files, blocks, position.block, position.frame, error) == 0)
        return nullptr;
    const int32_t inFile = position.frame - blocks.GetBlockFrameOffset(position.block);
    FrameRowsShape& rows = reads.rows;
    if (rows.width > 0) {
        // One pass: the file's rows land in the bitmap the views get.
        std::shared_ptr<Bitmap> frame = reads.pool->AcquireOrAllocate(rows.width, rows.height, rows.bits);
        try {
            if (frame && files.ReadFrameRows(position.block, inFile,
                                             std::span(reinterpret_cast<std::byte*>(frame->bits()), frame->byteSize()),
                                             rows.width, rows.height, rows.bits)) {
                // The converter's grey frames carry the plain grey table.
                if (rows.bits == 8 && !IsGreyPalette(frame->palette()))
                    frame->setGreyPalette();
                return frame;
            }
        } catch (...) {
            // The packed read below tells whether the frame can be read at all.
            rows.width = 0;
        }
    }
    try {
        // The buffer is sized once per open for the largest frame the
        // converter may render, and kept while frames come through it: no
        // pages are zeroed per frame.
        if (reads.bufferSize <= 0)
            reads.bufferSize = files.GetFrameBufferSize();
        if (reads.bufferSize <= 0)
            return nullptr;
        reads.packed.resize(static_cast<size_t>(reads.bufferSize));
        files.ReadFrame(position.block, inFile, reads.packed);
    } catch (...) {
        // The frame cannot be read: the placeholder, without a message.
        return nullptr;
    }
    std::shared_ptr<Bitmap> frame = FromPackedDib(reads.packed, reads.pool.get());
    if (!frame) {
        error = IDS_NO_IMAGE_AT_FRAME;
        rows = {};
        return frame;
    }
    // A grey frame with another colour table is never read as rows.
    const bool asRows = frame->bitCount() == 24 || IsGreyPalette(frame->palette());
    // The next frames come as rows, straight into their bitmaps: the buffer
    // would only hold a second copy of a frame (a huge one's too).
    if (asRows)
        std::vector<std::byte>().swap(reads.packed);
    rows = asRows ? FrameRowsShape{frame->width(), frame->height(), frame->bitCount()} : FrameRowsShape{};
    return frame;
}

bool CTvrsDoc::ReadDibWith(RecordFileSet& files, FrameReads& reads, const SBILIST& blocks, const BlockFrame& position,
                           std::vector<uint8_t>& dib)
{
    uint32_t error = 0;
    if (SelectFrameIn(files, blocks, position.block, position.frame, error) == 0)
        return false;
    try {
        if (reads.bufferSize <= 0)
            reads.bufferSize = files.GetFrameBufferSize();
        if (reads.bufferSize <= 0)
            return false;
        dib.resize(static_cast<size_t>(reads.bufferSize));
        files.ReadFrame(position.block, position.frame - blocks.GetBlockFrameOffset(position.block),
                        std::as_writable_bytes(std::span(dib)));
    } catch (...) {
        return false;
    }
    return true;
}

void CTvrsDoc::RememberDecoded(const Bitmap* frame, const BlockFrame& position) const
{
    std::lock_guard decodedLock(decodedLock_);
    std::erase_if(decoded_, [&](const auto& entry) { return entry.first == frame; });
    decoded_.emplace_back(frame, position);
    if (decoded_.size() > 16)
        decoded_.erase(decoded_.begin());
}

std::shared_ptr<const Bitmap> CTvrsDoc::ReadFrame(const BlockFrame& position, bool display)
{
    uint32_t error = 0;
    std::shared_ptr<const Bitmap> frame = DecodeFrame(position, error);
    if (!frame || frame->isNull())
        return nullptr;
    if (!display)
        return frame;
    return DrawSuperimpose(RenderComposed(frame), position, true);
}

class CTvrsDoc::FileReader : public DibFrameReader {
public:
    FileReader(CTvrsDoc& doc, bool display, std::unique_ptr<RecordFileSet> files, SBILIST blocks,
               std::shared_ptr<FrameReadShare> share, TvrsReadLook look)
        : doc_(doc), display_(display), files_(std::move(files)), blocks_(std::move(blocks)), share_(std::move(share)),
          reads_(share_->Pool()), look_(std::move(look))
    {
        // The reader's own converters, not the document's: a run beside it
        // and the document keep their chroma.
        if (MonochromeRun())
            GuardConverterCall(ConverterCatch::E5, "SetChroma", [&] { files_->SetChroma(0); });
    }

    std::shared_ptr<const Bitmap> Read(const BlockFrame& position) override
    {
        uint32_t error = 0;
        std::shared_ptr<Bitmap> frame;
        bool read = false;
        if (!seeded_)
            seeded_ = share_->Seed(reads_.rows, [&] {
                read = true;
                frame = doc_.DecodeWith(*files_, reads_, blocks_, position, error);
                return frame != nullptr;
            });
        if (!read)
            frame = doc_.DecodeWith(*files_, reads_, blocks_, position, error);
        if (!frame || frame->isNull())
            return nullptr;
        if (!display_)
            return frame;
        if (!items_)
            items_ = doc_.MakeSpiItems(MonochromeRun() ? 8 : look_.itemBits);
        const std::shared_ptr<const Bitmap> composed = doc_.RenderComposed(frame);
        // The frame is the reader's own: where the display stage leaves it
        // as read, the items are drawn on it, with no copy.
        std::shared_ptr<const Bitmap> drawn = doc_.DrawSuperimpose(composed, position, true, look_,
                                                                   share_->DrawnPool().get(), items_.get(), frame);
        if (!drewOn_ && drawn && drawn != composed) {
            share_->DrewOn(*drawn);
            drewOn_ = true;
        }
        return drawn;
    }

    bool ReadsDibs() const override { return !display_ || look_.raw; }
    // The buffers live with the share, which the document keeps a while
    // after the run: the next run's frames need no fresh memory.
    bool ReadDib(const BlockFrame& position, std::vector<uint8_t>& dib) override
    {
        if (dib.capacity() == 0)
            dib = share_->Dibs().Take();
        return doc_.ReadDibWith(*files_, reads_, blocks_, position, dib);
    }
    void KeepDib(std::vector<uint8_t> dib) override { share_->Dibs().GiveBack(std::move(dib)); }

private:
    bool MonochromeRun() const { return look_.conversion && look_.monochrome; }

    CTvrsDoc& doc_;
    const bool display_;
    const std::unique_ptr<RecordFileSet> files_;
    const SBILIST blocks_;
    const std::shared_ptr<FrameReadShare> share_;
    FrameReads reads_;
    // Taken once for the run's frames: asking for them frame by frame made
    // every worker take the document's lock once more for each frame.
    const TvrsReadLook look_;
    // The items this reader's frames are drawn with: the reader's own, made
    // at its first frame on the worker's thread.
    std::unique_ptr<SpiItemSet> items_;
    bool seeded_ = false; // the rows shape taken from the share
    bool drewOn_ = false;  // the share told of the frames the items are drawn on
};

std::shared_ptr<FrameReadShare> CTvrsDoc::ReadShareFor(unsigned readers)
{
    // Enough for what the run keeps in flight: each reader's frame in
    // reading and up to four more per reader (conversion::FramesInFlight),
    // for no more readers than the process has cores to run at once. A
    // share kept from a run with fewer readers is too small for this one.
    // A run holds fewer of them at once than it keeps in flight: 9 to 24
    // with eight readers, a warmed run the most. Three a reader are mapped
    // before the reads, the rest only if the run comes to hold them:
    // mapping all of them would make a run wait for memory it never uses to
    // be zeroed, 120 MB for eight readers of 1024 x 1024 against the 72 MB
    // of three a reader.
    const int cores = win::UsableCores();
    const size_t counted = static_cast<size_t>(std::clamp(static_cast<int>(readers), 1, cores));
    const size_t frames = 5 * counted;
    std::shared_ptr<FrameReadShare> share = readerShare_.Take();
    if (!share || share->Pool()->Capacity() < frames) {
        std::optional<FrameRowsShape> known;
        if (reads_.rows.width > 0)
            known = reads_.rows;
        share = std::make_shared<FrameReadShare>(frames, 3 * counted, known);
        readerShare_.Keep(share);
    }
    return share;
}

std::unique_ptr<FrameReader> CTvrsDoc::OpenFrameReader(bool display, unsigned readers)
{
    return OpenFrameReader(display, readers, ReadLook(false));
}

std::unique_ptr<FrameReader> CTvrsDoc::OpenFrameReader(bool display, unsigned readers, const TvrsReadLook& look)
{
    std::optional<RecordFileSet::ReadingParts> parts;
    SBILIST blocks;
    std::shared_ptr<FrameReadShare> share;
    {
        std::lock_guard lock(converterLock_);
        if (filesOpen_ && readBlocks_.IsValid()) {
            parts = fileSet_.PartsForReading();
            blocks = readBlocks_;
            share = ReadShareFor(readers);
        }
    }
    // Copied outside the lock: the run's workers copy the converters side
    // by side, and a player reading meanwhile does not wait for them.
    std::unique_ptr<RecordFileSet> files;
    if (parts)
        files = RecordFileSet::CloneForReading(*parts);
    // Without copies of the converters, the reads share the document's.
    if (!files)
        return CBNLightDoc::OpenFrameReader(display, readers);
    return std::make_unique<FileReader>(*this, display, std::move(files), std::move(blocks), std::move(share), look);
}

CTvrsDoc::ConversionWarmup CTvrsDoc::WarmConversionReads(unsigned readers)
{
    ConversionWarmup warmup;
    {
        std::lock_guard lock(converterLock_);
        if (!filesOpen_ || !readBlocks_.IsValid())
            return warmup;
        warmup.share = ReadShareFor(readers);
    }
    const BlockFrame first = GetStartFrame();
    // What the task holds of the document, let go in this order: the pin,
    // then the count of tasks under way (the document's own may go from
    // then), then the owner, which may be the last (the document goes on
    // the task's thread, no task counted any more).
    struct Hold {
        std::shared_ptr<ui::Document> owner;
        std::shared_ptr<void> counted;
        std::shared_ptr<CBNLightDoc> pin;
    };
    auto hold = std::make_shared<Hold>();
    hold->owner = weak_from_this().lock();
    {
        const std::lock_guard lock(warming_->lock);
        ++warming_->tasks;
    }
    // Called when the pointer cannot be made either.
    hold->counted = std::shared_ptr<void>(nullptr, [warming = warming_](void*) {
        const std::lock_guard lock(warming->lock);
        --warming->tasks;
        warming->ended.notify_all();
    });
    hold->pin = Pin();
    // A run's workers are the executor's threads but one, the run's own.
    // Not waited for: a run that starts first reads for itself, and an
    // executor that cannot start the threads leaves the run as it was.
    // The settings the run would take now: an open meanwhile (a T=0 change)
    // reaches none of the warm-up's reads.
    warmup.workers = executor_.KeepReady(readers > 1 ? readers - 1 : 1, [this, hold = std::move(hold), first, readers,
                                                                         look = ReadLook(true)] {
        try {
            const std::unique_ptr<FrameReader> reader = OpenFrameReader(true, readers, look);
            if (const std::shared_ptr<const Bitmap> frame = reader->Read(first))
                CompressOnce(*frame);
        } catch (...) {
            // The run reads the frame again and says what went wrong.
        }
    });
    return warmup;
}

std::shared_ptr<const Bitmap> CTvrsDoc::RenderDisplay(const std::shared_ptr<const Bitmap>& source) const
{
    {
        // Shown as made: no frame of the recording to turn, cut or tone.
        std::lock_guard lock(displayLock_);
        if (source && source == noImagePicture_)
            return source;
    }
    std::shared_ptr<const Bitmap> image = RenderComposed(source);
    std::optional<BlockFrame> position;
    {
        std::lock_guard lock(decodedLock_);
        for (const auto& [bitmap, at] : decoded_)
            if (bitmap == source.get())
                position = at;
    }
    if (!position)
        return image;
    // Drawing fills the document's item set: the texts change, nothing of
    // what the document shows or reads.
    return const_cast<CTvrsDoc*>(this)->DrawSuperimpose(image, *position, false);
}

std::shared_ptr<const Bitmap> CTvrsDoc::RenderComposed(const std::shared_ptr<const Bitmap>& source) const
{
    if (!source || source->isNull())
        return CFileCtrlDoc::RenderDisplay(source);
    uint64_t version = 0;
    {
        std::lock_guard lock(settingsLock_);
        version = settingsVersion_;
    }
    std::shared_ptr<const Bitmap> composed;
    {
        std::lock_guard lock(displayLock_);
        if (source == composedFrom_ && composedVersion_ == version)
            composed = composed_;
    }
    if (!composed) {
        composed = ComposeFrame(source);
        std::lock_guard lock(displayLock_);
        composedFrom_ = source;
        composedVersion_ = version;
        composed_ = composed;
    }
    // Tone correction and the base's own stages follow.
    return CFileCtrlDoc::RenderDisplay(composed);
}

std::shared_ptr<const Bitmap> CTvrsDoc::ComposeFrame(const std::shared_ptr<const Bitmap>& frame) const
{
    const CutoutSettings s = GetCutoutSettings();
    const CutPoint offset = GetCutoutOffset();
    uint32_t background = 0;
    {
        std::lock_guard lock(settingsLock_);
        background = backColour_;
    }
    if (std::shared_ptr<const Bitmap> fitted = FitToCutoutWindow(frame, s, offset, background))
        return fitted;
    const int z = s.cutoutOn ? s.zoomPercent : 100;
    return Place(frame, s, std::max<int32_t>(1, frame->width() * z / 100),
                 std::max<int32_t>(1, frame->height() * z / 100), {0, 0}, background);
}

void CTvrsDoc::SetBlockList(const SBILIST& list)
{
    CAviDoc::SetBlockList(list);
    auto shared = std::make_shared<const SBILIST>(list);
    std::lock_guard lock(converterLock_);
    readBlocks_ = list;
    textBlocks_ = std::move(shared);
}

void CTvrsDoc::SettingsChanged()
{
    {
        std::lock_guard lock(settingsLock_);
        ++settingsVersion_;
    }
    SetCurFrame(GetCurFrame());
}

void CTvrsDoc::SetFlipTopBottom(int on)
{
    CBNLightDoc::SetFlipTopBottom(on);
    {
        std::lock_guard lock(settingsLock_);
        flipTopBottom_ = on != 0;
    }
    SettingsChanged();
}

void CTvrsDoc::SetFlipLeftRight(int on)
{
    CBNLightDoc::SetFlipLeftRight(on);
    {
        std::lock_guard lock(settingsLock_);
        flipLeftRight_ = on != 0;
    }
    SettingsChanged();
}

void CTvrsDoc::SetRotation(uint16_t degrees)
{
    CBNLightDoc::SetRotation(degrees);
    {
        std::lock_guard lock(settingsLock_);
        rotation_ = static_cast<int16_t>(degrees);
    }
    {
        std::lock_guard lock(converterLock_);
        fileSet_.SetConvertAngle(static_cast<int16_t>(degrees));
    }
    SettingsChanged();
}

void CTvrsDoc::SendConverterRotation()
{
    const int16_t angle = GetConverterRotation(FileCutoutSettings());
    std::lock_guard lock(converterLock_);
    if (filesOpen_)
        fileSet_.SetConvertAngle(angle);
}

namespace {

// Set and read on the user-interface thread.
std::function<CBNLightDoc*()>& LayoutSource()
{
    static std::function<CBNLightDoc*()> source;
    return source;
}

} // namespace

void CTvrsDoc::SetLayoutDocSource(std::function<CBNLightDoc*()> source) { LayoutSource() = std::move(source); }

CBNLightDoc* CTvrsDoc::LayoutDoc() { return LayoutSource() ? LayoutSource()() : nullptr; }

void CTvrsDoc::ChangeRotation(int16_t degrees)
{
    {
        std::lock_guard lock(settingsLock_);
        if (degrees == rotation_)
            return;
        rotation_ = degrees;
    }
    CBNLightDoc::SetRotation(static_cast<uint16_t>(degrees));
    const CenteredCutout centred = CenterCutout(FileCutoutSettings());
    {
        std::lock_guard lock(settingsLock_);
        cutoutOffset_ = centred.origin;
    }
    if (centred.hasRect) {
        std::lock_guard lock(converterLock_);
        fileSet_.SetCutout(static_cast<int16_t>(centred.rect.x0), static_cast<int16_t>(centred.rect.y0),
                           static_cast<int16_t>(centred.rect.x1), static_cast<int16_t>(centred.rect.y1));
    }
    UpdateLayoutDocTitle(LayoutDoc());
    SettingsChanged();
}

void CTvrsDoc::SetCutoutMode(int mode)
{
    {
        std::lock_guard lock(settingsLock_);
        cutoutMode_ = mode;
    }
    SettingsChanged();
}

void CTvrsDoc::SetZoom(int percent)
{
    if (percent != 100 && percent != 50 && percent != 25)
        return;
    {
        std::lock_guard lock(settingsLock_);
        if (percent == zoomPercent_)
            return;
        zoomPercent_ = percent;
    }
    // The zoomed image is centred again, and the converter told what the
    // window now shows.
    const CenteredCutout centred = CenterCutout(GetCutoutSettings());
    {
        std::lock_guard lock(settingsLock_);
        cutoutOffset_ = centred.origin;
    }
    if (centred.hasRect) {
        std::lock_guard lock(converterLock_);
        fileSet_.SetCutout(static_cast<int16_t>(centred.rect.x0), static_cast<int16_t>(centred.rect.y0),
                           static_cast<int16_t>(centred.rect.x1), static_cast<int16_t>(centred.rect.y1));
    }
    SettingsChanged();
}

void CTvrsDoc::SetCutoutWindow(int width, int height)
{
    {
        std::lock_guard lock(settingsLock_);
        windowWidth_ = std::max(1, width);
        windowHeight_ = std::max(1, height);
    }
    SettingsChanged();
}

void CTvrsDoc::SetCutoutOffset(CutPoint offset)
{
    {
        std::lock_guard lock(settingsLock_);
        cutoutOffset_ = offset;
    }
    SettingsChanged();
}

void CTvrsDoc::SetCutoutBackground(uint32_t colour)
{
    {
        std::lock_guard lock(settingsLock_);
        backColour_ = colour;
    }
    SettingsChanged();
}

CutoutSettings CTvrsDoc::GetCutoutSettings() const
{
    CutoutSettings s;
    int32_t w = 0, h = 0;
    if (GetSourceImageSize(w, h)) {
        s.imageWidth = w;
        s.imageHeight = h;
    }
    std::lock_guard lock(settingsLock_);
    s.rotation = rotation_;
    s.flipTopBottom = flipTopBottom_;
    s.flipLeftRight = flipLeftRight_;
    s.windowWidth = windowWidth_;
    s.windowHeight = windowHeight_;
    s.zoomPercent = zoomPercent_;
    s.cutoutOn = cutoutMode_ == 1 || cutoutMode_ == 2;
    return s;
}

CutPoint CTvrsDoc::GetCutoutOffset() const
{
    std::lock_guard lock(settingsLock_);
    return cutoutOffset_;
}

bool CTvrsDoc::GetConverterMode(int& mode)
{
    std::lock_guard lock(converterLock_);
    return ::GetConverterMode(fileSet_, mode);
}

bool CTvrsDoc::SetConverterMode(int mode)
{
    SBILIST blocks;
    {
        std::lock_guard lock(converterLock_);
        if (!::SetConverterMode(fileSet_, mode))
            return false;
        blocks = WholeRecording(fileSet_.CombinedBlocks());
    }
    SetBlockList(blocks);
    return true;
}

std::optional<SBILIST> CTvrsDoc::ReadModeZeroBlockList()
{
    std::lock_guard lock(converterLock_);
    int mode = 0;
    if (!filesOpen_ || !family_.kt || !::GetConverterMode(fileSet_, mode))
        return std::nullopt;
    if (mode != 0 && !::SetConverterMode(fileSet_, 0))
        return std::nullopt;
    // Whatever the read gives, the files go back to the mode they had.
    struct Restore {
        RecordFileSet& files;
        int mode;
        ~Restore()
        {
            if (mode != 0)
                ::SetConverterMode(files, mode);
        }
    } restore{fileSet_, mode};
    try {
        return GetConversionBlockList();
    } catch (const InvalidBlockTime&) {
        return SBILIST(); // not valid: no plan
    }
}

bool CTvrsDoc::HasConverterMode()
{
    std::lock_guard lock(converterLock_);
    return ::HasConverterMode(fileSet_);
}

namespace {

// The converter's image notice and the request it answers meet under a lock
// of their own, taken last: the notice arrives holding the event sink's lock,
// which must never wait for a document's converter lock. One for all
// documents: it guards two members for a moment.
std::mutex& FrameDeliveryLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

void CTvrsDoc::OnFileSetNotify(int64_t, const std::shared_ptr<const std::vector<std::byte>>& image)
{
    // Only a conversion read asks the converter for images; the viewer reads
    // frames directly, so a notice nobody waits for changes nothing.
    std::shared_ptr<const Bitmap> frame = image ? FromPackedDib(*image) : nullptr;
    std::lock_guard lock(FrameDeliveryLock());
    if (!frameRequestPending_)
        return;
    deliveredFrame_ = std::move(frame);
    frameEvent_.Set();
}

std::shared_ptr<const Bitmap> CTvrsDoc::RequestFrameBitmap(int16_t block, int32_t frame)
{
    // The event is reset before every request, so each wait is for its own
    // image, and the wait is bounded: a converter that never answers costs
    // one frame, not the conversion.
    frameEvent_.Reset();
    {
        std::lock_guard lock(FrameDeliveryLock());
        deliveredFrame_.reset();
        frameRequestPending_ = true;
    }
    const auto endRequest = [this] {
        std::lock_guard lock(FrameDeliveryLock());
        frameRequestPending_ = false;
        return std::move(deliveredFrame_);
    };
    try {
        fileSet_.RequestFrameImage(block, frame);
    } catch (...) {
        endRequest();
        return nullptr;
    }
    // A reader quit meanwhile (its player) stops waiting now.
    const std::stop_token stop = win::CurrentStopToken();
    const std::stop_callback wake(stop, [this] { frameEvent_.Set(); });
    const bool delivered = frameEvent_.Wait(frameWaitMs_) && !stop.stop_requested();
    std::shared_ptr<const Bitmap> image = endRequest();
    return delivered ? image : nullptr;
}

void CTvrsDoc::SetupConversionCanvas()
{
    std::lock_guard lock(converterLock_);
    fileSet_.ClearImageDelivered();
    conversionFrame_.reset();
    imageOrigin_ = {0, 0};
    CutoutSettings s = GetCutoutSettings();
    const int32_t size = FileImageSizeLocked();
    s.imageWidth = (size >> 16) & 0xFFFF;
    s.imageHeight = size & 0xFFFF;
    int32_t binning = 0;
    GuardConverterCall(ConverterCatch::E5, "GetCutoutEnable", [&] { binning = fileSet_.GetCutoutEnable(); });
    const int half = binning == 1 || binning == 2 ? 2 : 1;
    const double scale = s.cutoutOn ? 100.0 / s.zoomPercent : 1.0;
    const int32_t w = static_cast<int32_t>(GetOutputWidth(s) / half / scale);
    const int32_t h = static_cast<int32_t>(GetOutputHeight(s) / half / scale);
    if (!s.cutoutOn) {
        canvasWidth_ = w;
        canvasHeight_ = h;
        return;
    }
    canvasWidth_ = s.windowWidth;
    canvasHeight_ = s.windowHeight;
    const CutPoint offset = GetCutoutOffset();
    if (w < s.windowWidth)
        imageOrigin_.x = offset.x;
    if (h < s.windowHeight)
        imageOrigin_.y = offset.y;
}

int CTvrsDoc::ReadConversionFrame(int16_t block, int32_t frame, std::shared_ptr<const Bitmap>& image)
{
    image.reset();
    std::lock_guard lock(converterLock_);
    if (!filesOpen_ || canvasWidth_ <= 0 || canvasHeight_ <= 0)
        return -1;
    const int32_t inFile = frame - readBlocks_.GetBlockFrameOffset(block);
    std::shared_ptr<const Bitmap> read;
    if (fileSet_.IsImageDelivered(block, inFile)) {
        // Later frames of the part in the geometry of the frame delivered
        // last; none was ever delivered: no image, without another wait.
        if (!conversionFrame_)
            return -1;
        const Bitmap& shape = *conversionFrame_;
        std::vector<std::byte> rows(shape.byteSize());
        try {
            fileSet_.ReadFrameData(block, inFile, rows, static_cast<int32_t>(rows.size()));
        } catch (...) {
            return -1;
        }
        auto direct = std::make_shared<Bitmap>(Bitmap::fromBottomUp(reinterpret_cast<const uint8_t*>(rows.data()),
                                                                    rows.size(), shape.width(), shape.height(),
                                                                    shape.bitCount()));
        direct->setPalette(shape.palette());
        read = std::move(direct);
    } else {
        read = RequestFrameBitmap(block, inFile);
        fileSet_.SetImageDelivered(block, inFile);
        if (read)
            conversionFrame_ = read;
    }
    if (!read || read->isNull())
        return -1;
    CutoutSettings s = GetCutoutSettings();
    image = Place(read, s, canvasWidth_, canvasHeight_, imageOrigin_, kCanvasColour);
    return static_cast<int>(image->byteSize());
}

int CTvrsDoc::GetOutputDibSize(int& width, int& height)
{
    CutoutSettings s = GetCutoutSettings();
    if (s.cutoutOn) {
        width = s.windowWidth;
        height = s.windowHeight;
    } else {
        std::lock_guard lock(converterLock_);
        const int32_t size = filesOpen_ ? FileImageSizeLocked() : 0;
        s.imageWidth = (size >> 16) & 0xFFFF;
        s.imageHeight = size & 0xFFFF;
        width = GetOutputWidth(s);
        height = GetOutputHeight(s);
    }
    return static_cast<int>(DibStride(width, 24)) * height + 40;
}

void CTvrsDoc::BuildSingleBlockListShifted(int32_t offset)
{
    int start = 0, end = 0;
    {
        std::lock_guard lock(converterLock_);
        start = fileSet_.GetStartFrame();
        end = fileSet_.GetEndFrame();
    }
    SBILIST list;
    list.SetSingleBlock(start - offset, end - offset, std::string(), 1);
    SetBlockList(list);
}
