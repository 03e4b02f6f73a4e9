#pragma once

// What the layout's video export keeps in the settings store: the last
// export's choices ("VIDEOEXPORT_SETTINGS") and the options of the Options
// dialog's video export page (its folder, whether the folder of the last
// export becomes it, whether the folder opens after an export). The
// application shell installs its implementation; without one nothing is
// kept and the first start's values hold. User-interface thread only.

#include "filedocs/LayoutVideoExport.h"

#include <string>

struct VideoExportOptions {
    std::string defaultSaveFolder;
    bool latestFolderAsDefault = false;
    bool openOutputFolder = true;
};

class VideoExportSettingsPort {
public:
    virtual ~VideoExportSettingsPort() = default;
    // The record's choices; its path is not kept.
    virtual VideoExportRecord GetLastUsed() const { return {}; }
    virtual void SetLastUsed(const VideoExportRecord&) {}
    virtual VideoExportOptions GetOptions() const { return {}; }
    virtual void SetDefaultSaveFolder(const std::string&) {}
};

void SetVideoExportPort(VideoExportSettingsPort* settings);
VideoExportSettingsPort& VideoExportPort();
