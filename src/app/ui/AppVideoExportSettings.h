#pragma once

// The layout's video export as the settings store keeps it: the last
// export's choices and the video export page's options, read and written
// where the store holds them, so the Options dialog and the export dialog
// see one value.

#include "filedocs/VideoExportSettings.h"

struct _APP_SETTINGS;

class AppVideoExportSettings : public VideoExportSettingsPort {
public:
    // The store must outlive this object.
    explicit AppVideoExportSettings(_APP_SETTINGS& store) : store_(store) {}

    VideoExportRecord GetLastUsed() const override;
    void SetLastUsed(const VideoExportRecord& record) override;
    VideoExportOptions GetOptions() const override;
    void SetDefaultSaveFolder(const std::string& folder) override;

private:
    _APP_SETTINGS& store_;
};
