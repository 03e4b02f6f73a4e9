// The third-generation camera's values that the document hands on without
// giving them a meaning of its own: the flag 1004, the texts 1008 and 1011,
// the camera head 1013, the camera's ID 1014 and the held recording's value
// 3008.

#include "camera/docs/CSarnDoc.h"

namespace {

constexpr int32_t kFlag1004Param = 1004;
constexpr int32_t kLensTextParam = 1011;
constexpr int32_t kCameraHeadParam = 1013;
constexpr int32_t kCameraIdParam = 1014;
constexpr int32_t kCameraText1008Param = 1008;
constexpr int32_t kPlayValueParam = 3008;

} // namespace

int32_t CSarnDoc::GetCamParam1004()
{
    return IsConnected() ? (GetParamBool(kFlag1004Param) ? 1 : 0) : 1;
}

int CSarnDoc::SendCameraText1011(const std::string& text)
{
    return IsConnected() ? SetParamText(kLensTextParam, text) : 1;
}

std::string CSarnDoc::GetCameraText1013()
{
    return IsConnected() ? GetParamText(kCameraHeadParam) : CDevCtlDoc::GetCameraHead();
}

std::string CSarnDoc::GetRecId()
{
    return IsConnected() ? GetParamText(kCameraIdParam) : CDevCtlDoc::GetRecIdText();
}

// The parameter write itself sends nothing when the camera holds the text.
int CSarnDoc::SetCameraId(const std::string& text) { return SetParamText(kCameraIdParam, text); }

int CSarnDoc::SetCameraText1008(const std::string& text) { return SetParamText(kCameraText1008Param, text); }

int32_t CSarnDoc::GetPlayParam3008() const
{
    return IsConnected() ? GetParamLong(kPlayValueParam) : 0;
}
