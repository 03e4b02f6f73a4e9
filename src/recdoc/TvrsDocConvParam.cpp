// Conversion settings records of a recording: what the document writes into
// a conversion parameter record (".fcv" files, the settings kept across a
// re-open) and how a record is applied on the document's side and on the
// converter's.
//
// Brightness has one scale both ways: the converter's value v is
// percent x 1024 / 100; a record holds the percent. (Dividing a record's
// percent by 100 on the way back would turn a saved 50 % into 0.)

#include "recdoc/TvrsDoc.h"

#include "conversion/CodecNames.h"
#include "conversion/ConvParamVariants.h"
#include "foundation/SplitPath.h"
#include "overlay/AngleGeometry.h"
#include "recfile/ConverterGuard.h"
#include "recfile/TvrsConverter.h"

#include <climits>
#include <cmath>

using conversion::CConvParam;
using conversion::CTmpConvParam;

namespace {

// The largest cut-out window a record may set, a side: the window's composed
// 24-bit bitmap stays well within what a bitmap can hold (2 GiB).
constexpr int32_t kMaxCutoutWindowSide = 16384;

// A position of the range counted from its block's first frame, as the out
// position of a record is (its block's first frame is added when it is
// shown), so that a frame of the range is what shows.
BlockFrame RelativeToBlock(const SBILIST& list, BlockFrame position)
{
    if (SbiBlock block; list.IsValid() && list.FindBlock(position.block, block))
        position.frame -= block.first;
    return position;
}

} // namespace

int16_t BrightnessPercentOf(int16_t converterValue)
{
    const double percent = converterValue / 1024.0 * 100.0;
    return static_cast<int16_t>(converterValue < 0 ? percent - 0.555 : percent + 0.555);
}

int16_t BrightnessValueOf(int16_t percent) { return static_cast<int16_t>(percent * 1024 / 100); }

