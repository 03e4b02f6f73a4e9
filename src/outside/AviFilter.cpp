#include "outside/AviFilter.h"

#include "formats/AviRecordingText.h"
#include "foundation/Dib.h"
#include "outside/ReadAheadShape.h"
#include "outside/ScaledFrameDecode.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace outside {

namespace {

bool IsMotionJpeg(const std::vector<uint8_t>& format)
{
    DibHeader header;
    if (!DibHeader::Read(format.data(), format.size(), header))
        return false;
    const uint32_t upper = header.biCompression & 0xDFDFDFDFu; // letter case ignored
    return upper == (fccMJPG & 0xDFDFDFDFu) || upper == (fccZMJG & 0xDFDFDFDFu) ||
           upper == (fccZMJP & 0xDFDFDFDFu);
}

std::atomic<uint64_t> framesDecoded{0};

uint64_t PackSize(int32_t width, int32_t height)
{
    return (uint64_t{static_cast<uint32_t>(width)} << 32) | static_cast<uint32_t>(height);
}

// A bitmap of the pool for a frame of a packed size; `givenBack`: only one
// a holder gave back, null while none is free.
std::shared_ptr<Bitmap> AcquireOfSize(FramePool& pool, uint64_t size, int32_t bits, bool givenBack = false)
{
    const auto width = static_cast<int32_t>(size >> 32);
    const auto height = static_cast<int32_t>(size & 0xFFFFFFFFu);
    return givenBack ? pool.AcquireGivenBack(width, height, bits) : pool.AcquireOrAllocate(width, height, bits);
}

// A caller that comes back for its next stored frame sooner than this after
// the last one did too little in between for a worker's head start to win
// back the hand-over: two thread wakes, each of tens of microseconds, where
// the read itself runs in bands on several threads anyway.
constexpr std::chrono::microseconds kHandOverCost{50};

// The frames told ahead of a step held down: three decode side by side,
// each whole on a worker of its own, so a document stepped so holds three
// frames beside the one it shows; a player's decoders go further only while
// it plays. A frame cut in two bands for two threads costs a third more
// processor time (the lower band's decoder reads past the coded rows above
// it), and three frames decoding whole make more of them in the same time
// than two frames decoding in bands.
constexpr size_t kHeldStepsAhead = 3;

// The frames the pool keeps: those made ahead of a held step (or read ahead
// by the two workers of stored frames), the caller's shown frame, and one
// given back by the caller that the next frame is read into, so a steady
// run touches no fresh memory. Decoders that join a player falling behind
// take fresh bitmaps, given back when let go.
constexpr size_t kPooledFrames = std::max(kHeldStepsAhead, ReadAheadShape::kMostWorkers) + 2;

// The free frames a step held into the movie's end keeps until it is let go
// there: a fresh frame for a worker, a thousand page faults and more, costs
// a step held on from there more than its decode. One: a document left
// there holds no more than while it was stepped.
constexpr size_t kKeptAtEnd = 1;

// Counts a frame read, whether or not it was read whole.
bool Counted(bool read)
{
    framesDecoded.fetch_add(1, std::memory_order_relaxed);
    return read;
}

} // namespace

AviFilter::AviFilter(win::Executor& executor) : pool_(kPooledFrames), executor_(executor) {}
uint64_t AviFilter::FramesDecoded() { return framesDecoded.load(std::memory_order_relaxed); }
AviFilter::~AviFilter() = default;

int32_t AviFilter::Open(const std::string& path)
{
    Close();
    std::shared_ptr<RiffAviFile> file;
    const int32_t opened = RiffAviFile::Open(path, OF_READ, file);
    if (opened != AVIERR_OK)
        return opened;
    std::shared_ptr<RiffStream> video;
    if (file->GetStream(streamtypeVIDEO, 0, video) != AVIERR_OK || video->Info(info_) != AVIERR_OK)
        return AVIERR_BADFORMAT;
    path_ = path;
    file_ = std::move(file);
    video_ = std::move(video);

    std::vector<uint8_t> format;
    int32_t size = 0;
    if (video_->ReadFormat(0, nullptr, &size) == AVIERR_OK && size > 0) {
        format.resize(static_cast<size_t>(size));
        video_->ReadFormat(0, format.data(), &size);
    }
    if (softMjpeg_ != 0 || !IsMotionJpeg(format))
        reader_ = AviFrameReader::Open(file_, path_);
    if (reader_ != nullptr) {
        frameBytes_ = static_cast<uint32_t>(DibHeader::Size + reader_->ImageBytes());
        UpdateScaledSize();
        // Stored frames are read ahead too: the workers' reads overlap the
        // caller's work on the frame before.
        StartReadAhead();
        return AVIERR_OK;
    }
    if (OpenFallback())
        return AVIERR_OK;
    Close();
    return AVIERR_NOCOMPRESSOR;
}

