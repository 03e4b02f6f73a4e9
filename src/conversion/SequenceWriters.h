#pragma once

// JPEG, BMP and TIFF image sequences: one complete file per output frame,
// named by the output's numbering.

#include "conversion/FrameWriter.h"
#include "conversion/OutputNaming.h"
#include "formats/JpegEncoders.h"

#include <string>
#include <vector>

namespace conversion {

inline constexpr const char* kCannotCreateFrame = "Cannot create frame.\n";
inline constexpr const char* kMemoryAllocationFailed = "Memory Allocation Failed.\n";

class SequenceWriter : public FrameWriter {
public:
    // Frames must come at width x height (the composite's output size).
    SequenceWriter(const OutputNaming& naming, int32_t width, int32_t height);

    bool OpenOutput(std::string&) override { return true; }
    std::unique_ptr<EncodedFrame> Encode(const Bitmap& frame, int32_t frameIndex, int32_t frameNumber,
                                         std::string& error) const override;
    CommitResult Commit(EncodedFrame& frame, std::string& error) override;
    bool CloseOutput() override { return true; }
    void Discard() override;
    std::string ResultPath() const override { return naming_.MakeFrameFileName(0); }

protected:
    // The whole file for a frame of the planned size; false with `error`.
    virtual bool MakeFile(const Bitmap& frame, std::vector<uint8_t>& file, std::string& error) const = 0;

    OutputNaming naming_;
    int32_t width_;
    int32_t height_;

private:
    std::vector<std::string> committed_; // the files of this run under their final names
};

class JpegSequenceWriter : public SequenceWriter {
public:
    // quality on the 0..10000 scale.
    JpegSequenceWriter(const OutputNaming& naming, int32_t width, int32_t height, int32_t quality);
    int32_t GetQuality() const override { return quality_; }

protected:
    bool MakeFile(const Bitmap& frame, std::vector<uint8_t>& file, std::string& error) const override;

private:
    int32_t quality_;
    mutable JpegEncoders encoders_;
};

class BmpSequenceWriter : public SequenceWriter {
public:
    // bitCount 8 writes grey (the blue byte of each pixel), 24 the colour frame.
    BmpSequenceWriter(const OutputNaming& naming, int32_t width, int32_t height, int32_t bitCount);

protected:
    bool MakeFile(const Bitmap& frame, std::vector<uint8_t>& file, std::string& error) const override;

private:
    int32_t bitCount_;
};

class TiffSequenceWriter : public SequenceWriter {
public:
    // bitCount 8 writes grey (the blue byte of each pixel, one sample), 24
    // the colour frame (R, G, B samples); rows from the top.
    TiffSequenceWriter(const OutputNaming& naming, int32_t width, int32_t height, int32_t bitCount);

protected:
    bool MakeFile(const Bitmap& frame, std::vector<uint8_t>& file, std::string& error) const override;

private:
    int32_t bitCount_;
};

} // namespace conversion
