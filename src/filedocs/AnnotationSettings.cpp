#include "filedocs/AnnotationSettings.h"

#include <atomic>
#include <mutex>

namespace {

AnnotationSettingsPort defaults;
std::atomic<AnnotationSettingsPort*> installed{nullptr};
std::mutex testInfoLock;
AnnotationTestInfo testInfo;

} // namespace

void SetAnnotationSettings(AnnotationSettingsPort* settings) { installed.store(settings); }

AnnotationSettingsPort& AnnotationSettings()
{
    AnnotationSettingsPort* settings = installed.load();
    return settings != nullptr ? *settings : defaults;
}

void SetAnnotationTestInfo(const AnnotationTestInfo& info)
{
    const std::lock_guard<std::mutex> guard(testInfoLock);
    testInfo = info;
}

AnnotationTestInfo GetAnnotationTestInfo()
{
    const std::lock_guard<std::mutex> guard(testInfoLock);
    return testInfo;
}
