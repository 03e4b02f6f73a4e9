#pragma once

// Options the program takes from the registry (read only): two switches
// under the key of its earlier name, the KT compatibility switch, the
// recorded-data save mode, and the folder of the DAze camera server from
// which that server's parameter file is found.

#include <string>

class RegistryOptions {
public:
    // "SOFTWARE\zev\DuVoze" "HumanErrorEnable": 1 when nonzero; 0 when missing.
    void ReadHumanErrorEnable();
    // "SOFTWARE\zev\DuVoze" "OutputSaveTime": 1 when nonzero; 0 when missing.
    void ReadOutputSaveTime();
    // "SOFTWARE\zev\AVI_DOWNLOAD" "TvrSaveMode": 1 when the value is 1, else
    // 0; a missing key keeps the flag. Returns the text to show the user when
    // the key exists but cannot be read, else an empty text.
    std::string ReadTvrSaveMode();

    // "SOFTWARE\zev\VARIR" "ktGUICompati": 1 when it reads as 1, else 0.
    static int ReadGuiCompati();
    // The DAze parameter file beside the DAze server's library, or empty.
    static std::string GetDAzeParamPath();
    // The same from the library's path: the text before its last separator
    // (the whole text when there is none) and "/DAzeParam.ini".
    static std::string DAzeParamPathFor(const std::string& serverPath);

    int humanErrorEnable = 0;
    int outputSaveTime = 0;
    int tvrSaveMode = 0;
};
