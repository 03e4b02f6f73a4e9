#pragma once

// The application's conversion parameter record: the ".fcv" file that is
// applied to every recording as it opens while automatic conversion is on
// (OPTION/AUTO_CONV, OPTION/DEF_AUTO_CONV_FILE), and its refill from the
// conversion settings. Loading a file also takes over the file's
// superimpose choices into the application's settings.

#include "conversion/ConvParam.h"

#include <string>

class AppSettings;
class CSpiParam;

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