int CTvrsDoc::FillConvParam(CConvParam* record, int withSpiSettings)
{
    if (record == nullptr)
        return 0;
    // The bottom-left position counts from the whole image, not from what
    // a cut-out delivers.
    const CutoutSettings cut = FileCutoutSettings();
    const CutPoint offset = GetCutoutOffset();
    const TvrsSuperimposeSettings spi = GetSuperimposeSettings();
    record->resizeSel = static_cast<int16_t>(cut.zoomPercent == 50 ? 1 : cut.zoomPercent == 25 ? 2 : 0);
    {
        std::lock_guard lock(settingsLock_);
        record->cutSel = static_cast<int16_t>(cutoutMode_);
    }
    record->siType = static_cast<int16_t>(spi.siType);
    record->spiParam = spi.custom;
    record->siRecComment = spi.siRecComment;
    record->siFrameType = static_cast<int16_t>(spi.siFrameType == 4 ? 1 : spi.siFrameType);
    record->siFontSizeType = static_cast<int16_t>(GetSiFontSizeType());
    record->convertAngle = cut.rotation;
    record->tbRevers = cut.flipTopBottom ? 1 : 0;
    record->lrRevers = cut.flipLeftRight ? 1 : 0;
    record->saveRange = withSpiSettings != 0 ? 1 : OpenHost().SaveRangeSetting();
    record->cRectW = cut.windowWidth;
    record->cRectH = cut.windowHeight;
    record->cRectX = -offset.x;
    record->cRectY = -offset.y;
    record->cRectBl0X = -offset.x;
    record->cRectBl0Y = offset.y + cut.zoomPercent * GetOutputHeight(cut) / 100 - cut.windowHeight;

    const SBILIST list = GetBlockList();
    const int32_t rate = GetRecordRate();
    if (list.IsValid()) {
        if (list.mode == 0 || list.mode == 1 || list.mode == 3) {
            const BlockFrame start = GetStartFrame(), end = GetEndFrame();
            record->beginFrame = start.frame;
            record->endFrame = end.frame;
            record->SetBlockBeginTime(0, list.FrameToTime(rate, start.block, start.frame));
            record->SetBlockEndTime(0, list.FrameToTime(rate, end.block, end.frame));
        } else {
            for (int i = 0; i < list.GetSegmentCount(); ++i) {
                const int16_t t = list.GetBlock(i).number;
                int32_t start = 0, end = -1;
                if (t < 0 || t >= conversion::kConvParamBlocks || !list.GetRangeFrames(t, start, end))
                    continue;
                record->SetBlockBeginTime(t, FrameToTimePrecise(rate, start));
                record->SetBlockEndTime(t, FrameToTimePrecise(rate, end));
                record->SetBlockBeginFrame(t, start);
                record->SetBlockEndFrame(t, end);
            }
        }
    }

    int16_t rateFlag = 0;
    GetAviFrameRate(record->aviFpsScale, record->aviFpsRate, rateFlag);
    {
        std::lock_guard lock(convSettingsLock_);
        record->fileType = convSettings_.outputTypeText;
        record->softMjpeg = convSettings_.softMjpeg;
        record->fccHandler = convSettings_.softMjpeg != 0 ? 1196444237 : static_cast<int32_t>(convSettings_.fourcc);
        // The name follows the handler the record carries; a codec the
        // program lacks keeps the name it was chosen under.
        if (std::string name; conversion::GetCodecNameOrMjpeg(convSettings_.softMjpeg,
                                                              static_cast<uint32_t>(record->fccHandler), name))
            convSettings_.codecName = name;
        record->videoCodec = convSettings_.codecName;
        record->quality = convSettings_.quality;
        record->compKeyFrm = convSettings_.keyFrame;
        record->compBps = convSettings_.bitRate;
        record->compState = convSettings_.codecState;
        record->aviConvType = static_cast<int16_t>(convSettings_.avi2 != 0 ? 2 : 1);
    }

    std::lock_guard lock(converterLock_);
    if (filesOpen_) {
        GuardConverterCall(ConverterCatch::E5, "FillConvParam", [&] {
            std::string type;
            if (CTvrsConverter* c = fileSet_.GetCurrentConverter())
                type = c->GetCameraTypeText();
            record->segSel = fileSet_.GetSegmentSel();
            record->SetGainSel(fileSet_.GetGain(), type);
            record->gammaSel = fileSet_.GetGamma();
            record->enhSel = fileSet_.GetEnhance();
            record->wbSel = fileSet_.GetWhiteBalance();
            record->chroma = fileSet_.GetChroma();
            record->knee = fileSet_.GetKnee();
            record->lpfEnb = fileSet_.GetLowPassFilter();
            record->chGainNum = fileSet_.GetChromaGainNum();
            record->chGainDenom = fileSet_.GetChromaGainDenom();
            record->hue = fileSet_.GetHue();
            record->contrast = fileSet_.GetContrast();
            record->brightness = BrightnessPercentOf(fileSet_.GetBrightness());
            record->convertType = fileSet_.GetConvertType();
            record->wbRGain = fileSet_.GetWbRGain();
            record->wbBGain = fileSet_.GetWbBGain();
            record->wbYRGain = fileSet_.GetWbYRGain();
            record->wbYBGain = fileSet_.GetWbYBGain();
            record->wbYGGain = fileSet_.GetWbYGGain();
            record->inputBlackLevel = fileSet_.GetInputBlackLevel();
            record->rgbMatrix = fileSet_.GetRgbMatrix();
            const uint16_t encoding = fileSet_.GetLuminanceEncoding();
            if (encoding <= 3)
                record->SetLutSel(static_cast<int16_t>(encoding));
            record->customLutMin = fileSet_.GetCustomLutMin();
            record->customLutMax = fileSet_.GetCustomLutMax();
            record->customLutGamma = fileSet_.GetCustomLutGamma();
            record->binning = fileSet_.GetCutoutEnable();
        });
        int32_t fileRate = 0;
        GuardConverterCall(ConverterCatch::E5, "GetRecordRateInt", [&] { fileRate = fileSet_.GetRecordRateInt(); });
        record->frameRate = rateCap_ != 0 && rateCap_ <= fileRate ? rateCap_ : fileRate;
    }
    // What the recording is, not what the window shows: a superimposed
    // monochrome recording is still a monochrome one.
    int32_t bits = 24;
    {
        std::lock_guard settings(settingsLock_);
        record->chCount = channelCount_;
        record->imageType = imageTypeText_;
        bits = bitsPerPixel_;
    }
    // 16-bit data is written as it was recorded: neither turned, mirrored
    // nor cut (48-bit colour keeps its turn).
    if (bits == 16 || bits == 48) {
        record->bpc = 16;
        if (bits == 16)
            record->convertAngle = 0;
        record->tbRevers = 0;
        record->lrRevers = 0;
        record->cutSel = 0;
    } else {
        record->bpc = 8;
    }
    if (record->imageType == "BW")
        record->chroma = 0;
    if (withSpiSettings != 0)
        if (auto* peld = dynamic_cast<conversion::CConvPeldParam*>(record))
            FillPeldKeys(*peld);
    return 1;
}

