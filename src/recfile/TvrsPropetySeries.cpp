#include "recfile/TvrsPropetySeries.h"

#include "platform/com/ComException.h"
#include "platform/win/Format.h"
#include "recfile/PropertyValueTexts.h"
#include "recfile/RecordFileSet.h"
#include "recfile/TrigTimeList.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

std::vector<std::string> SplitAt(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::stringstream in(text);
    std::string piece;
    while (std::getline(in, piece, separator))
        pieces.push_back(piece);
    return pieces;
}

int ToInt(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

} // namespace

// ---- Kt ----

CTvrsPropetyKt::CTvrsPropetyKt(PropertyDocument& document) : CTvrsPropetyBase(document, 0)
{
    InsertItemAfter("AEC: ", "AE CYCLE: ", aeCycle_);
}

void CTvrsPropetyKt::ReadAllProperties()
{
    CTvrsPropetyBase::ReadAllProperties();
    ReadCameraSN();
    ReadAeCycle();
    ReadBlockInfo();
}

void CTvrsPropetyKt::ReadCameraSN()
{
    const std::string type = CameraType();
    if (type == "ktp5" || type == "wkp5")
        CTvrsPropetyBase::ReadCameraSN();
    else
        cameraSN_.Set(win::FormatString("%04X", static_cast<unsigned>(files_.GetValue27())));
}

void CTvrsPropetyKt::ReadAeCycle()
{
    aeCycle_.Set(win::FormatString("%ld msec", static_cast<long>(files_.GetValue146())));
    if (files_.GetText145().empty())
        aeCycle_.Hide();
}

// ---- Bz ----

CTvrsPropetyBz::CTvrsPropetyBz(PropertyDocument& document, int option) : CTvrsPropetyBase(document, option)
{
    const bool lSeries = doc_.PropertyLSeries();
    InsertItemAfter("CustomTriggerValue: ", "Trigger Filter: ", triggerFilter_);
    InsertItemAfter("ESTMode: ", "EST Filter: ", estFilter_);
    InsertItemAfter("VideoFormat: ", "Exposure Signal EPO Polarity: ", epoPolarity_);
    InsertItemAfter("ExposureTiming: ", "DRES Mode: ", dresMode_);
    if (lSeries && option_ == 0) {
        // The L series keeps its own time and sync lines.
        InsertItemAfter("Rec Trigger Mode: ", "Exposure phase: ", exposurePhase_);
    } else {
        InsertItemAfter("Rec Trigger Mode: ", "CameraTime: ", cameraTime_);
        InsertItemAfter("CameraTime: ", "Exposure phase: ", exposurePhase_);
    }
    InsertItemAfter("Exposure phase: ", "Black Balance: ", blackBalance_);
    InsertItemAfter("Black Balance: ", "Black Balance State: ", blackBalanceState_);
    InsertItemAfter("Black Balance State: ", "TimeStamp:  ", timeStamp_);
    if (!lSeries)
        InsertItemAfter("AEC: ", "CameraSync: ", cameraSync_);
    else if (option_ != 0)
        InsertItemAfter("AEC: ", "Input Sync Signal: ", cameraSync_);
}

void CTvrsPropetyBz::ReadAllProperties()
{
    CTvrsPropetyBase::ReadAllProperties();
    ReadTriggerFilter();
    ReadEstFilter();
    ReadEpoPolarity();
    ReadDresMode();
    ReadCameraTime();
    ReadExposurePhase();
    ReadBlackBalance();
    ReadBlackBalanceState();
    ReadTimeStamp();
    ReadPixelBitDepth();
    ReadCameraSync();
}

void CTvrsPropetyBz::ReadPixelBitDepth() { pixelBitDepth_.Set(win::FormatString("%dbit", files_.GetValue153())); }
void CTvrsPropetyBz::ReadVideoFormat() { videoFormat_.Set(files_.GetText155()); }

void CTvrsPropetyBz::ReadTriggerFilter()
{
    triggerFilter_.Set(win::FormatString("%0.1fus", files_.GetValue166() / 10.0));
}

