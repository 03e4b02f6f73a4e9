#pragma once

// One of the program's camera I/O user settings (sections USER_SETTING1 to
// USER_SETTING3 of its ini file): sync time source and signal, exposure
// timing, trigger and event input selections with their filter times, the
// date-time mode, the j-Cam trigger and the trigger output. Reading takes a
// stored value only when it is valid for its field.

#include <cstdint>
#include <string>

class RIniFile;

class CamIoUserSetting {
public:
    int32_t BzSyncTime = 0;
    int32_t BzSyncSignal = 0;
    int32_t BzSyncTimeEstView = 0;
    int32_t BzExpTiming = 1;
    int32_t TrigSel = 0;
    int32_t TrigJ1 = 1;
    int32_t TrigJ3 = 0;
    std::string TriggerFilter = "20.0";
    int32_t CamFrameTime = 0;
    int32_t EstSel = 0;
    int32_t EstJ1 = 1;
    int32_t EstJ3 = 1;
    std::string EstFilter = "0.0";
    int32_t KtSyncTime = 0;
    int32_t KtSyncSignal = 0;
    int32_t KtExpTiming = 0;
    std::string ExposurePhase = "0";
    int32_t DateTimeMode = 0;
    std::string Trigger2Filter = "20.0";
    std::string Est2Filter = "0.0";
    int32_t TriggerSame = 0;
    int32_t EstSame = 0;
    int32_t DazeOutputSyncSignal = 0;
    int32_t JcamTrig1Input = 1;
    std::string JcamTrigDelay = "0.0";
    std::string TrigOutMode = "OFF";
    int32_t TrigOutInput = 1;

    // Section "USER_SETTING" + sectionSuffix, keys with keySuffix appended.
    bool ReadFromIni(const RIniFile& reader, const std::string& sectionSuffix, const std::string& keySuffix);
    // All keys of the section in one write; false when the write failed.
    bool WriteToIni(const std::string& iniPath, const std::string& sectionSuffix, const std::string& keySuffix) const;

    std::string GetTriggerFilter() const { return TriggerFilter; }

    friend bool operator==(const CamIoUserSetting&, const CamIoUserSetting&) = default;
};

// One camera's parameter texts as the multi-camera bar collects them.
class CDevCtlDoc;
class CZevedUduvParam {
public:
    std::string CameraName;
    std::string TriggerText;
    int32_t Number = 0;
    std::string ParamText;
    std::string RecModeText = "NORMAL";
    std::string FurtherText = "1";
    // The one-shot save the camera document prepares: the recording to
    // convert (Text7) and the image it becomes (Text8); the save's state
    // (Value9), image format code (Value10), flag (Value11), rotation in
    // degrees (Value12) and the top-bottom and left-right reverse flags
    // (Value13, Value14).
    std::string Text7;
    std::string Text8;
    int32_t Value9 = 0;
    int32_t Value10 = 7500;
    uint16_t Value11 = 0;
    int32_t Value12 = 0;
    int32_t Value13 = 0;
    int32_t Value14 = 0;
    CDevCtlDoc* Owner = nullptr; // not owned

    CZevedUduvParam() = default;
    CZevedUduvParam(const CZevedUduvParam&) = default;
    CZevedUduvParam& operator=(const CZevedUduvParam&) = default;
    virtual ~CZevedUduvParam() = default;
};
