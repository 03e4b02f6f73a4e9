#include "camera/bar/MultiSaveQueue.h"

#include "camera/download/ContDownloadParam.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camera/download/SceneCamera.h"
#include "foundation/DebugTrace.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"
#include "platform/win/Thread.h"

#include <algorithm>
#include <exception>
#include <string>

using namespace camerabar;

namespace {

constexpr const char* kSourceName = "SarnBar";
constexpr const char* kCollision = "### MdlQ Collision ###";

unsigned long long Address(const void* p) { return static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(p)); }
unsigned long ThreadId() { return static_cast<unsigned long>(win::GetCurrentThreadId()); }

// A camera as the trace lines show it, four texts; all empty without one.
struct DocTexts {
    std::string devType, head, third, fourth;
};

// A queued record's document may have closed since it was posted: it is
// asked for its texts only while the bar still knows it.
DocTexts QueueTexts(const MultiSaveQueuePort& port, CDevCtlDoc* doc)
{
    if (doc == nullptr || port.NodeOf(doc) < 0)
        return {};
    return {doc->GetDevType(), doc->GetCameraHead(), {}, {}};
}

DocTexts MonitorTexts(const MultiSaveQueuePort& port, CDevCtlDoc* doc)
{
    if (doc == nullptr || port.NodeOf(doc) < 0)
        return {};
    return {doc->GetDevType(), doc->GetCameraHead(), doc->TableEntry().GetText(),
            std::to_string(doc->GetPlaySegment())};
}

DocTexts EndTestTexts(CDevCtlDoc* doc)
{
    if (doc == nullptr)
        return {};
    return {doc->GetDevType(), doc->GetCameraHead(), doc->GetTitle(), std::to_string(doc->GetPlaySegment())};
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
    // No system error code comes back from the post: 0 stands for it.
    NullTrace("%s( pDoc=%08llx, eMsgID:%d, wp, lp, WM_MULTI_SAVE_STATE_MONITOR)=%d(oserr=%lu)  @[T:%lu(%08llx)]  %s(%d)\n",
              "CSarnBar::PostMultiDloadMsg", Address(doc), msgId, posted ? 1 : 0, 0UL, ThreadId(), Address(this),
              kSourceName, __LINE__);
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
    constexpr const char* kName = "CSarnBar::MdlQ_put";
    const uint32_t ticket = ++MdlQOpCount;
    const CMultiDloadMsg* const message = record.get();
    NullTrace("%s( pMsg=%08llx) Enter MdlQ=%lu @[T:%lu(%08llx)]  %s(%d)\n", kName, Address(message),
              static_cast<unsigned long>(ticket), ThreadId(), Address(this), kSourceName, __LINE__);
    const int32_t id = message != nullptr ? message->eMsgID : -1;
    const DocTexts texts = QueueTexts(*port_, message != nullptr ? message->pDoc : nullptr);
    int32_t result = 0;
    try {
        if (message != nullptr && message->pDoc != nullptr) {
            NullTrace("%s( pMsg=%08llx => MsgID:%d, [%s:%s:%s:%s]) [1]   MdlQ=%lu @[T:%lu(%08llx)] nDlMsg=%d  %s(%d)\n",
                      kName, Address(message), id, texts.devType.c_str(), texts.head.c_str(), texts.third.c_str(),
                      texts.fourth.c_str(), static_cast<unsigned long>(ticket), ThreadId(), Address(this),
                      GetMdlQueueSize(), kSourceName, __LINE__);
            MdlQ.push_back(std::move(record));
            result = 1;
        }
    } catch (...) {
        NullTrace("%s( pMsg=%08llx => MsgID:%d, [%s:%s:%s:%s]) Catch MdlQ=%lu @[T:%lu(%08llx)] nDlMsg=%d  %s(%d)\n",
                  kName, Address(message), id, texts.devType.c_str(), texts.head.c_str(), texts.third.c_str(),
                  texts.fourth.c_str(), static_cast<unsigned long>(ticket), ThreadId(), Address(this),
                  GetMdlQueueSize(), kSourceName, __LINE__);
        throw;
    }
    NullTrace("%s( pMsg=%08llx => MsgID:%d, [%s:%s:%s:%s]) Exit  MdlQ=%lu(%lu)%s @[T:%lu(%08llx)] nDlMsg=%d  %s(%d)\n",
              kName, Address(message), id, texts.devType.c_str(), texts.head.c_str(), texts.third.c_str(),
              texts.fourth.c_str(), static_cast<unsigned long>(ticket), static_cast<unsigned long>(MdlQOpCount),
              MdlQOpCount != ticket ? kCollision : "", ThreadId(), Address(this), GetMdlQueueSize(), kSourceName,
              __LINE__);
    return result;
}

