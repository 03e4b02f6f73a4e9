// The command ends of the V3 cameras during the synchronisation setup: the
// records are armed before the command, each camera's end is noted, and
// once every armed camera has answered the setup goes on.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/sdk/CSyncStatusMaskParam.h"

#include <algorithm>

using namespace camerabar;

namespace {

// The synchronisation sequence's step message: step 9 follows the V3
// command; 18 with lParam 1 reports that the V3 step failed.
constexpr uint32_t kMsgSyncSequence = 0x800C;
constexpr uintptr_t kStepAfterV3 = 9;
constexpr uintptr_t kStepV3Failed = 18;

} // namespace

int32_t CSarnBar::ArmV3CommandEnd(int32_t kind)
{
    CameraDocList docs;
    docLists_.GetDocsOfKind18(docs);
    for (CDevCtlDoc* doc : docs) {
        const std::vector<int32_t>& nodes = syncRoles_.TriggerNodes();
        const bool trigger = std::find(nodes.begin(), nodes.end(), doc->GetNodeNumber()) != nodes.end();
        CDevCtlDoc::V3CommandEnd& record = doc->V3CommandEndRecord();
        record.kind = trigger || !doc->IsConnected() ? 0 : kind;
        record.status = 0;
        record.value = -1;
    }
    return docs.empty() ? 0 : 1;
}

void CSarnBar::NoteV3CommandEnd(int32_t node, int32_t value)
{
    CDevCtlDoc* doc = FindDocKind18(node);
    if (doc == nullptr)
        return;
    CDevCtlDoc::V3CommandEnd& record = doc->V3CommandEndRecord();
    if (record.kind != 0)
        record = {1, 1, value};
}

int32_t CSarnBar::CheckV3CommandEnds(int32_t& allZero, int32_t& remaining)
{
    allZero = 0;
    CameraDocList docs;
    docLists_.GetDocsOfKind18(docs);
    if (docs.empty())
        return 0;
    remaining = static_cast<int32_t>(docs.size());
    allZero = 1;
    for (CDevCtlDoc* doc : docs) {
        const CDevCtlDoc::V3CommandEnd& record = doc->V3CommandEndRecord();
        if (record.kind != 0 && record.status == 0)
            return 0;
        --remaining;
        if (record.kind != 0 && record.value != 0)
            allZero = 0;
    }
    ArmV3CommandEnd(0);
    return 1;
}

// 0x800D: posts 0x800C (9, 0) once every armed camera answered 0, or
// (18, 1) once all answered and one did not.
void CSarnBar::OnV3CommandEnd(int32_t node, int32_t value)
{
    NoteV3CommandEnd(node, value);
    int32_t allZero = 0;
    int32_t remaining = 0;
    if (CheckV3CommandEnds(allZero, remaining) != 1 || !window_)
        return;
    if (allZero != 0) {
        syncRetry_.Reset();
        window_->PostMessage(kMsgSyncSequence, kStepAfterV3, 0);
    } else {
        window_->PostMessage(kMsgSyncSequence, kStepV3Failed, 1);
    }
}

int32_t CSarnBar::AnyV3CameraSyncMaskSet() const
{
    CameraDocList docs;
    docLists_.GetDocsOfKind18(docs);
    return std::any_of(docs.begin(), docs.end(),
                       [](CDevCtlDoc* doc) {
                           return doc->IsConnected() && camsdk::CSyncStatusMaskParam(doc->GetCamParam1043Text()).IsAnySet();
                       })
               ? 1
               : 0;
}
