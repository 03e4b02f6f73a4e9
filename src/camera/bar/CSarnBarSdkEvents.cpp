// The events of the fifth-, sixth- and seventh-generation SDK cameras: what
// each does to the node's document and frame, the family's control and the
// bar. The control's completion signals come first (the relay's part); the
// payload of a message belongs to the relay, which frees it on every path.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraFrameEvents.h"
#include "camera/docs/CameraFrameMessages.h"
#include "camera/sdk/SarnEventInterfaces.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"

#include <exception>

using namespace camerabar;

namespace {

// SDK event indices (the node is the high word of wParam).
enum SdkIndex : int32_t {
    kConnected = 0,
    kDisconnected = 1,
    kParamCompletion = 2,
    kRecStarted = 3,
    kRecEnded = 4,
    kStatusText = 6,
    kParamChanged = 7,
    kSaveStarted = 11,
    kSaving = 12,
    kSaveEnded = 13,
    kCameraError = 15,
    kMessageText = 16,
    kAttentionEnd = 21,
    kStatusFlag16 = 22,
    kPassFinished = 24,
    kConvertStarted = 25,
    kConvertProgress = 26,
    kConvertEnded = 27,
    kLiveImage = 28,
    kAcquisitionNotice = 30,
    kControlTaken = 32,
};

// The frame's "PC is locked" notice.
constexpr uint32_t kFramePcLockNotice = 0x800F;
// The error a camera reports for every node of a multi-camera save that
// waits its turn.
constexpr int32_t kSaveQueuedError = 406;
// The connection-pass timers of the families.
constexpr uint32_t kV5PassTimer = 111;
constexpr uint32_t kV6PassTimer = 112;
constexpr uint32_t kV7PassTimer = 115;

void Post(ui::MessageTarget* frame, uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    if (frame != nullptr)
        frame->PostMessage(msg, wParam, lParam);
}

const std::string& TextOf(ui::MessagePayload* payload)
{
    static const std::string kNone;
    const std::string* text = ui::PayloadValue<std::string>(payload);
    return text != nullptr ? *text : kNone;
}

} // namespace

uint32_t CSarnBar::ConnectionMessageOf(CameraFamily family) const
{
    switch (family) {
    case kFamilyV3: return kMsgV3ConnectionState;
    case kFamilyV5: return kMsgV5ConnectionState;
    case kFamilyV6: return kMsgV6ConnectionState;
    case kFamilyJCam: return kMsgJCamConnectionState;
    default: return kMsgV7ConnectionState;
    }
}

void CSarnBar::PostToBar(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    if (window_)
        window_->PostMessage(msg, wParam, lParam);
}

CameraFrameEvents* CSarnBar::FrameCallsOf(CameraFamily family, int32_t node) const
{
    const CameraNodeMap& map = NodeMap(family);
    const auto found = map.find(node);
    if (found == map.end() || found->second.FrameWindow == nullptr)
        return nullptr;
    return found->second.FrameCalls;
}

void CSarnBar::ShowRefLumiDialog()
{
    host_->ShowRefLumiSetupDlg(!host_->NoCameraInManualRefLumi());
}

void CSarnBar::PostRecordingEndedWhenWatchDone(int32_t node)
{
    if (IsCommandEndWatchDone() != 0)
        PostToBar(kMsgRecordingEnded, 0, node);
}

