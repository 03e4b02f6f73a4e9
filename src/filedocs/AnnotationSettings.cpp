#include "filedocs/AnnotationSettings.h"

#include <atomic>

namespace {

AnnotationSettingsPort defaults;
std::atomic<AnnotationSettingsPort*> installed{nullptr};

} // namespace

void SetAnnotationSettings(AnnotationSettingsPort* settings) { installed.store(settings); }

AnnotationSettingsPort& AnnotationSettings()
{
    AnnotationSettingsPort* settings = installed.load();
    return settings != nullptr ? *settings : defaults;
}
