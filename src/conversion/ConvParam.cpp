#include "conversion/ConvParam.h"

#include "controls/TimeTexts.h"
#include "foundation/CsdtFile.h"
#include "foundation/SplitPath.h"
#include "platform/win/RegularFile.h"
#include "platform/win/StagedFile.h"

#include <charconv>
#include <optional>

namespace conversion {
namespace {

constexpr size_t kTextLimit = 4095; // what the reader gives of one value

// The leading sign and digits of a value; 0 when there are none.
int32_t LeadingInt(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t(1) << 40);
    return static_cast<int32_t>(static_cast<uint32_t>(negative ? -value : value));
}

// A plain decimal number with an optional sign; 0 when there is none.
double LeadingDouble(const std::string& text)
{
    size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos)
        return 0.0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-')
        negative = text[i++] == '-';
    double value = 0.0;
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (result.ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    std::string bytes;
    if (!win::ReadBoundedFile(path, bytes, kMaxConvParamFileBytes, "conversion parameter file"))
        return std::nullopt;
    return bytes;
}

std::string FolderOf(const std::string& path)
{
    std::string drive, folder, name, ext;
    SplitPath(path, drive, folder, name, ext);
    return drive + folder;
}

std::string BaseNameOf(const std::string& path)
{
    std::string drive, folder, name, ext;
    SplitPath(path, drive, folder, name, ext);
    return name;
}

std::string InFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' || folder.back() == '\\' ? folder + name : folder + "/" + name;
}

// A side-file name as a settings file gives it is used only when it is a
// bare ".csdt" name: no folder, no way out of the settings file's folder.
bool IsBareSideFileName(const std::string& name)
{
    return name.size() > 5 && name.find_first_of("/\\") == std::string::npos && name != "." && name != ".." &&
           name.compare(name.size() - 5, 5, ".csdt") == 0;
}

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

enum class GainFamily { Numbers, Words, Decibels, None };

GainFamily FamilyOf(const std::string& cameraType)
{
    if (Contains(cameraType, "kt"))
        return GainFamily::Numbers;
    if (Contains(cameraType, "bz") || Contains(cameraType, "pz") || Contains(cameraType, "l1") ||
        Contains(cameraType, "l5"))
        return GainFamily::Words;
    if (Contains(cameraType, "jcam"))
        return GainFamily::Decibels;
    return GainFamily::None;
}

constexpr const char* kLutTexts[] = {"NORMAL", "LINEAR", "CUSTOM", "TABLE"};
constexpr const char* kGainWords[] = {"LOW", "NORMAL", "HIGH"};
constexpr const char* kGainDecibels[] = {"0db", "+6db", "+12db"};

} // namespace

IniSection::IniSection(const std::string& bytes) : text_(bytes) {}

std::optional<std::string> IniSection::Raw(const char* key) const
{
    auto value = text_.value(kConvParamSection, key);
    if (value && value->size() > kTextLimit)
        value->resize(kTextLimit);
    return value;
}

int32_t IniSection::Int(const char* key, int32_t absent) const
{
    const auto value = Raw(key);
    return value && !value->empty() ? LeadingInt(*value) : absent;
}

std::string IniSection::Text(const char* key, const char* absent) const
{
    const auto value = Raw(key);
    return value ? *value : std::string(absent);
}

double IniSection::Decimal(const char* key) const
{
    const std::string value = Text(key);
    return value.empty() ? -1.0 : LeadingDouble(value);
}

std::string FixedText(double value, int decimals)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("-1");
}

bool IniBuilder::Commit(const std::string& path) const
{
    return win::WriteFileReplacing(path, text_.bytes());
}

void WriteLongIniText(IniBuilder& ini, const std::string& folder, const std::string& key, const std::string& exKey,
                      const std::string& baseName, const std::string& text)
{
    if (text.size() > kLongIniTextMax) {
        const std::string sideName = baseName + ".csdt";
        if (WriteCsdtFile(text, InFolder(folder, sideName))) {
            ini.Remove(key);
            ini.Set(exKey, sideName);
            return;
        }
    }
    ini.Set(key, text);
    ini.Remove(exKey);
}

