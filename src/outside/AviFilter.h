#pragma once

// The AVI automation filter ("Clipvox.AVIFilter") the AVI document reads its
// movies through, on our own AVI reader. Uncompressed and Motion-JPEG frames
// (one or two fields, AVI 1.0 or OpenDML) decode through the program's codec
// table; frames of codecs the table lacks, and Motion-JPEG when software
// decoding is switched off, through FFmpeg. The recording text is the "txts"
// chunk of a stream header list, else the first sample of a "txts" stream.
//
// Frames asked for at a steady step (playing), or told ahead, are decoded a
// few ahead on workers (as many as the cores and the codec's cost call for,
// ReadAheadShape.h), each with its own reader of the file. Frames come as rows from
// the top down in bitmaps of the filter's pool, each written in one pass from
// the file or the decoder's output; ReadFrameBitmap hands such a bitmap over
// as it is, the other reads copy it into the caller's buffer.
//
// AviFilter is the engine; AviFilterObject answers the dispatch ids the
// document calls (AviFilterDispatch.h). One object serves one thread at a time.

#include "formats/Bitmap.h"
#include "formats/FramePool.h"
#include "formats/RiffAviFile.h"
#include "outside/AviFrameReader.h"
#include "outside/FrameReadAhead.h"
#include "outside/HeldStep.h"
#include "outside/MovieDecoder.h"
#include "platform/win/Executor.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace outside {

class AviFilter {
public:
    // The read-ahead's held steps are let go, and timed, on the executor's
    // clock.
    explicit AviFilter(win::Executor& executor = win::Executor::Shared());
    ~AviFilter();
    AviFilter(const AviFilter&) = delete;
    AviFilter& operator=(const AviFilter&) = delete;

    // AVIERR_OK, AVIERR_FILEOPEN (cannot be read), AVIERR_BADFORMAT (not an
    // AVI file or no video stream) or AVIERR_NOCOMPRESSOR (no decoder for
    // its frames). Closes any earlier file first.
    int32_t Open(const std::string& path);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }

    // Frames per second, rounded to the nearest integer; 0 without a file.
    int32_t Rate() const;
    // The first frame and one past the last of the video stream.
    void Range(int32_t& first, int32_t& end) const;
    // Bytes of one frame as a packed DIB (40-byte header, 24-bit rows).
    uint32_t FrameBytes() const;
    // Frame `index` as a packed DIB into `out`; false when the index is out of
    // range, `out` is too small or the frame cannot be read or decoded.
    bool ReadFrame(int32_t index, std::span<std::byte> out);
    // The decoded frames' format (24 bits, the stream's width and height);
    // zero without a file.
    DibHeader FrameFormat() const;
    // Frame `index` as 24-bit rows from the top of the picture down, each
    // padded to 4 bytes (the program's bitmaps), into `out`; false as
    // ReadFrame.
    bool ReadFrameRows(int32_t index, std::span<std::byte> out);
    // Frame `index` in a 24-bit bitmap of the filter's pool (FrameFormat's
    // size), handed over: the frame read ahead, else one read now (so is a
    // stored frame asked for, untold, right after the one before). Nobody
    // writes it while the caller holds it. Null as ReadFrame. While paint
    // frames are on, the bitmap is 32-bit in the views' format instead (a
    // frame read ahead before they were switched may still come in the
    // other depth).
    std::shared_ptr<const Bitmap> ReadFrameBitmap(int32_t index);
    // Whether ReadFrameBitmap and the read-ahead make frames in the views'
    // 32-bit format (B, G, R, 255): for a caller that paints them as they
    // are, so no 24-bit frame is made on the way. Off at the start; only
    // with the program's own decoders.
    void SetPaintFrames(bool on) { paintFrames_ = on; }
    bool PaintFrames() const { return paintFrames_; }
    // Whether a decoded movie's step held down (HeldStep.h) by the caller of
    // ReadFrameBitmap has its next two frames read ahead side by side, as a
    // player's told ones are: for a user stepping, not for
    // a caller that reads movies side by side on threads of its own. Off at
    // the start. While a step is held, and for a frame such a caller waits
    // for, a Motion-JPEG frame in the views' format decodes on two threads
    // (AviFrameReader::DecodePaintRowsShared): with threads free, each of
    // the two frames ahead is made in about two thirds of a decode's time,
    // in as many frames of memory.
    void SetFollowsHeldSteps(bool on)
    {
        followsHeldSteps_ = on;
        heldStep_.Reset();
    }
    bool FollowsHeldSteps() const { return followsHeldSteps_; }
    // Decoding at 1 / denominator of each side (1, 2, 4 or 8) for a movie
    // shown that much smaller: ReadFrameBitmap and the read-ahead then make
    // frames of the reduced size (ScaledFrameDecode.h), where the frames
    // decode so; the other reads keep the full size. 1 at the start.
    void SetDecodeScale(int32_t denominator);
    int32_t DecodeScale() const { return decodeScale_; }
    // The frames asked for next, in order: the read-ahead decodes them
    // before they are asked for. Frames out of range end the list.
    void ExpectFrames(std::span<const int32_t> indexes);
    // The frame a player keeping time shows for its request of `index`
    // without waiting (FrameReadAhead::Showable); `index` itself when
    // nothing is read ahead.
    int32_t ShowableFrame(int32_t index);
    // The workers that read the open movie ahead, each making its own frame
    // at once; 0 when nothing is read ahead (no file, or FFmpeg decodes).
    size_t ReadAheadWorkers() const { return readAhead_ != nullptr ? readAhead_->Workers() : 0; }
    // The data of the first stream of a type ("txts": the recording text).
    // Its length; copies min(length, out.size()) bytes when out is not empty.
    // 0 when there is none.
    int32_t StreamData(uint32_t type, std::span<std::byte> out);

    // Software Motion-JPEG decoding (the program's own decoder): 1 on, 0 off.
    void SetSoftMjpeg(int32_t on) { softMjpeg_ = on; }
    int32_t SoftMjpeg() const { return softMjpeg_; }

    // Frames decoded or read by every filter of the process, ahead or on the
    // caller's thread: against the frames shown, what a player wastes on
    // frames it passes.
    static uint64_t FramesDecoded();

