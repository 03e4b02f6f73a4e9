#include "options/OptionSettings.h"

#include "options/FlatRecordText.h"

using namespace flatrecord;

std::string _OPTION_COMMON_SETTINGS::ToString() const
{
    FlatJsonMap map;
    PutText(map, "DefaultImageFolder", DefaultImageFolder);
    PutFlag(map, "LatestSelectedFolderSetAsDefault", LatestSelectedFolderSetAsDefault);
    PutFlag(map, "SelectCurrentTestOnlyByUpdown", SelectCurrentTestOnlyByUpdown);
    PutFlag(map, "ShowSupportedMacroAll", ShowSupportedMacroAll);
    return map.ToText();
}

void _OPTION_COMMON_SETTINGS::FromString(const std::string& text)
{
    FlatJsonMap map;
    if (!map.Parse(text))
        return;
    GetText(map, "DefaultImageFolder", DefaultImageFolder);
    GetFlag(map, "LatestSelectedFolderSetAsDefault", LatestSelectedFolderSetAsDefault);
    GetFlag(map, "SelectCurrentTestOnlyByUpdown", SelectCurrentTestOnlyByUpdown);
    GetFlag(map, "ShowSupportedMacroAll", ShowSupportedMacroAll);
}

void _OPTION_COMMON_SETTINGS::SetDefault()
{
    DefaultImageFolder.clear();
    LatestSelectedFolderSetAsDefault = 0;
    SelectCurrentTestOnlyByUpdown = 0;
    ShowSupportedMacroAll = 0;
}

std::string _OPTION_IMAGE_MEASUREMENT_SETTINGS::ToString() const
{
    FlatJsonMap map;
    PutText(map, "DefaultSaveFolder", DefaultSaveFolder);
    PutFlag(map, "LatestSelectedFolderSetAsDefault", LatestSelectedFolderSetAsDefault);
    return map.ToText();
}

void _OPTION_IMAGE_MEASUREMENT_SETTINGS::FromString(const std::string& text)
{
    FlatJsonMap map;
    if (!map.Parse(text))
        return;
    GetText(map, "DefaultSaveFolder", DefaultSaveFolder);
    GetFlag(map, "LatestSelectedFolderSetAsDefault", LatestSelectedFolderSetAsDefault);
}

void _OPTION_IMAGE_MEASUREMENT_SETTINGS::SetDefault()
{
    DefaultSaveFolder.clear();
    LatestSelectedFolderSetAsDefault = 0;
}

std::string _OPTION_REPORT_SETTINGS::ToString() const
{
    FlatJsonMap map;
    PutText(map, "DefaultWordSaveFolder", DefaultWordSaveFolder);
    PutText(map, "DefaultPowerPointSaveFolder", DefaultPowerPointSaveFolder);
    PutText(map, "DefaultBitmapSaveFolder", DefaultBitmapSaveFolder);
    PutText(map, "DefaultJpegSaveFolder", DefaultJpegSaveFolder);
    PutFlag(map, "LatestSelectedFolderSetAsDefault", LatestSelectedFolderSetAsDefault);
    PutFlag(map, "OpenOutputFolderAfterExported", OpenOutputFolderAfterExported);
    PutText(map, "TemplateFilePowerPoint", TemplateFilePowerPoint);
    return map.ToText();
}

void _OPTION_REPORT_SETTINGS::FromString(const std::string& text)
{
    FlatJsonMap map;
    if (!map.Parse(text))
        return;
    GetText(map, "DefaultWordSaveFolder", DefaultWordSaveFolder);
    GetText(map, "DefaultPowerPointSaveFolder", DefaultPowerPointSaveFolder);
    GetText(map, "DefaultBitmapSaveFolder", DefaultBitmapSaveFolder);
    GetText(map, "DefaultJpegSaveFolder", DefaultJpegSaveFolder);
    GetFlag(map, "LatestSelectedFolderSetAsDefault", LatestSelectedFolderSetAsDefault);
    GetFlag(map, "OpenOutputFolderAfterExported", OpenOutputFolderAfterExported);
    GetText(map, "TemplateFilePowerPoint", TemplateFilePowerPoint);
}

void _OPTION_REPORT_SETTINGS::SetDefault()
{
    DefaultWordSaveFolder.clear();
    DefaultPowerPointSaveFolder.clear();
    DefaultBitmapSaveFolder.clear();
    DefaultJpegSaveFolder.clear();
    LatestSelectedFolderSetAsDefault = 0;
    OpenOutputFolderAfterExported = 1;
    TemplateFilePowerPoint.clear();
}

std::string _OPTION_SNAPSHOT_SETTINGS::ToString() const
{
    FlatJsonMap map;
    PutText(map, "DefaultSaveFolder", DefaultSaveFolder);
    PutInt(map, "SaveFormat", SaveFormat);
    PutFlag(map, "IncludeDisplayGraphImage", IncludeDisplayGraphImage);
    PutFlag(map, "OpenOutputFolderAfterExported", OpenOutputFolderAfterExported);
    return map.ToText();
}