void CSarnBar::OnSdkCameraEvent(CameraFamily family, int32_t index, uint16_t node, uint16_t detail, intptr_t lParam,
                                ui::MessagePayload* payload)
{
    CDevCtlDoc* doc = FindDocByFamily(family, node);
    ui::MessageTarget* frame = FindFrameByFamily(family, node);
    CameraFrameEvents* calls = FrameCallsOf(family, node);
    const auto nodeWord = static_cast<uintptr_t>(static_cast<uint32_t>(node) << 16);
    switch (index) {
    case kConnected: PostToBar(ConnectionMessageOf(family), nodeWord, lParam); break;
    case kDisconnected:
        if (family != kFamilyV5)
            ShowRefLumiDialog();
        PostToBar(ConnectionMessageOf(family), nodeWord + 1, lParam);
        break;
    case kParamCompletion: OnSdkParamCompletion(family, node, detail, static_cast<int32_t>(lParam)); break;
    case kRecStarted:
        if (doc != nullptr)
            doc->NotifyStatusFlag8();
        break;
    case kRecEnded: OnSdkRecordingEnded(family, node); break;
    case kStatusText: Post(frame, camframe::kMsgStatusUpdate, node, 0); break;
    case kParamChanged:
        try {
            Post(frame, camframe::kMsgParamChanged, node, detail);
        } catch (const std::exception& error) {
            host_->ShowErrorBox(error.what());
        }
        break;
    case kSaveStarted:
        if (calls != nullptr)
            calls->SaveStart(node, TextOf(payload));
        break;
    case kSaving:
        if (calls != nullptr)
            calls->SaveProgress(node, TextOf(payload));
        break;
    case kSaveEnded:
    case kConvertEnded:
        if (calls != nullptr)
            calls->SaveEnd(node);
        break;
    case kCameraError: OnSdkCameraError(family, node, detail, static_cast<int32_t>(lParam)); break;
    case kMessageText:
        try {
            if (calls != nullptr)
                calls->QueueMessageText(node, 0, TextOf(payload));
        } catch (const std::exception& error) {
            host_->ShowErrorBox(error.what());
        }
        break;
    case kAttentionEnd: OnSdkAttentionEnd(family, node, static_cast<int32_t>(lParam)); break;
    case kStatusFlag16: OnSdkStatusFlag16(family, node); break;
    case kPassFinished:
        if (family == kFamilyV7) {
            host_->KillTimer(kV7PassTimer);
        } else if (family == kFamilyV5 && V5Control) {
            host_->KillTimer(kV5PassTimer);
            std::vector<camsdk::CSarnV5Device> devices = V5Control->UnitManager().DeviceList();
            V5Control->UnitManager().DeleteAllNodes();
            host_->SetV5DeviceList(std::move(devices));
        } else if (family == kFamilyV6 && V6Control) {
            host_->KillTimer(kV6PassTimer);
            std::vector<camsdk::CSarnV6Device> devices = V6Control->UnitManager().DeviceList();
            V6Control->UnitManager().DeleteAllNodes();
            host_->SetV6DeviceList(std::move(devices));
        }
        break;
    case kConvertStarted:
        if (calls != nullptr)
            calls->ConvertStart(node, TextOf(payload));
        break;
    case kConvertProgress:
        if (calls != nullptr)
            calls->ConvertProgress(node, TextOf(payload));
        break;
    case kLiveImage: {
        // The sink's own copy of the image travels with the message.
        const auto* image = ui::PayloadValue<std::shared_ptr<const std::vector<std::byte>>>(payload);
        std::span<const uint8_t> bytes;
        if (image != nullptr && *image)
            bytes = {reinterpret_cast<const uint8_t*>((*image)->data()), (*image)->size()};
        ShowCameraImage(family, node, bytes);
        break;
    }
    case kAcquisitionNotice: {
        const auto* record = ui::PayloadValue<camsdk::Event23Record>(payload);
        if (family != kFamilyV7 || record == nullptr || SpeedAdjustNotice == 0)
            break;
        const int32_t kind = static_cast<int16_t>(record->first);
        const int32_t value = kind == 5 || kind == 6 ? 0 : kind - 6;
        if (host_->SpeedAdjustErrorSwitch(kind) && (SequenceStep == 3 || SequenceStep == 4))
            CallNotifyTarget(value);
        break;
    }
    case kControlTaken:
        if (family != kFamilyV7)
            break;
        ShowRefLumiDialog();
        docLists_.OnControlTakenByOtherTerminal(node);
        PostToBar(kMsgV7ConnectionState, nodeWord + 1, lParam);
        break;
    default: break;
    }
}

