#include "camera/docs/CDazeDoc.h"

#include "platform/win/Format.h"

#include <cstdlib>

namespace {

// A filter kept in tenths, as the file shows it: the single-precision 0.1
// the camera's tools multiply by.
std::string Tenths(const std::string& text)
{
    return win::FormatString("%0.1f", std::strtod(text.c_str(), nullptr) * static_cast<double>(0.1f));
}

} // namespace

void CLCamBaseDoc::GetParamFileRecord(CSarnParam& record)
{
    CSarnV5Doc::GetParamFileRecord(record);
    record.LowLightState = GetParamText(1097);
    record.RotateImage = static_cast<int16_t>(rotation);
    record.ReverseImageTB = flipTopBottom;
    record.ReverseImageLR = flipLeftRight;
    record.SaveRangeMode = GetParamText(1553);
    record.FrameTime = GetParamText(1071);
    record.Est1Input = GetEst1PolarityText();
    record.Est1Filter = Tenths(GetParamText(1096));
    record.EstView = GetParamText(2068);
    record.Trig1Input = GetTrigIFPolarity1();
    record.Trig1Filter = Tenths(GetParamText(1095));
    record.EpoSel = GetOutputMode();
    record.GTrigSel = GetGTriggerSwitch();
    record.GTrigDelay = GetGTriggerDelay();
    record.GTrigLevel = GetCamParam8000B();
    record.PixelBitDepth = GetRecBitDepthText();
    record.BbSel = GetParamText(2057);
    record.ExposurePhase = GetParamText(2058);
    record.RgbMatrix = GetParamText(2061);
    record.FrameRelativeTime = GetParamText(1102);
    record.SceneNo = GetRecScene();
    // The writer turns both into the file's words.
    record.ExposureTiming = GetParamText(2056);
    record.CameraTime = GetTimeSourceText();
}