std::string ReadLongIniText(const IniSection& in, const std::string& folder, const char* key, const char* exKey)
{
    const std::string sideName = in.Text(exKey);
    if (IsBareSideFileName(sideName)) {
        std::string state;
        if (ReadCsdtFile(state, InFolder(folder, sideName)) && !state.empty())
            return state;
    }
    return in.Text(key);
}

CConvParam::CConvParam(int sideFileFlag) : sideFile(sideFileFlag)
{
    ResetBlocks();
}

void CConvParam::ResetBlocks()
{
    blockFirst_.fill(kUnsetFirst);
    blockLast_.fill(kUnsetLast);
    blockStart_.fill(kUnsetStart);
    blockEnd_.fill(kUnsetEnd);
    blockT0_.fill(kUnsetT0);
}

void CConvParam::Clear()
{
    CConvParam fresh(sideFile);
    fresh.saveRange = saveRange;
    fresh.path_ = path_;
    fresh.loaded_ = loaded_;
    *this = fresh;
}

bool CConvParam::IsEqual(const CConvParam& o) const
{
    return loaded_ == o.loaded_ && path_ == o.path_ && saveRange == o.saveRange && resizeSel == o.resizeSel &&
           cutSel == o.cutSel && cRectX == o.cRectX && cRectY == o.cRectY && cRectBl0X == o.cRectBl0X &&
           cRectBl0Y == o.cRectBl0Y && cRectH == o.cRectH && cRectW == o.cRectW && siType == o.siType &&
           spiParam == o.spiParam && siRecComment == o.siRecComment && siFrameType == o.siFrameType &&
           siFontSizeType == o.siFontSizeType && beginFrame == o.beginFrame && endFrame == o.endFrame &&
           fileType == o.fileType && videoCodec == o.videoCodec && fccHandler == o.fccHandler &&
           quality == o.quality && compKeyFrm == o.compKeyFrm && compBps == o.compBps && compState == o.compState &&
           segSel == o.segSel && gainSel == o.gainSel && gammaSel == o.gammaSel && enhSel == o.enhSel &&
           wbSel == o.wbSel && chroma == o.chroma && knee == o.knee && lpfEnb == o.lpfEnb &&
           chGainNum == o.chGainNum && chGainDenom == o.chGainDenom && hue == o.hue && contrast == o.contrast &&
           brightness == o.brightness && gammaCoeff == o.gammaCoeff && enhIdx == o.enhIdx && lpfIdx == o.lpfIdx &&
           convertType == o.convertType && convertAngle == o.convertAngle && tbRevers == o.tbRevers &&
           lrRevers == o.lrRevers && wbRGain == o.wbRGain && wbBGain == o.wbBGain && wbYRGain == o.wbYRGain &&
           wbYBGain == o.wbYBGain && wbYGGain == o.wbYGGain && lutSel == o.lutSel && softMjpeg == o.softMjpeg &&
           aviFpsScale == o.aviFpsScale && aviFpsRate == o.aviFpsRate && inputBlackLevel == o.inputBlackLevel &&
           rgbMatrix == o.rgbMatrix && rangeKind_ == o.rangeKind_ && t0Offset == o.t0Offset &&
           frameRate == o.frameRate && aviConvType == o.aviConvType && bpc == o.bpc && chCount == o.chCount &&
           imageType == o.imageType && customLutMin == o.customLutMin && customLutMax == o.customLutMax &&
           customLutGamma == o.customLutGamma && binning == o.binning && sideFile == o.sideFile;
}

std::string CConvParam::FormatTimeText(double seconds) const
{
    return frameRate > 1000000 ? controls::FormatSecondsText100ns(seconds) : controls::FormatSecondsText(seconds);
}

