#pragma once

// What the recorded-data writers ask of the converter that holds the
// recording being converted: a whole range written as a new recorded-data
// file, and frames in a sample form of the converter's own, with the
// converter state that shapes frames (binning, chroma, rotation, cut-out).
// Calls throw whatever the converter throws; the writers catch it.

#include <cstdint>
#include <string>

namespace conversion {

struct CutoutRect {
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const CutoutRect&, const CutoutRect&) = default;
};

class ConverterPort {
public:
    virtual ~ConverterPort() = default;

    // Frames (startBlock, startFrame) .. (endBlock, endFrame), numbered as
    // the file numbers them, into a new file at `path`.
    virtual void ConvertToFile(const std::string& path, int16_t startBlock, int32_t startFrame, int16_t endBlock,
                               int32_t endFrame) = 0;

    // Bytes of one frame in sample form `form`; 0 for a form the recording lacks.
    virtual int32_t FrameDataSize(int16_t form) = 0;
    virtual void SelectFrame(int16_t block, int32_t frame) = 0;
    // The selected frame in sample form `form` into buffer[0 .. size).
    virtual void ReadFrameData(int16_t form, uint8_t* buffer, int32_t size) = 0;

    virtual bool HasBinning() = 0;
    virtual int32_t GetBinning() = 0;
    virtual void SetBinning(int32_t mode) = 0;
    virtual int16_t GetChroma() = 0;
    virtual void SetChroma(int16_t chroma) = 0;
    virtual int16_t GetRotation() = 0;
    virtual void SetRotation(int16_t rotation) = 0;
    virtual void SetCutout(const CutoutRect& rect) = 0;
};

} // namespace conversion
