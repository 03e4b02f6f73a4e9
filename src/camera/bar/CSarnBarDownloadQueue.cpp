#include "camera/bar/CSarnBar.h"

#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <exception>

using namespace camerabar;

namespace {

bool IsOfFamily(SceneCamera& camera, CameraFamily family)
{
    switch (family) {
    case kFamilyV3:
        return camera.IsKtModel();
    case kFamilyV5:
        return camera.IsBzModel();
    case kFamilyV6:
        return camera.IsPzModel();
    case kFamilyJCam:
        return camera.IsJcamModel();
    case kFamilyV7:
        return camera.IsLModel();
    default:
        return false;
    }
}

// The download classes: the two L-series link speeds and every other camera.
enum class DloadClass { L1G, L100M, NotL };

DloadClass ClassOf(SceneCamera& camera)
{
    if (!camera.IsLModel())
        return DloadClass::NotL;
    return camera.IsWithinSpeedLimit() ? DloadClass::L1G : DloadClass::L100M;
}

} // namespace

CSarnBar::DocPlace CSarnBar::PlaceOf(const CDevCtlDoc* doc) const
{
    if (doc == nullptr)
        return {};
    for (CameraFamily family : {kFamilyV3, kFamilyV5, kFamilyV6, kFamilyJCam, kFamilyV7}) {
        for (const auto& [node, entry] : NodeMap(family)) {
            if (entry.Document == doc)
                return {family, node, &entry};
        }
    }
    return {};
}

SceneCamera* CSarnBar::SceneCameraOf(const CDevCtlDoc* doc) const
{
    const DocPlace place = PlaceOf(doc);
    if (place.entry == nullptr)
        return nullptr;
    for (int i = 0; i < DownloadList.GetSceneCount(); ++i) {
        SceneCamera* camera = DownloadList.GetScene(i)->m_pDoc;
        if (camera != nullptr && camera->GetNodeNumber() == place.node && IsOfFamily(*camera, place.family))
            return camera;
    }
    return nullptr;
}

CDevCtlDoc* CSarnBar::DocOfSceneCamera(SceneCamera* camera) const
{
    if (camera == nullptr)
        return nullptr;
    for (CameraFamily family : {kFamilyV3, kFamilyV5, kFamilyV6, kFamilyJCam, kFamilyV7}) {
        if (IsOfFamily(*camera, family))
            return DocOf(NodeMap(family), camera->GetNodeNumber());
    }
    return nullptr;
}

int32_t CSarnBar::PostMultiDloadMsg(CDevCtlDoc* doc, int32_t msgId, uint64_t wp, uint64_t lp)
{
    // The whole group of the document's first scene is handed over; a
    // document without scenes has group -1, as scenes not grouped yet.
    SceneCamera* camera = SceneCameraOf(doc);
    const int32_t group = DownloadList.GetGroupOfDoc(camera);
    std::vector<SceneParam*> marked;
    for (int i = 0; i < DownloadList.GetSceneCount(); ++i) {
        SceneParam* scene = DownloadList.GetScene(i);
        if (scene->m_iGroup == group && !scene->m_bDL) {
            scene->SetDL(1);
            marked.push_back(scene);
        }
    }
    const bool posted = window_ != nullptr &&
                        window_->PostMessage(kMsgMultiSaveStateMonitor, 0, 0,
                                             std::make_unique<CMultiDloadMsg>(doc, msgId, wp, lp));
    if (!posted) {
        // The record went with the failed post; the group waits again.
        for (SceneParam* scene : marked)
            scene->SetDL(0);
        win::OutputDebugString(win::FormatString(
            "CSarnBar::PostMultiDloadMsg: step %d of node %d could not be posted\n", msgId, PlaceOf(doc).node));
    }
    return posted ? 1 : 0;
}

int32_t CSarnBar::MdlQ_put(std::unique_ptr<CMultiDloadMsg>& record)
{
    if (!record || record->pDoc == nullptr)
        return 0;
    MdlQ.push_back(std::move(record));
    return 1;
}

