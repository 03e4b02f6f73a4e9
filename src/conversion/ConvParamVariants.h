#pragma once

// Parameter sets that add keys to the conversion parameter file, after
// every key of the plain set and in the same section: the automatic white
// balance gains (read back by the recorded-data document), the analysis
// software's keys (written for batch jobs), and the batch job's own set.
// All of them move a long compressor state into the side file.

#include "conversion/ConvParam.h"

namespace conversion {

class CTmpConvParam : public CConvParam {
public:
    CTmpConvParam() : CConvParam(1) {}

    // Only the five gains back to unset.
    void Clear() override;
    bool IsEqual(const CTmpConvParam& other) const;

    bool GetWbAutoRGain(double& out) const { return Given(wbAutoRGain, -1.0, out); }
    bool GetWbAutoBGain(double& out) const { return Given(wbAutoBGain, -1.0, out); }
    bool GetWbAutoYRGain(double& out) const { return Given(wbAutoYRGain, -1.0, out); }
    bool GetWbAutoYBGain(double& out) const { return Given(wbAutoYBGain, -1.0, out); }
    bool GetWbAutoYGGain(double& out) const { return Given(wbAutoYGGain, -1.0, out); }

    double wbAutoRGain = -1.0, wbAutoBGain = -1.0, wbAutoYRGain = -1.0, wbAutoYBGain = -1.0, wbAutoYGGain = -1.0;

protected:
    void PutKeys(IniBuilder& ini, const std::string& path) const override;
    void ReadKeys(const IniSection& in) override;
};

// The application's settings that the analysis software's keys carry.
struct PeldAppSettings {
    int32_t jpegQuality = -1;   // ZEVEDUDUV/QUALITY
    int32_t relativeTime = -1;  // OPTION/RELATIVE_TIME
    int32_t spiImgSet = 0;
    std::string spiImgFileName;
    int32_t spiImgSize = 0, spiImgSWidth = 78, spiImgMWidth = 118, spiImgLWidth = 176;
    int32_t spiImgPosition = 4, spiImgCornorPt = 4;
    int32_t spiCommentPosition = 2, irigLockEvent2 = 0, spiEventDebug = 0;
};

class CConvPeldParam : public CConvParam {
public:
    CConvPeldParam() : CConvParam(1) {}

    // The keys of this class back to their first values, and the block tables to unset.
    void Clear() override;
    bool IsEqual(const CConvPeldParam& other) const;
    void AssignIfDifferent(const CConvPeldParam& other);
    // The keys that come from the application's settings, the same for a
    // recording's file and a batch job's.
    void TakeAppSettings(const PeldAppSettings& app);

    // JPEG-sequence quality on the 0..10000 scale.
    bool GetJpegSeqQuality(int32_t& out) const { return Given(jpegSeqQuality, -1, out); }
    bool GetAwbFrmNo(int32_t& out) const { return Given(awbFrmNo, INT_MIN, out); }
    bool GetFrameTime(int32_t& out) const { return Given(frameTime, -1, out); }

    // The quality as the file holds it: in percent, unless already below 100.
    static int32_t QualityToFile(int32_t quality);
    // A percent (0..100) back to the 0..10000 scale; other values unchanged.
    static int32_t QualityFromFile(int32_t value);

    int32_t jpegSeqQuality = -1;
    int32_t awbFrmNo = INT_MIN;
    std::string nodeTitle = " ", nodeName = " ";
    int32_t ownT0Offset = 0;
    int32_t frameTime = -1;
    int32_t spiImgSet = 0;
    std::string spiImgFileName;
    int32_t spiImgSize = 0, spiImgSWidth = 78, spiImgMWidth = 118, spiImgLWidth = 176;
    int32_t spiImgPosition = 4, spiCornorPt = 4;
    int32_t siCommentPos = 2, irigLockEvent2 = 0, spiEventDebug = 0;

protected:
    void PutKeys(IniBuilder& ini, const std::string& path) const override;
    void ReadKeys(const IniSection& in) override;
};

// The set a batch job writes: full size, no rotation and no mirroring.
class CConvBatParam : public CConvPeldParam {
public:
    CConvBatParam();
};

} // namespace conversion
