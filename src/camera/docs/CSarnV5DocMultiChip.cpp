#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/CameraDocHost.h"

// The composite picture of a camera's chips belongs to the multi-camera bar,
// which keeps one per camera (device type and head).

// The picture of the camera's chips the bar composes for the camera of
// the document's device type and head; null without one.
std::shared_ptr<const Bitmap> CSarnV5Doc::GetMultiChipBitmap() const
{
    auto& self = const_cast<CSarnV5Doc&>(*this);
    return Host().CompositeBitmap(self.GetDevType(), self.GetCameraHead());
}