void CTvrsPropetyBz::ReadEstFilter()
{
    estFilter_.Set(win::FormatString("%0.1fus", static_cast<uint16_t>(files_.GetValue168()) / 10.0));
}

void CTvrsPropetyBz::ReadEpoPolarity() { epoPolarity_.Set(files_.GetText156()); }
void CTvrsPropetyBz::ReadDresMode() { dresMode_.Set(files_.GetText152()); }

void CTvrsPropetyBz::ReadCameraTime()
{
    if (files_.GetText154() == "INTERNAL") {
        cameraTime_.Set("Internal Time");
        return;
    }
    const std::string hub = files_.GetText157();
    cameraTime_.Set(hub == "ON" ? "IRIG/T-HUB Time" : hub == "OFF" ? "BZ-HUB Time" : "");
}

void CTvrsPropetyBz::ReadExposurePhase() { exposurePhase_.Set(win::FormatString("%d", files_.GetValue163())); }
void CTvrsPropetyBz::ReadBlackBalance() { blackBalance_.Set(files_.GetText158()); }
void CTvrsPropetyBz::ReadBlackBalanceState() { blackBalanceState_.Set(files_.GetText162()); }
void CTvrsPropetyBz::ReadTimeStamp() { timeStamp_.Set(files_.GetValue167() >= 1 ? "ON" : "OFF"); }
void CTvrsPropetyBz::ReadCameraSync() { cameraSync_.Set(files_.GetText184()); }

// ---- Bz5 ----

CTvrsPropetyBz5::CTvrsPropetyBz5(PropertyDocument& document) : CTvrsPropetyBz(document, 0)
{
    InsertItemAfter("", "Camera head DRP Port: ", head_.drpPort);
    InsertItemAfter("Camera head DRP Port: ", "Camera head Type: ", head_.type);
    InsertItemAfter("Camera head Type: ", "Camera head No: ", head_.number);
}

void CTvrsPropetyBz5::ReadAllProperties()
{
    CTvrsPropetyBz::ReadAllProperties();
    ReadHeadDrpPort();
    ReadHeadType();
    ReadHeadNo();
}

void CTvrsPropetyBz5::ReadHeadDrpPort() { head_.drpPort.Set(files_.GetText185()); }
void CTvrsPropetyBz5::ReadHeadType()
{
    head_.type.Set(CameraHeadTypeText(files_.GetText186(), std::strtol(cameraSN_.text.c_str(), nullptr, 10)));
}
void CTvrsPropetyBz5::ReadHeadNo() { head_.number.Set(files_.GetText187()); }

// ---- Bz8 ----

CTvrsPropetyBz8::CTvrsPropetyBz8(PropertyDocument& document) : CTvrsPropetyBz(document, 0)
{
    InsertItemAfter("CameraSync: ", "Frame Straddling: ", frameStraddling_);
    InsertItemAfter("Frame Straddling: ", "Variable Frame Rate: ", variableFrameRate_);
}

void CTvrsPropetyBz8::ReadAllProperties()
{
    CTvrsPropetyBz::ReadAllProperties();
    ReadFrameStraddling();
    ReadVariableFrameRate();
}

void CTvrsPropetyBz8::ReadFrameStraddling() { frameStraddling_.Set(files_.GetText188()); }
void CTvrsPropetyBz8::ReadVariableFrameRate() { variableFrameRate_.Set(files_.GetText189()); }

// ---- PZ ----

CTvrsPropetyPZ::CTvrsPropetyPZ(PropertyDocument& document) : CTvrsPropetyBz8(document)
{
    absoluteLayout_ = 4;
    eventRelativeLayout_ = 7;
    frameRelativeLayout_ = 8;
    InsertItemAfter("Frame_Size: ", "AreaBottomLeftCorner: ", areaCorner_);
    InsertItemAfter("Variable Frame Rate: ", "SensorGain: ", sensorGain_);
    InsertItemAfter("BlockInfo:", "BlockInfo_NS:", blockInfoNs_);
    InsertItemAfter("Rec_Time: ", "Rec_Time_NS: ", recTimeNs_);
    InsertItemAfter("TriggerTimeList : ", "TriggerTimeList_NS : ", triggerTimeListNs_);
    InsertItemAfter("SensorGain: ", "ShutterLineNoiseCorrect: ", lineNoise_);
    InsertItemAfter("ShutterLineNoiseCorrect: ", "BZC: ", bzc_);
    InsertItemAfter("BZC: ", "Recording Priority: ", priority_);
    InsertItemAfter("Recording Priority: ", "Recording Device: ", recordingDevice_);
}

