#pragma once

// The conversion parameter file (".fcv"): every setting of one conversion
// in section "CONV_PARAM" of an ini file. Each setting has an unset value;
// its getter reports it only when it differs from that value, and the owner
// applies only what a getter reports. A compressor state longer than 510
// characters may go to a ".csdt" side file beside the ".fcv" file.
//
// Files from elsewhere are untrusted: values are read as numbers or texts
// and never tested against a range, and a side file is read only when its
// name, as the file gives it, is a bare name in the file's own folder.
// Writing builds the whole file in memory and puts it in place with one
// rename, so a failed write leaves any earlier file as it was.

#include "overlay/SpiParam.h"
#include "platform/win/IniText.h"

#include <array>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace conversion {

inline constexpr const char* kConvParamSection = "CONV_PARAM";
inline constexpr size_t kLongIniTextMax = 510;
inline constexpr int kConvParamBlocks = 64;
// A parameter file holds a few hundred keys; one past this is refused unread.
inline constexpr uint64_t kMaxConvParamFileBytes = 4ull << 20;

class IniBuilder;
class IniSection;

class CConvParam {
public:
    // Range kinds Read finds.
    static constexpr int32_t kRangeInvalid = -1;  // a first frame after the last
    static constexpr int32_t kRangeAcross = 0;    // first frame of one block to the last of a later one
    static constexpr int32_t kRangeBlockTimes = 1;
    static constexpr int32_t kRangeBlockFrames = 2;
    static constexpr int32_t kRangeTime = 3;

    static constexpr int32_t kUnsetFirst = INT_MAX;
    static constexpr int32_t kUnsetLast = INT_MIN;
    static constexpr int32_t kUnsetT0 = INT_MIN;
    static constexpr double kUnsetStart = DBL_MAX;
    static constexpr double kUnsetEnd = -DBL_MAX;

    explicit CConvParam(int sideFile = 0);
    virtual ~CConvParam() = default;
    CConvParam(const CConvParam&) = default;
    CConvParam& operator=(const CConvParam&) = default;

    // Every setting back to unset; the path, loaded flag, save-range flag
    // and side-file flag stay.
    virtual void Clear();
    // Not loaded, and every setting unset.
    void Reset()
    {
        loaded_ = false;
        Clear();
    }
    // False for an empty path or when the file (or its side file) cannot be written.
    virtual bool Write(const std::string& path);
    // False, changing nothing, for an empty path or a missing file.
    virtual bool Read(const std::string& path);
    bool IsEqual(const CConvParam& other) const;

