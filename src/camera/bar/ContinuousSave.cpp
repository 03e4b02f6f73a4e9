#include "camera/bar/ContinuousSave.h"

#include "camera/bar/SavedRecordingCheck.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraFramePorts.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

namespace {

// The remembered-segment maps by family.
enum SegmentFamily { kSegKt = 0, kSegBz = 1, kSegPz = 2, kSegL = 3, kSegNone = -1 };

int SegmentFamilyOf(CDevCtlDoc& doc)
{
    const CVeltranoKttblParam& entry = doc.TableEntry();
    if (entry.IsKt())
        return kSegKt;
    if (entry.IsBz())
        return kSegBz;
    if (entry.IsPz())
        return kSegPz;
    if (entry.IsL())
        return kSegL;
    return kSegNone;
}

// The output type of one recorded-data file, which the camera writes.
constexpr int32_t kRecordedDataOutput = 5;

} // namespace

uint32_t ContinuousSave::StartFirstScenes(const std::vector<int>& order, const std::vector<ContSaveCandidate>& scenes,
                                          const ContSaveLimits& limits, const std::function<bool(int)>& start)
{
    uint32_t started = 0;
    const auto at = [&](int index) -> const ContSaveCandidate& { return scenes[static_cast<size_t>(index)]; };
    const auto tryStart = [&](int index) {
        if (start(index))
            ++started;
    };
    for (int index : order) {
        if (started >= limits.total)
            break;
        if (!at(index).present || !at(index).lModel || !at(index).withinSpeed)
            continue;
        if (started >= limits.fastL)
            break;
        tryStart(index);
    }
    if (started == 0) {
        for (int index : order) {
            if (!at(index).present || !at(index).lModel)
                continue;
            if (started >= limits.slowL || started >= limits.total)
                break;
            tryStart(index);
        }
    }
    if (started == 0) {
        for (int index : order) {
            if (!at(index).present || at(index).lModel)
                continue;
            if (started >= limits.total)
                break;
            if (!at(index).downloaded)
                tryStart(index);
        }
    }
    return started;
}

void ContinuousSave::ForgetCameraSegments()
{
    for (auto& map : segments_)
        map.clear();
}

void ContinuousSave::RememberCameraSegments(const ContDownloadParam& list)
{
    ForgetCameraSegments();
    for (int i = 0; i < list.GetSceneCount(); ++i) {
        const SceneParam& scene = *list.GetScene(i);
        CDevCtlDoc* doc = scene.m_bCheck != 0 ? port_.DocOfSceneCamera(scene.m_pDoc) : nullptr;
        const int family = doc != nullptr ? SegmentFamilyOf(*doc) : kSegNone;
        if (family != kSegNone)
            segments_[static_cast<size_t>(family)].emplace(doc->GetNodeNumber(), doc->GetCurrentSegment());
    }
}

void ContinuousSave::RestoreCameraSegments(const ContDownloadParam& list)
{
    std::optional<BusyCursorLevel> busy;
    if (CameraMainFramePort* mainFrame = port_.MainFrame())
        busy.emplace(*mainFrame);
    const bool allAdvanced = port_.AreAllConnectedDocsAdvanced();
    std::set<CDevCtlDoc*> restored;
    for (int i = 0; i < list.GetSceneCount(); ++i) {
        CDevCtlDoc* doc = port_.DocOfSceneCamera(list.GetScene(i)->m_pDoc);
        if (doc == nullptr || !restored.insert(doc).second)
            continue;
        const int family = SegmentFamilyOf(*doc);
        if (family == kSegNone)
            continue;
        const auto& map = segments_[static_cast<size_t>(family)];
        const auto found = map.find(doc->GetNodeNumber());
        if (found == map.end() || found->second < 0)
            continue;
        const auto segment = static_cast<uint32_t>(found->second);
        if (family == kSegPz && allAdvanced)
            port_.ChangeLiveSegment(*doc, segment);
        else
            port_.ChangeSegment(*doc, segment);
    }
}

void ContinuousSave::CancelScenesNotBegun(ContDownloadParam& list)
{
    for (int i = 0; i < list.GetSceneCount(); ++i) {
        SceneParam& scene = *list.GetScene(i);
        if (scene.m_bCheck != 0 && !scene.IsSaveStarted()) {
            scene.SetCheck(0);
            scene.SetDlState(kDlSaveCancel);
        }
    }
}

void ContinuousSave::ClearSceneCheck(ContDownloadParam& list, CDevCtlDoc& doc, bool cancelled)
{
    SceneCamera* camera = port_.SceneCameraOf(doc);
    for (int i = 0; camera != nullptr && i < list.GetSceneCount(); ++i) {
        SceneParam& scene = *list.GetScene(i);
        if (scene.m_pDoc != camera || scene.m_bCheck == 0 || !scene.IsSaveStarted())
            continue;
        scene.SetCheck(0);
        if (scene.m_iDlState == kDlSaving)
            scene.SetDlState(SavedStateOf(scene, doc, cancelled));
        return;
    }
}

int32_t ContinuousSave::SavedStateOf(const SceneParam& scene, CDevCtlDoc& doc, bool cancelled)
{
    // The other outputs are written by the program as the frames arrive.
    if (scene.m_ConvType.type != kRecordedDataOutput)
        return kDlSaved;
    const std::string& path = scene.GetOutputBase();
    if (SavedRecordingOpens(path, doc.GetTransferFrameCount(0)))
        return kDlSaved;
    std::error_code error;
    // A save the user stopped leaves no file, as it should.
    if (cancelled && !std::filesystem::exists(path, error))
        return kDlSaveCancel;
    port_.AddCameraMessage(doc, path + " " + win::LoadStringText(IDS_COULD_NOT_OPEN_FILE));
    return kDlFailed;
}
