// The recording's property text, made by the property class of the file's
// camera series, becomes the document's information lines; and what those
// classes ask of the document.

#include "recdoc/TvrsDoc.h"

#include "recdoc/RecordingTexts.h"
#include "docview/InfoSections.h"
#include "recfile/ConverterGuard.h"
#include "recfile/TvrsConversionInfo.h"
#include "recfile/TvrsPropetySeries.h"

#include <memory>

namespace {

std::unique_ptr<CTvrsPropetyBase> MakePropertyObject(PropertyDocument& doc, const CameraFamily& f,
                                                     const std::string& code)
{
    if (f.bza0)
        return std::make_unique<CTvrsPropetyTP562>(doc);
    if (f.kt)
        return std::make_unique<CTvrsPropetyKt>(doc);
    if (f.bz) {
        if (code == "bz5 " || code == "bz5f")
            return std::make_unique<CTvrsPropetyBz5>(doc);
        if (code == "bz8 " || code == "bz8f")
            return std::make_unique<CTvrsPropetyBz8>(doc);
        return std::make_unique<CTvrsPropetyBz>(doc, 0);
    }
    if (f.jcam)
        return std::make_unique<CTvrsPropetyX9>(doc);
    if (f.pz)
        return std::make_unique<CTvrsPropetyPZ>(doc);
    if (f.l) {
        if (code.rfind("l5", 0) == 0)
            return std::make_unique<CTvrsPropetyL5v>(doc);
        return std::make_unique<CTvrsPropetyDAze>(doc, 0);
    }
    return std::make_unique<CTvrsPropetyBase>(doc, 0);
}

// The converting dialog's choice: the L series by its two five-models.
std::unique_ptr<CTvrsPropetyBase> MakeConversionInfo(PropertyDocument& doc, const CameraFamily& f,
                                                     const std::string& code, const ConversionRange& range)
{
    if (f.bza0)
        return std::make_unique<CTvrsConversionInfoTP562>(doc, range);
    if (f.kt)
        return std::make_unique<CTvrsConversionInfoKt>(doc, range);
    if (f.bz) {
        if (code == "bz5 " || code == "bz5f")
            return std::make_unique<CTvrsConversionInfoBz5>(doc, range);
        if (code == "bz8 " || code == "bz8f")
            return std::make_unique<CTvrsConversionInfoBz8>(doc, range);
        return std::make_unique<CTvrsConversionInfoBz>(doc, range, 0);
    }
    if (f.pz)
        return std::make_unique<CTvrsConversionInfoPz>(doc, range);
    if (f.l) {
        if (code == "l5v " || code == "l5  ")
            return std::make_unique<CTvrsConversionInfoL5v>(doc, range);
        return std::make_unique<CTvrsConversionInfoDAze>(doc, range, 1);
    }
    if (f.jcam)
        return std::make_unique<CTvrsConversionInfoX9>(doc, range);
    return std::make_unique<CTvrsConversionInfo>(doc, range, 0);
}

} // namespace

std::string CTvrsDoc::BuildConversionPropertyText(const ConversionRange& range)
{
    std::lock_guard lock(converterLock_);
    if (!filesOpen_)
        return {};
    try {
        std::unique_ptr<CTvrsPropetyBase> info = MakeConversionInfo(*this, family_, CurrentCameraType(), range);
        info->ReadAllProperties();
        return info->GetJoinedText();
    } catch (const std::exception& e) {
        TraceDroppedConverterError("conversion information", e.what());
    } catch (...) {
    }
    return {};
}

std::string CTvrsDoc::BuildPropertyText()
{
    std::lock_guard lock(converterLock_);
    if (!filesOpen_)
        return {};
    std::string text;
    try {
        // The series is told by the code as the converter gives it: two of
        // them end in a blank.
        const std::string code = CurrentCameraType();
        std::unique_ptr<CTvrsPropetyBase> property = MakePropertyObject(*this, family_, code);
        property->ReadAllProperties();
        text = property->GetJoinedText();
    } catch (const std::exception& e) {
        TraceDroppedConverterError("property text", e.what());
        text.clear();
    } catch (...) {
        text.clear();
    }
    return text;
}

bool CTvrsDoc::BuildPropertyLines()
{
    const std::string text = BuildPropertyText();
    if (text.empty())
        return false;
    infoLines.clear();
    SplitString(text, '\n', infoLines);
    // The joined text ends in a line feed: no empty last line.
    if (!infoLines.empty() && infoLines.back().empty())
        infoLines.pop_back();
    return true;
}

bool CTvrsDoc::UpdatePropertyLines()
{
    BuildPropertyLines();
    return true;
}

std::string CTvrsDoc::GetInfoText() const
{
    std::string text;
    AppendInfoLines(text);
    return text;
}

void CTvrsDoc::AppendInfoLines(std::string& text) const
{
    for (const std::string& line : infoLines) {
        if (line.find("T0_OFFSET") != std::string::npos)
            continue;
        if (IsInfoSectionHead(line))
            text += "\n";
        text += line + "\n";
    }
}

int32_t CTvrsDoc::OpenSize() { return family_.pz ? fileSet_.GetValue19() : fileSet_.GetImageSize(); }

int32_t CTvrsDoc::FileImageSizeLocked() const
{
    return FileImageSize(ncamHighSerial_, imageSizeText_, fileSet_.GetImageSize());
}

int CTvrsDoc::GetImageWidth() const
{
    std::lock_guard lock(converterLock_);
    return filesOpen_ ? (FileImageSizeLocked() >> 16) & 0xFFFF : 0;
}

int CTvrsDoc::GetImageHeight() const
{
    std::lock_guard lock(converterLock_);
    return filesOpen_ ? FileImageSizeLocked() & 0xFFFF : 0;
}

void CTvrsDoc::PropertyImageSize(int32_t& width, int32_t& height) const
{
    width = GetImageWidth();
    height = GetImageHeight();
}

std::string CTvrsDoc::PropertyRecTimeText() { return filesOpen_ ? CBNLightDoc::GetTimeText() : std::string(); }

std::string CTvrsDoc::PropertyInfoValue(const std::string& label) const { return FindInfoValue(infoLines, label); }

std::string CTvrsDoc::PropertyTriggerTimeNsText() { return GetTriggerTimeText(GetCurFrame().block, 4); }

bool CTvrsDoc::PropertyValidFrameTimeText(int16_t block, int32_t frame, std::string& text)
{
    int32_t numerator = 0;
    int32_t denominator = 0;
    return GetValidFrameTimeText(block, frame, text, numerator, denominator);
}

std::pair<int16_t, int32_t> CTvrsDoc::PropertyFrameToBlockOffset(int32_t frame)
{
    const BlockFrame at = FrameToBlockOffset(frame);
    return {at.block, at.frame};
}

void CTvrsDoc::PropertyApplyT0Offsets(SBILIST& list) const
{
    const int32_t rate = GetRecordRate();
    for (const auto& [block, offset] : blockFrameOffsets)
        list.SetBlockFrameOffset(rate, block, offset);
}
