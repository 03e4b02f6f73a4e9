#include "filedocs/VideoExportSettings.h"

namespace {

VideoExportSettingsPort defaults;
VideoExportSettingsPort* installed = nullptr;

} // namespace

void SetVideoExportPort(VideoExportSettingsPort* settings) { installed = settings; }

VideoExportSettingsPort& VideoExportPort() { return installed ? *installed : defaults; }
