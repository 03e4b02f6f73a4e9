#include "filedocs/FileDocSettings.h"

#include <atomic>

namespace {

FileDocSettingsPort defaults;
std::atomic<FileDocSettingsPort*> installed{nullptr};

} // namespace

void SetFileDocSettings(FileDocSettingsPort* settings) { installed.store(settings); }

FileDocSettingsPort& FileDocSettings()
{
    FileDocSettingsPort* settings = installed.load();
    return settings != nullptr ? *settings : defaults;
}