int32_t CSarnBar::MdlQ_get(std::unique_ptr<CMultiDloadMsg>& out)
{
    while (!MdlQ.empty()) {
        std::unique_ptr<CMultiDloadMsg> first = std::move(MdlQ.front());
        MdlQ.erase(MdlQ.begin());
        if (first) {
            out = std::move(first);
            return 1;
        }
    }
    return 0;
}

int32_t CSarnBar::MdlQ_find(const CDevCtlDoc* doc, int32_t msgId) const
{
    return std::any_of(MdlQ.begin(), MdlQ.end(),
                       [&](const auto& r) { return r && r->pDoc != nullptr && r->pDoc == doc && r->eMsgID == msgId; })
               ? 1
               : 0;
}

int32_t CSarnBar::MdlQ_remove(const CDevCtlDoc* doc, int32_t msgId)
{
    const size_t before = MdlQ.size();
    std::erase_if(MdlQ, [&](const auto& r) { return !r || r->pDoc == nullptr || (r->pDoc == doc && r->eMsgID == msgId); });
    // Records without a document never get in, so every one gone was a match.
    return MdlQ.size() < before ? 1 : 0;
}

int32_t CSarnBar::MdlQ_move(std::vector<std::unique_ptr<CMultiDloadMsg>>& destination)
{
    if (MdlQ.empty())
        return 0;
    destination = std::move(MdlQ);
    MdlQ.clear();
    return 1;
}

void CSarnBar::OnMultiSaveStateMonitor(std::unique_ptr<CMultiDloadMsg> record)
{
    if (!record || record->pDoc == nullptr)
        return;
    switch (record->eMsgID) {
    case kStepStartNext:
    case kStepSaveEnd:
    case kStepError:
        MdlQ_put(record);
        break;
    case kStepCancel:
        if (const CameraNodeEntry* entry = PlaceOf(record->pDoc).entry; entry && entry->FrameWindow)
            entry->FrameWindow->SendMessage(kFrameDownloadCancel, record->wp, static_cast<intptr_t>(record->lp));
        return;
    case kStepProgress:
        // One progress step per camera waits; a newer one adds nothing.
        if (MdlQ_find(record->pDoc, kStepProgress) == 0)
            MdlQ_put(record);
        break;
    default:
        return;
    }
    // A frame's handler below may pump messages and bring further steps
    // here: those are only queued, and the drain further up carries them out.
    if (MdlQDraining)
        return;
    MdlQDraining = true;
    try {
        std::unique_ptr<CMultiDloadMsg> next;
        while (MdlQ_get(next) != 0) {
            const std::unique_ptr<CMultiDloadMsg> step = std::move(next);
            CarryOutStep(*step);
        }
    } catch (const std::exception& error) {
        win::OutputDebugString(
            win::FormatString("CSarnBar: a download step failed (%zu waiting): %s\n", MdlQ.size(), error.what()));
    } catch (...) {
        win::OutputDebugString(win::FormatString("CSarnBar: a download step failed (%zu waiting)\n", MdlQ.size()));
    }
    MdlQDraining = false;
}

