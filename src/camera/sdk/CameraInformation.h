#pragma once

// The camera information a manager keeps for a connected camera: the texts of
// parameters 1564 (PO information), 1100 (camera information), 1103
// (extended configuration), 3073 (N-camera information) and 1104 (second
// name), read in that order, and the information set made from them.

#include <cstdint>
#include <string>

#include "camparam/CamInfoSet.h"

namespace camsdk {

struct CameraInformationTexts {
    std::string poInfo;
    std::string camInfo;
    std::string camcfgEx;
    std::string nCamInfo;
    std::string secondName;
};

// read (parameter id) -> text.
template <class Read>
CameraInformationTexts ReadCameraInformationTexts(Read&& read)
{
    CameraInformationTexts texts;
    texts.poInfo = read(int16_t{1564});
    texts.camInfo = read(int16_t{1100});
    texts.camcfgEx = read(int16_t{1103});
    texts.nCamInfo = read(int16_t{3073});
    texts.secondName = read(int16_t{1104});
    return texts;
}

// The four parts parsed from the texts, the type text, the name and the
// second name.
CamInfoSet MakeCameraInformation(const CameraInformationTexts& texts, const std::string& typeText,
                                 const std::string& name);

} // namespace camsdk
