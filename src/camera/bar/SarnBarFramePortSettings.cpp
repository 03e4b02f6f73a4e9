// The camera frames' settings made for all cameras, handed to the bar.

#include "camera/bar/SarnBarFramePort.h"

#include "camera/bar/CSarnBar.h"

std::vector<std::string> SarnBarFramePort::GetCommonChoiceList(int32_t kind) const
{
    std::vector<std::string> choices;
    bar_.GetCommonChoiceList(static_cast<uint32_t>(kind), choices);
    return choices;
}

void SarnBarFramePort::ApplySettingToAllCameras(int32_t kind, const std::string& text, CDevCtlDoc& doc)
{
    bar_.ApplySettingToAllCameras(static_cast<uint32_t>(kind), text, &doc);
}
