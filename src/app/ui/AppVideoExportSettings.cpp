#include "app/ui/AppVideoExportSettings.h"

#include "options/AppSettingsStore.h"

VideoExportRecord AppVideoExportSettings::GetLastUsed() const
{
    const VideoExportSettings& s = store_.VideoExport;
    VideoExportRecord record;
    record.width = s.FrameWidth;
    record.height = s.FrameHeight;
    record.rate = s.PlaybackRate;
    record.compressor = s.CompressSettings;
    record.includeGraph = s.IsIncludeGraph != 0;
    record.playRangeOnly = s.IsExportPlayRangeOnly != 0;
    record.keepAspect = s.IsKeepAspectRatio != 0;
    record.imageAreaOnly = s.IsExportImageAreaOnly != 0;
    return record;
}

void AppVideoExportSettings::SetLastUsed(const VideoExportRecord& record)
{
    VideoExportSettings& s = store_.VideoExport;
    s.FrameWidth = record.width;
    s.FrameHeight = record.height;
    s.PlaybackRate = record.rate;
    s.CompressSettings = record.compressor;
    s.IsIncludeGraph = record.includeGraph ? 1 : 0;
    s.IsExportPlayRangeOnly = record.playRangeOnly ? 1 : 0;
    s.IsKeepAspectRatio = record.keepAspect ? 1 : 0;
    s.IsExportImageAreaOnly = record.imageAreaOnly ? 1 : 0;
}

VideoExportOptions AppVideoExportSettings::GetOptions() const
{
    const _OPTION_VIDEO_EXPORT_SETTINGS& o = store_.Options.VideoExport;
    return {o.DefaultSaveFolder, o.LatestSelectedFolderSetAsDefault != 0, o.OpenOutputFolderAfterExported != 0};
}

void AppVideoExportSettings::SetDefaultSaveFolder(const std::string& folder)
{
    store_.Options.VideoExport.DefaultSaveFolder = folder;
}
