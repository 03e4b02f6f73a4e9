#pragma once

// The writer of one output format. Encode runs on the conversion's workers,
// several frames at a time, and must be safe to call concurrently; Commit
// runs on one thread in frame order. Image sequences do all their work in
// Encode (compressing and writing a staged file) and only rename it in
// Commit, so a frame that is dropped (cancel, a failed block) never leaves a
// file under a finished name. Containers compress in Encode and append in
// Commit.

#include "formats/Bitmap.h"
#include "formats/FramePool.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct JpegInputRows; // formats/JpegEncoder.h

namespace conversion {

struct EncodedFrame {
    virtual ~EncodedFrame() = default;
};

// OutputLimit: the frame does not fit the output and was not written;
// DoneAtLimit: it was written, but nothing more fits. Both end the run.
// DiskFull: the output's drive is full; the run ends without a result.
enum class CommitResult { Done, Failed, OutputLimit, DoneAtLimit, DiskFull };

class FrameWriter {
public:
    virtual ~FrameWriter() = default;

    // Before OpenOutput: the frames the plan holds and the conversion information
    // (without the settings) that a container stores inside itself.
    virtual void Prepare(int64_t /*plannedFrames*/, const std::string& /*conversionInfo*/) {}
    virtual bool OpenOutput(std::string& error) = 0;
    // Null with `error` (possibly empty) when the frame cannot be written.
    virtual std::unique_ptr<EncodedFrame> Encode(const Bitmap& frame, int32_t frameIndex, int32_t frameNumber,
                                                 std::string& error) const = 0;
    virtual CommitResult Commit(EncodedFrame& frame, std::string& error) = 0;
    // Encode for a frame held as a packed DIB of `dibSize` bytes, uncompressed
    // 8-bit (indexed through its colour table), 24-bit or 32-bit: its pixel
    // rows start after the header and the colour table (biClrUsed entries,
    // or 256 for 8 bits when biClrUsed is 0; 4 bytes each). The 8- and 32-bit
    // frames are widened to 24 bits first. Null with "Cannot create frame."
    // for any other depth (1, 4 and 16 bits too) or a compression, and for a
    // DIB short of its header, its colour table or its rows. A 24-bit DIB's
    // rows go to EncodeRows where they lie; the widened frames and the
    // bitmaps EncodeRows copies into come from `pool` when given.
    std::unique_ptr<EncodedFrame> WriteDib(int32_t frameIndex, const uint8_t* packedDib, size_t dibSize,
                                           int32_t frameNumber, std::string& error,
                                           FramePool* pool = nullptr) const;
    // Encode for a 24-bit frame whose rows lie in memory the caller keeps
    // until it returns (a packed DIB's, with each row's padding). Here they
    // are copied into a bitmap of `pool` (a new one without) for Encode; a
    // writer that compresses straight from rows reads them in place.
    virtual std::unique_ptr<EncodedFrame> EncodeRows(const JpegInputRows& rows, int32_t frameIndex,
                                                     int32_t frameNumber, std::string& error, FramePool* pool) const;
    // False when what was written could not be finished.
    virtual bool CloseOutput() = 0;
    // Closes and removes everything written under the output's names: a run
    // that ends without a result leaves nothing that looks finished.
    virtual void Discard() = 0;

    // What the information text reports.
    virtual int32_t GetCodecHandler() const { return 0; }
    virtual int32_t GetQuality() const { return 0; }
    // The file a viewer opens to show the result.
    virtual std::string ResultPath() const = 0;
};

} // namespace conversion