    // ---- Getters: true, with the value, when it is set ----
    bool GetResizeSel(int16_t& out) const { return Given(resizeSel, int16_t(-1), out); }
    bool GetCutSel(int16_t& out) const { return Given(cutSel, int16_t(-1), out); }
    bool GetCRectPos(int32_t& x, int32_t& y) const;
    bool GetCRectBl0Pos(int32_t& x, int32_t& y) const;
    bool GetCRectSize(int32_t& w, int32_t& h) const;
    bool GetSiType(int16_t& out) const { return Given(siType, int16_t(-1), out); }
    bool GetSpiParam(CSpiParam& out) const;
    bool GetSiRecComment(int32_t& out) const { return Given(siRecComment, -1, out); }
    bool GetSiFrameType(int16_t& out) const { return Given(siFrameType, int16_t(-1), out); }
    bool GetSiFontSizeType(int16_t& out) const { return Given(siFontSizeType, int16_t(-1), out); }
    bool GetFileType(std::string& out) const { return Given(fileType, std::string(), out); }
    bool GetVideoCodec(std::string& out) const { return Given(videoCodec, std::string(), out); }
    bool GetFccHandler(int32_t& out) const { return Given(fccHandler, 0, out); }
    bool GetQuality(int32_t& out) const { return Given(quality, -1, out); }
    bool GetCompKeyFrm(int32_t& out) const { return Given(compKeyFrm, 15, out); }
    bool GetCompBps(int32_t& out) const { return Given(compBps, 0, out); }
    bool GetCompState(std::string& out) const { return Given(compState, std::string(), out); }
    bool GetSegSel(int32_t& out) const { return Given(segSel, -1, out); }
    bool GetGammaSel(int16_t& out) const { return Given(gammaSel, int16_t(-1), out); }
    bool GetEnhSel(int16_t& out) const { return Given(enhSel, int16_t(-1), out); }
    bool GetWbSel(int16_t& out) const { return Given(wbSel, int16_t(-1), out); }
    bool GetChroma(int16_t& out) const { return Given(chroma, int16_t(-1), out); }
    bool GetKnee(int16_t& out) const { return Given(knee, int16_t(-1), out); }
    bool GetLpfEnb(int32_t& out) const { return Given(lpfEnb, -1, out); }
    bool GetChGainNum(int16_t& out) const { return Given(chGainNum, int16_t(-1), out); }
    bool GetChGainDenom(int16_t& out) const { return Given(chGainDenom, int16_t(-1), out); }
    bool GetHue(int16_t& out) const { return Given(hue, int16_t(-9999), out); }
    bool GetContrast(int16_t& out) const { return Given(contrast, int16_t(-1), out); }
    bool GetBrightness(int16_t& out) const { return Given(brightness, int16_t(-9999), out); }
    bool GetGammaCoeff(float& out) const { return Given(gammaCoeff, -1.0f, out); }
    bool GetEnhIdx(int16_t& out) const { return Given(enhIdx, int16_t(-1), out); }
    bool GetLpfIdx(int16_t& out) const { return Given(lpfIdx, int16_t(-1), out); }
    bool GetCustomLutMin(int16_t& out) const { return Given(customLutMin, int16_t(32767), out); }
    bool GetCustomLutMax(int16_t& out) const { return Given(customLutMax, int16_t(-32768), out); }
    bool GetCustomLutGamma(int16_t& out) const { return Given(customLutGamma, int16_t(-32768), out); }
    bool GetConvertType(int16_t& out) const { return Given(convertType, int16_t(1), out); }
    bool GetConvertAngle(int16_t& out) const { return Given(convertAngle, int16_t(-1), out); }
    bool GetTbRevers(int16_t& out) const { return Given(tbRevers, int16_t(-1), out); }
    bool GetLrRevers(int16_t& out) const { return Given(lrRevers, int16_t(-1), out); }
    // These store the value whether or not it is set.
    bool GetWbRGain(double& out) const { return Always(wbRGain, -1.0, out); }
    bool GetWbBGain(double& out) const { return Always(wbBGain, -1.0, out); }
    bool GetWbYRGain(double& out) const { return Always(wbYRGain, -1.0, out); }
    bool GetWbYBGain(double& out) const { return Always(wbYBGain, -1.0, out); }
    bool GetWbYGGain(double& out) const { return Always(wbYGGain, -1.0, out); }
    bool GetAviFpsScale(int32_t& out) const { return Always(aviFpsScale, -1, out); }
    bool GetAviFpsRate(int32_t& out) const { return Always(aviFpsRate, -1, out); }
    bool GetInputBlackLevel(int16_t& out) const { return Always(inputBlackLevel, int16_t(-9999), out); }
    bool GetRgbMatrix(int32_t& out) const { return Always(rgbMatrix, -1, out); }
    bool GetBinning(int32_t& out) const { return Always(binning, -1, out); }
    bool GetSoftMjpeg(int32_t& out) const { return Given(softMjpeg, -1, out); }
    bool GetAviConvType(int16_t& out) const { return Given(aviConvType, int16_t(1), out); }
    bool GetBeginFrame(int32_t& out) const;
    bool GetEndFrame(int32_t& out) const;
    bool GetBeginTime(double& out) const;
    bool GetEndTime(double& out) const;
    int32_t QualityValue() const { return quality; }

    // LUT_SEL as a code: "NORMAL" 0, "LINEAR" 1, "CUSTOM" 2, "TABLE" 3.
    bool GetLutSel(int16_t& code) const;
    void SetLutSel(int16_t code);
    // GAIN_SEL in the form of the camera family that cameraType names.
    bool GetGainSel(int16_t& step, const std::string& cameraType) const;
    void SetGainSel(int16_t step, const std::string& cameraType);

    // ---- Per block (0..63) ----
    bool GetBlockBeginFrame(int16_t block, int32_t& out) const;
    bool GetBlockEndFrame(int16_t block, int32_t& out) const;
    bool GetBlockBeginTime(int16_t block, double& out) const;
    bool GetBlockEndTime(int16_t block, double& out) const;
    bool GetBlockT0Offset(int16_t block, int32_t& out) const;
    void SetBlockBeginFrame(int16_t block, int32_t frame);
    void SetBlockEndFrame(int16_t block, int32_t frame);
    void SetBlockBeginTime(int16_t block, double seconds);
    void SetBlockEndTime(int16_t block, double seconds);
    void SetBlockT0Offset(int16_t block, int32_t offset);
    void SetOnlyBlockBeginFrame(int16_t block, int32_t frame);
    void SetOnlyBlockEndFrame(int16_t block, int32_t frame);
    struct BlockFrames {
        int16_t block;
        int32_t first;
        int32_t last;
    };
    void GetBlockFrameList(std::vector<BlockFrames>& list) const;

    // The time text of BEGIN_TIME and END_TIME: six decimals, seven above
    // FRAME_RATE 1000000.
    std::string FormatTimeText(double seconds) const;

    const std::string& Path() const { return path_; }
    bool Loaded() const { return loaded_; }
    int32_t RangeKind() const { return rangeKind_; }

