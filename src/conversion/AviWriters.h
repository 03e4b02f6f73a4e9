#pragma once

// The movie writers of a conversion: one AVI file per conversion, either as
// AVI 1.0 (kept at or below 2 GiB; a frame that would pass that is refused
// and ends the run) or as AVI 2.0 (OpenDML; the run ends after the frame that
// brings the file within the margin of its file system's file limit). The
// conversion information goes into the stream header list as a "txts" chunk.
//
// Motion JPEG compresses each frame on the conversion's workers; the file
// only stores the finished JPEG in order. The codec writer stores "DIB "
// frames the same way (for monochrome AVI 2.0 output one byte a pixel, the
// blue byte) and hands frames of any other codec to that codec in order.

#include "conversion/FileSystemLimit.h"
#include "conversion/FrameWriter.h"
#include "conversion/ByteBuffers.h"
#include "formats/JpegEncoders.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AVI2;
class CSizeLimitAviBase;

namespace conversion {

struct AviWriterSettings {
    std::string path;
    int32_t width = 0; // the composite's output size
    int32_t height = 0;
    uint32_t scale = 1; // pictures per second = rate / scale
    uint32_t rate = 30;
    int32_t quality = 7500; // 0..10000 (percent x 100)
    int32_t outputDepth = 24; // 8: monochrome output
    bool avi2 = false;
    // The codec writer's compressor: its FOURCC ("DIB " or one of the codec
    // table), settings and state as hexadecimal text (empty: none).
    uint32_t handler = 0;
    int32_t keyFrameEvery = 0;
    int32_t bytesPerSecond = 0;
    std::string stateText;
    // AVI 2.0: the room kept free below the file system's file limit.
    uint64_t marginBytes = 100ull << 20;
    FileLimitSource fileLimit; // FileSystemFileLimit when empty
};

// The stream rate: the job's scale and rate, or with the recording-rate
// option the recording rate r as rate and (2r + 25) / 50 as scale.
void AviRateOf(int32_t fpsScale, int32_t fpsRate, bool recordingRate, int32_t recordRate, uint32_t& scale,
               uint32_t& rate);

class AviWriter : public FrameWriter {
public:
    explicit AviWriter(AviWriterSettings settings);
    ~AviWriter() override;

    void Prepare(int64_t plannedFrames, const std::string& conversionInfo) override;
    bool OpenOutput(std::string& error) override;
    CommitResult Commit(EncodedFrame& frame, std::string& error) override;
    bool CloseOutput() override;
    void Discard() override;
    int32_t GetQuality() const override { return settings_.quality; }
    std::string ResultPath() const override { return settings_.path; }

    const AviWriterSettings& Settings() const { return settings_; }

protected:
    struct Stored : EncodedFrame {
        // The bytes go back to the writer's buffers, even past the writer.
        explicit Stored(std::shared_ptr<ByteBuffers> buffers);
        ~Stored() override;
        std::vector<uint8_t> bytes;
        const std::shared_ptr<ByteBuffers> home;
    };
    // A frame to encode into, in a buffer of an earlier frame where one waits.
    std::unique_ptr<Stored> NewStored() const;
    // The file's single video stream; false with `error` (may be empty).
    virtual bool CreateAvi2(AVI2& file, std::string& error) = 0;
    virtual std::unique_ptr<CSizeLimitAviBase> CreateAvi1(std::string& error) = 0;
    // Stores one frame in an AVI 2.0 file; 0 when it failed.
    virtual int32_t StoreAvi2(AVI2& file, const Stored& frame, uint32_t& chunkSize, uint64_t& totalBytes) = 0;
    // False with `error` for a frame of another size than the stream's.
    bool FitsStream(const Bitmap& frame, std::string& error) const;
    // Bottom-up DIB rows of a frame of the planned size; false with `error`.
    bool DibRows(const Bitmap& frame, int32_t bitCount, std::vector<uint8_t>& rows, std::string& error) const;

    AviWriterSettings settings_;
    uint32_t plannedFrames_ = 0;
    std::string infoText_;
    // The buffers of the encoded frames; no more wait than a run of many
    // workers holds frames in flight.
    const std::shared_ptr<ByteBuffers> buffers_ = std::make_shared<ByteBuffers>(64, ByteBuffers::Kept::Emptied);

private:
    // A write the file refused: a full drive, or Failed with the frame's text.
    CommitResult WriteFailure(std::string& error) const;

    std::unique_ptr<AVI2> avi2_;
    std::unique_ptr<CSizeLimitAviBase> avi1_;
    int32_t stored_ = 0;
    uint64_t fileLimit_ = 0;
    bool created_ = false; // the file at the output's path is this writer's
};

// The program's own Motion-JPEG.
class MjpegAviWriter : public AviWriter {
public:
    using AviWriter::AviWriter;
    std::unique_ptr<EncodedFrame> Encode(const Bitmap& frame, int32_t frameIndex, int32_t frameNumber,
                                         std::string& error) const override;
    // Compresses the rows where they lie.
    std::unique_ptr<EncodedFrame> EncodeRows(const JpegInputRows& rows, int32_t frameIndex, int32_t frameNumber,
                                             std::string& error, FramePool* pool) const override;

protected:
    bool CreateAvi2(AVI2& file, std::string& error) override;
    std::unique_ptr<CSizeLimitAviBase> CreateAvi1(std::string& error) override;
    int32_t StoreAvi2(AVI2& file, const Stored& frame, uint32_t& chunkSize, uint64_t& totalBytes) override;

private:
    std::unique_ptr<EncodedFrame> Compress(const JpegInputRows& rows, std::string& error) const;

    mutable JpegEncoders encoders_;
};

// "DIB " or a compressor of the codec table.
class CodecAviWriter : public AviWriter {
public:
    // An 8-bit output always stores "DIB ", whatever compressor was chosen.
    explicit CodecAviWriter(AviWriterSettings settings);
    std::unique_ptr<EncodedFrame> Encode(const Bitmap& frame, int32_t frameIndex, int32_t frameNumber,
                                         std::string& error) const override;
    int32_t GetCodecHandler() const override { return static_cast<int32_t>(settings_.handler); }

protected:
    bool CreateAvi2(AVI2& file, std::string& error) override;
    std::unique_ptr<CSizeLimitAviBase> CreateAvi1(std::string& error) override;
    int32_t StoreAvi2(AVI2& file, const Stored& frame, uint32_t& chunkSize, uint64_t& totalBytes) override;

private:
    // Monochrome AVI 2.0 stores one byte a pixel; everything else 24 bits.
    int32_t StoredBitCount() const { return settings_.avi2 && settings_.outputDepth == 8 ? 8 : 24; }
};

} // namespace conversion