void CConvParam::PutKeys(IniBuilder& ini, const std::string& path) const
{
    ini.SetInt("RESIZE_SEL", resizeSel);
    ini.SetInt("CUT_SEL", cutSel);
    ini.SetInt("CRECT_X", cRectX);
    ini.SetInt("CRECT_Y", cRectY);
    ini.SetInt("CRECT_BL0_X", cRectBl0X);
    ini.SetInt("CRECT_BL0_Y", cRectBl0Y);
    ini.SetInt("CRECT_H", cRectH);
    ini.SetInt("CRECT_W", cRectW);
    ini.SetInt("SI_TYPE", siType);
    if (siType == 3)
        for (int i = 0; i < CSpiParam::kItemCount; ++i)
            ini.SetInt(CSpiParam::Keys()[static_cast<size_t>(i)], spiParam.GetItem(i));
    ini.SetInt("SI_REC_COMMENT", siRecComment);
    ini.SetInt("SI_FRAME_TYPE", siFrameType);
    ini.SetInt("SI_FONTSIZE_TYPE", siFontSizeType);
    if (saveRange != 0) {
        if (beginFrame != kUnsetFirst && endFrame != kUnsetLast) {
            ini.SetInt("BEGIN_FRAME", beginFrame);
            ini.SetInt("END_FRAME", endFrame);
            ini.Set("BEGIN_TIME", FormatTimeText(blockStart_[0]));
            ini.Set("END_TIME", FormatTimeText(blockEnd_[0]));
        } else {
            for (int b = 0; b < kConvParamBlocks; ++b) {
                const std::string n = std::to_string(b + 1);
                if (blockFirst_[static_cast<size_t>(b)] != kUnsetFirst)
                    ini.SetInt("BEGIN_FRAME" + n, blockFirst_[static_cast<size_t>(b)]);
                if (blockLast_[static_cast<size_t>(b)] != kUnsetLast)
                    ini.SetInt("END_FRAME" + n, blockLast_[static_cast<size_t>(b)]);
            }
            for (int b = 0; b < kConvParamBlocks; ++b) {
                const std::string n = std::to_string(b + 1);
                if (blockStart_[static_cast<size_t>(b)] != kUnsetStart)
                    ini.Set("BEGIN_TIME" + n, FormatTimeText(blockStart_[static_cast<size_t>(b)]));
                if (blockEnd_[static_cast<size_t>(b)] != kUnsetEnd)
                    ini.Set("END_TIME" + n, FormatTimeText(blockEnd_[static_cast<size_t>(b)]));
            }
        }
    }
    ini.Set("FILE_TYPE", fileType);
    ini.Set("VIDEO_CODEC", videoCodec);
    ini.SetInt("FCC_HANDLER", fccHandler);
    ini.SetInt("QUALITY", quality);
    ini.SetInt("COMP_KEYFRM", compKeyFrm);
    ini.SetInt("COMP_BPS", compBps);
    if (sideFile == 1 && compState.size() > kLongIniTextMax)
        WriteLongIniText(ini, FolderOf(path), "COMP_STATE", "COMP_STATE_EX", BaseNameOf(path), compState);
    else
        ini.Set("COMP_STATE", compState);
    ini.SetInt("SEG_SEL", segSel);
    ini.Set("GAIN_SEL", gainSel);
    ini.SetInt("GAMMA_SEL", gammaSel);
    ini.SetInt("ENH_SEL", enhSel);
    ini.SetInt("WB_SEL", wbSel);
    ini.SetInt("CHROMA", chroma);
    ini.SetInt("KNEE", knee);
    ini.SetInt("LPF_ENB", lpfEnb);
    ini.SetInt("CHGAIN_NUM", chGainNum);
    ini.SetInt("CHGAIN_DENOM", chGainDenom);
    ini.SetInt("HUE", hue);
    ini.SetInt("CONTRAST", contrast);
    ini.SetInt("BRIGHTNESS", brightness);
    ini.Set("GAMMA_COEFF", FixedText(gammaCoeff, 2));
    ini.SetInt("ENH_IDX", enhIdx);
    ini.SetInt("LPF_IDX", lpfIdx);
    ini.Set("LUT_SEL", lutSel);
    ini.SetInt("CUSTOM_LUT_MIN", customLutMin);
    ini.SetInt("CUSTOM_LUT_MAX", customLutMax);
    ini.SetInt("CUSTOM_LUT_GAMMA", customLutGamma);
    ini.SetInt("CONVERT_TYPE", convertType);
    ini.SetInt("CONVERT_ANGLE", convertAngle);
    ini.SetInt("TB_REVERS", tbRevers);
    ini.SetInt("LR_REVERS", lrRevers);
    ini.Set("WB_RGAIN", FixedText(wbRGain, 7));
    ini.Set("WB_BGAIN", FixedText(wbBGain, 7));
    ini.Set("WB_YRGAIN", FixedText(wbYRGain, 7));
    ini.Set("WB_YBGAIN", FixedText(wbYBGain, 7));
    ini.Set("WB_YGGAIN", FixedText(wbYGGain, 7));
    ini.SetInt("SOFT_MJPEG", softMjpeg);
    ini.SetInt("AVI_FPS_SCALE", aviFpsScale);
    ini.SetInt("AVI_FPS_RATE", aviFpsRate);
    ini.SetInt("INPUT_BLACK_LEVEL", inputBlackLevel);
    ini.SetInt("RGB_MATRIX", rgbMatrix);
    ini.SetInt("FRAME_RATE", frameRate);
    if (t0Offset != kUnsetT0)
        ini.SetInt("T0_OFFSET", t0Offset);
    for (int b = 0; b < kConvParamBlocks; ++b)
        if (blockT0_[static_cast<size_t>(b)] != kUnsetT0)
            ini.SetInt("T0_OFFSET" + std::to_string(b + 1), blockT0_[static_cast<size_t>(b)]);
    ini.SetInt("AVI_CONV_TYPE", aviConvType);
    ini.SetInt("BPC", bpc);
    ini.SetInt("CH_COUNT", chCount);
    ini.Set("IMAGE_TYPE", imageType);
    ini.SetInt("BINNING", binning);
}