int32_t MultiSaveQueue::MdlQ_get(std::unique_ptr<CMultiDloadMsg>& out)
{
    constexpr const char* kName = "CSarnBar::MdlQ_get";
    const uint32_t ticket = ++MdlQOpCount;
    NullTrace("%s( pMsg=%08llx) Enter MdlQ=%lu @[T:%lu(%08llx)]  %s(%d)\n", kName, Address(out.get()),
              static_cast<unsigned long>(ticket), ThreadId(), Address(this), kSourceName, __LINE__);
    int32_t result = 0;
    while (!MdlQ.empty()) {
        std::unique_ptr<CMultiDloadMsg> first = std::move(MdlQ.front());
        MdlQ.erase(MdlQ.begin());
        if (first) {
            out = std::move(first);
            result = 1;
            break;
        }
    }
    DocTexts texts;
    if (result != 0) {
        texts = QueueTexts(*port_, out->pDoc);
        NullTrace("%s( pMsg=%08llx => MsgID:%d, [%s:%s:%s:%s]) [1]   MdlQ=%lu @[T:%lu(%08llx)] nDlMsg=%d  %s(%d)\n",
                  kName, Address(out.get()), out->eMsgID, texts.devType.c_str(), texts.head.c_str(),
                  texts.third.c_str(), texts.fourth.c_str(), static_cast<unsigned long>(ticket), ThreadId(),
                  Address(this), GetMdlQueueSize(), kSourceName, __LINE__);
    }
    NullTrace("%s( pMsg=%08llx => MsgID:%d, [%s:%s:%s:%s]) Exit  MdlQ=%lu(%lu)%s @[T:%lu(%08llx)] nDlMsg=%d  %s(%d)\n",
              kName, Address(out.get()), out ? out->eMsgID : -1, texts.devType.c_str(), texts.head.c_str(),
              texts.third.c_str(), texts.fourth.c_str(), static_cast<unsigned long>(ticket),
              static_cast<unsigned long>(MdlQOpCount), MdlQOpCount != ticket ? kCollision : "", ThreadId(),
              Address(this), GetMdlQueueSize(), kSourceName, __LINE__);
    return result;
}

int32_t MultiSaveQueue::MdlQ_find(CDevCtlDoc* doc, int32_t msgId) const
{
    constexpr const char* kName = "CSarnBar::MdlQ_find";
    const uint32_t ticket = MdlQOpCount;
    const DocTexts texts = QueueTexts(*port_, doc);
    NullTrace("%s( pDoc=%08llx, eMsgID:%d) [%s:%s:%s:%s]) Enter  MdlQ=%lu @[T:%lu(%08llx)]  %s(%d)\n", kName,
              Address(doc), msgId, texts.devType.c_str(), texts.head.c_str(), texts.third.c_str(), texts.fourth.c_str(),
              static_cast<unsigned long>(ticket), ThreadId(), Address(this), kSourceName, __LINE__);
    const int32_t found =
        std::any_of(MdlQ.begin(), MdlQ.end(),
                    [&](const auto& r) { return r && r->pDoc != nullptr && r->pDoc == doc && r->eMsgID == msgId; })
            ? 1
            : 0;
    NullTrace("%s( pDoc=%08llx, eMsgID:%d) [%s:%s:%s:%s]) Found=%d Exit   MdlQ=%lu(%lu)%s @[T:%lu(%08llx)]  %s(%d)\n",
              kName, Address(doc), msgId, texts.devType.c_str(), texts.head.c_str(), texts.third.c_str(),
              texts.fourth.c_str(), found, static_cast<unsigned long>(ticket), static_cast<unsigned long>(MdlQOpCount),
              MdlQOpCount != ticket ? kCollision : "", ThreadId(), Address(this), kSourceName, __LINE__);
    return found;
}