void AviFilter::StartReadAhead()
{
    // Each worker reads the file through its own reader: nothing is shared
    // with another worker or with this thread's reader.
    auto factory = [path = path_, shared = &sharedDecodes_]() -> FrameReadAhead::Decoder {
        // Opened at the worker's first frame: an open that only shows one
        // frame never reads the file's index more than once.
        auto reader = std::make_shared<std::unique_ptr<AviFrameReader>>();
        return [reader, path, shared](int32_t n, Bitmap& frame) {
            if (*reader == nullptr)
                *reader = AviFrameReader::OpenFile(path);
            // A frame fills the bitmap exactly, or it is not served.
            if (*reader == nullptr)
                return false;
            if (frame.width() != (*reader)->FrameFormat().biWidth)
                return Counted(DecodeScaledFrame(**reader, n, frame));
            if (frame.bitCount() == 32)
                return (*reader)->PaintBytes() == frame.byteSize() &&
                       Counted(shared->load() ? (*reader)->DecodePaintRowsShared(n, frame.bits(), frame.byteSize())
                                              : (*reader)->DecodePaintRows(n, frame.bits(), frame.byteSize()));
            return (*reader)->ImageBytes() == frame.byteSize() &&
                   Counted((*reader)->DecodeRows(n, frame.bits(), frame.byteSize()));
        };
    };
    // The workers take bitmaps of the size read here: they touch nothing of
    // this thread's reader.
    const DibHeader format = FrameFormat();
    const auto acquirer = [pool = &pool_, paint = &paintFrames_, scaled = &scaledSize_, width = format.biWidth,
                           height = format.biHeight](bool givenBack) {
        return [=] {
            const uint64_t reduced = scaled->load();
            return AcquireOfSize(*pool, reduced != 0 ? reduced : PackSize(width, height), paint->load() ? 32 : 24,
                                 givenBack);
        };
    };
    // Sized for frames in the views' format, the larger of the two.
    const ReadAheadShape shape =
        ShapeReadAhead(std::thread::hardware_concurrency(), reader_->PaintBytes(), !reader_->Stored());
    readAhead_ = std::make_unique<FrameReadAhead>(std::move(factory), acquirer(false),
                                                  static_cast<int32_t>(info_.dwLength), shape.depth, shape.workers,
                                                  executor_);
    // A step let go in the middle of a movie gives back the frames made
    // ahead for it, as one held into its end does.
    readAhead_->OnLetGo([pool = &pool_] { pool->ReleaseFree(); });
    // A caller stepping gives back the frame it showed before as it shows
    // the next: the frame after that decodes into it.
    readAhead_->OnGivenBack(acquirer(true));
}

bool AviFilter::OpenFallback()
{
    auto decoder = std::make_unique<MovieDecoder>();
    if (!decoder->Open(path_))
        return false;
    frameBytes_ = static_cast<uint32_t>(decoder->FrameBytes());
    fallback_ = std::move(decoder);
    return true;
}

void AviFilter::Close()
{
    readAhead_.reset();
    reader_.reset();
    fallback_.reset();
    video_.reset();
    file_.reset();
    path_.clear();
    info_ = {};
    frameBytes_ = 0;
    scaledSize_ = 0;
    told_ = false;
    heldStep_.Reset();
}

int32_t AviFilter::Rate() const
{
    if (!IsOpen() || info_.dwScale == 0)
        return 0;
    return static_cast<int32_t>(std::lround(static_cast<double>(info_.dwRate) / info_.dwScale));
}

void AviFilter::Range(int32_t& first, int32_t& end) const
{
    if (!IsOpen()) {
        first = 0;
        end = 0;
        return;
    }
    first = static_cast<int32_t>(info_.dwStart);
    end = static_cast<int32_t>(info_.dwStart + info_.dwLength);
}

uint32_t AviFilter::FrameBytes() const { return frameBytes_; }

DibHeader AviFilter::FrameFormat() const
{
    DibHeader header;
    if (reader_ != nullptr)
        return reader_->FrameFormat();
    if (fallback_ != nullptr) {
        header.biWidth = fallback_->Width();
        header.biHeight = fallback_->Height();
        header.biBitCount = 24;
        header.biSizeImage = frameBytes_ - static_cast<uint32_t>(DibHeader::Size);
    }
    return header;
}

