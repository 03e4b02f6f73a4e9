#include "filedocs/VideoExportSettings.h"

namespace {

VideoExportSettingsPort defaults;
VideoExportSettingsPort* installed = nullptr;

} // namespace

void SetVideoExportSettings(VideoExportSettingsPort* settings) { installed = settings; }

VideoExportSettingsPort& VideoExportSettings() { return installed ? *installed : defaults; }
