#include "camera/docs/CameraDocQueryAdapter.h"

#include "camera/docs/CDevCtlDoc.h"

std::string CameraDocQueryAdapter::GetCameraHead() const { return doc_.GetCameraHead(); }
std::string CameraDocQueryAdapter::GetCameraName() const { return doc_.GetCameraName(); }
std::string CameraDocQueryAdapter::GetDevType() const { return doc_.GetDevType(); }
bool CameraDocQueryAdapter::IsBzSeries() const { return doc_.IsBzSeries(); }
bool CameraDocQueryAdapter::IsPzSeries() const { return doc_.IsPzSeries(); }
bool CameraDocQueryAdapter::IsLSeries() const { return doc_.IsLSeries(); }
bool CameraDocQueryAdapter::IsConnected() const { return doc_.IsConnected(); }
std::string CameraDocQueryAdapter::GetParamText(int32_t parameterId) const { return doc_.GetParamText(parameterId); }

int CameraDocQueryAdapter::SetParamText(int32_t parameterId, const std::string& text)
{
    try {
        return doc_.SetParamText(parameterId, text);
    } catch (const NoBaseBehaviour&) {
        return 0;
    }
}

std::string CameraDocQueryAdapter::GetAeSettingText() const { return doc_.GetAeSettingText(); }
std::string CameraDocQueryAdapter::GetImageTrigger() const { return doc_.GetImageTriggerText(); }
std::string CameraDocQueryAdapter::GetRecBitDepthText() const { return doc_.GetRecBitDepthText(); }
std::string CameraDocQueryAdapter::GetRecFrameRateStr() const { return doc_.GetRecFrameRateStr(); }
std::string CameraDocQueryAdapter::GetRecFrameSizeStr() const { return doc_.GetRecFrameSizeStr(); }
std::string CameraDocQueryAdapter::GetRecShutterSpeed() const { return doc_.GetRecShutterSpeed(); }
int CameraDocQueryAdapter::SetRecShutterSpeed(const std::string& text) { return doc_.SetRecShutterSpeed(text); }
bool CameraDocQueryAdapter::IsCustomFrameSize() const { return doc_.IsCustomFrameSize(); }
int32_t CameraDocQueryAdapter::ToDisplayRate(int32_t rate) const { return doc_.ToDualFrameRate(rate); }

std::string CameraDocQueryAdapter::ToDisplayRateText(const std::string& rateText) const
{
    return doc_.ToDisplayFrameRate(rateText);
}

bool CameraDocQueryAdapter::GetCustomFrameSize(int32_t& rate, int32_t& width, int32_t& height) const
{
    return doc_.GetCustomFrameSize(rate, width, height);
}

int CameraDocQueryAdapter::SetCustomFrameSize(int32_t rate, int32_t width, int32_t height, int enable)
{
    return doc_.SetCustomFrameSize(rate, width, height, enable != 0) ? 1 : 0;
}

void CameraDocQueryAdapter::GetFrameSizeSteps(int32_t& widthStep, int32_t& heightStep, int32_t bitDepth,
                                              bool wide) const
{
    widthStep = 0;
    heightStep = 0;
    doc_.GetFrameSizeSteps(widthStep, heightStep, bitDepth, wide);
}

int CameraDocQueryAdapter::RoundFrameSize(int32_t& rate, int32_t& width, int32_t& height)
{
    return doc_.RoundFrameSize(rate, width, height);
}
