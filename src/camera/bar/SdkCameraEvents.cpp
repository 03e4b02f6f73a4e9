#include "camera/bar/SdkCameraEvents.h"

#include "camera/bar/SarnBarHost.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraFrameEvents.h"
#include "camera/docs/CameraFrameMessages.h"
#include "camera/sdk/CStoreCamCtl.h"
#include "camera/sdk/SarnEventInterfaces.h"
#include "platform/app/MessageTarget.h"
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

const std::string& TextOf(ui::MessagePayload* payload)
{
    static const std::string kNone;
    const std::string* text = ui::PayloadValue<std::string>(payload);
    return text != nullptr ? *text : kNone;
}

} // namespace

SdkCameraEvents::SdkCameraEvents(std::unique_ptr<SdkCameraEventsPort> port) : port_(std::move(port)) {}

void SdkCameraEvents::ShowRefLumiDialog()
{
    port_->Host().ShowRefLumiSetupDlg(!port_->Host().NoCameraInManualRefLumi());
}

void SdkCameraEvents::OnEvent(CameraFamily family, int32_t index, uint16_t node, uint16_t detail, intptr_t lParam,
                              ui::MessagePayload* payload)
{
    CDevCtlDoc* doc = port_->Doc(family, node);
    ui::MessageTarget* frame = port_->Frame(family, node);
    CameraFrameEvents* calls = port_->FrameCalls(family, node);
    const auto nodeWord = static_cast<uintptr_t>(static_cast<uint32_t>(node) << 16);
    switch (index) {
    case kConnected: port_->PostToBar(port_->ConnectionMessage(family), nodeWord, lParam); break;
    case kDisconnected:
        if (family != kFamilyV5)
            ShowRefLumiDialog();
        port_->PostToBar(port_->ConnectionMessage(family), nodeWord + 1, lParam);
        break;
    case kParamCompletion: OnParamCompletion(family, node, detail, static_cast<int32_t>(lParam)); break;
    case kRecStarted:
        if (doc != nullptr)
            doc->NotifyStatusFlag8();
        break;
    case kRecEnded: OnRecordingEnded(family, node); break;
    case kStatusText: PostToFrame(frame, camframe::kMsgStatusUpdate, node, 0); break;
    case kParamChanged:
        try {
            PostToFrame(frame, camframe::kMsgParamChanged, node, detail);
        } catch (const std::exception& error) {
            port_->Host().ShowErrorBox(error.what());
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
    case kCameraError: OnCameraError(family, node, detail, static_cast<int32_t>(lParam)); break;
    case kMessageText:
        try {
            if (calls != nullptr)
                calls->QueueMessageText(node, 0, TextOf(payload));
        } catch (const std::exception& error) {
            port_->Host().ShowErrorBox(error.what());
        }
        break;
    case kAttentionEnd:
        if (family == kFamilyV5)
            OnSarnV5AttentionInqEnd(node, static_cast<int32_t>(lParam));
        else if (family == kFamilyV6)
            OnSarnV6AttentionInqEnd(node, static_cast<int32_t>(lParam));
        else if (family == kFamilyV7)
            OnSarnV7AttentionInqEnd(node, static_cast<int32_t>(lParam));
        break;
    case kStatusFlag16: OnStatusFlag16(family, node); break;
    case kPassFinished:
        if (family == kFamilyV7) {
            port_->Host().KillTimer(kV7PassTimer);
        } else if (family == kFamilyV5) {
            port_->Host().KillTimer(kV5PassTimer);
            port_->HandOverSearchedDevices(family);
        } else if (family == kFamilyV6) {
            OnV6SearchEnd();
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
        port_->ShowCameraImage(family, node, bytes);
        break;
    }
    case kAcquisitionNotice: {
        const auto* record = ui::PayloadValue<camsdk::Event23Record>(payload);
        if (family != kFamilyV7 || record == nullptr || speedAdjustNotice_ == 0)
            break;
        const int32_t kind = static_cast<int16_t>(record->first);
        const int32_t value = kind == 5 || kind == 6 ? 0 : kind - 6;
        if (port_->Host().SpeedAdjustErrorSwitch(kind) && (port_->SequenceStep() == 3 || port_->SequenceStep() == 4))
            port_->CallNotifyTarget(value);
        break;
    }
    case kControlTaken:
        if (family != kFamilyV7)
            break;
        ShowRefLumiDialog();
        port_->OnControlTakenByOtherTerminal(node);
        port_->PostToBar(kMsgV7ConnectionState, nodeWord + 1, lParam);
        break;
    default: break;
    }
}

void SdkCameraEvents::OnParamCompletion(CameraFamily family, uint16_t node, uint16_t id, int32_t result)
{
    camsdk::CStoreCamCtl* control = port_->Control(family);
    // The completion itself reached the control in the relay.
    if (control != nullptr && control->SetExpectedEvent(static_cast<int16_t>(result & 0xFFFF)))
        return;
    ui::MessageTarget* frame = port_->Frame(family, node);
    if (family != kFamilyV7) {
        CDevCtlDoc* doc = port_->Doc(family, node);
        const std::string lock = doc != nullptr ? doc->GetLockStateText(1) : std::string();
        if (lock == "PC" || lock == "BOTH") {
            if (frame != nullptr && port_->Host().PcLockNoticeFlag() == 0) {
                port_->Host().SetPcLockNoticeFlag(1);
                PostToFrame(frame, kFramePcLockNotice, 0, 0);
            }
            return;
        }
    }
    PostToFrame(frame, camframe::kMsgParamChanged, node, id);
}

void SdkCameraEvents::OnRecordingEnded(CameraFamily family, uint16_t node)
{
    CDevCtlDoc* doc = port_->Doc(family, node);
    CameraFrameEvents* calls = port_->FrameCalls(family, node);
    if (family == kFamilyV5) {
        if (doc == nullptr)
            return;
        const bool noData = doc->IsPlayDataUnavailable();
        doc->SetUpdateFlag(noData);
        // The state alone: no status notice follows it in this family.
        if (calls != nullptr)
            calls->TakePlayDataState();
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
    if (port_->IsCommandEndWatchDone())
        port_->PostToBar(kMsgRecordingEnded, 0, node);
}

void SdkCameraEvents::OnCameraError(CameraFamily family, uint16_t node, int32_t type, int32_t number)
{
    CDevCtlDoc* doc = port_->Doc(family, node);
    const std::string text = port_->CameraErrorText(type, number);
    if (port_->IsContSaving() && number == kSaveQueuedError) {
        // Every waiting camera of a multi-camera save reports it: kept in
        // the log, not shown.
        win::OutputDebugString(win::FormatString("CSarnBar: node %u, family %d: %s (during the save)\n", node,
                                                 static_cast<int>(family), text.c_str()));
        if (doc != nullptr)
            doc->LogCameraMessage(text);
        return;
    }
    if (CameraFrameEvents* calls = port_->FrameCalls(family, node))
        calls->QueueCameraError(node, type, number, text);
    if (doc != nullptr) {
        port_->AddCameraMessage(*doc, text);
    }
}

void SdkCameraEvents::OnAttentionEnd(CameraFamily family, uint16_t node, int32_t eventId)
{
    // The control learnt of the end in the relay.
    CDevCtlDoc* doc = port_->Doc(family, node);
    switch (eventId) {
    case 4: PostToFrame(port_->Frame(family, node), camframe::kMsgStatusUpdate, node, 0); break;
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

// The sixth generation's device search ended: its guard timer goes and the
// devices found are handed over.
void SdkCameraEvents::OnV6SearchEnd()
{
    port_->Host().KillTimer(kV6PassTimer);
    port_->HandOverSearchedDevices(kFamilyV6);
}

void SdkCameraEvents::OnStatusFlag16(CameraFamily family, uint16_t node)
{
    if (CDevCtlDoc* doc = port_->Doc(family, node)) {
        doc->OnCameraStatus(16);
        if (family == kFamilyV5 || (family == kFamilyV6 && !port_->IsDocSegmentPending(*doc)))
            doc->CallModeHook(0);
        if (doc->IsOpened() != 0) {
            doc->SetCommandEndWatch(CCommandEndStatus::Armed());
            commandEndPending_ = 1;
        }
    }
    if (family == kFamilyV5)
        port_->UpdateDioOutputs();
}
