#include "options/ReportSettings.h"

#include "foundation/TextFormat.h"
#include "options/FlatRecordText.h"

using namespace flatrecord;

namespace {

constexpr int32_t kMaxExportSide = 16384;
constexpr int32_t kMaxExportRate = 100000;

// As the export dialog takes a side: a multiple of 4, at least 4.
bool IsExportableSide(int32_t side)
{
    return side >= 4 && side <= kMaxExportSide && side % 4 == 0;
}

} // namespace

std::string ReportExportSettings::ToString() const
{
    FlatJsonMap map;
    PutInt(map, "ExportFormat", ExportFormat);
    PutInt(map, "ColorMode", ColorMode);
    PutFlag(map, "GridVisible", GridVisible);
    map.Add("GridColor", ULongToCString(GridColor));
    PutInt(map, "GridIntervalType", GridIntervalType);
    PutInt(map, "GridInterval", GridInterval);
    PutInt(map, "LayoutVerticalCount", LayoutVerticalCount);
    PutInt(map, "LayoutHorizontalCount", LayoutHorizontalCount);
    PutInt(map, "LayoutWrapDirection", LayoutWrapDirection);
    PutFlag(map, "LayoutLockAspectRatio", LayoutLockAspectRatio);
    PutFlag(map, "LayoutPrintImageFileNamesToReport", LayoutPrintImageFileNamesToReport);
    PutInt(map, "ScaleType", ScaleType);
    PutInt(map, "ScaleCustomWidth", ScaleCustomWidth);
    PutInt(map, "ScaleCustomHeight", ScaleCustomHeight);
    PutFlag(map, "ScaleCustomLockAspectRatio", ScaleCustomLockAspectRatio);
    return map.ToText();
}

void ReportExportSettings::FromString(const std::string& text)
{
    FlatJsonMap map;
    if (!map.Parse(text))
        return;
    GetInt(map, "ExportFormat", ExportFormat);
    GetInt(map, "ColorMode", ColorMode);
    GetFlag(map, "GridVisible", GridVisible);
    if (map.Contains("GridColor"))
        GridColor = static_cast<uint32_t>(CStringToUInt64(map.Get("GridColor")));
    GetInt(map, "GridIntervalType", GridIntervalType);
    GetInt(map, "GridInterval", GridInterval);
    GetInt(map, "LayoutVerticalCount", LayoutVerticalCount);
    GetInt(map, "LayoutHorizontalCount", LayoutHorizontalCount);
    GetInt(map, "LayoutWrapDirection", LayoutWrapDirection);
    GetFlag(map, "LayoutLockAspectRatio", LayoutLockAspectRatio);
    GetFlag(map, "LayoutPrintImageFileNamesToReport", LayoutPrintImageFileNamesToReport);
    GetInt(map, "ScaleType", ScaleType);
    GetInt(map, "ScaleCustomWidth", ScaleCustomWidth);
    GetInt(map, "ScaleCustomHeight", ScaleCustomHeight);
    GetFlag(map, "ScaleCustomLockAspectRatio", ScaleCustomLockAspectRatio);
}

std::string ReportFrameSettings::ToString() const
{
    FlatJsonMap map;
    PutFlag(map, "TestNameVisible", TestNameVisible);
    PutFlag(map, "TestDateVisible", TestDateVisible);
    PutFlag(map, "TestNumberVisible", TestNumberVisible);
    PutFlag(map, "TestTypeVisible", TestTypeVisible);
    PutFlag(map, "TestProjectVisible", TestProjectVisible);
    PutFlag(map, "TestCommentVisible", TestCommentVisible);
    PutInt(map, "BatchStartType", BatchStartType);
    PutReal(map, "BatchStartValue", BatchStartValue);
    PutInt(map, "BatchIntervalType", BatchIntervalType);
    PutReal(map, "BatchIntervalValue", BatchIntervalValue);
    PutInt(map, "BatchOutputCountType", BatchOutputCountType);
    PutReal(map, "BatchOutputCountValue", BatchOutputCountValue);
    PutFlag(map, "BatchFollowPlayRange", BatchFollowPlayRange);
    return map.ToText();
}

void ReportFrameSettings::FromString(const std::string& text)
{
    FlatJsonMap map;
    if (!map.Parse(text))
        return;
    GetFlag(map, "TestNameVisible", TestNameVisible);
    GetFlag(map, "TestDateVisible", TestDateVisible);
    GetFlag(map, "TestNumberVisible", TestNumberVisible);
    GetFlag(map, "TestTypeVisible", TestTypeVisible);
    GetFlag(map, "TestProjectVisible", TestProjectVisible);
    GetFlag(map, "TestCommentVisible", TestCommentVisible);
    GetInt(map, "BatchStartType", BatchStartType);
    GetReal(map, "BatchStartValue", BatchStartValue);
    GetInt(map, "BatchIntervalType", BatchIntervalType);
    GetReal(map, "BatchIntervalValue", BatchIntervalValue);
    GetInt(map, "BatchOutputCountType", BatchOutputCountType);
    GetReal(map, "BatchOutputCountValue", BatchOutputCountValue);
    GetFlag(map, "BatchFollowPlayRange", BatchFollowPlayRange);
}

std::string VideoExportSettings::ToString() const
{
    FlatJsonMap map;
    PutText(map, "SaveFilePath", SaveFilePath);
    map.Add("FrameSize", SizeToCString(win::SIZE{FrameWidth, FrameHeight}));
    PutInt(map, "PlaybackRate", PlaybackRate);
    map.Add("CompressSettings", CompVarsToText(CompressSettings));
    PutFlag(map, "IsIncludeGraph", IsIncludeGraph);
    PutFlag(map, "IsExportPlayRangeOnly", IsExportPlayRangeOnly);
    PutFlag(map, "IsKeepAspectRatio", IsKeepAspectRatio);
    PutFlag(map, "IsExportImageAreaOnly", IsExportImageAreaOnly);
    return map.ToText();
}

void VideoExportSettings::FromString(const std::string& text)
{
    FlatJsonMap map;
    if (!map.Parse(text))
        return;
    GetText(map, "SaveFilePath", SaveFilePath);
    // A size or rate the export dialog would not take leaves its field alone,
    // so that a damaged record never reaches a writer.
    if (map.Contains("FrameSize")) {
        const auto [width, height] = ParseSizeOrZero(map.Get("FrameSize"));
        if (IsExportableSide(width) && IsExportableSide(height)) {
            FrameWidth = width;
            FrameHeight = height;
        }
    }
    int32_t rate = PlaybackRate;
    GetInt(map, "PlaybackRate", rate);
    if (rate >= 1 && rate <= kMaxExportRate)
        PlaybackRate = rate;
    if (map.Contains("CompressSettings"))
        CompressSettings = CompVarsFromText(map.Get("CompressSettings"));
    GetFlag(map, "IsIncludeGraph", IsIncludeGraph);
    GetFlag(map, "IsExportPlayRangeOnly", IsExportPlayRangeOnly);
    GetFlag(map, "IsKeepAspectRatio", IsKeepAspectRatio);
    GetFlag(map, "IsExportImageAreaOnly", IsExportImageAreaOnly);
}
