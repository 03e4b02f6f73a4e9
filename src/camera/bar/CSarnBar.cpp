#include "camera/bar/CSarnBar.h"

#include "camera/bar/SarnBarLinks.h"

#include "camera/sdk/V3ControlSink.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComException.h"
#include "platform/com/ConnectionPoint.h"

#include <algorithm>

using namespace camerabar;

CSarnBar::CSarnBar(std::shared_ptr<SarnBarHost> host, WaitContext wait)
    : segmentSwitch_(std::make_unique<SegmentSwitchLink>(*this)),
      segmentScan_(std::make_unique<SegmentScanLink>(*this)), syncRoles_(std::make_unique<SyncRolesLink>(*this)),
      messages_(CameraMessages, std::make_unique<MessageListsLink>(*this)),
      host_(host ? std::move(host) : std::make_shared<SarnBarHost>()), wait_(std::move(wait)), V3Control(wait_),
      saveQueue_(std::make_unique<SaveQueueLink>(*this)), docLists_(std::make_unique<DocListsLink>(*this)),
      sceneCameras_(std::make_unique<SceneCamerasLink>(*this)),
      appliers_(docLists_, std::make_unique<AppliersLink>(*this)), walks_(std::make_unique<FamilyWalksLink>(*this)),
      livePoll_(std::make_unique<LivePollLink>(*this)),
      liveImages_(docLists_, std::make_unique<LiveImagesLink>(*this))
{
    BuildSegmentStatusTable();
    OneShotControl = host_->Settings().sarn.autoSeq;
    V5Control = std::make_unique<camsdk::CSarnV5Ctl>(wait_);
    RegisterV5EventTable();
    V6Control = std::make_unique<camsdk::CSarnV6Ctl>(wait_);
    RegisterV6EventTable();
    V7Control = std::make_unique<camsdk::CSarnV7Ctl>(wait_);
    RegisterV7EventTable();
}

CSarnBar::~CSarnBar()
{
    // Both worker threads end before anything they use goes; an outside
    // program still running is not waited for.
    workers_.End();
    if (!downloads_.SaveBaseName().empty())
        host_->StoreLastBaseName(downloads_.SaveBaseName());
    ReleaseAddinCallbacks();
    for (CameraFamily family : {kFamilyV3, kFamilyV5, kFamilyV6, kFamilyJCam, kFamilyV7})
        MapOf(family).clear();
    // The countdown is joined before anything it posts to goes.
    CountdownThread.reset();
    DeleteExtraControl();
    if (v3Sink_) {
        v3Sink_->Detach();
        if (v3SinkCookie_ != 0)
            com::Unadvise(v3Object_.get(), camsdk::V3EventsIid(), v3SinkCookie_);
    }
    V3Control.DetachControl();
}

void CSarnBar::BuildSegmentStatusTable()
{
    // Key 1000 T + 100 B + 10 C + D; K = 2 B + C.
    for (int32_t k = 0; k < 4; ++k) {
        const int32_t bc = (k / 2) * 100 + (k % 2) * 10;
        for (int32_t t = 0; t <= 6; ++t) {
            SegmentStatusCodes[t * 1000 + bc] = 71 + 7 * k + t;
            SegmentStatusCodes[t * 1000 + bc + 4] = 127 + 7 * k + t;
        }
        SegmentStatusCodes[bc + 1] = 99 + 7 * k;
        for (int32_t d = 1; d <= 3; ++d) {
            SegmentStatusCodes[1000 + bc + d] = 99 + 7 * k + d;
            SegmentStatusCodes[6000 + bc + d] = 99 + 7 * k + 3 + d;
        }
    }
}

// Binds the third-generation control (when one is installed) and makes
// window the receiver of every control's notifications; -1 without a
// window.
int CSarnBar::CreateBarWindow(std::shared_ptr<ui::MessageTarget> window)
{
    if (!window)
        return -1;
    window_ = std::move(window);
    BindV3Control();
    for (camsdk::CStoreCamCtl* control :
         std::initializer_list<camsdk::CStoreCamCtl*>{V5Control.get(), V6Control.get(), V7Control.get()}) {
        if (control != nullptr)
            control->SetNotifyWindow(window_);
    }
    V3Control.SetNotifyWindow(window_);
    return 0;
}

void CSarnBar::BindV3Control()
{
    // Not installed: the bar works without it, as with no camera of that
    // generation.
    if (v3Object_ || com::CoCreateInstance(camsdk::CSarnAx3::GetControlClsid(), &v3Object_) != com::S_OK)
        return;
    V3Control.AttachControl(std::dynamic_pointer_cast<com::IDispatch>(v3Object_));
    v3Sink_ = std::make_shared<camsdk::V3ControlSink>(&V3Control, window_);
    if (com::Advise(v3Object_.get(), camsdk::V3EventsIid(), v3Sink_, &v3SinkCookie_) != com::S_OK)
        v3SinkCookie_ = 0;
}

void CSarnBar::DeleteV5Control()
{
    V5Control.reset();
}

void CSarnBar::DeleteV6Control()
{
    V6Control.reset();
}

void CSarnBar::DeleteV7Control()
{
    V7Control.reset();
}

void CSarnBar::DeleteExtraControl()
{
    JCamManager.reset();
}

// Creates the X9 family's control, which the bar then owns; the one
// there stays.
camsdk::CJCamifManage& CSarnBar::CreateJCamManager()
{
    if (!JCamManager) {
        JCamManager = std::make_unique<camsdk::CJCamifManage>(wait_);
        JCamManager->SetNotifyWindow(window_);
    }
    return *JCamManager;
}

std::string CSarnBar::GetV5SdkVersionText() const
{
    std::string text;
    return V5Control ? V5Control->UnitManager().GetControlInfoText(text, false) : text;
}

std::string CSarnBar::GetV6SdkVersionText() const
{
    std::string text;
    return V6Control ? V6Control->UnitManager().GetControlInfoText(text, false) : text;
}

std::string CSarnBar::GetV7SdkVersionText() const
{
    std::string text;
    return V7Control ? V7Control->V7Manager().GetControlInfoText(text, false) : text;
}

std::string CSarnBar::GetV3ControlVersionText()
{
    try {
        return V3Control.GetPropString27();
    } catch (const com::Exception&) {
        return {};
    }
}

bool CSarnBar::OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    std::unique_ptr<ui::MessagePayload> none;
    return OnPayloadMessage(msg, wParam, lParam, none);
}

bool CSarnBar::OnPayloadMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam,
                                std::unique_ptr<ui::MessagePayload>& payload)
{
    if (std::find(kNoOpMessages.begin(), kNoOpMessages.end(), msg) != kNoOpMessages.end())
        return true;
    if (msg == kMsgCloseAllDocuments) {
        host_->CloseAllDocuments();
        return true;
    }
    if (OnRegistrationMessage(msg, wParam, lParam))
        return true;
    if (msg == kMsgRecordingEnded) {
        OnRecordingEnded(wParam, lParam);
        return true;
    }
    if (msg == kMsgMultiSaveStateMonitor) {
        std::unique_ptr<CMultiDloadMsg> record(dynamic_cast<CMultiDloadMsg*>(payload.get()));
        if (record)
            payload.release();
        saveQueue_.OnMultiSaveStateMonitor(std::move(record));
        return true;
    }
    if (OnConnectMessage(msg, wParam, lParam))
        return true;
    // The relay takes what the message owns at once, so it is freed once
    // on every path.
    const bool handled = Relay(msg, wParam, lParam, std::move(payload));
    Connection().AfterRelayedMessage(msg, wParam);
    return handled;
}