void CTvrsDoc::FillPeldKeys(conversion::CConvPeldParam& record) const
{
    record.TakeAppSettings(OpenHost().PeldSettings());
    record.awbFrmNo = AwbSample().frame;
    record.nodeTitle = "NickName";
    record.nodeName = GetDisplayName();
    record.ownT0Offset = 0;
}

int CTvrsDoc::FillConvParamWithAwbGains(CTmpConvParam& record)
{
    int16_t mode = 0;
    {
        std::lock_guard lock(converterLock_);
        // The record's own gains are the custom ones: a preset or the
        // automatic balance answers its own while it is chosen.
        if (filesOpen_)
            GuardConverterCall(ConverterCatch::E5, "GetWhiteBalance", [&] {
                mode = fileSet_.GetWhiteBalance();
                fileSet_.SetWhiteBalance(0);
            });
    }
    const int result = FillConvParam(&record, 0);
    std::lock_guard lock(converterLock_);
    if (filesOpen_) {
        GuardConverterCall(ConverterCatch::E5, "FillConvParamWithAwbGains", [&] {
            if (result == 1) {
                // The gains the converter's automatic white balance gives.
                fileSet_.SetWhiteBalance(5);
                record.wbAutoRGain = fileSet_.GetWbRGain();
                record.wbAutoBGain = fileSet_.GetWbBGain();
                record.wbAutoYRGain = fileSet_.GetWbYRGain();
                record.wbAutoYBGain = fileSet_.GetWbYBGain();
                record.wbAutoYGGain = fileSet_.GetWbYGGain();
            }
            fileSet_.SetWhiteBalance(mode);
        });
    }
    record.wbSel = mode;
    return result;
}

bool CTvrsDoc::SaveConvParamFile(const std::string& path, int withSpiSettings, int16_t aviConvType)
{
    if (path.empty())
        return false;
    std::unique_ptr<CConvParam> record =
        withSpiSettings != 0 ? std::make_unique<conversion::CConvPeldParam>() : std::make_unique<CConvParam>();
    if (FillConvParam(record.get(), withSpiSettings) != 1)
        return false;
    if (aviConvType != 0)
        record->aviConvType = aviConvType;
    return record->Write(path);
}

void CTvrsDoc::ApplyStartupSettings(BlockFrame& position)
{
    const CConvParam* record = OpenHost().StartupConvParam();
    if (record == nullptr)
        return;
    // A record the converter refuses leaves the recording open with its
    // own settings.
    try {
        const BlockFrame relative = ApplyConvParam(position, *record);
        StoreRangeInApp();
        ApplyConvParamToFiles(relative, *record);
    } catch (const std::exception&) {
        return;
    }
    position = GetCurFrame();
    PrepareFrameTexts(position, 0, 0);
}

int CTvrsDoc::StoreRangeInApp()
{
    OpenHost().StoreConversionRange(GetStartFrame(), GetEndFrame(), GetConversionSettings().outputTypeText);
    return 1;
}

int16_t CTvrsDoc::GetChannelCount() const
{
    std::lock_guard settings(settingsLock_);
    return channelCount_;
}

int32_t CTvrsDoc::GetBitsPerPixel() const
{
    std::lock_guard settings(settingsLock_);
    return bitsPerPixel_;
}

std::string CTvrsDoc::GetImageTypeText() const
{
    std::lock_guard settings(settingsLock_);
    return imageTypeText_;
}

