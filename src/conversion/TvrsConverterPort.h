#pragma once

// The converter port over the converter server's driver of an open
// recording. The server keeps no binning of its own, so the port reports
// none.

#include "conversion/ConverterPort.h"

class CTvrsConverter;

namespace conversion {

class TvrsConverterPort : public ConverterPort {
public:
    explicit TvrsConverterPort(CTvrsConverter& converter) : converter_(converter) {}

    void ConvertToFile(const std::string& path, int16_t startBlock, int32_t startFrame, int16_t endBlock,
                       int32_t endFrame) override;
    int32_t FrameDataSize(int16_t form) override;
    void SelectFrame(int16_t block, int32_t frame) override;
    void ReadFrameData(int16_t form, uint8_t* buffer, int32_t size) override;
    bool HasBinning() override { return false; }
    int32_t GetBinning() override { return 0; }
    void SetBinning(int32_t) override {}
    int16_t GetChroma() override;
    void SetChroma(int16_t chroma) override;
    int16_t GetRotation() override;
    void SetRotation(int16_t rotation) override;
    void SetCutout(const CutoutRect& rect) override;

private:
    CTvrsConverter& converter_;
};

} // namespace conversion
