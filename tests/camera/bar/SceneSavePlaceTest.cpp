// Folder, file name and path of a scene's download from the chosen path.

#include "camera/bar/SceneSavePlace.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneSavePlace, SingleFilesOrASubFolderNamedAfterTheFile)
{
    struct Case {
        const char* chosen;
        int32_t type;
        const char* folder;
        const char* fileName;
        const char* path;
    } cases[] = {
        {"C:\\data\\run.tvr", 5, "C:\\data\\", "run.tvr", "C:\\data\\run.tvr"},
        {"/data/run.avi", 1, "/data/", "run.avi", "/data/run.avi"},
        {"/data/run.mov", 11, "/data/", "run.mov", "/data/run.mov"},
        // An image sequence goes into a folder of its own.
        {"C:\\data\\shot.jpg", 3, "C:\\data\\", "shot", "C:\\data\\shot\\shot"},
        {"/data/shot.jpg", 3, "/data/", "shot", "/data/shot/shot"},
        {"/data/shot", 2, "/data/", "shot", "/data/shot/shot"},
        {"shot.bmp", 2, "", "shot", "shot/shot"},
    };
    for (const Case& c : cases) {
        const SceneSavePlace place = ChooseSavePlace(c.chosen, c.type);
        EXPECT_EQ(place.folder, c.folder) << c.chosen;
        EXPECT_EQ(place.fileName, c.fileName) << c.chosen;
        EXPECT_EQ(place.path, c.path) << c.chosen;
    }
}

} // namespace
