#include "camera/bar/V3CameraEvents.h"

#include "camera/bar/SarnBarHost.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraFrameEvents.h"
#include "camera/docs/CameraFrameMessages.h"
#include "platform/app/MessageTarget.h"
#include "foundation/DebugTrace.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "platform/win/Tick.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <array>

using namespace camerabar;

namespace {

constexpr uint32_t kFrameEventNotice = ui::WM_APP + 3;
constexpr uint32_t kFrameCodeNotice = 0x800C;

// The events the long command holds back.
constexpr std::array<int32_t, 9> kGuarded{9, 10, 12, 14, 16, 18, 20, 21, 22};

struct V3Error {
    int32_t type;
    int32_t number;
    uint32_t stringId;
};
constexpr std::array<V3Error, 2> kV3Errors{{{1, 602, camera::IDS_V3_CAMERA_NOT_FOUND},
                                            {1, 802, camera::IDS_V3_CAMERA_NOT_FOUND}}};

int32_t IntArg(const std::vector<com::Variant>& args, size_t index)
{
    if (index >= args.size())
        return 0;
    const com::Variant& value = args[index];
    switch (value.Type()) {
    case com::VT_I2: return value.I2();
    case com::VT_I4: return value.I4();
    default: return 0;
    }
}

std::string TextArg(const std::vector<com::Variant>& args, size_t index)
{
    if (index >= args.size() || args[index].Type() != com::VT_BSTR)
        return {};
    return args[index].Bstr();
}

// The image of a live event (its second argument), as the sink copied it;
// empty when the control handed over no bytes.
std::span<const uint8_t> ImageArg(const std::vector<com::Variant>& args)
{
    if (args.size() > 1 && args[1].Type() == (com::VT_ARRAY | com::VT_UI1))
        return args[1].Bytes();
    return {};
}

uintptr_t SignExtended(int32_t value)
{
    return static_cast<uintptr_t>(static_cast<intptr_t>(value));
}

} // namespace

V3CameraEvents::V3CameraEvents(std::unique_ptr<V3CameraEventsPort> port) : port_(std::move(port)) {}

void V3CameraEvents::OnEvent(int32_t dispid, const std::vector<com::Variant>& args)
{
    const bool guarded = std::find(kGuarded.begin(), kGuarded.end(), dispid) != kGuarded.end();
    if (guarded && port_->IsLongCommandRunning()) {
        held_.emplace_back(dispid, args);
        return;
    }
    OnEventNow(dispid, args);
}

void V3CameraEvents::DeliverHeld()
{
    // A held event may start another long command: take the list first.
    std::vector<std::pair<int32_t, std::vector<com::Variant>>> held;
    held.swap(held_);
    for (const auto& [dispid, args] : held)
        OnEvent(dispid, args);
}