void CSarnBar::OnSdkParamCompletion(CameraFamily family, uint16_t node, uint16_t id, int32_t result)
{
    camsdk::CStoreCamCtl* control = SdkControl(family);
    // The completion itself reached the control in the relay.
    if (control != nullptr && control->SetExpectedEvent(static_cast<int16_t>(result & 0xFFFF)))
        return;
    ui::MessageTarget* frame = FindFrameByFamily(family, node);
    if (family != kFamilyV7) {
        CDevCtlDoc* doc = FindDocByFamily(family, node);
        const std::string lock = doc != nullptr ? doc->GetLockStateText(1) : std::string();
        if (lock == "PC" || lock == "BOTH") {
            if (frame != nullptr && host_->PcLockNoticeFlag() == 0) {
                host_->SetPcLockNoticeFlag(1);
                Post(frame, kFramePcLockNotice, 0, 0);
            }
            return;
        }
    }
    Post(frame, camframe::kMsgParamChanged, node, id);
}

void CSarnBar::OnSdkRecordingEnded(CameraFamily family, uint16_t node)
{
    CDevCtlDoc* doc = FindDocByFamily(family, node);
    CameraFrameEvents* calls = FrameCallsOf(family, node);
    if (family == kFamilyV5) {
        if (doc == nullptr)
            return;
        const bool noData = doc->IsPlayDataUnavailable();
        doc->SetUpdateFlag(noData);
        if (calls != nullptr)
            calls->UpdatePlayDataValid(node);
        doc->SetSegmentState(noData ? 0 : 1);
        doc->NoteCommandEnd(0);
        doc->NotifyStatusFlag4();
    } else {
        if (calls != nullptr)
            calls->UpdatePlayDataValid(node);
        if (doc == nullptr)
            return;
        doc->NotifyStatusFlag4();
        doc->SetSegmentState(1);
        doc->NoteCommandEnd(0);
    }
    PostRecordingEndedWhenWatchDone(node);
}

void CSarnBar::OnSdkCameraError(CameraFamily family, uint16_t node, int32_t type, int32_t number)
{
    CDevCtlDoc* doc = FindDocByFamily(family, node);
    const std::string text = CameraErrorText(type, number);
    if (IsContSaving() != 0 && number == kSaveQueuedError) {
        // Every waiting camera of a multi-camera save reports it: kept in
        // the log, not shown.
        win::OutputDebugString(win::FormatString("CSarnBar: node %u, family %d: %s (during the save)\n", node,
                                                 static_cast<int>(family), text.c_str()));
        if (doc != nullptr)
            doc->LogCameraMessage(text);
        return;
    }
    if (CameraFrameEvents* calls = FrameCallsOf(family, node))
        calls->QueueCameraError(node, type, number, text);
    if (doc != nullptr) {
        AddCameraMessage(*doc, text);
        NoteOneShotEvent(doc, text);
    }
}

void CSarnBar::OnSdkAttentionEnd(CameraFamily family, uint16_t node, int32_t eventId)
{
    // The control learnt of the end in the relay.
    CDevCtlDoc* doc = FindDocByFamily(family, node);
    switch (eventId) {
    case 4: Post(FindFrameByFamily(family, node), camframe::kMsgStatusUpdate, node, 0); break;
    case 15:
        if (doc == nullptr)
            break;
        if (family == kFamilyV5)
            doc->SwitchLive(doc->IsLiveSpreadBlocked() ? 0 : 1, 0, 1);
        else if (!doc->IsLiveSpreadBlocked())
            doc->SwitchLive(1, 0, 1);
        break;
    case 19:
        if (family == kFamilyV6 && doc != nullptr) {
            if (auto* calls = dynamic_cast<CameraFrameEvents*>(doc->GetViewFrame()))
                calls->RefreshRecordedState();
        }
        break;
    default: break;
    }
}

void CSarnBar::OnSdkStatusFlag16(CameraFamily family, uint16_t node)
{
    if (CDevCtlDoc* doc = FindDocByFamily(family, node)) {
        doc->OnCameraStatus(16);
        if (family == kFamilyV5 || (family == kFamilyV6 && IsDocSegmentPending(*doc) == 0))
            doc->CallModeHook(0);
        if (doc->IsOpened() != 0) {
            doc->ArmCommandEndWatch();
            CommandEndPending = 1;
        }
    }
    if (family == kFamilyV5)
        UpdateDioOutputs();
}
