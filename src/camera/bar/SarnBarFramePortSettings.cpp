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

// The SDK-v5 frame's live output: the node's ranges of the range type with
// its frame-rate divisor, and the ranges of its camera family.
void SarnBarFramePort::SetNodeTriggerRanges(int32_t type, int16_t node, int32_t divisor, int32_t start, int32_t end)
{
    bar_.SetTriggerRanges(static_cast<uint32_t>(type), node, divisor, static_cast<uint32_t>(start), end);
}

void SarnBarFramePort::SetFamilyRanges(int32_t type, int16_t node, int32_t divisor)
{
    bar_.SetFamilyRanges(static_cast<uint32_t>(type), node, divisor);
}

std::string SarnBarFramePort::GetSaveExtension() const { return bar_.GetSaveExtension(); }

// Every other V3 link unit gives up its video output; the node's stays.
void SarnBarFramePort::SelectVideoOutput(int16_t node) { bar_.SetVideoSelectKind18(0, node, 0); }
