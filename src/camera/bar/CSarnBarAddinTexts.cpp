// The notice target and the camera add-ins' texts.

#include "camera/bar/CSarnBar.h"

namespace {

// Camera acquisition add-ins.
constexpr int32_t kCameraAddinKind = 107;

} // namespace

int32_t CSarnBar::CallNotifyTarget(int32_t value)
{
    if (!wiring_.notifyTarget)
        return 0;
    wiring_.notifyTarget(value);
    return 1;
}

// The application's camera add-ins (kind 107) become the bar's; with one
// the add-in flag is set and the first text becomes the application's
// add-in text. The count the collector answered.
int32_t CSarnBar::CollectCameraAddins()
{
    const int32_t count = host_->CollectAddinsOfKind(kCameraAddinKind, CameraAddins);
    if (HasCameraAddins() != 0)
        addins_.NoteCollected(host_->AddinText());
    return count;
}
