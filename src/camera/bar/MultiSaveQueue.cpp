#include "camera/bar/MultiSaveQueue.h"

#include "camera/download/ContDownloadParam.h"
#include "camera/download/SceneCamera.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <exception>

using namespace camerabar;

namespace {

// The download classes: the two L-series link speeds and every other camera.
enum class DloadClass { L1G, L100M, NotL };

DloadClass ClassOf(SceneCamera& camera)
{
    if (!camera.IsLModel())
        return DloadClass::NotL;
    return camera.IsWithinSpeedLimit() ? DloadClass::L1G : DloadClass::L100M;
}

} // namespace

MultiSaveQueue::MultiSaveQueue(std::unique_ptr<MultiSaveQueuePort> port) : port_(std::move(port)) {}

int32_t MultiSaveQueue::PostMultiDloadMsg(CDevCtlDoc* doc, int32_t msgId, uint64_t wp, uint64_t lp)
{
    // The whole group of the document's first scene is handed over; a
    // document without scenes has group -1, as scenes not grouped yet.
    ContDownloadParam& list = port_->SaveList();
    SceneCamera* camera = port_->SceneCameraOf(doc);
    const int32_t group = list.GetGroupOfDoc(camera);
    std::vector<SceneParam*> marked;
    for (int i = 0; i < list.GetSceneCount(); ++i) {
        SceneParam* scene = list.GetScene(i);
        if (scene->m_iGroup == group && !scene->m_bDL) {
            scene->SetDL(1);
            marked.push_back(scene);
        }
    }
    const bool posted = port_->PostStep(std::make_unique<CMultiDloadMsg>(doc, msgId, wp, lp));
    if (!posted) {
        // The record went with the failed post; the group waits again.
        for (SceneParam* scene : marked)
            scene->SetDL(0);
        win::OutputDebugString(win::FormatString(
            "CSarnBar::PostMultiDloadMsg: step %d of node %d could not be posted\n", msgId, port_->NodeOf(doc)));
    }
    return posted ? 1 : 0;
}

int32_t MultiSaveQueue::MdlQ_put(std::unique_ptr<CMultiDloadMsg>& record)
{
    if (!record || record->pDoc == nullptr)
        return 0;
    MdlQ.push_back(std::move(record));
    return 1;
}

int32_t MultiSaveQueue::MdlQ_get(std::unique_ptr<CMultiDloadMsg>& out)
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

int32_t MultiSaveQueue::MdlQ_find(const CDevCtlDoc* doc, int32_t msgId) const
{
    return std::any_of(MdlQ.begin(), MdlQ.end(),
                       [&](const auto& r) { return r && r->pDoc != nullptr && r->pDoc == doc && r->eMsgID == msgId; })
               ? 1
               : 0;
}

int32_t MultiSaveQueue::MdlQ_remove(const CDevCtlDoc* doc, int32_t msgId)
{
    const size_t before = MdlQ.size();
    std::erase_if(MdlQ,
                  [&](const auto& r) { return !r || r->pDoc == nullptr || (r->pDoc == doc && r->eMsgID == msgId); });
    // Records without a document never get in, so every one gone was a match.
    return MdlQ.size() < before ? 1 : 0;
}

int32_t MultiSaveQueue::MdlQ_move(std::vector<std::unique_ptr<CMultiDloadMsg>>& destination)
{
    if (MdlQ.empty())
        return 0;
    destination = std::move(MdlQ);
    MdlQ.clear();
    return 1;
}

void MultiSaveQueue::OnMultiSaveStateMonitor(std::unique_ptr<CMultiDloadMsg> record)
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
        if (ui::MessageTarget* frame = port_->FrameOf(record->pDoc))
            frame->SendMessage(kFrameDownloadCancel, record->wp, static_cast<intptr_t>(record->lp));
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
    if (draining_)
        return;
    draining_ = true;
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
    draining_ = false;
}

void MultiSaveQueue::CarryOutStep(CMultiDloadMsg& record)
{
    ui::MessageTarget* frame = port_->FrameOf(record.pDoc);
    const auto docWord = reinterpret_cast<uintptr_t>(record.pDoc);
    switch (record.eMsgID) {
    case kStepStartNext: {
        if (port_->IsSaveCancelled())
            break;
        SceneParam* scene = nullptr;
        port_->SaveList().GetNextSaveParam(scene, port_->SceneCameraOf(record.pDoc));
        if (scene != nullptr && port_->StartSceneSave(*scene) == 0) {
            CDevCtlDoc* owner = port_->DocOfSceneCamera(scene->m_pDoc);
            if (ui::MessageTarget* ownerFrame = owner != nullptr ? port_->FrameOf(owner) : nullptr)
                ownerFrame->SendMessage(kFrameSaveEnd, reinterpret_cast<uintptr_t>(owner), 0);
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

int32_t MultiSaveQueue::UnDloadGroupStart()
{
    ContDownloadParam& list = port_->SaveList();
    std::vector<int> waiting;
    std::vector<int> running;
    list.GetSortUnDloadOrder(waiting);
    list.GetSortDloadOrder2(running);

    struct Counts {
        int32_t l1g = 0, l100m = 0, notL = 0;
        void Add(DloadClass c) { ++(c == DloadClass::L1G ? l1g : c == DloadClass::L100M ? l100m : notL); }
    } wait, start;
    auto counted = [&list](int index) -> SceneParam* {
        SceneParam* scene = list.GetScene(index);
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

    const MultiSaveQueuePort::Limits limits = port_->DownloadLimits();
    int32_t started = start.l1g + start.l100m + start.notL;
    DloadClass chosen;
    int32_t limit = 0;
    if (wait.l1g > 0) {
        chosen = DloadClass::L1G;
        limit = std::min(limits.all, limits.l1g);
    } else if (wait.l100m > 0 && start.l1g == 0) {
        chosen = DloadClass::L100M;
        limit = std::min(limits.all, limits.l100m);
    } else if (wait.notL > 0 && start.l1g == 0 && start.l100m == 0) {
        chosen = DloadClass::NotL;
        limit = limits.all;
    } else {
        return 0;
    }

    int32_t result = 0;
    for (int index : waiting) {
        if (started >= limit)
            break;
        SceneParam* scene = list.GetScene(index);
        if (!scene->m_bCheck || scene->m_pDoc == nullptr || ClassOf(*scene->m_pDoc) != chosen)
            continue;
        if (chosen == DloadClass::NotL && scene->IsSaveStarted())
            continue;
        CDevCtlDoc* doc = port_->DocOfSceneCamera(scene->m_pDoc);
        if (doc == nullptr)
            continue;
        PostMultiDloadMsg(doc, kStepStartNext, static_cast<uint64_t>(port_->NodeOf(doc)), 0);
        ++started;
        result = 1;
    }
    return result;
}

int32_t MultiSaveQueue::IsGroupDloadEnd(CDevCtlDoc* doc)
{
    SceneParam* scene = nullptr;
    port_->SaveList().ChkNextSaveParam(scene, port_->SceneCameraOf(doc));
    return scene == nullptr ? 1 : 0;
}

int32_t MultiSaveQueue::IsAllDloadEnd(CDevCtlDoc* doc)
{
    SceneParam* scene = nullptr;
    return port_->SaveList().ChkNextSaveParam(scene, port_->SceneCameraOf(doc)) == 0 ? 1 : 0;
}