bool CConvParam::Write(const std::string& path)
{
    if (path.empty())
        return false;
    path_ = path;
    IniBuilder ini;
    PutKeys(ini, path);
    return ini.Commit(path);
}

bool CConvParam::Read(const std::string& path)
{
    if (path.empty())
        return false;
    const auto bytes = ReadWholeFile(path);
    if (!bytes)
        return false;
    path_ = path;
    // Parsed once: every key, the range and the long texts come from this.
    ReadKeys(IniSection(*bytes));
    loaded_ = true;
    return true;
}

void CConvParam::ReadKeys(const IniSection& in)
{
    const std::string& path = path_;
    resizeSel = in.Short("RESIZE_SEL", -1);
    cutSel = in.Short("CUT_SEL", -1);
    if (cutSel == 0)
        resizeSel = 100;
    cRectX = in.Int("CRECT_X", -1);
    cRectY = in.Int("CRECT_Y", -1);
    cRectBl0X = in.Int("CRECT_BL0_X", -1);
    cRectBl0Y = in.Int("CRECT_BL0_Y", -1);
    cRectW = in.Int("CRECT_W", -1);
    cRectH = in.Int("CRECT_H", -1);
    siType = in.Short("SI_TYPE", -1);
    if (siType == 3)
        for (int i = 0; i < CSpiParam::kItemCount; ++i) {
            const int value = in.Int(CSpiParam::Keys()[static_cast<size_t>(i)], spiParam.GetItem(i));
            spiParam.SetItem(i, &value);
        }
    siRecComment = in.Int("SI_REC_COMMENT", -1);
    siFrameType = in.Short("SI_FRAME_TYPE", -1);
    siFontSizeType = in.Short("SI_FONTSIZE_TYPE", -1);
    ReadRange(in);
    fileType = in.Text("FILE_TYPE");
    videoCodec = in.Text("VIDEO_CODEC");
    fccHandler = in.Int("FCC_HANDLER", 0);
    quality = in.Int("QUALITY", -1);
    compKeyFrm = in.Int("COMP_KEYFRM", compKeyFrm);
    compBps = in.Int("COMP_BPS", compBps);
    compState = ReadLongIniText(in, FolderOf(path), "COMP_STATE", "COMP_STATE_EX");
    segSel = in.Int("SEG_SEL", -1);
    gainSel = in.Text("GAIN_SEL");
    gammaSel = in.Short("GAMMA_SEL", -1);
    enhSel = in.Short("ENH_SEL", -1);
    wbSel = in.Short("WB_SEL", -1);
    chroma = in.Short("CHROMA", -1);
    knee = in.Short("KNEE", -1);
    lpfEnb = in.Int("LPF_ENB", -1);
    chGainNum = in.Short("CHGAIN_NUM", -1);
    chGainDenom = in.Short("CHGAIN_DENOM", -1);
    hue = in.Short("HUE", -9999);
    contrast = in.Short("CONTRAST", -1);
    brightness = in.Short("BRIGHTNESS", -9999);
    gammaCoeff = static_cast<float>(in.Decimal("GAMMA_COEFF"));
    enhIdx = in.Short("ENH_IDX", -1);
    lpfIdx = in.Short("LPF_IDX", -1);
    lutSel = in.Text("LUT_SEL");
    customLutMin = in.Short("CUSTOM_LUT_MIN", 32767);
    customLutMax = in.Short("CUSTOM_LUT_MAX", -32768);
    customLutGamma = in.Short("CUSTOM_LUT_GAMMA", -32768);
    convertAngle = in.Short("CONVERT_ANGLE", 0);
    tbRevers = in.Short("TB_REVERS", 0);
    lrRevers = in.Short("LR_REVERS", 0);
    if (convertType == 1 && wbSel == 5)
        wbSel = 0;
    wbRGain = in.Decimal("WB_RGAIN");
    wbBGain = in.Decimal("WB_BGAIN");
    wbYRGain = in.Decimal("WB_YRGAIN");
    wbYBGain = in.Decimal("WB_YBGAIN");
    wbYGGain = in.Decimal("WB_YGGAIN");
    softMjpeg = in.Int("SOFT_MJPEG", -1);
    aviFpsScale = in.Int("AVI_FPS_SCALE", -1);
    aviFpsRate = in.Int("AVI_FPS_RATE", -1);
    inputBlackLevel = in.Short("INPUT_BLACK_LEVEL", -9999);
    rgbMatrix = in.Int("RGB_MATRIX", -1);
    frameRate = in.Int("FRAME_RATE", frameRate);
    aviConvType = in.Short("AVI_CONV_TYPE", 1);
    bpc = in.Short("BPC", 8);
    chCount = in.Short("CH_COUNT", 3);
    imageType = in.Text("IMAGE_TYPE", "RGB");
    binning = in.Int("BINNING", -1);
}