void CTvrsPropetyPZ::ReadAllProperties()
{
    CTvrsPropetyBz8::ReadAllProperties();
    ReadSensorGain();
    ReadBlockInfoNs();
    recTimeNs_.Set(doc_.PropertyTriggerTimeNsText());
    triggerTimeListNs_.Set(files_.GetText200());
    lineNoise_.Set(files_.GetText208());
    bzc_.Set(files_.GetValue210() >= 1 ? "ON" : "OFF");
    recordingDevice_.Set(files_.GetText211() == "ON" ? "SB-Kor" : "RAM");
    const std::string corner = files_.GetText217();
    areaCorner_.Set(corner);
    if (corner.empty())
        areaCorner_.Hide();
    const std::string priority = files_.GetText232();
    if (priority == "SENSITIVE") {
        priority_.Set("Sensitivity");
    } else if (priority == "QUALITY") {
        priority_.Set("Image Quality");
    } else {
        priority_.Set("---");
        priority_.Hide();
    }
}

void CTvrsPropetyPZ::ReadEventAbsTimeList()
{
    std::string text;
    try {
        text = files_.GetText197();
    } catch (const com::Exception&) {
        return;
    }
    CEventTimeList list;
    eventAbsTimeList_.Set(list.Parse(text, doc_.PropertyListTimeFormat()) && list.size() > 0 ? text : "");
}

void CTvrsPropetyPZ::ReadSensorGain()
{
    const std::string gain = files_.GetText204();
    sensorGain_.Set(gain == "CUSTOM" ? gain + "(" + files_.GetText193() + ")" : gain);
}

void CTvrsPropetyPZ::ReadBlockInfoNs() { blockInfoNs_ = GetBlockInfoTextNs(); }

// ---- TP562 ----

CTvrsPropetyTP562::CTvrsPropetyTP562(PropertyDocument& document) : CTvrsPropetyBase(document, 0)
{
    InsertItemAfter("Scene_No.: ", "RecFrames: ", recFrames_);
    InsertItemAfter("CustomShutterValueDenominator: ", "AutoExposure: ", autoExposure_);
}

void CTvrsPropetyTP562::ReadAllProperties()
{
    CTvrsPropetyBase::ReadAllProperties();
    ReadTriggerSelect();
    ReadAutoExposure();
    ReadRecFrames();
}

void CTvrsPropetyTP562::ReadTriggerSelect()
{
    static const char* const names[] = {"  5%", " 50%", "100%", "CUSTOM", "BURST", "LINEAR"};
    const int16_t mode = files_.GetRecMode();
    triggerSelect_.Set(mode >= 0 && mode <= 5 ? names[mode] : "???");
}

void CTvrsPropetyTP562::ReadAutoExposure()
{
    std::string text;
    try {
        const int16_t v = files_.GetValue139();
        text = v > 0 ? "ON" : v == 0 ? "OFF" : "";
    } catch (...) {
    }
    autoExposure_.Set(text);
}

void CTvrsPropetyTP562::ReadRecFrames() { recFrames_.Set(win::FormatString("%ld", static_cast<long>(files_.GetValue143()))); }

// ---- X9 ----

CTvrsPropetyX9::CTvrsPropetyX9(PropertyDocument& document) : CTvrsPropetyBase(document, 0)
{
    for (const char* label : {"CID: ", "SensorTemp: ", "CameraSN: ", "Blocks : ", "ESTMode: ", "ExposureTiming: "})
        RemoveItem(label);
    InsertItemAfter("ID: ", "MAC Address: ", macAddress_);
    InsertItemAfter("BlockInfo:", "BlockInfo_NS:", blockInfoNs_);
    InsertItemAfter("Rec_Time: ", "Rec_Time_NS: ", recTimeNs_);
    InsertItemAfter("TriggerTimeList : ", "TriggerTimeList_NS : ", triggerTimeListNs_);
}