bool AviFilter::Sample(int32_t index, std::span<std::byte> out, size_t bytes, int32_t& sample) const
{
    int32_t first = 0;
    int32_t end = 0;
    Range(first, end);
    if (!IsOpen() || index < first || index >= end || out.size() < bytes)
        return false;
    sample = index - first;
    return true;
}

std::shared_ptr<Bitmap> AviFilter::AcquireFrame(int32_t bits)
{
    const DibHeader format = FrameFormat();
    return pool_.AcquireOrAllocate(format.biWidth, format.biHeight, bits);
}

bool AviFilter::ReadFrame(int32_t index, std::span<std::byte> out)
{
    int32_t sample = 0;
    if (!Sample(index, out, frameBytes_, sample))
        return false;
    auto* packed = reinterpret_cast<uint8_t*>(out.data());
    if (reader_ != nullptr) {
        reader_->FrameFormat().Write(packed);
        const std::shared_ptr<const Bitmap> frame = readAhead_ != nullptr ? readAhead_->Take(sample) : nullptr;
        if (frame != nullptr && frame->bitCount() == 24 && frame->width() == reader_->FrameFormat().biWidth)
            return frame->copyToBottomUp(packed + DibHeader::Size, out.size() - DibHeader::Size);
        return Counted(reader_->Decode(sample, packed + DibHeader::Size, out.size() - DibHeader::Size));
    }
    return fallback_ != nullptr && Counted(fallback_->ReadFrame(sample, packed, out.size()));
}

bool AviFilter::ReadFrameRows(int32_t index, std::span<std::byte> out)
{
    const size_t image = frameBytes_ - std::min<size_t>(frameBytes_, DibHeader::Size);
    int32_t sample = 0;
    if (!Sample(index, out, image, sample))
        return false;
    auto* rows = reinterpret_cast<uint8_t*>(out.data());
    const DibHeader format = FrameFormat();
    const size_t stride = DibRowBytes(format.biWidth, 24);
    const auto height = static_cast<size_t>(format.biHeight);
    if (stride * height != image)
        return false;
    if (reader_ != nullptr) {
        // The one pass from the decoder's output (or the file) to the
        // caller's rows: the copy of a frame read ahead, else the reader's
        // own into the rows.
        const std::shared_ptr<const Bitmap> frame = readAhead_ != nullptr ? readAhead_->Take(sample) : nullptr;
        if (frame != nullptr && frame->bitCount() == 24 && frame->byteSize() == image) {
            std::memcpy(rows, frame->bits(), image);
            return true;
        }
        return Counted(reader_->DecodeRows(sample, rows, out.size()));
    }
    return fallback_ != nullptr && Counted(fallback_->ReadFrameRows(sample, rows, out.size()));
}

std::shared_ptr<const Bitmap> AviFilter::ReadFrameBitmap(int32_t index)
{
    int32_t sample = 0;
    if (!Sample(index, {}, 0, sample))
        return nullptr;
    // A stored frame asked for at once after the one before, untold, is read
    // on the caller's thread: the read-ahead would only hand over what a
    // worker began a moment before. Told frames, decoded ones and frames of
    // a caller that works between them come from the read-ahead.
    const bool stored = readAhead_ != nullptr && reader_->Stored();
    const bool fromAhead = readAhead_ != nullptr &&
                           (told_ || !stored || std::chrono::steady_clock::now() - handedAt_ >= kHandOverCost);
    // A decoded movie's step a user holds down has its next frames told to
    // the read-ahead, as a player tells its own.
    if (told_)
        heldStep_.Reset();
    const bool followed = readAhead_ != nullptr && !stored && followsHeldSteps_ && !told_;
    const int32_t held =
        followed ? heldStep_.Asked(sample, executor_.GetClock().Now(), static_cast<int32_t>(info_.dwLength)) : 0;
    told_ = false;
    // The frames of a step held down decode ahead each whole on its worker
    // where there is a worker for each; with fewer, each is shared between
    // two threads, so they come out of their decodes in time.
    sharedDecodes_ = held != 0 && readAhead_->Workers() < kHeldStepsAhead;
    std::shared_ptr<const Bitmap> frame = fromAhead ? readAhead_->Take(sample) : nullptr;
    // A frame read ahead at another scale is decoded again; the one a user
    // stepping waits for on two threads.
    if (frame == nullptr || !OfHandedSize(*frame))
        frame = SampleBitmap(sample, followed);
    if (held != 0)
        ExpectHeldSteps(sample, held);
    if (stored)
        handedAt_ = std::chrono::steady_clock::now();
    if (followed)
        heldStep_.Handed(executor_.GetClock().Now());
    return frame;
}

