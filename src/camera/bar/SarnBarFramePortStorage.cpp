// The PZ frames' recording-device choice and segment status go to the bar.
// The bar keeps no storage-unit save of its own, so that request stays the
// port's empty one.

#include "camera/bar/SarnBarFramePort.h"

#include "camera/bar/CSarnBar.h"

int32_t SarnBarFramePort::SetRecordingDevice(const std::vector<CDevCtlDoc*>& docs, const std::string& device)
{
    return bar_.SelectPzStorageUnit(docs, device);
}

bool SarnBarFramePort::IsSegmentStatusSet(CDevCtlDoc& doc, int32_t segment) const
{
    return CSarnBar::GetSegStatus(doc, segment) != 0;
}
