#include "conversion/ConvParamVariants.h"

namespace conversion {

void CTmpConvParam::Clear()
{
    wbAutoRGain = wbAutoBGain = wbAutoYRGain = wbAutoYBGain = wbAutoYGGain = -1.0;
}

bool CTmpConvParam::IsEqual(const CTmpConvParam& o) const
{
    return CConvParam::IsEqual(o) && wbAutoRGain == o.wbAutoRGain && wbAutoBGain == o.wbAutoBGain &&
           wbAutoYRGain == o.wbAutoYRGain && wbAutoYBGain == o.wbAutoYBGain && wbAutoYGGain == o.wbAutoYGGain;
}

void CTmpConvParam::PutKeys(IniBuilder& ini, const std::string& path) const
{
    CConvParam::PutKeys(ini, path);
    ini.Set("WB_AUTO_RGAIN", FixedText(wbAutoRGain, 7));
    ini.Set("WB_AUTO_BGAIN", FixedText(wbAutoBGain, 7));
    ini.Set("WB_AUTO_YRGAIN", FixedText(wbAutoYRGain, 7));
    ini.Set("WB_AUTO_YBGAIN", FixedText(wbAutoYBGain, 7));
    ini.Set("WB_AUTO_YGGAIN", FixedText(wbAutoYGGain, 7));
}

void CTmpConvParam::ReadKeys(const IniSection& in)
{
    CConvParam::ReadKeys(in);
    wbAutoRGain = in.Decimal("WB_AUTO_RGAIN");
    wbAutoBGain = in.Decimal("WB_AUTO_BGAIN");
    wbAutoYRGain = in.Decimal("WB_AUTO_YRGAIN");
    wbAutoYBGain = in.Decimal("WB_AUTO_YBGAIN");
    wbAutoYGGain = in.Decimal("WB_AUTO_YGGAIN");
}

void CConvPeldParam::Clear()
{
    const CConvPeldParam fresh;
    jpegSeqQuality = fresh.jpegSeqQuality;
    awbFrmNo = fresh.awbFrmNo;
    nodeTitle = fresh.nodeTitle;
    nodeName = fresh.nodeName;
    ownT0Offset = fresh.ownT0Offset;
    frameTime = fresh.frameTime;
    spiImgSet = fresh.spiImgSet;
    spiImgFileName = fresh.spiImgFileName;
    spiImgSize = fresh.spiImgSize;
    spiImgSWidth = fresh.spiImgSWidth;
    spiImgMWidth = fresh.spiImgMWidth;
    spiImgLWidth = fresh.spiImgLWidth;
    spiImgPosition = fresh.spiImgPosition;
    spiCornorPt = fresh.spiCornorPt;
    siCommentPos = fresh.siCommentPos;
    irigLockEvent2 = fresh.irigLockEvent2;
    spiEventDebug = fresh.spiEventDebug;
    ResetBlocks();
}

bool CConvPeldParam::IsEqual(const CConvPeldParam& o) const
{
    return CConvParam::IsEqual(o) && jpegSeqQuality == o.jpegSeqQuality && awbFrmNo == o.awbFrmNo &&
           nodeTitle == o.nodeTitle && nodeName == o.nodeName && ownT0Offset == o.ownT0Offset &&
           frameTime == o.frameTime && spiImgSet == o.spiImgSet && spiImgFileName == o.spiImgFileName &&
           spiImgSize == o.spiImgSize && spiImgSWidth == o.spiImgSWidth && spiImgMWidth == o.spiImgMWidth &&
           spiImgLWidth == o.spiImgLWidth && spiImgPosition == o.spiImgPosition && spiCornorPt == o.spiCornorPt &&
           siCommentPos == o.siCommentPos && irigLockEvent2 == o.irigLockEvent2 && spiEventDebug == o.spiEventDebug;
}

void CConvPeldParam::AssignIfDifferent(const CConvPeldParam& other)
{
    if (!IsEqual(other))
        *this = other;
}

void CConvPeldParam::TakeAppSettings(const PeldAppSettings& app)
{
    jpegSeqQuality = app.jpegQuality;
    frameTime = app.relativeTime;
    spiImgSet = app.spiImgSet;
    spiImgFileName = app.spiImgFileName;
    spiImgSize = app.spiImgSize;
    spiImgSWidth = app.spiImgSWidth;
    spiImgMWidth = app.spiImgMWidth;
    spiImgLWidth = app.spiImgLWidth;
    spiImgPosition = app.spiImgPosition;
    spiCornorPt = app.spiImgCornorPt;
    siCommentPos = app.spiCommentPosition;
    irigLockEvent2 = app.irigLockEvent2;
    spiEventDebug = app.spiEventDebug;
}

int32_t CConvPeldParam::QualityToFile(int32_t quality)
{
    const auto value = static_cast<uint32_t>(quality);
    return static_cast<int32_t>(value < 100 ? value : value / 100);
}

int32_t CConvPeldParam::QualityFromFile(int32_t value)
{
    return static_cast<uint32_t>(value) <= 100 ? value * 100 : value;
}

void CConvPeldParam::PutKeys(IniBuilder& ini, const std::string& path) const
{
    CConvParam::PutKeys(ini, path);
    // An unset quality is left out: it reads back from QUALITY.
    if (jpegSeqQuality != -1)
        ini.SetInt("JPEGSEQ_QUALITY", QualityToFile(jpegSeqQuality));
    ini.SetInt("AWB_FRMNO", awbFrmNo);
    ini.Set("NODE_TITLE", nodeTitle);
    ini.Set("NODE_NAME", nodeName);
    // Replaces the plain set's T0_OFFSET in its place.
    ini.SetInt("T0_OFFSET", ownT0Offset);
    ini.SetInt("FRAME_TIME", frameTime);
    ini.SetInt("SPI_IMG_SET", spiImgSet);
    ini.Set("SPI_IMG_FILENAME", spiImgFileName);
    ini.SetInt("SPI_IMG_SIZE", spiImgSize);
    ini.SetInt("SPI_IMG_S_WIDTH", spiImgSWidth);
    ini.SetInt("SPI_IMG_M_WIDTH", spiImgMWidth);
    ini.SetInt("SPI_IMG_L_WIDTH", spiImgLWidth);
    ini.SetInt("SPI_IMG_POSITION", spiImgPosition);
    ini.SetInt("SPI_CORNOR_PT", spiCornorPt);
    ini.SetInt("SI_COMMENT_POS", siCommentPos);
    ini.SetInt("IRIG_LOCK_EVENT2", irigLockEvent2);
    ini.SetInt("SPI_EVENT_DEBUG", spiEventDebug);
}

void CConvPeldParam::ReadKeys(const IniSection& in)
{
    CConvParam::ReadKeys(in);
    int32_t q = in.Int("JPEGSEQ_QUALITY", -1);
    if (q == -1)
        q = quality;
    jpegSeqQuality = QualityFromFile(q);
    awbFrmNo = in.Int("AWB_FRMNO", INT_MIN);
    nodeTitle = in.Text("NODE_TITLE");
    if (nodeTitle.empty())
        nodeTitle = " ";
    nodeName = in.Text("NODE_NAME");
    if (nodeName.empty())
        nodeName = " ";
    ownT0Offset = in.Int("T0_OFFSET", 0);
    frameTime = in.Int("FRAME_TIME", frameTime);
    spiImgSet = in.Int("SPI_IMG_SET", 0) != 0 ? 1 : 0;
    spiImgFileName = in.Text("SPI_IMG_FILENAME");
    spiImgSize = in.Int("SPI_IMG_SIZE", 0);
    spiImgSWidth = in.Int("SPI_IMG_S_WIDTH", 78);
    spiImgMWidth = in.Int("SPI_IMG_M_WIDTH", 118);
    spiImgLWidth = in.Int("SPI_IMG_L_WIDTH", 176);
    spiImgPosition = in.Int("SPI_IMG_POSITION", 4);
    spiCornorPt = in.Int("SPI_CORNOR_PT", 4);
    siCommentPos = in.Int("SI_COMMENT_POS", siCommentPos);
    irigLockEvent2 = in.Int("IRIG_LOCK_EVENT2", irigLockEvent2);
    spiEventDebug = in.Int("SPI_EVENT_DEBUG", spiEventDebug);
}

CConvBatParam::CConvBatParam()
{
    resizeSel = 0;
    convertAngle = 0;
    tbRevers = 0;
    lrRevers = 0;
}

} // namespace conversion
