#pragma once

// Where a scene's download goes once the save dialog chose a path: the
// single-file output types (1, 5 and 11) write the chosen file; every other
// type writes its files into a sub-folder named after the chosen name.

#include <cstdint>
#include <string>

struct SceneSavePlace {
    std::string folder;   // drive and folder of the chosen path
    std::string fileName; // name and extension (single file), else the name
    std::string path;     // the file, or the sub-folder's file name stem
};

SceneSavePlace ChooseSavePlace(const std::string& chosenPath, int32_t outputType);
