#pragma once

// The application's conversion parameter record: the ".fcv" file that is
// applied to every recording as it opens while automatic conversion is on
// (OPTION/AUTO_CONV, OPTION/DEF_AUTO_CONV_FILE), and its refill from the
// conversion settings. Loading a file also takes over the file's
// superimpose choices into the application's settings.

#include "conversion/ConvParamVariants.h"
#include "foundation/BlockFrame.h"

#include <string>

class AppSettings;
class CSpiParam;

// What the application keeps of conversion parameter files for the run
// only: the range a recording had once the application's record was applied
// to it as it opened, and the folder the recordings' ".fcv" choosers start
// in (the default image folder until a file is chosen).
struct AppConvMemory {
    bool rangeSet = false;
    BlockFrame rangeStart, rangeEnd;
    std::string fcvFolder;
};

// The settings the analysis software's keys carry.
conversion::PeldAppSettings PeldSettingsOf(const AppSettings& settings);

// False when automatic conversion is off or the file cannot be read; the
// superimpose settings change only when the file was read, each only when
// the file holds it.
bool LoadAppConvParamFile(conversion::CConvParam& record, AppSettings& settings, CSpiParam& custom,
                          const std::string& path);
// The superimpose type, custom items, recording-comment flag and frame type
// of a loaded record into the settings (what the file does not hold stays).
void TakeOverConvParamSuperimpose(const conversion::CConvParam& record, AppSettings& settings, CSpiParam& custom);
// The record emptied (loaded flag cleared) and given the output and codec
// settings of [CONVERSION]; `outputExt` is the default conversion type's
// extension.
void FillConvParamFromSettings(conversion::CConvParam& record, const AppSettings& settings,
                               const std::string& outputExt);