void CSarnBar::CarryOutStep(CMultiDloadMsg& record)
{
    const CameraNodeEntry* entry = PlaceOf(record.pDoc).entry;
    ui::MessageTarget* frame = entry != nullptr ? entry->FrameWindow : nullptr;
    const auto docWord = reinterpret_cast<uintptr_t>(record.pDoc);
    switch (record.eMsgID) {
    case kStepStartNext: {
        if (DownloadCancel != 0)
            break;
        SceneParam* scene = nullptr;
        DownloadList.GetNextSaveParam(scene, SceneCameraOf(record.pDoc));
        if (scene != nullptr && ContSaveNext(*scene) == 0) {
            const CameraNodeEntry* owner = PlaceOf(DocOfSceneCamera(scene->m_pDoc)).entry;
            if (owner != nullptr && owner->FrameWindow != nullptr)
                owner->FrameWindow->SendMessage(kFrameSaveEnd, reinterpret_cast<uintptr_t>(owner->Document), 0);
        }
        break;
    }
    case kStepProgress:
        if (frame != nullptr)
            frame->SendMessage(kFrameDownloadProgress, record.wp, static_cast<intptr_t>(record.lp));
        MdlQ_remove(record.pDoc, kStepProgress);
        break;
    case kStepSaveEnd:
        if (frame != nullptr)
            frame->SendMessage(kFrameSaveEnd, docWord, 0);
        MdlQ_remove(record.pDoc, kStepProgress);
        break;
    case kStepError:
        if (frame != nullptr)
            frame->SendMessage(kFrameCameraError, record.wp, static_cast<intptr_t>(record.lp));
        break;
    default:
        break;
    }
}

int32_t CSarnBar::UnDloadGroupStart()
{
    std::vector<int> waiting;
    std::vector<int> running;
    DownloadList.GetSortUnDloadOrder(waiting);
    DownloadList.GetSortDloadOrder2(running);

    struct Counts {
        int32_t l1g = 0, l100m = 0, notL = 0;
        void Add(DloadClass c) { ++(c == DloadClass::L1G ? l1g : c == DloadClass::L100M ? l100m : notL); }
    } wait, start;
    auto counted = [this](int index) -> SceneParam* {
        SceneParam* scene = DownloadList.GetScene(index);
        return scene->m_bCheck && scene->m_pDoc != nullptr ? scene : nullptr;
    };
    for (int index : waiting) {
        if (SceneParam* scene = counted(index))
            wait.Add(ClassOf(*scene->m_pDoc));
    }
    for (int index : running) {
        if (SceneParam* scene = counted(index))
            start.Add(ClassOf(*scene->m_pDoc));
    }

    const auto& option = host_->Settings().option;
    int32_t started = start.l1g + start.l100m + start.notL;
    DloadClass chosen;
    int32_t limit = 0;
    if (wait.l1g > 0) {
        chosen = DloadClass::L1G;
        limit = std::min(option.multiDlCnt, option.daze1000BaseMultiDlCnt);
    } else if (wait.l100m > 0 && start.l1g == 0) {
        chosen = DloadClass::L100M;
        limit = std::min(option.multiDlCnt, option.daze100BaseMultiDlCnt);
    } else if (wait.notL > 0 && start.l1g == 0 && start.l100m == 0) {
        chosen = DloadClass::NotL;
        limit = option.multiDlCnt;
    } else {
        return 0;
    }

    int32_t result = 0;
    for (int index : waiting) {
        if (started >= limit)
            break;
        SceneParam* scene = DownloadList.GetScene(index);
        if (!scene->m_bCheck || scene->m_pDoc == nullptr || ClassOf(*scene->m_pDoc) != chosen)
            continue;
        if (chosen == DloadClass::NotL && scene->IsSaveStarted())
            continue;
        CDevCtlDoc* doc = DocOfSceneCamera(scene->m_pDoc);
        if (doc == nullptr)
            continue;
        PostMultiDloadMsg(doc, kStepStartNext, static_cast<uint64_t>(PlaceOf(doc).node), 0);
        ++started;
        result = 1;
    }
    return result;
}

int32_t CSarnBar::IsGroupDloadEnd(CDevCtlDoc* doc)
{
    SceneParam* scene = nullptr;
    DownloadList.ChkNextSaveParam(scene, SceneCameraOf(doc));
    return scene == nullptr ? 1 : 0;
}

int32_t CSarnBar::IsAllDloadEnd(CDevCtlDoc* doc)
{
    SceneParam* scene = nullptr;
    return DownloadList.ChkNextSaveParam(scene, SceneCameraOf(doc)) == 0 ? 1 : 0;
}