void CConvParam::ReadRange(const IniSection& in)
{
    beginFrame = in.Int("BEGIN_FRAME", kUnsetFirst);
    if (beginFrame != kUnsetFirst)
        rangeKind_ = kRangeAcross;
    endFrame = in.Int("END_FRAME", kUnsetLast);
    if (endFrame != kUnsetLast)
        rangeKind_ = kRangeAcross;
    bool singleTime = false;
    std::string begin = in.Text("BEGIN_TIME");
    if (begin.empty())
        begin = in.Text("BEG_TIME");
    if (!begin.empty()) {
        blockStart_[0] = LeadingDouble(begin);
        singleTime = true;
    }
    const std::string end = in.Text("END_TIME");
    if (!end.empty()) {
        blockEnd_[0] = LeadingDouble(end);
        singleTime = true;
    }
    t0Offset = in.Int("T0_OFFSET", kUnsetT0);
    blockT0_[0] = t0Offset;

    int firstCount = 0, lastCount = 0, timeCount = 0;
    int firstBlock = -1, lastBlock = -1;
    for (int b = 0; b < kConvParamBlocks; ++b) {
        const auto i = static_cast<size_t>(b);
        const std::string n = std::to_string(b + 1);
        blockFirst_[i] = in.Int(("BEGIN_FRAME" + n).c_str(), kUnsetFirst);
        if (blockFirst_[i] != kUnsetFirst) {
            ++firstCount;
            firstBlock = b;
        }
        blockLast_[i] = in.Int(("END_FRAME" + n).c_str(), kUnsetLast);
        if (blockLast_[i] != kUnsetLast) {
            ++lastCount;
            lastBlock = b;
        }
        const std::string start = in.Text(("BEGIN_TIME" + n).c_str());
        if (!start.empty()) {
            blockStart_[i] = LeadingDouble(start);
            ++timeCount;
        }
        const std::string stop = in.Text(("END_TIME" + n).c_str());
        if (!stop.empty()) {
            blockEnd_[i] = LeadingDouble(stop);
            ++timeCount;
        }
        blockT0_[i] = in.Int(("T0_OFFSET" + n).c_str(), kUnsetT0);
        if (b == 0)
            t0Offset = blockT0_[0];
    }

    if (firstCount == 1) {
        if (lastCount != 1 || firstBlock == lastBlock)
            rangeKind_ = kRangeBlockFrames;
        else if (firstBlock < lastBlock)
            rangeKind_ = kRangeAcross;
    } else if (firstCount > 1 || lastCount > 0) {
        rangeKind_ = kRangeBlockFrames;
    } else if (timeCount > 0) {
        rangeKind_ = kRangeBlockTimes;
    } else if (rangeKind_ == kRangeAcross) {
        if (beginFrame != kUnsetFirst && endFrame != kUnsetLast && beginFrame > endFrame) {
            rangeKind_ = kRangeInvalid;
        } else {
            blockFirst_[0] = beginFrame;
            blockLast_[0] = endFrame;
            rangeKind_ = kRangeBlockFrames;
        }
    } else if (singleTime) {
        rangeKind_ = kRangeTime;
    }
}

