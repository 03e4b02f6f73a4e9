// Saving a range of the X9 camera's recording to a file on this computer:
// the document sets the save range and the path; the camera writes the
// file and reports the save's start, progress and end as events, which
// reach the X9 frame through the multi-camera bar.

#include "camera/docs/CX9Doc.h"

#include <filesystem>

namespace {

// The folder of a save path, for the main window's disk watch.
std::string FolderOf(const std::string& path)
{
    return std::filesystem::path(path).parent_path().string();
}

} // namespace

int CX9Doc::Save2(const SaveScene& scene)
{
    if (access_.Control() == nullptr)
        return 0;
    const std::string& path = scene.outputBase;
    Host().WatchDiskOf(FolderOf(path));
    double t0 = 0;
    double t1 = 0;
    saveBar_->ChooseSaveTimes(*this, scene, t0, t1);
    int32_t first = 0;
    int32_t last = -1;
    if (!GetBlockList().GetFramesInTimeRange(GetRecordRate(), 0, t0, t1, first, last))
        return 0;
    // A range the camera refused would save another one: nothing starts.
    if (SetSaveRange(BlockFrame(0, first), BlockFrame(0, last)) == 0)
        return 0;
    SetSaveFilePath(path);
    saveCancel_ = 0;
    return access_.Control()->SendParam5004(access_.Node(), path.c_str()) ? 1 : 0;
}

int CX9Doc::SaveRangeToFile(const std::string& path, const BlockFrame& start, const BlockFrame& end)
{
    if (access_.Control() == nullptr)
        return 0;
    Host().WatchDiskOf(FolderOf(path));
    if (SetSaveRange(start, end) == 0)
        return 0;
    SetSaveFilePath(path);
    saveCancel_ = 0;
    return access_.Control()->SendParam5004(access_.Node(), path.c_str()) ? 1 : 0;
}

int CX9Doc::RequestSaveCancel()
{
    saveCancel_ = 1;
    return 1;
}
