#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/CameraDocHost.h"
#include "camera/docs/LiveImageBytes.h"

#include <cstdlib>

// The newest live frame of the node as a bitmap, taken from the control's
// live-data buffer while the camera shows live images by command.

namespace {

// The completion a live redraw of the node waits for.
constexpr int32_t kLiveRedrawEvent = 1900;

} // namespace

// The newest live frame of the node as a bitmap (null without one or
// when it does not read); its record goes back to the control, and with
// signal the node's live-redraw waits for it are marked done.
DibBitmapPtr CSarnV5Doc::FetchLiveData(bool signal)
{
    if (control_ == nullptr)
        return nullptr;
    const auto node = static_cast<int16_t>(node_);
    int32_t available = 1;
    camsdk::CLiveData* record = control_->GetLiveData(node, &available);
    if (available == 0)
        Host().ShowCameraMessage("[" + GetCameraDisplayName() + "]LiveDataBuff Error");
    if (record == nullptr)
        return nullptr;

    DibBitmapPtr bitmap;
    if (const size_t size = PackedDibSize(record->GetImage()); size > 0)
        bitmap = CreateBitmapFromDib(record->GetImage(), size, nullptr);
    if (bitmap)
        liveInfo_.SetInfoText(record->GetText());
    const auto block = static_cast<int16_t>(std::strtol(record->GetField(1).c_str(), nullptr, 10));
    const auto frame = static_cast<int32_t>(std::strtol(record->GetField(2).c_str(), nullptr, 10));
    if (signal) {
        control_->SignalEvent(node, kLiveRedrawEvent, 0);
        control_->SignalLiveRedraw(node, block, frame);
    }
    // The slot is free for the camera's next frame again.
    control_->ReleaseLiveData(node, record);
    return bitmap;
}