bool CConvParam::GetCRectPos(int32_t& x, int32_t& y) const
{
    if (cRectX == -1 || cRectY == -1)
        return false;
    x = cRectX;
    y = cRectY;
    return true;
}

bool CConvParam::GetCRectBl0Pos(int32_t& x, int32_t& y) const
{
    if (cRectBl0X == -1 || cRectBl0Y == -1)
        return false;
    x = cRectBl0X;
    y = cRectBl0Y;
    return true;
}

bool CConvParam::GetCRectSize(int32_t& w, int32_t& h) const
{
    if (cRectW == -1 || cRectH == -1)
        return false;
    w = cRectW;
    h = cRectH;
    return true;
}

bool CConvParam::GetSpiParam(CSpiParam& out) const
{
    if (siType != 3)
        return false;
    out = spiParam;
    return true;
}

bool CConvParam::GetBeginFrame(int32_t& out) const
{
    if (beginFrame == kUnsetFirst || endFrame == kUnsetLast || beginFrame > endFrame)
        return false;
    out = beginFrame;
    return true;
}

bool CConvParam::GetEndFrame(int32_t& out) const
{
    if (endFrame == kUnsetLast || beginFrame > endFrame)
        return false;
    out = endFrame;
    return true;
}

bool CConvParam::GetBeginTime(double& out) const
{
    out = blockStart_[0];
    return out != kUnsetStart;
}

bool CConvParam::GetEndTime(double& out) const
{
    out = blockEnd_[0];
    return out != kUnsetEnd;
}

bool CConvParam::GetLutSel(int16_t& code) const
{
    if (lutSel.empty())
        return false;
    for (int16_t i = 0; i < 4; ++i)
        if (lutSel == kLutTexts[i]) {
            code = i;
            return true;
        }
    code = -1;
    return false;
}

void CConvParam::SetLutSel(int16_t code)
{
    if (code >= 0 && code <= 3)
        lutSel = kLutTexts[code];
    else if (code == -1)
        lutSel.clear();
}

bool CConvParam::GetGainSel(int16_t& step, const std::string& cameraType) const
{
    if (gainSel.empty())
        return false;
    const auto pick = [&](const char* const (&texts)[3]) {
        for (int i = 0; i < 3; ++i)
            if (gainSel == texts[i]) {
                step = static_cast<int16_t>(6 * i);
                return true;
            }
        return false;
    };
    switch (FamilyOf(cameraType)) {
    case GainFamily::Numbers: {
        const int32_t value = LeadingInt(gainSel);
        if (value == 0 && gainSel != "0")
            return false;
        step = static_cast<int16_t>(value);
        return true;
    }
    case GainFamily::Words:
        return pick(kGainWords);
    case GainFamily::Decibels:
        return pick(kGainDecibels);
    case GainFamily::None:
        break;
    }
    return false;
}

