#include "docview/ExposureColors.h"

#include <mutex>

namespace {

std::mutex g_portLock;
std::shared_ptr<const ExposureColorPort> g_port;

} // namespace

void SetExposureColorPort(std::shared_ptr<const ExposureColorPort> port)
{
    std::lock_guard lock(g_portLock);
    g_port = std::move(port);
}

std::shared_ptr<const ExposureColorPort> GetExposureColorPort()
{
    std::lock_guard lock(g_portLock);
    return g_port;
}

std::shared_ptr<const Bitmap> ApplyExposureColors(const std::shared_ptr<const Bitmap>& image, int mode,
                                                  uint32_t threshold, const ExposureColorPort* port, FramePool& pool)
{
    if (!image || image->isNull() || !port || (mode != kExposureOverExposure && mode != kExposureFalseColour))
        return image;
    const int32_t height = image->height();
    std::shared_ptr<Bitmap> out = pool.AcquireOrAllocate(image->width(), height, 24);
    if (!out)
        return image;
    port->ConvertRows(mode, threshold, *image, *out, 0, height);
    return out;
}