bool CTvrsDoc::LoadConvParamFile(const std::string& path)
{
    CConvParam record(1);
    record.convertType = static_cast<int16_t>(conversionMethod_);
    if (!record.Read(path))
        return false;
    // What the file's values make the document or the converter throw is
    // this file's failed load, not the program's end.
    try {
        const BlockFrame position = ApplyConvParam(GetCurFrame(), record);
        ApplyConvParamToFiles(position, record);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

BlockFrame CTvrsDoc::ApplyConvParam(const BlockFrame& position, const CConvParam& record)
{
    int16_t v16 = 0;
    int32_t binning = -1;
    if (record.GetBinning(binning) && binning >= 0) {
        std::lock_guard lock(converterLock_);
        if (filesOpen_)
            fileSet_.SetCutoutEnable(binning);
    }
    if (record.GetTbRevers(v16))
        SetFlipTopBottom(v16);
    if (record.GetLrRevers(v16))
        SetFlipLeftRight(v16);
    if (record.GetConvertAngle(v16)) {
        ChangeRotation(v16);
        // The angle the file holds is the one the user saw.
        SendConverterRotation();
    }
    if (record.GetResizeSel(v16))
        SetZoom(v16 == 1 ? 50 : v16 == 2 ? 25 : 100);
    if (record.GetCutSel(v16))
        SetCutoutMode(v16);
    int32_t w = 0, h = 0;
    if (record.GetCRectSize(w, h) && w <= kMaxCutoutWindowSide && h <= kMaxCutoutWindowSide)
        SetCutoutWindow(w, h);
    CutoutSettings cut = FileCutoutSettings();
    if (cut.cutoutOn) {
        int32_t x = 0, y = 0;
        CutPoint offset = GetCutoutOffset();
        // Positions come from the file: worked out in 64 bits and saturated
        // (-INT_MIN has no 32-bit value), then clamped to the window.
        if (record.GetCRectPos(x, y))
            offset = {SaturateToInt32(-int64_t{x}), SaturateToInt32(-int64_t{y})};
        if (record.GetCRectBl0Pos(x, y))
            offset = {SaturateToInt32(-int64_t{x}),
                      SaturateToInt32(int64_t{cut.windowHeight} + y - int64_t{cut.zoomPercent} * GetOutputHeight(cut) / 100)};
        SetCutoutOffset(ClampCutoutOffset(cut, offset));
        // The file cuts what the window shows at that offset.
        const CutRect r = StoredCutRect();
        std::lock_guard lock(converterLock_);
        fileSet_.SetCutout(static_cast<int16_t>(r.x0), static_cast<int16_t>(r.y0), static_cast<int16_t>(r.x1),
                           static_cast<int16_t>(r.y1));
    } else if (cut.imageWidth > 0 && cut.imageHeight > 0) {
        // Without the cut-out the files deliver the whole image, whatever an
        // earlier record or a turn left them cutting.
        std::lock_guard lock(converterLock_);
        if (filesOpen_)
            fileSet_.SetCutout(0, 0, static_cast<int16_t>(cut.imageWidth - 1),
                               static_cast<int16_t>(cut.imageHeight - 1));
    }

    TvrsSuperimposeSettings spi = GetSuperimposeSettings();
    int32_t v32 = 0;
    if (record.GetSiType(v16))
        spi.siType = v16;
    if (spi.siType == 3)
        record.GetSpiParam(spi.custom);
    if (record.GetSiRecComment(v32))
        spi.siRecComment = v32;
    if (record.GetSiFrameType(v16))
        spi.siFrameType = v16;
    SetSuperimposeSettings(spi);
    if (record.GetSiFontSizeType(v16))
        SetSiFontSizeType(v16);

    const SBILIST list = GetBlockList();
    BlockFrame out = position;
    if (list.IsValid()) {
        SbiBlock block;
        if (list.FindBlock(position.block, block))
            out.frame -= block.first;
    }
    ApplyConvRange(out, record);

    {
        std::lock_guard lock(convSettingsLock_);
        record.GetVideoCodec(convSettings_.codecName);
        int32_t fourcc = 0;
        if (record.GetFccHandler(fourcc))
            convSettings_.fourcc = static_cast<uint32_t>(fourcc);
        record.GetQuality(convSettings_.quality);
        record.GetFileType(convSettings_.outputTypeText);
        record.GetCompKeyFrm(convSettings_.keyFrame);
        record.GetCompBps(convSettings_.bitRate);
        record.GetCompState(convSettings_.codecState);
        record.GetSoftMjpeg(convSettings_.softMjpeg);
        int16_t aviType = 1;
        if (record.GetAviConvType(aviType))
            convSettings_.avi2 = aviType - 1;
        // The handler and the flag decide the name: a file may name a codec
        // this machine calls otherwise. A codec the program lacks keeps the
        // name the file gives.
        if (std::string name; conversion::GetCodecName(convSettings_.softMjpeg, convSettings_.fourcc, name))
            convSettings_.codecName = name;
        int32_t scale = -1, rate = -1;
        if (record.GetAviFpsScale(scale) && scale > 0)
            convSettings_.aviFpsScale = scale;
        if (record.GetAviFpsRate(rate) && rate > 0)
            convSettings_.aviFpsRate = rate;
    }

    // The colour keys describe the data a conversion writes; the converter's
    // own colour code (which the image-quality commands follow) stays. Only a
    // channel count of 1 or 3 and a depth of 8 or 16 are taken.
    if ((record.chCount == 1 || record.chCount == 3) && (record.bpc == 8 || record.bpc == 16)) {
        std::lock_guard settings(settingsLock_);
        channelCount_ = record.chCount;
        bitsPerPixel_ = record.bpc * record.chCount;
        imageTypeText_ = record.imageType;
    }
    return out;
}

void CTvrsDoc::ApplyConvRange(BlockFrame& out, const CConvParam& record)
{
    const SBILIST list = GetBlockList();
    switch (record.RangeKind()) {
    case CConvParam::kRangeAcross: {
        BlockFrame start(0, 0), end(0, 0);
        bool haveStart = record.GetBeginFrame(start.frame), haveEnd = record.GetEndFrame(end.frame);
        if (list.mode == 2) {
            haveStart = haveEnd = false;
            for (int16_t i = 0; i < conversion::kConvParamBlocks && !haveStart; ++i)
                if (record.GetBlockBeginFrame(i, start.frame))
                    start.block = i, haveStart = true;
            for (int16_t i = 0; i < conversion::kConvParamBlocks && !haveEnd; ++i)
                if (record.GetBlockEndFrame(i, end.frame))
                    end.block = i, haveEnd = true;
        }
        if (!haveStart || !haveEnd || end < start)
            return;
        if (list.mode == 2) {
            SbiBlock first, last;
            if (!list.FindBlock(start.block, first) || !list.FindBlock(end.block, last) ||
                start.frame < first.first || start.frame > first.last || end.frame < last.first ||
                end.frame > last.last)
                return;
        } else if (start < GetFirstFrame() || GetLastFrame() < end) {
            return;
        }
        SetStartFrame(start);
        SetEndFrame(end);
        out = RelativeToBlock(list, start);
        return;
    }
    case CConvParam::kRangeBlockFrames:
    case CConvParam::kRangeBlockTimes:
    case CConvParam::kRangeTime: {
        std::map<int16_t, std::pair<int32_t, int32_t>> frames;
        std::map<int16_t, std::pair<double, double>> times;
        const int16_t blocks = record.RangeKind() == CConvParam::kRangeTime ? 1 : conversion::kConvParamBlocks;
        for (int16_t i = 0; i < blocks; ++i) {
            if (record.RangeKind() == CConvParam::kRangeBlockFrames) {
                int32_t begin = INT_MIN, end = INT_MAX;
                const bool b = record.GetBlockBeginFrame(i, begin), e = record.GetBlockEndFrame(i, end);
                if (b || e)
                    frames[i] = {b ? begin : INT_MIN, e ? end : INT_MAX};
            } else {
                double begin = -1073.741824, end = 1073.7418235;
                const bool b = record.RangeKind() == CConvParam::kRangeTime ? record.GetBeginTime(begin)
                                                                            : record.GetBlockBeginTime(i, begin);
                const bool e = record.RangeKind() == CConvParam::kRangeTime ? record.GetEndTime(end)
                                                                            : record.GetBlockEndTime(i, end);
                if (b || e)
                    times[i] = {b ? begin : -1073.741824, e ? end : 1073.7418235};
            }
        }
        BlockFrame first;
        if (ApplyBlockRanges(frames, times, &first, &out))
            out = RelativeToBlock(list, out);
        return;
    }
    default:
        return;
    }
}

void CTvrsDoc::ApplyConvParamToFiles(const BlockFrame& position, const CConvParam& record)
{
    {
        std::lock_guard lock(converterLock_);
        if (!filesOpen_)
            return;
        int16_t v16 = 0;
        int32_t v32 = 0;
        std::string type;
        if (CTvrsConverter* c = fileSet_.GetCurrentConverter())
            type = c->GetCameraTypeText();
        if (record.GetSegSel(v32))
            fileSet_.SetSegmentSel(v32);
        if (record.GetGainSel(v16, type))
            fileSet_.SetGain(v16);
        if (record.GetGammaSel(v16))
            fileSet_.SetGamma(v16);
        if (record.GetEnhSel(v16))
            fileSet_.SetEnhance(v16);
        bool wbZero = false;
        if (record.GetWbSel(v16)) {
            wbZero = v16 == 0 || v16 == 5;
            fileSet_.SetWhiteBalance(v16 == 5 ? 0 : v16);
        }
        if (record.GetChroma(v16))
            fileSet_.SetChroma(v16);
        if (record.GetKnee(v16))
            fileSet_.SetKnee(v16);
        if (record.GetLpfEnb(v32))
            fileSet_.SetLowPassFilter(v32);
        if (record.GetChGainNum(v16))
            fileSet_.SetChromaGainNum(v16);
        if (record.GetChGainDenom(v16))
            fileSet_.SetChromaGainDenom(v16);
        if (record.GetHue(v16))
            fileSet_.SetHue(v16);
        if (record.GetContrast(v16))
            fileSet_.SetContrast(v16);
        if (record.GetBrightness(v16))
            fileSet_.SetBrightness(BrightnessValueOf(v16));
        if (wbZero) {
            double r = -1, b = -1, yr = -1, yb = -1, yg = -1;
            record.GetWbRGain(r);
            record.GetWbBGain(b);
            record.GetWbYRGain(yr);
            record.GetWbYBGain(yb);
            record.GetWbYGGain(yg);
            PutWhiteBalanceGains({r, b, yr, yb, yg});
        }
        int16_t black = 0;
        if (record.GetInputBlackLevel(black) && black != -9999)
            fileSet_.SetInputBlackLevel(black);
        if (record.GetRgbMatrix(v32) && v32 >= 0)
            fileSet_.SetRgbMatrix(v32);
        if (conversionMethod_ != 1 && record.GetLutSel(v16)) {
            fileSet_.SetLuminanceEncoding(v16);
            if (fileSet_.GetLuminanceEncoding() == 2) {
                if (record.GetCustomLutMin(v16))
                    fileSet_.SetCustomLutMin(v16);
                if (record.GetCustomLutMax(v16))
                    fileSet_.SetCustomLutMax(v16);
                if (record.GetCustomLutGamma(v16))
                    fileSet_.SetCustomLutGamma(v16);
            }
        }
    }
    const SBILIST list = GetBlockList();
    BlockFrame shown = position;
    SbiBlock block;
    if (list.IsValid() && list.FindBlock(position.block, block))
        shown.frame += block.first;
    SetCurFrame(shown);
}

std::unique_ptr<CTmpConvParam> CTvrsDoc::SaveImageSettingsTemp()
{
    auto record = std::make_unique<CTmpConvParam>();
    if (!WriteImageSettings(*record))
        return nullptr;
    return record;
}

bool CTvrsDoc::WriteImageSettings(CTmpConvParam& record)
{
    // The lookup table stays the one last sent (lutTable_): the converter
    // answers only the table it renders with.
    return FillConvParamWithAwbGains(record) == 1;
}

void CTvrsDoc::RestoreImageSettings(const CTmpConvParam* record, const BlockFrame& position)
{
    if (record == nullptr)
        return;
    const BlockFrame relative = ApplyConvParam(position, *record);
    ApplyImageQualityToFiles(relative, *record, 1);
}

bool CTvrsDoc::ApplyImageQualityToFiles(const BlockFrame& position, const CTmpConvParam& record, int reselect)
{
    {
        // The converter answers only the table it renders with (its curves
        // folded in): the table last sent goes back, before the encoding
        // that the record puts.
        std::lock_guard lock(converterLock_);
        if (!filesOpen_)
            return false;
        if (lutSent_)
            GuardConverterCall(ConverterCatch::E5, "SetLutTableData",
                               [&] { fileSet_.SetLutTableData(kLutEntryCount, lutTable_); });
    }
    ApplyConvParamToFiles(position, record);
    int16_t mode = 0;
    const bool hasMode = record.GetWbSel(mode);
    if (hasMode) {
        // The custom gains go in under the custom mode and the automatic
        // ones under the automatic balance, whichever mode was chosen: a
        // preset or the other balance then keeps them beneath.
        std::lock_guard lock(converterLock_);
        if (!filesOpen_)
            return false;
        fileSet_.SetWhiteBalance(0);
        PutWhiteBalanceGains({record.wbRGain, record.wbBGain, record.wbYRGain, record.wbYBGain, record.wbYGGain});
        if (reselect == 0) {
            fileSet_.SetWhiteBalance(5);
            PutWhiteBalanceGains({record.wbAutoRGain, record.wbAutoBGain, record.wbAutoYRGain, record.wbAutoYBGain,
                                  record.wbAutoYGGain});
        }
        fileSet_.SetWhiteBalance(mode);
    }
    const SBILIST list = GetBlockList();
    BlockFrame shown = position;
    SbiBlock block;
    if (list.IsValid() && list.FindBlock(position.block, block))
        shown.frame += block.first;
    if (reselect == 1) {
        // The automatic balance samples the shown frame again.
        awbSample_ = BlockFrame(0, INT32_MIN);
        uint32_t error = 0;
        SelectFrameInFile(shown.block, shown.frame, error);
        if (hasMode && mode == 5 && conversionMethod_ != 1)
            CaptureAwbSamplePosition(shown);
    }
    SetCurFrame(shown);
    return true;
}

void CTvrsDoc::PutWhiteBalanceGains(const WhiteBalanceGains& gains)
{
    const bool three = gains.yr >= 0 && gains.yb >= 0 && gains.yg >= 0;
    const bool two = gains.r >= 0 && gains.b >= 0;
    const bool twoFirst = conversionMethod_ == 1;
    if (twoFirst ? two : !three && two) {
        fileSet_.SetWbRGain(gains.r);
        fileSet_.SetWbBGain(gains.b);
    } else if (three) {
        fileSet_.SetWbYRGain(gains.yr);
        fileSet_.SetWbYBGain(gains.yb);
        fileSet_.SetWbYGGain(gains.yg);
    }
}

void TvrsConversionSettings::SetOutput(const std::string& path)
{
    std::string drive, folder, name, ext;
    SplitPath(path, drive, folder, name, ext);
    outPath = path;
    outputTypeText = ext.empty() ? ext : ext.substr(1);
}

void CTvrsDoc::SetConversionSettings(const TvrsConversionSettings& settings)
{
    std::lock_guard lock(convSettingsLock_);
    convSettings_ = settings;
}

void CTvrsDoc::GetAviFrameRate(int32_t& scale, int32_t& rate, int16_t& flag) const
{
    const TvrsConversionSettings kept = GetConversionSettings();
    if (!kept.aviRateFromRecordRate) {
        scale = kept.aviFpsScale;
        rate = kept.aviFpsRate;
        return;
    }
    flag = 0;
    rate = GetRecordRate();
    scale = static_cast<int32_t>((2 * static_cast<int64_t>(rate) + 25) / 50);
}

TvrsConversionSettings CTvrsDoc::GetConversionSettings() const
{
    std::lock_guard lock(convSettingsLock_);
    return convSettings_;
}
