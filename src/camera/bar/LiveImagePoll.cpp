#include "camera/bar/LiveImagePoll.h"

#include "camera/bar/CameraLiveImages.h"
#include "camera/bar/SarnBarTables.h"
#include "camera/docs/CDazeModels.h"
#include "camera/docs/CameraFrameMessages.h"
#include "camera/sdk/CCamCtlBase.h"
#include "platform/win/Format.h"

#include <set>
#include <utility>

namespace {

bool SameCamera(CDevCtlDoc& a, CDevCtlDoc& b)
{
    return a.GetDevType() == b.GetDevType() && a.GetCameraHead() == b.GetCameraHead();
}

} // namespace

LiveImagePoll::LiveImagePoll(std::unique_ptr<LiveImagePollPort> port) : port_(std::move(port)) {}

bool LiveImagePoll::AcceptsCmpstRequest(CDevCtlDoc& doc)
{
    auto* l5v = dynamic_cast<CL5vCamDoc*>(&doc);
    return l5v != nullptr && l5v->IsSplitDisplayEnabled() && l5v->Host().HasThumbnailDoc();
}

void LiveImagePoll::PollLiveImages(const CBNLightDoc* active)
{
    port_->PauseTimer();
    const uint32_t t = port_->Now();
    const CameraDocList docs = port_->SdkCameraDocs();
    if (docs.empty()) {
        port_->ResumeTimer();
        return;
    }
    std::set<std::pair<std::string, std::string>> seen;
    bool posted = false;
    for (CDevCtlDoc* doc : docs) {
        if (doc == nullptr || !doc->IsConnected())
            continue;
        // The documents of one camera (several heads or chips) share its
        // live image: the first one serves them all.
        if (!seen.emplace(doc->GetDevType(), doc->GetCameraHead()).second)
            continue;
        if (doc->HasMultiChipSelection() && doc->HasChipSelection()) {
            port_->ShowChipImages(*doc);
        } else if (AcceptsCmpstRequest(*doc)) {
            ServeCmpstRequest(*doc);
        } else {
            if (!port_->LiveImagesOn() || !port_->TakeLiveImage(*doc))
                continue;
            const std::shared_ptr<ui::MessageTarget> frame = doc->GetFrameTarget();
            if (doc == active && frame) {
                // The frame shows the image, records the sample and
                // resumes the timer.
                const int32_t sample = doc->AddLiveTimeSample(static_cast<int32_t>(t));
                camframe::PostLiveFrameMsg(*frame, static_cast<uintptr_t>(doc->GetNodeNumber()), sample);
                posted = true;
                continue;
            }
        }
        doc->Views().UpdateAllViews();
    }
    if (!posted)
        port_->ResumeTimer();
}

bool LiveImagePoll::ServeCmpstRequest(CDevCtlDoc& doc)
{
    if (!AcceptsCmpstRequest(doc))
        return false;
    CmpstRequest* request = nullptr;
    for (CmpstRequest& candidate : cmpstRequests_) {
        if (candidate.doc != nullptr && SameCamera(*candidate.doc, doc)) {
            request = &candidate;
            break;
        }
    }
    if (request == nullptr)
        return false;
    bool result = false;
    const std::string type = doc.GetDevType();
    for (auto& [node, state] : request->nodes) {
        if (state.served || !port_->LiveImagesOn())
            continue;
        CDevCtlDoc* target = port_->FindV7Doc(type, win::FormatString("%d", static_cast<int>(state.number)));
        if (target == nullptr || !port_->TakeLiveImage(*target))
            continue;
        state.served = true;
        result = true;
    }
    for (const auto& [node, state] : request->nodes) {
        if (!state.served)
            return result;
    }
    ReleaseRequests(*request);
    return result;
}

void LiveImagePoll::ReleaseRequests(const CmpstRequest& request)
{
    auto* owner = dynamic_cast<CSarnV5Doc*>(request.doc);
    if (camsdk::CCamCtlBase* control = owner != nullptr ? owner->Control() : nullptr) {
        for (const auto& [node, state] : request.nodes) {
            const auto number = static_cast<int16_t>(state.number);
            control->SignalEvent(number, kLiveRedrawEvent, 0);
            control->SignalLiveRedraw(number, static_cast<int16_t>(request.first), request.second);
        }
    }
    // The other records asked for the same picture and go with it.
    cmpstRequests_.clear();
}