int32_t MultiSaveQueue::MdlQ_remove(CDevCtlDoc* doc, int32_t msgId)
{
    constexpr const char* kName = "CSarnBar::MdlQ_remove";
    const uint32_t ticket = ++MdlQOpCount;
    NullTrace("%s( pDoc=%08llx, eMsgID:%d) Enter MdlQ=%lu @[T:%lu(%08llx)]  %s(%d)\n", kName, Address(doc), msgId,
              static_cast<unsigned long>(ticket), ThreadId(), Address(this), kSourceName, __LINE__);
    const DocTexts texts = QueueTexts(*port_, doc);
    NullTrace("%s( pDoc=%08llx, eMsgID:%d) [%s:%s:%s:%s]) [1]   MdlQ=%lu @[T:%lu(%08llx)] nDlMsg=%d  %s(%d)\n", kName,
              Address(doc), msgId, texts.devType.c_str(), texts.head.c_str(), texts.third.c_str(), texts.fourth.c_str(),
              static_cast<unsigned long>(ticket), ThreadId(), Address(this), GetMdlQueueSize(), kSourceName, __LINE__);
    const size_t before = MdlQ.size();
    std::erase_if(MdlQ,
                  [&](const auto& r) { return !r || r->pDoc == nullptr || (r->pDoc == doc && r->eMsgID == msgId); });
    // Records without a document never get in, so every one gone was a match.
    const int32_t result = MdlQ.size() < before ? 1 : 0;
    NullTrace("%s( pDoc=%08llx, eMsgID:%d) [%s:%s:%s:%s]) [2]   MdlQ=%lu @[T:%lu(%08llx)] nDlMsg=%d  %s(%d)\n", kName,
              Address(doc), msgId, texts.devType.c_str(), texts.head.c_str(), texts.third.c_str(), texts.fourth.c_str(),
              static_cast<unsigned long>(ticket), ThreadId(), Address(this), GetMdlQueueSize(), kSourceName, __LINE__);
    NullTrace("%s( pDoc=%08llx, eMsgID:%d) [%s:%s:%s:%s]) Exit  MdlQ=%lu(%lu)%s @[T:%lu(%08llx)]  %s(%d)\n", kName,
              Address(doc), msgId, texts.devType.c_str(), texts.head.c_str(), texts.third.c_str(), texts.fourth.c_str(),
              static_cast<unsigned long>(ticket), static_cast<unsigned long>(MdlQOpCount),
              MdlQOpCount != ticket ? kCollision : "", ThreadId(), Address(this), kSourceName, __LINE__);
    return result;
}

int32_t MultiSaveQueue::MdlQ_move(std::vector<std::unique_ptr<CMultiDloadMsg>>& destination)
{
    constexpr const char* kName = "CSarnBar::MdlQ_move";
    const uint32_t ticket = ++MdlQOpCount;
    NullTrace("%s( vDst) Enter MdlQ=%lu @[T:%lu(%08llx)]  %s(%d)\n", kName, static_cast<unsigned long>(ticket),
              ThreadId(), Address(this), kSourceName, __LINE__);
    int32_t result = 0;
    if (!MdlQ.empty()) {
        destination = std::move(MdlQ);
        MdlQ.clear();
        result = 1;
    }
    NullTrace("%s( vDst) Exit  MdlQ=%lu(%lu)%s @[T:%lu(%08llx)]  %s(%d)\n", kName, static_cast<unsigned long>(ticket),
              static_cast<unsigned long>(MdlQOpCount), MdlQOpCount != ticket ? " ### MdlQ Collision ###" : "",
              ThreadId(), Address(this), kSourceName, __LINE__);
    return result;
}

void MultiSaveQueue::TraceMonitor(const CMultiDloadMsg* record, const char* step, unsigned long long value,
                                  int line) const
{
    TraceMonitor(record, record != nullptr ? record->pDoc : nullptr, record != nullptr ? record->eMsgID : -1, step,
                 value, line);
}

