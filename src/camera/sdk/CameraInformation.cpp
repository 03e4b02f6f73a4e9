#include "camera/sdk/CameraInformation.h"

namespace camsdk {

CamInfoSet MakeCameraInformation(const CameraInformationTexts& texts, const std::string& typeText,
                                 const std::string& name)
{
    CamInfoSet set;
    set.PoInfo = CPoInfoParam(texts.poInfo);
    set.CamInfo = CCamInfoParam(texts.camInfo);
    set.CamcfgEx = CCamcfgExParam(texts.camcfgEx);
    set.NCamInfo = CNCamInfoParam(texts.nCamInfo);
    set.SetName(name);
    set.TypeText = typeText;
    set.SetPartsText3(texts.secondName);
    return set;
}

} // namespace camsdk
