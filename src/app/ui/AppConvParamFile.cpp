#include "app/ui/AppConvParamFile.h"

#include "app/AppSettings.h"
#include "overlay/SpiParam.h"

conversion::PeldAppSettings PeldSettingsOf(const AppSettings& s)
{
    const auto& c = s.conversion;
    conversion::PeldAppSettings p;
    p.jpegQuality = s.zevedUduv.quality;
    p.relativeTime = s.option.relativeTime;
    p.spiImgSet = c.spiImgSet;
    p.spiImgFileName = c.spiImgFileName;
    p.spiImgSize = c.spiImgSize;
    p.spiImgSWidth = c.spiImgSWidth;
    p.spiImgMWidth = c.spiImgMWidth;
    p.spiImgLWidth = c.spiImgLWidth;
    p.spiImgPosition = c.spiImgPosition;
    p.spiImgCornorPt = c.spiImgCornorPt;
    p.spiCommentPosition = c.spiCommentPosition;
    p.irigLockEvent2 = s.sarn.irigLockEvent2;
    p.spiEventDebug = s.debug.spiEventDebug;
    return p;
}

bool LoadAppConvParamFile(conversion::CConvParam& record, AppSettings& settings, CSpiParam& custom,
                          const std::string& path)
{
    if (settings.option.autoConv == 0)
        return false;
    record.convertType = static_cast<int16_t>(settings.option.convertType);
    if (!record.Read(path))
        return false;
    TakeOverConvParamSuperimpose(record, settings, custom);
    return true;
}

void TakeOverConvParamSuperimpose(const conversion::CConvParam& record, AppSettings& settings, CSpiParam& custom)
{
    auto& c = settings.conversion;
    int16_t v16 = 0;
    int32_t v32 = 0;
    if (record.GetSiType(v16))
        c.siType = v16;
    record.GetSpiParam(custom);
    if (record.GetSiRecComment(v32))
        c.siRecComment = v32;
    if (record.GetSiFrameType(v16))
        c.siFrameType = v16;
}

void FillConvParamFromSettings(conversion::CConvParam& record, const AppSettings& settings,
                               const std::string& outputExt)
{
    const auto& c = settings.conversion;
    record.Reset();
    record.fileType = outputExt;
    record.videoCodec = c.compStr;
    record.quality = c.quality;
    record.compKeyFrm = c.compKeyFrm;
    record.compBps = c.compBps;
    record.compState = c.compState;
    record.fccHandler = c.fcc;
    record.aviFpsScale = c.aviFpsScale;
    record.aviFpsRate = c.aviFpsRate;
}