void MultiSaveQueue::TraceMonitor(const void* record, CDevCtlDoc* doc, int32_t id, const char* step,
                                  unsigned long long value, int line) const
{
    const DocTexts texts = MonitorTexts(*port_, doc);
    NullTrace("%s( wp=%08llx, lp=%08llx => MsgID:%d, [%s:%s:%s:%s] state=%d) %s(%llx) @[T:%lu(%08llx)] this=%08llx "
              "count=%lu  %s(%d)\n",
              "CSarnBar::OnMultiSaveStateMonitor", Address(record), 0ULL, id,
              texts.devType.c_str(), texts.head.c_str(), texts.third.c_str(), texts.fourth.c_str(), draining_ ? 1 : 0,
              step, value, ThreadId(), Address(this), Address(this), static_cast<unsigned long>(m_nMonitorCount),
              kSourceName, line);
}

void MultiSaveQueue::OnMultiSaveStateMonitor(std::unique_ptr<CMultiDloadMsg> record)
{
    ++m_nMonitorCount;
    TraceMonitor(record.get(), "Enter", 0, __LINE__);
    if (!record || record->pDoc == nullptr) {
        TraceMonitor(record.get(), "[11]", 0, __LINE__);
        return;
    }
    // What the lines after this one show of the record, which may be gone
    // by then.
    const void* const received = record.get();
    CDevCtlDoc* const doc = record->pDoc;
    const int32_t id = record->eMsgID;
    switch (record->eMsgID) {
    case kStepStartNext:
    case kStepSaveEnd:
    case kStepError:
        MdlQ_put(record);
        break;
    case kStepCancel:
        if (ui::MessageTarget* frame = port_->FrameOf(record->pDoc))
            frame->SendMessage(kFrameDownloadCancel, record->wp, static_cast<intptr_t>(record->lp));
        TraceMonitor(record.get(), "[10]", 0, __LINE__);
        return;
    case kStepProgress:
        // One progress step per camera waits; a newer one adds nothing.
        if (MdlQ_find(record->pDoc, kStepProgress) == 0)
            MdlQ_put(record);
        break;
    default:
        TraceMonitor(record.get(), "[11]", 0, __LINE__);
        return;
    }
    // record is empty once queued.
    TraceMonitor(received, doc, id, "[0] bPushed", record ? 0 : 1, __LINE__);
    // A frame's handler below may pump messages and bring further steps
    // here: those are only queued, and the drain further up carries them out.
    if (draining_) {
        TraceMonitor(received, doc, id, "Exit", 0, __LINE__);
        return;
    }
    draining_ = true;
    try {
        TraceMonitor(received, doc, id, "[1] nDlMsg", static_cast<unsigned long long>(MdlQ.size()), __LINE__);
        std::unique_ptr<CMultiDloadMsg> next;
        while (MdlQ_get(next) != 0) {
            const std::unique_ptr<CMultiDloadMsg> step = std::move(next);
            TraceMonitor(step.get(), "[2]", 0, __LINE__);
            CarryOutStep(*step);
        }
    } catch (const std::exception& error) {
        TraceMonitor(received, doc, id, "Catch", 0, __LINE__);
        win::OutputDebugString(
            win::FormatString("CSarnBar: a download step failed (%zu waiting): %s\n", MdlQ.size(), error.what()));
    } catch (...) {
        TraceMonitor(received, doc, id, "Catch", 0, __LINE__);
        win::OutputDebugString(win::FormatString("CSarnBar: a download step failed (%zu waiting)\n", MdlQ.size()));
    }
    draining_ = false;
    TraceMonitor(received, doc, id, "Exit", 0, __LINE__);
}