void V3CameraEvents::OnEventNow(int32_t dispid, const std::vector<com::Variant>& args)
{
    const auto node = static_cast<int16_t>(IntArg(args, 0));
    CDevCtlDoc* doc = port_->Doc(kFamilyV3, node);
    ui::MessageTarget* frame = port_->Frame(kFamilyV3, node);
    CameraFrameEvents* calls = port_->FrameCalls(kFamilyV3, node);
    const auto nodeWord = static_cast<uintptr_t>(static_cast<uint32_t>(static_cast<uint16_t>(node)) << 16);
    switch (dispid) {
    case 2: {
        const int32_t code = IntArg(args, 1);
        const int32_t value = IntArg(args, 2);
        if (!port_->TakeExpectedEvent(static_cast<int16_t>(value & 0xFFFF)))
            PostToFrame(frame, camframe::kMsgParamChanged, SignExtended(node), code);
        break;
    }
    case 3: port_->PostToBar(kMsgV3ConnectionState, nodeWord, IntArg(args, 1)); break;
    case 5: port_->PostToBar(kMsgV3ConnectionState, nodeWord + 1, IntArg(args, 1)); break;
    case 7: {
        const int32_t type = IntArg(args, 1);
        const int32_t number = IntArg(args, 2);
        std::string text;
        for (const V3Error& row : kV3Errors) {
            if (row.type == type && row.number == number)
                text = win::FormatString("ErrorType:0x%02X ErrorNo:%d %s", static_cast<unsigned>(type), number,
                                         win::LoadStringText(row.stringId).c_str());
        }
        if (text.empty()) {
            text = type == 2 ? port_->CameraErrorText(type, number)
                             : win::FormatString("ErrorType:0x%02X ErrorNo:%d %s", static_cast<unsigned>(type),
                                                 number, TextArg(args, 3).c_str());
        }
        if (calls != nullptr)
            calls->QueueCameraError(node, type, number, text);
        if (doc != nullptr) {
            port_->AddCameraMessage(*doc, text);
        }
        break;
    }
    case 8:
        if (calls != nullptr)
            calls->QueueMessageText(node, IntArg(args, 1), TextArg(args, 2));
        break;
    case 9: PostToFrame(frame, kFrameEventNotice, SignExtended(node), IntArg(args, 1)); break;
    case 10: OnLiveRedraw(node, ImageArg(args)); break;
    case 11: PostToFrame(frame, camframe::kMsgStatusUpdate, SignExtended(node), static_cast<int16_t>(IntArg(args, 1))); break;
    case 12: PostToFrame(frame, camframe::kMsgParamChanged, SignExtended(node), IntArg(args, 1)); break;
    case 14:
        if (doc == nullptr)
            break;
        if (doc->IsPlayDataUnavailable()) {
            doc->SetSegmentState(0);
        } else {
            if (port_->Host().Settings().sarn.liveEnable != 0)
                doc->ResendPlayShutter();
            doc->SetSegmentState(1);
        }
        doc->NotifyStatusFlag4();
        doc->NoteCommandEnd(0);
        if (port_->IsCommandEndWatchDone())
            port_->PostToBar(kMsgRecordingEnded, 0, node);
        break;
    case 15:
        if (doc != nullptr)
            doc->NotifyStatusFlag8();
        break;
    case 16:
    case 26:
        if (calls != nullptr)
            calls->SaveEnd(node);
        break;
    case 18: port_->PostToBar(kMsgV3CommandEnd, SignExtended(node), IntArg(args, 1)); break;
    case 20:
        if (calls != nullptr)
            calls->SaveStart(node, TextArg(args, 1));
        break;
    case 21:
        if (calls != nullptr)
            calls->SaveProgress(node, TextArg(args, 1));
        break;
    case 22: {
        const auto code = static_cast<intptr_t>(static_cast<int16_t>(IntArg(args, 1)));
        PostToFrame(frame, kFrameCodeNotice, static_cast<uintptr_t>(static_cast<intptr_t>(nodeWord) | code), IntArg(args, 2));
        break;
    }
    case 24: OnFcStart(node, TextArg(args, 1)); break;
    case 25: OnFcIng(node, TextArg(args, 1)); break;
    case 27: port_->ShowCameraImage(kFamilyV3, node, ImageArg(args)); break;
    default: break; // 1, 4, 6, 13, 17 do nothing; 19 is the sink's alone
    }
}

void V3CameraEvents::OnLiveRedraw(int16_t node, std::span<const uint8_t> image)
{
    DebugTraceFormat(0, "%d:CSarnBar::OnLiveRedraw( %d )  Ignore\n", static_cast<int>(win::GetTickCount()), node);
    if (port_->IsLiveSwitching())
        return;
    if (CameraFrameEvents* calls = port_->FrameCalls(kFamilyV3, node)) {
        CDevCtlDoc* doc = port_->Doc(kFamilyV3, node);
        const int32_t sample = doc != nullptr ? doc->AddLiveTimeSample(static_cast<int32_t>(win::timeGetTime())) : -1;
        calls->ShowLiveImage(node, image, sample);
    }
    // The sink signalled the control's live wait on the camera's thread
    // (it holds that back while the live view switches).
}

void V3CameraEvents::OnFcStart(int16_t node, const std::string& text)
{
    if (CameraFrameEvents* calls = port_->FrameCalls(kFamilyV3, node))
        calls->ConvertStart(node, text);
}

void V3CameraEvents::OnFcIng(int16_t node, const std::string& text)
{
    if (CameraFrameEvents* calls = port_->FrameCalls(kFamilyV3, node))
        calls->ConvertProgress(node, text);
}