void _OPTION_SNAPSHOT_SETTINGS::FromString(const std::string& text)
{
    FlatJsonMap map;
    if (!map.Parse(text))
        return;
    GetText(map, "DefaultSaveFolder", DefaultSaveFolder);
    GetInt(map, "SaveFormat", SaveFormat);
    GetFlag(map, "IncludeDisplayGraphImage", IncludeDisplayGraphImage);
    GetFlag(map, "OpenOutputFolderAfterExported", OpenOutputFolderAfterExported);
}

void _OPTION_SNAPSHOT_SETTINGS::SetDefault()
{
    DefaultSaveFolder.clear();
    SaveFormat = 0;
    IncludeDisplayGraphImage = 1;
    OpenOutputFolderAfterExported = 0;
}

std::string _OPTION_VIDEO_EXPORT_SETTINGS::ToString() const
{
    FlatJsonMap map;
    PutText(map, "DefaultSaveFolder", DefaultSaveFolder);
    PutFlag(map, "LatestSelectedFolderSetAsDefault", LatestSelectedFolderSetAsDefault);
    PutFlag(map, "OpenOutputFolderAfterExported", OpenOutputFolderAfterExported);
    return map.ToText();
}

void _OPTION_VIDEO_EXPORT_SETTINGS::FromString(const std::string& text)
{
    FlatJsonMap map;
    if (!map.Parse(text))
        return;
    GetText(map, "DefaultSaveFolder", DefaultSaveFolder);
    GetFlag(map, "LatestSelectedFolderSetAsDefault", LatestSelectedFolderSetAsDefault);
    GetFlag(map, "OpenOutputFolderAfterExported", OpenOutputFolderAfterExported);
}

void _OPTION_VIDEO_EXPORT_SETTINGS::SetDefault()
{
    DefaultSaveFolder.clear();
    LatestSelectedFolderSetAsDefault = 0;
    OpenOutputFolderAfterExported = 1;
}

std::string _OPTION_ANNOTATION_SETTINGS::ToString() const
{
    FlatJsonMap map;
    PutText(map, "DefaultSaveFolder", DefaultSaveFolder);
    PutFlag(map, "LatestSelectedFolderSetAsDefault", LatestSelectedFolderSetAsDefault);
    PutText(map, "DefaultAnnotationFileList", DefaultAnnotationFileList);
    return map.ToText();
}

void _OPTION_ANNOTATION_SETTINGS::FromString(const std::string& text)
{
    FlatJsonMap map;
    if (!map.Parse(text))
        return;
    GetText(map, "DefaultSaveFolder", DefaultSaveFolder);
    GetFlag(map, "LatestSelectedFolderSetAsDefault", LatestSelectedFolderSetAsDefault);
    GetText(map, "DefaultAnnotationFileList", DefaultAnnotationFileList);
}

void _OPTION_ANNOTATION_SETTINGS::SetDefault()
{
    DefaultSaveFolder.clear();
    LatestSelectedFolderSetAsDefault = 0;
    DefaultAnnotationFileList.clear();
}

std::string _OPTION_WAVE_SETTINGS::ToString() const
{
    FlatJsonMap map;
    PutFlag(map, "SettingsWaveViewBeforeOpenWaveFile", SettingsWaveViewBeforeOpenWaveFile);
    return map.ToText();
}

void _OPTION_WAVE_SETTINGS::FromString(const std::string& text)
{
    FlatJsonMap map;
    if (!map.Parse(text))
        return;
    GetFlag(map, "SettingsWaveViewBeforeOpenWaveFile", SettingsWaveViewBeforeOpenWaveFile);
}

void _OPTION_WAVE_SETTINGS::SetDefault() { SettingsWaveViewBeforeOpenWaveFile = 0; }

void _OPTION_SETTINGS::SetDefault()
{
    Common.SetDefault();
    ImageMeasurement.SetDefault();
    Report.SetDefault();
    Snapshot.SetDefault();
    VideoExport.SetDefault();
    Annotation.SetDefault();
    Wave.SetDefault();
}

void _OPTION_SETTINGS::StoreRecord(const _OPTION_BASE_SETTINGS& record)
{
    if (const auto* r = dynamic_cast<const _OPTION_COMMON_SETTINGS*>(&record))
        Common = *r;
    else if (const auto* r = dynamic_cast<const _OPTION_IMAGE_MEASUREMENT_SETTINGS*>(&record))
        ImageMeasurement = *r;
    else if (const auto* r = dynamic_cast<const _OPTION_REPORT_SETTINGS*>(&record))
        Report = *r;
    else if (const auto* r = dynamic_cast<const _OPTION_SNAPSHOT_SETTINGS*>(&record))
        Snapshot = *r;
    else if (const auto* r = dynamic_cast<const _OPTION_VIDEO_EXPORT_SETTINGS*>(&record))
        VideoExport = *r;
    else if (const auto* r = dynamic_cast<const _OPTION_ANNOTATION_SETTINGS*>(&record))
        Annotation = *r;
    else if (const auto* r = dynamic_cast<const _OPTION_WAVE_SETTINGS*>(&record))
        Wave = *r;
}
