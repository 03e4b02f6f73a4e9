#pragma once

// Compressor states: hexadecimal texts that may be too long for one ini
// value. A long one is kept in a CSDT side file in the program folder and the
// settings file names that file under an extension key.

#include <string>

class RIniFile;
class StagedSettingsFile;

// Texts longer than this go to the side file.
inline constexpr size_t kCompStateInlineMax = 510;

// The side file named by `extKey` (in `exeFolder`) when it gives a text,
// else the plain `key`.
void ReadCompStateSetting(const RIniFile& ini, const std::string& exeFolder, const std::string& section,
                          const std::string& key, const std::string& extKey, std::string& out);
// A long state goes to the side file `tag`.csdt, the plain key is deleted and
// `extKey` names the side file; any other state (and a long one whose side
// file cannot be written, or which the side file would not give back
// unchanged) goes to the plain key and `extKey` is deleted.
void WriteCompStateSetting(StagedSettingsFile& ini, const std::string& exeFolder, const std::string& section,
                           const std::string& key, const std::string& extKey, const std::string& tag,
                           const std::string& text);
