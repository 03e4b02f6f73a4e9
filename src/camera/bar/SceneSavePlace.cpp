#include "camera/bar/SceneSavePlace.h"

#include "foundation/SplitPath.h"

namespace {

bool IsSingleFileType(int32_t type) { return type == 1 || type == 5 || type == 11; }

} // namespace

SceneSavePlace ChooseSavePlace(const std::string& chosenPath, int32_t outputType)
{
    std::string drive, folder, name, extension;
    SplitPath(chosenPath, drive, folder, name, extension);
    SceneSavePlace place;
    place.folder = drive + folder;
    if (IsSingleFileType(outputType)) {
        place.fileName = name + extension;
        place.path = place.folder + place.fileName;
        return place;
    }
    // The sub-folder takes the separator the chosen folder ends with.
    const char separator = !folder.empty() && folder.back() == '\\' ? '\\' : '/';
    place.fileName = name;
    place.path = place.folder + name + separator + name;
    return place;
}
