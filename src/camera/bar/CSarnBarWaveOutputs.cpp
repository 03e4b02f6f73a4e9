// The wave data written beside a multi-camera save, and the scenes' output
// names shown before and after it: a single scene's wave range is written
// at once next to its image file; several scenes register one pending
// output per recording segment, widened by every scene of that segment and
// written once at the end.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/download/ScenePaths.h"
#include "foundation/PathHelpers.h"
#include "recfile/SbiList.h"
#include "wave/WaveDataSet.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

WaveDataSet* SetOf(const WaveDataPtr& data)
{
    return dynamic_cast<WaveDataSet*>(data.get());
}

} // namespace

// The active document's wave data range written to path (mode 1: the
// range only), its comment too; 0 without active wave data.
int32_t CSarnBar::SaveActiveWaveRange(const std::string& path, int32_t mode, double start, double end)
{
    const WaveDataPtr active = GetActiveWaveDataSet();
    WaveDataSet* set = SetOf(active);
    if (set == nullptr)
        return 0;
    if (IsExistingFile(path))
        std::remove(path.c_str());
    const bool written = set->SaveFile(path, mode != 0, start, end);
    if (!set->GetComment().empty())
        set->SaveComment(path);
    return written ? 1 : 0;
}

int32_t CSarnBar::SaveActiveWaveForAddins(const std::string& path)
{
    return HasActiveCameraAddins() != 0 ? SaveActiveWaveRange(path, 0, 0, 0) : 0;
}

// Every checked scene's segment set writes its pending output.
void CSarnBar::FlushPendingWaveOutputs(int32_t range)
{
    for (int i = 0; i < downloads_.SaveList().GetSceneCount(); ++i) {
        const SceneParam& scene = *downloads_.SaveList().GetScene(i);
        CDevCtlDoc* doc = scene.m_bCheck != 0 ? sceneCameras_.DocOf(scene.m_pDoc) : nullptr;
        if (doc == nullptr || !doc->HasWaveDataSet(scene.m_iSegNo - 1))
            continue;
        if (WaveDataSet* set = SetOf(doc->GetWaveDataSet(scene.m_iSegNo - 1)); set && set->HasPendingOutput())
            set->WritePendingOutput(range != 0);
    }
}

// 1 without camera add-ins; a single scene's write; for several scenes
// 1 when a pending output was registered (and written).
int32_t CSarnBar::PrepareWaveOutputs()
{
    if (HasActiveCameraAddins() == 0)
        return 1;
    if (IsSingleDownload() != 0) {
        const SceneParam* scene = downloads_.SaveList().GetScene(0);
        CDevCtlDoc* doc = scene != nullptr ? sceneCameras_.DocOf(scene->m_pDoc) : nullptr;
        if (doc == nullptr)
            return 0;
        std::string path;
        ReplaceFileExtension(CombinePath(scene->m_strOutFolder, scene->m_strOutName), downloads_.SaveExtension(), path);
        const int32_t rate = doc->GetRecordRate();
        const double start = FrameToTimePrecise(rate, doc->TimeToBlockFrame(rate).frame);
        const double end = FrameToTimePrecise(rate, doc->TimeToBlockFrameEnd(rate).frame);
        return SaveActiveWaveRange(path, 1, start, end);
    }
    const bool keepRange = host_->Settings().option.tvrsDownloadRange != 0;
    int registered = 0;
    for (int i = 0; i < downloads_.SaveList().GetSceneCount(); ++i) {
        const SceneParam& scene = *downloads_.SaveList().GetScene(i);
        CDevCtlDoc* doc = scene.m_bCheck != 0 ? sceneCameras_.DocOf(scene.m_pDoc) : nullptr;
        if (doc == nullptr || !doc->HasWaveDataSet(scene.m_iSegNo - 1))
            continue;
        WaveDataSet* set = SetOf(doc->GetWaveDataSet(scene.m_iSegNo - 1));
        if (set == nullptr)
            continue;
        const int32_t rate = scene.m_iRecRate;
        double start = scene.m_dSaveStart;
        double end = scene.m_dSaveEnd;
        if (!scene.m_bRangeSet && keepRange) {
            BlockFrame first;
            BlockFrame last;
            GetDownloadRange(*doc, scene, first, last);
            start = FrameToTimePrecise(rate, first.frame);
            end = FrameToTimePrecise(rate, last.frame);
        } else if (scene.m_bRangeSet) {
            int32_t first = 0;
            int32_t last = -1;
            // The scene's block list is its segment's, as the camera
            // recorded it.
            if (scene.GetBlockList().GetFramesInTimeRange(rate, 0, start, end, first, last)) {
                start = FrameToTimePrecise(rate, first);
                end = FrameToTimePrecise(rate, last);
            }
        }
        set->AddPendingOutput(scene.m_strOutFolder, start, end);
        ++registered;
    }
    if (registered == 0)
        return 0;
    FlushPendingWaveOutputs(1);
    return 1;
}

// The range of the list's checked scenes written into its base path; 1
// when the add-ins are not armed or nothing is active.
int32_t CSarnBar::SaveAddinWaveRange(const ContDownloadParam& list)
{
    if (HasActiveCameraAddins() == 0 || !addins_.IsArmed() || HasNoActiveItem() != 0)
        return 1;
    if (list.GetSceneCount() == 0)
        return 0;
    double start = std::numeric_limits<double>::max();
    double end = -std::numeric_limits<double>::max();
    bool anyChecked = false;
    for (int i = 0; i < list.GetSceneCount(); ++i) {
        const SceneParam& scene = *list.GetScene(i);
        if (scene.m_bCheck == 0)
            continue;
        anyChecked = true;
        start = std::min(start, scene.m_dSaveStart);
        end = std::max(end, scene.m_dSaveEnd);
    }
    // No scene chosen: there is no range to write.
    if (!anyChecked)
        return 0;
    return SaveActiveWaveRange(list.m_strBase, 1, start, end);
}

// The scene list's output names and bases as the save will make them.
void CSarnBar::UpdateSceneOutputNames()
{
    ContDownloadParam names(std::string(), 1);
    names.m_vecScene = downloads_.Scenes();
    // The chosen base name is every name's prefix; the numbering starts
    // after the files those names already have.
    if (!downloads_.SaveBaseName().empty())
        names.SetNamePrefixAll(downloads_.SaveBaseName());
    const int32_t number = std::max<int32_t>(0, names.NextFreeNumberAll(-1, std::string(), false, true));
    for (SceneParam& listed : downloads_.Scenes()) {
        // A scene not chosen keeps its name; one being saved or done keeps
        // the name it is saved under.
        if (listed.m_pDoc == nullptr || listed.m_bCheck == 0 || listed.m_iDlState != kDlUnsaved)
            continue;
        SceneParam copy = listed;
        if (!downloads_.SaveBaseName().empty())
            copy.SetNamePrefix(downloads_.SaveBaseName());
        const int32_t type = listed.m_pDoc->GetSaveFormatCount() < 2 ? 5 : listed.m_ConvType.type;
        std::string error;
        if (!copy.ApplyOutputName(type, std::string(), number, false, true, error))
            continue;
        listed.m_strOutName = copy.m_strOutName;
        listed.SetOutputBase(copy.GetOutputBase().c_str());
    }
}