void MultiSaveQueue::CarryOutStep(CMultiDloadMsg& record)
{
    ui::MessageTarget* frame = port_->FrameOf(record.pDoc);
    const auto docWord = reinterpret_cast<uintptr_t>(record.pDoc);
    switch (record.eMsgID) {
    case kStepStartNext: {
        if (port_->IsSaveCancelled()) {
            TraceMonitor(&record, "[3] dl_cancel", 1, __LINE__);
            break;
        }
        SceneParam* scene = nullptr;
        port_->SaveList().GetNextSaveParam(scene, port_->SceneCameraOf(record.pDoc));
        TraceMonitor(&record, "[4] pScene", Address(scene), __LINE__);
        if (scene == nullptr)
            break;
        const int32_t saveNext = port_->StartSceneSave(*scene);
        TraceMonitor(&record, "[5] stsSaveNext", static_cast<unsigned long long>(saveNext), __LINE__);
        if (saveNext == 0) {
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
        TraceMonitor(&record, "[6]", docWord, __LINE__);
        TraceMonitor(&record, "[7] frame", Address(frame), __LINE__);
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
    constexpr const char* kName = "CSarnBar::UnDloadGroupStart";
    NullTrace("%s() Enter   %s(%d)\n", kName, kSourceName, __LINE__);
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
    NullTrace("%s() L1G: Start/Wait:%d/%d, L100M: Start/Wait:%d/%d, NotL: Start/Wait:%d/%d.    %s(%d)\n", kName,
              start.l1g, wait.l1g, start.l100m, wait.l100m, start.notL, wait.notL, kSourceName, __LINE__);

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
        NullTrace("%s() Exit    %s(%d)\n", kName, kSourceName, __LINE__);
        return 0;
    }

    int32_t result = 0;
    const int waitCount = static_cast<int>(waiting.size());
    for (int position = 0; position < waitCount; ++position) {
        if (started >= limit)
            break;
        SceneParam* scene = list.GetScene(waiting[static_cast<size_t>(position)]);
        if (!scene->m_bCheck || scene->m_pDoc == nullptr || ClassOf(*scene->m_pDoc) != chosen)
            continue;
        if (chosen == DloadClass::NotL && scene->IsSaveStarted())
            continue;
        CDevCtlDoc* doc = port_->DocOfSceneCamera(scene->m_pDoc);
        if (doc == nullptr)
            continue;
        // The camera table keeps no serial text: the line shows none.
        const std::string devType = doc->GetDevType();
        const std::string head = doc->GetCameraHead();
        switch (chosen) {
        case DloadClass::L1G:
            NullTrace("%s() L( 1000base)%s CID=%s CamSN=%s [%d/%d].    %s(%d)\n", kName, devType.c_str(), head.c_str(),
                      "", position, waitCount, kSourceName, __LINE__);
            break;
        case DloadClass::L100M:
            NullTrace("%s() L( 100base)%s CID=%s CamSN=%s [%d/%d].    %s(%d)\n", kName, devType.c_str(), head.c_str(),
                      "", position, waitCount, kSourceName, __LINE__);
            break;
        case DloadClass::NotL:
            NullTrace("%s() NotL %s CID=%s CamSN=%s [%d/%d].    %s(%d)\n", kName, devType.c_str(), head.c_str(), "",
                      position, waitCount, kSourceName, __LINE__);
            break;
        }
        PostMultiDloadMsg(doc, kStepStartNext, static_cast<uint64_t>(port_->NodeOf(doc)), 0);
        ++started;
        result = 1;
    }
    NullTrace("%s() Exit    %s(%d)\n", kName, kSourceName, __LINE__);
    return result;
}

int32_t MultiSaveQueue::IsGroupDloadEnd(CDevCtlDoc* doc)
{
    SceneParam* scene = nullptr;
    port_->SaveList().ChkNextSaveParam(scene, port_->SceneCameraOf(doc));
    const int32_t groupEnd = scene == nullptr ? 1 : 0;
    const DocTexts texts = EndTestTexts(doc);
    NullTrace("%s( pDoc=%08llx => [%s:%s:%s:%s])=%d(BOOL bGroupEnd)   %s(%d)\n", "CSarnBar::IsGroupDloadEnd",
              Address(doc), texts.devType.c_str(), texts.head.c_str(), texts.third.c_str(), texts.fourth.c_str(),
              groupEnd, kSourceName, __LINE__);
    return groupEnd;
}

int32_t MultiSaveQueue::IsAllDloadEnd(CDevCtlDoc* doc)
{
    SceneParam* scene = nullptr;
    const int32_t allEnd = port_->SaveList().ChkNextSaveParam(scene, port_->SceneCameraOf(doc)) == 0 ? 1 : 0;
    const DocTexts texts = EndTestTexts(doc);
    NullTrace("%s( pDoc=%08llx => [%s:%s:%s:%s])=%d(BOOL bAllEnd)   %s(%d)\n", "CSarnBar::IsAllDloadEnd", Address(doc),
              texts.devType.c_str(), texts.head.c_str(), texts.third.c_str(), texts.fourth.c_str(), allEnd,
              kSourceName, __LINE__);
    return allEnd;
}