void CTvrsPropetyX9::ReadAllProperties()
{
    CTvrsPropetyBase::ReadAllProperties();
    ReadMacAddress();
    ReadBlockInfoNs();
    recTimeNs_.Set(doc_.PropertyTriggerTimeNsText());
    triggerTimeListNs_.Set(files_.GetText200());
}

void CTvrsPropetyX9::ReadMacAddress() { macAddress_.Set(files_.GetText191()); }
void CTvrsPropetyX9::ReadBlockInfoNs() { blockInfoNs_ = GetBlockInfoTextNs(); }

// ---- DAze (L series) ----

CTvrsPropetyDAze::CTvrsPropetyDAze(PropertyDocument& document, int option) : CTvrsPropetyBz(document, option)
{
    InsertItemAfter("BINNING: ", "HighSpeedMode: ", highSpeedMode_);
    InsertItemAfter("HighSpeedMode: ", "T0_MODE: ", t0Mode_);
    if (doc_.PropertyLFurther())
        InsertItemAfter("T0_MODE: ", "Recording Priority: ", priority_);
}

void CTvrsPropetyDAze::ReadAllProperties()
{
    CTvrsPropetyBz::ReadAllProperties();
    ReadHighSpeedMode();
    t0Mode_.Set(files_.GetValue228() > 0 ? "EXPOSURE_START" : "EXPOSURE_END");
    ReadRecordingPriority();
}

void CTvrsPropetyDAze::ReadHighSpeedMode() { highSpeedMode_.Set(files_.GetText225()); }
void CTvrsPropetyDAze::ReadRecordingPriority()
{
    priority_.Set(files_.GetText232() == "SENSITIVE" ? "Sensitivity" : "Image Quality");
}

// ---- L5v ----

CTvrsPropetyL5v::CTvrsPropetyL5v(PropertyDocument& document) : CTvrsPropetyDAze(document, 0)
{
    InsertItemAfter("", "Camera head DRP Port: ", head_.drpPort);
    InsertItemAfter("Camera head DRP Port: ", "Camera head Type: ", head_.type);
    InsertItemAfter("Camera head Type: ", "Camera head No: ", head_.number);
    InsertItemAfter("T0_MODE: ", "Impact Count: ", impactCount_);
    InsertItemAfter("Impact Count: ", "Thermal Down: ", thermalDown_);
    InsertItemAfter("Thermal Down: ", "DRP Temp: ", drpTemp_);
}

void CTvrsPropetyL5v::ReadAllProperties()
{
    CTvrsPropetyDAze::ReadAllProperties();
    ReadCameraHeadDrpPort();
    ReadCameraHeadType();
    ReadCameraHeadNo();
    const std::vector<std::string> impacts = SplitAt(files_.GetText229(), ':');
    if (impacts.size() == 6)
        impactCount_.Set(win::FormatString("%d(20G), %d(40G), %d(60G), %d(80G), %d(100G), %d(150G)",
                                           ToInt(impacts[0]), ToInt(impacts[1]), ToInt(impacts[2]),
                                           ToInt(impacts[3]), ToInt(impacts[4]), ToInt(impacts[5])));
    else
        impactCount_.Set("---");
    const std::vector<std::string> thermal = SplitAt(files_.GetText230(), ':');
    if (thermal.size() == 2)
        thermalDown_.Set(
            win::FormatString("%d(ARM STOP),%d(POWER DOWN)", ToInt(thermal[0]), ToInt(thermal[1])));
    else
        thermalDown_.Set("---");
    drpTemp_.Set(win::FormatString("%d", static_cast<int>(files_.GetValue231())));
}

void CTvrsPropetyL5v::ReadCameraHeadDrpPort() { head_.drpPort.Set(files_.GetText185()); }
void CTvrsPropetyL5v::ReadCameraHeadType()
{
    head_.type.Set(CameraHeadTypeText(files_.GetText186(), std::strtol(cameraSN_.text.c_str(), nullptr, 10)));
}
void CTvrsPropetyL5v::ReadCameraHeadNo() { head_.number.Set(files_.GetText187()); }
