#pragma once

// What loading and saving the settings asks of the rest of the program: the
// records that keep their own keys in the settings file, and the few actions
// the load triggers. Every operation but the channel colours' has a body that
// does nothing (and whose write succeeds), so the store works alone, as on a
// first start before those records exist, and in tests.

#include "wave/GraphSettings.h"

#include <string>
#include <vector>

class RIniFile;
class WIniFile;

class AppSettingsPorts {
public:
    virtual ~AppSettingsPorts() = default;

    // A line for the application log.
    virtual void WriteLog(const std::string& /*text*/) {}
    // A message for the user about a settings source that failed; shown
    // later on the user-interface thread.
    virtual void ReportError(const std::string& /*text*/) {}

    // The option store: its own sections, before any key of the store.
    virtual void LoadOptionStore(const RIniFile& /*ini*/) {}
    virtual bool SaveOptionStore(const WIniFile& /*ini*/) { return true; }
    // The option store's default image input folder; empty until it exists,
    // which makes the store use DefaultImageFolder().
    virtual std::string DefaultImageInputFolder() const { return {}; }

    // OPTION/FRATE_PRIORITY changed: the camera controls follow it.
    virtual void RateSizePriorityChanged(int /*priority*/) {}
    // OPTION/DEF_AUTO_CONV_FILE names existing files: load the conversion
    // parameter file (used when automatic conversion is on).
    virtual void LoadConvParamFile(const std::string& /*path*/) {}
    // [CAMCTRL] BASE_CTRL_X and BASE_CTRL_Y are known: lay out the camera controls.
    virtual void BuildCamCtrlLayoutTable(int /*baseX*/, int /*baseY*/) {}

    // The I/O signal and on-screen-display settings, in the settings file.
    virtual void ReadIoSignalSettings(const std::string& /*iniPath*/) {}
    virtual bool WriteIoSignalSettings(const std::string& /*iniPath*/) { return true; }
    // The superimpose custom items, in the given section of the settings file.
    virtual void ReadSpiCustom(const std::string& /*iniPath*/, const std::string& /*section*/) {}
    virtual bool WriteSpiCustom(const std::string& /*iniPath*/, const std::string& /*section*/) { return true; }
    // The wave-graph channel colours ([CH_LINE_COLORS]) and, when the file
    // holds none, the built-in ones.
    virtual void ReadChannelColors(const std::string& iniPath, std::vector<int>& colors)
    {
        ReadLineColors(iniPath, colors);
    }
    virtual void FillDefaultChannelColors(std::vector<int>& colors) { AppendDefaultLineColors(colors); }
    // The camera I/O user setting read from section "USER_SETTING<number>",
    // appended to the program's list; the save writes every record of the
    // list to "USER_SETTING<position from 1>".
    virtual void LoadUserSetting(const RIniFile& /*ini*/, int /*number*/) {}
    virtual bool SaveUserSettings(const WIniFile& /*ini*/) { return true; }
};