void AviFilter::ExpectHeldSteps(int32_t sample, int32_t step)
{
    // As a player tells its next frames: the workers decode them before they
    // are asked for, side by side. A caller stepping one frame at a time now
    // and then keeps the one worker.
    std::vector<int32_t> next;
    const int64_t end = static_cast<int64_t>(info_.dwLength);
    for (int64_t n = int64_t{sample} + step; next.size() < kHeldStepsAhead && n >= 0 && n < end; n += step)
        next.push_back(static_cast<int32_t>(n));
    if (next.empty() && end > 0) {
        // The step reached the movie's end: the frames made ahead for it go
        // back at once, but for the one a step held on from there (back, or
        // round from the other end again) decodes into, which goes back once
        // it was let go there. Into it goes the frame a step held on round
        // the end asks for next.
        pool_.ReleaseFree(kKeptAtEnd);
        const auto round = static_cast<int32_t>(((int64_t{sample} + step) % end + end) % end);
        if (round != sample)
            next.push_back(round);
    }
    readAhead_->ExpectHeld(next, HeldStep::kLetGo);
}

void AviFilter::ExpectFrames(std::span<const int32_t> indexes)
{
    if (readAhead_ == nullptr)
        return;
    std::vector<int32_t> samples;
    int32_t sample = 0;
    for (const int32_t index : indexes) {
        if (!Sample(index, {}, 0, sample))
            break;
        samples.push_back(sample);
    }
    readAhead_->Expect(samples);
    told_ = true;
}

int32_t AviFilter::ShowableFrame(int32_t index)
{
    int32_t sample = 0;
    if (readAhead_ == nullptr || !Sample(index, {}, 0, sample))
        return index;
    return index - sample + readAhead_->Showable(sample);
}

std::shared_ptr<const Bitmap> AviFilter::SampleBitmap(int32_t sample, bool shared)
{
    const bool paint = reader_ != nullptr && paintFrames_;
    if (const uint64_t reduced = scaledSize_.load(); reduced != 0) {
        const std::shared_ptr<Bitmap> frame = AcquireOfSize(pool_, reduced, paint ? 32 : 24);
        if (frame != nullptr && DecodeScaledFrame(*reader_, sample, *frame))
            return Counted(true) ? frame : nullptr;
        // A frame that does not decode reduced comes at full size.
    }
    const std::shared_ptr<Bitmap> frame = AcquireFrame(paint ? 32 : 24);
    if (frame == nullptr)
        return nullptr;
    auto* rows = frame->bits();
    const bool read = paint && shared      ? reader_->DecodePaintRowsShared(sample, rows, frame->byteSize())
                      : paint              ? reader_->DecodePaintRows(sample, rows, frame->byteSize())
                      : reader_ != nullptr ? reader_->DecodeRows(sample, rows, frame->byteSize())
                                           : fallback_ != nullptr &&
                                                 fallback_->ReadFrameRows(sample, rows, frame->byteSize());
    return Counted(read) ? frame : nullptr;
}

void AviFilter::SetDecodeScale(int32_t denominator)
{
    decodeScale_ = denominator;
    UpdateScaledSize();
}

void AviFilter::UpdateScaledSize()
{
    int32_t width = 0;
    int32_t height = 0;
    if (reader_ == nullptr || decodeScale_ == 1 || !ScaledFrameSize(*reader_, decodeScale_, width, height))
        scaledSize_ = 0;
    else
        scaledSize_ = PackSize(width, height);
}

bool AviFilter::OfHandedSize(const Bitmap& frame) const
{
    const uint64_t reduced = scaledSize_.load();
    if (reduced != 0)
        return PackSize(frame.width(), frame.height()) == reduced;
    const DibHeader format = FrameFormat();
    return frame.width() == format.biWidth && frame.height() == format.biHeight;
}

int32_t AviFilter::StreamData(uint32_t type, std::span<std::byte> out)
{
    if (!IsOpen() || type != streamtypeTEXT)
        return 0;
    std::string text;
    if (!ReadAviRecordingText(*file_->Input(), file_->Model(), text))
        return 0;
    const size_t copied = std::min(text.size(), out.size());
    if (copied > 0)
        std::memcpy(out.data(), text.data(), copied);
    return static_cast<int32_t>(text.size());
}

} // namespace outside
