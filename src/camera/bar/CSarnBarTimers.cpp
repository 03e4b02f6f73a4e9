// The bar window's timers: the device-search guards (111 resets the SDK-v5
// nodes when the search did not end in time; 112 and 115 only wait for their
// search's end), the one-shot timer 113 and the live-image poll of 114.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "foundation/DebugTrace.h"

#include <set>
#include <string>
#include <utility>

using namespace camerabar;

namespace {

constexpr uint32_t kV5SearchTimer = 111;
constexpr uint32_t kOneShotTimer = 113;
// Control method 3 of the SDK-v5 manager on node 0: every open node is
// reset.
constexpr int16_t kAllNodes = 0;

} // namespace

void CSarnBar::OnTimer(uint32_t id)
{
    switch (id) {
    case kV5SearchTimer:
        host_->KillTimer(kV5SearchTimer);
        if (V5Control)
            V5Control->UnitManager().InvokeMethod3(kAllNodes);
        break;
    case kOneShotTimer: host_->KillTimer(kOneShotTimer); break;
    case kLiveTimer: PollLiveImages(host_->ActiveDocument()); break;
    default: break;
    }
}

void CSarnBar::PollLiveImages(const CBNLightDoc* active)
{
    PauseTimer114();
    const uint32_t t = wait_.now();
    CameraDocList docs;
    docLists_.GetDocsOfKind9(docs);
    docLists_.GetDocsOfKind13(docs);
    docLists_.GetDocsOfKind15to17(docs);
    if (docs.empty()) {
        ResumeTimer114();
        return;
    }
    const bool liveOn = host_->Settings().sarn.liveEnable != 0;
    std::set<std::pair<std::string, std::string>> served;
    bool posted = false;
    for (CDevCtlDoc* doc : docs) {
        if (doc == nullptr || !doc->IsConnected() || !liveOn)
            continue;
        // One camera of several heads or chips is served once.
        if (!served.emplace(doc->GetDevType(), doc->GetCameraHead()).second)
            continue;
        if (doc != active)
            continue;
        const std::shared_ptr<ui::MessageTarget> frame = doc->GetFrameTarget();
        if (!frame)
            continue;
        // The frame shows the image, records the sample and resumes the timer.
        const int32_t sample = doc->AddLiveTimeSample(static_cast<int32_t>(t));
        frame->PostMessage(kFrameNewLiveImage, static_cast<uint16_t>(doc->GetNodeNumber()), sample);
        posted = true;
    }
    if (!posted)
        ResumeTimer114();
}