void CConvParam::SetGainSel(int16_t step, const std::string& cameraType)
{
    const GainFamily family = FamilyOf(cameraType);
    if (family == GainFamily::Numbers) {
        gainSel = std::to_string(step);
        return;
    }
    if ((family != GainFamily::Words && family != GainFamily::Decibels) || (step != 0 && step != 6 && step != 12))
        return;
    const char* const* texts = family == GainFamily::Words ? kGainWords : kGainDecibels;
    gainSel = texts[step / 6];
}

bool CConvParam::GetBlockBeginFrame(int16_t block, int32_t& out) const
{
    if (!Valid(block))
        return false;
    const auto i = static_cast<size_t>(block);
    if (blockFirst_[i] == kUnsetFirst || (blockLast_[i] != kUnsetLast && blockLast_[i] < blockFirst_[i]))
        return false;
    out = blockFirst_[i];
    return true;
}

bool CConvParam::GetBlockEndFrame(int16_t block, int32_t& out) const
{
    if (!Valid(block))
        return false;
    const auto i = static_cast<size_t>(block);
    if (blockLast_[i] == kUnsetLast || (blockFirst_[i] != kUnsetFirst && blockFirst_[i] > blockLast_[i]))
        return false;
    out = blockLast_[i];
    return true;
}

bool CConvParam::GetBlockBeginTime(int16_t block, double& out) const
{
    if (!Valid(block))
        return false;
    const auto i = static_cast<size_t>(block);
    if (blockStart_[i] == kUnsetStart || (blockEnd_[i] != kUnsetEnd && blockEnd_[i] < blockStart_[i]))
        return false;
    out = blockStart_[i];
    return true;
}

bool CConvParam::GetBlockEndTime(int16_t block, double& out) const
{
    if (!Valid(block))
        return false;
    const auto i = static_cast<size_t>(block);
    if (blockEnd_[i] == kUnsetEnd || (blockStart_[i] != kUnsetStart && blockStart_[i] > blockEnd_[i]))
        return false;
    out = blockEnd_[i];
    return true;
}

bool CConvParam::GetBlockT0Offset(int16_t block, int32_t& out) const
{
    if (!Valid(block) || blockT0_[static_cast<size_t>(block)] == kUnsetT0)
        return false;
    out = blockT0_[static_cast<size_t>(block)];
    return true;
}

void CConvParam::SetBlockBeginFrame(int16_t block, int32_t frame)
{
    if (Valid(block))
        blockFirst_[static_cast<size_t>(block)] = frame;
}

void CConvParam::SetBlockEndFrame(int16_t block, int32_t frame)
{
    if (Valid(block))
        blockLast_[static_cast<size_t>(block)] = frame;
}

void CConvParam::SetBlockBeginTime(int16_t block, double seconds)
{
    if (Valid(block))
        blockStart_[static_cast<size_t>(block)] = seconds;
}

void CConvParam::SetBlockEndTime(int16_t block, double seconds)
{
    if (Valid(block))
        blockEnd_[static_cast<size_t>(block)] = seconds;
}

void CConvParam::SetBlockT0Offset(int16_t block, int32_t offset)
{
    if (!Valid(block))
        return;
    blockT0_[static_cast<size_t>(block)] = offset;
    if (block == 0)
        t0Offset = offset;
}

void CConvParam::SetOnlyBlockBeginFrame(int16_t block, int32_t frame)
{
    if (!Valid(block))
        return;
    blockFirst_.fill(kUnsetFirst);
    blockFirst_[static_cast<size_t>(block)] = frame;
}

void CConvParam::SetOnlyBlockEndFrame(int16_t block, int32_t frame)
{
    if (!Valid(block))
        return;
    blockLast_.fill(kUnsetLast);
    blockLast_[static_cast<size_t>(block)] = frame;
}

void CConvParam::GetBlockFrameList(std::vector<BlockFrames>& list) const
{
    for (int16_t b = 0; b < kConvParamBlocks; ++b)
        list.push_back({b, blockFirst_[static_cast<size_t>(b)], blockLast_[static_cast<size_t>(b)]});
}

} // namespace conversion