private:
    bool OpenFallback();
    void StartReadAhead();
    // The frame's index in the stream; false when it is outside it or `out`
    // holds less than `bytes`.
    bool Sample(int32_t index, std::span<std::byte> out, size_t bytes, int32_t& sample) const;
    // The frame of a stream sample in a bitmap of the pool; null when it
    // cannot be read. `shared`: a frame in the views' format decodes on two
    // threads (AviFrameReader::DecodePaintRowsShared).
    std::shared_ptr<const Bitmap> SampleBitmap(int32_t sample, bool shared = false);
    // A bitmap of the pool of the frames' size and of `bits` bits a pixel,
    // for the caller alone to write.
    std::shared_ptr<Bitmap> AcquireFrame(int32_t bits);
    // The reduced frames' size for the decode scale and the open file.
    void UpdateScaledSize();
    // Whether a frame is of the size ReadFrameBitmap hands out now.
    bool OfHandedSize(const Bitmap& frame) const;
    // Tells the read-ahead the frames after `sample` at a step held down.
    void ExpectHeldSteps(int32_t sample, int32_t step);

    std::string path_;
    std::shared_ptr<RiffAviFile> file_;
    std::shared_ptr<RiffStream> video_;
    std::unique_ptr<AviFrameReader> reader_;
    std::unique_ptr<MovieDecoder> fallback_;
    // The frames read ahead and those read on the caller's thread share it;
    // it outlives the read-ahead, whose workers take from it.
    FramePool pool_;
    // Read by the read-ahead's workers as they take a bitmap.
    std::atomic<bool> paintFrames_{false};
    // Whether the read-ahead's frames in the views' format decode each on
    // two threads: while a step is held down. Read by the workers as they
    // decode.
    std::atomic<bool> sharedDecodes_{false};
    int32_t decodeScale_ = 1;
    // The reduced frames' width (high half) and height; 0 while frames
    // decode at full size. Read by the read-ahead's workers as they take a
    // bitmap.
    std::atomic<uint64_t> scaledSize_{0};
    std::unique_ptr<FrameReadAhead> readAhead_;
    AviStreamInfo info_{};
    int32_t softMjpeg_ = 1;
    uint32_t frameBytes_ = 0;
    // When ReadFrameBitmap last handed a frame over, and whether the caller
    // told its next frames since: which of them the read-ahead serves.
    std::chrono::steady_clock::time_point handedAt_{};
    bool told_ = false;
    // The untold requests of decoded frames: whether a step is held down,
    // timed on the executor's clock.
    HeldStep heldStep_;
    win::Executor& executor_;
    bool followsHeldSteps_ = false;
};

} // namespace outside
