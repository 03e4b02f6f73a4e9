#pragma once

// The checks that keep wave input and EPO detection by the camera add-ins'
// acquisition devices apart from camera settings that spoil them: the
// sampling rate and shutter of the fastest camera, the recording modes
// that split a recording, and the reasons told to the user.

#include "camera/bar/CameraDocLists.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class CDevCtlDoc;

// What the checks read of the bar.
class CameraWaveAddinsPort {
public:
    virtual ~CameraWaveAddinsPort() = default;
    virtual void GetAllCameraDocs(CameraDocList& docs) const = 0;
    // The acquisition devices open for the add-ins, in order.
    virtual std::vector<std::string> AcquisitionDevices() const = 0;
    // Camera add-ins are there and have open devices.
    virtual bool AddinsActive() const = 0;
    // Ends with the separator.
    virtual std::string ProgramFolder() const = 0;
};

class CameraWaveAddins {
public:
    explicit CameraWaveAddins(const CameraWaveAddinsPort& port) : port_(port) {}

    // Whether the fastest connected camera suits EPO detection by the last
    // acquisition device ("addins/<device>.ini", [ADDEV]): 0 with the
    // message set when not, 0 without any camera document, 1 otherwise
    // (the message set only when EPO is detected).
    int32_t CheckAddevSampling(std::string& message) const;
    // Whether doc may take a trigger-position (15) or recording-mode (34)
    // setting while wave input runs; 0 with the reason in message when not.
    int32_t MapSettingToParamId(CDevCtlDoc& doc, int32_t settingKind, std::string& message) const;
    // The parameters of doc that spoil wave input go into ids; false when
    // there is one.
    bool CheckAddinParams(CDevCtlDoc& doc, std::set<int32_t>& ids) const;
    // The reason a blocking parameter stops wave input, and the closing
    // notice; 0 (message emptied) for an id that blocks nothing.
    static int32_t AppendWaveBlockReason(int32_t paramId, std::string& message);
    // The reasons of every id in ascending order, then the notice; false,
    // without the notice, when an id blocks nothing.
    static bool AddinParamsText(const std::set<int32_t>& paramIds, std::string& message);

private:
    const CameraWaveAddinsPort& port_;
};