    // ---- Settings (set directly by the owner) ----
    int saveRange = 0;
    int sideFile = 0;
    int16_t resizeSel = -1, cutSel = -1;
    int32_t cRectX = -1, cRectY = -1, cRectBl0X = -1, cRectBl0Y = -1, cRectH = -1, cRectW = -1;
    int16_t siType = -1;
    CSpiParam spiParam;
    int32_t siRecComment = -1;
    int16_t siFrameType = -1, siFontSizeType = -1;
    int32_t beginFrame = kUnsetFirst, endFrame = kUnsetLast;
    std::string fileType, videoCodec;
    int32_t fccHandler = 0, quality = -1, compKeyFrm = 15, compBps = 0;
    std::string compState;
    int32_t segSel = -1;
    std::string gainSel;
    int16_t gammaSel = -1, enhSel = -1, wbSel = -1, chroma = -1, knee = -1;
    int32_t lpfEnb = -1;
    int16_t chGainNum = -1, chGainDenom = -1, hue = -9999, contrast = -1, brightness = -9999;
    float gammaCoeff = -1.0f;
    int16_t enhIdx = -1, lpfIdx = -1;
    std::string lutSel;
    int16_t customLutMin = 32767, customLutMax = -32768, customLutGamma = -32768;
    int16_t convertType = 1, convertAngle = -1, tbRevers = -1, lrRevers = -1;
    double wbRGain = -1.0, wbBGain = -1.0, wbYRGain = -1.0, wbYBGain = -1.0, wbYGGain = -1.0;
    int32_t softMjpeg = -1, aviFpsScale = -1, aviFpsRate = -1;
    int16_t inputBlackLevel = -9999;
    int32_t rgbMatrix = -1, frameRate = 0, t0Offset = kUnsetT0;
    int16_t aviConvType = 1, bpc = 8, chCount = 3;
    std::string imageType = "RGB";
    int32_t binning = -1;

protected:
    // The keys of this class, in order, into the file being built; a
    // variant adds its own after them.
    virtual void PutKeys(IniBuilder& ini, const std::string& path) const;
    // The keys of this class from the file's section (bytes: the whole file).
    virtual void ReadKeys(const IniSection& in);
    void ResetBlocks();

    template <typename T>
    static bool Given(const T& value, const T& unset, T& out)
    {
        if (value == unset)
            return false;
        out = value;
        return true;
    }
    template <typename T>
    static bool Always(const T& value, const T& unset, T& out)
    {
        out = value;
        return value != unset;
    }
    static bool Valid(int16_t block) { return block >= 0 && block < kConvParamBlocks; }

    std::string path_;
    bool loaded_ = false;
    int32_t rangeKind_ = kRangeInvalid;
    std::array<int32_t, kConvParamBlocks> blockFirst_ {};
    std::array<int32_t, kConvParamBlocks> blockLast_ {};
    std::array<double, kConvParamBlocks> blockStart_ {};
    std::array<double, kConvParamBlocks> blockEnd_ {};
    std::array<int32_t, kConvParamBlocks> blockT0_ {};

private:
    void ReadRange(const IniSection& in);
};

// A text setting that may live in a side file: above 510 characters the
// text goes to folder + baseName + ".csdt" and exKey names that file; else
// key holds the text. Read back through exKey only when it names a bare
// file (no folder) beside the settings file.
void WriteLongIniText(IniBuilder& ini, const std::string& folder, const std::string& key, const std::string& exKey,
                      const std::string& baseName, const std::string& text);

// An ini file built in memory, with the profile functions' layout, and put
// in place in one rename.
// The section of one parameter file, read once: values as the profile
// functions give them (at most 4095 characters; numbers from their leading
// sign and digits, the default for a missing or empty value).
class IniSection {
public:
    explicit IniSection(const std::string& bytes);
    std::optional<std::string> Raw(const char* key) const;
    int32_t Int(const char* key, int32_t absent) const;
    int16_t Short(const char* key, int16_t absent) const { return static_cast<int16_t>(Int(key, absent)); }
    std::string Text(const char* key, const char* absent = "") const;
    // A decimal number; -1.0 for a missing or empty value.
    double Decimal(const char* key) const;

private:
    win::IniText text_;
};

// The text WriteLongIniText wrote, from the section already read: the side
// file exKey names beside the settings file, else key's text.
std::string ReadLongIniText(const IniSection& in, const std::string& folder, const char* key, const char* exKey);

// A number in fixed notation with that many decimals, whatever the locale.
std::string FixedText(double value, int decimals);

class IniBuilder {
public:
    void Set(const std::string& key, const std::string& value) { text_.setValue(kConvParamSection, key, value); }
    void SetInt(const std::string& key, int32_t value) { Set(key, std::to_string(value)); }
    void Remove(const std::string& key) { text_.removeKey(kConvParamSection, key); }
    bool Commit(const std::string& path) const;

private:
    win::IniText text_;
};

} // namespace conversion
