// The frames' settings for all cameras and their choice of the camera whose
// video output the bar shows.

#include "camera/bar/SarnBarFramePort.h"

#include "camera/bar/CSarnBar.h"

std::vector<std::string> SarnBarFramePort::GetCommonChoiceList(int32_t kind) const
{
    std::vector<std::string> list;
    bar_.GetCommonChoiceList(static_cast<uint32_t>(kind), list);
    return list;
}

void SarnBarFramePort::ApplySettingToAllCameras(int32_t kind, const std::string& text, CDevCtlDoc& doc)
{
    bar_.ApplySettingToAllCameras(static_cast<uint32_t>(kind), text, &doc);
}

// The frames pass the value, the node and the family kind.
void SarnBarFramePort::SetTriggerRanges(int32_t start, int32_t end, int32_t type)
{
    bar_.SetTriggerRanges(static_cast<uint32_t>(start), end, type, 0, 0);
}

// Every other V3 link unit gives up its video output; the node's stays.
void SarnBarFramePort::SelectVideoOutput(int16_t node) { bar_.SetVideoSelectKind18(0, node, 0); }
