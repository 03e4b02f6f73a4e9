// The events of the third-generation camera control, by dispatch id. The
// control's sink has signalled the completions a waiting command needs on
// the control's thread; here the node's document, frame and the bar react.
// While the bar runs the control's long connection command, the events that
// would disturb the frames wait and are handled, in order, once it ends, so
// no status change or recording end is lost.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraFrameEvents.h"
#include "camera/docs/CameraFrameMessages.h"
#include "camera/sdk/V3ControlSink.h"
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

void Post(ui::MessageTarget* frame, uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    if (frame != nullptr)
        frame->PostMessage(msg, wParam, lParam);
}

uintptr_t SignExtended(int32_t value)
{
    return static_cast<uintptr_t>(static_cast<intptr_t>(value));
}

} // namespace

void CSarnBar::OnV3Event(int32_t dispid, const std::vector<com::Variant>& args)
{
    const bool guarded = std::find(kGuarded.begin(), kGuarded.end(), dispid) != kGuarded.end();
    if (guarded && LongCommandRunning != 0) {
        HeldV3Events.emplace_back(dispid, args);
        return;
    }
    OnV3EventNow(dispid, args);
}

void CSarnBar::DeliverHeldV3Events()
{
    // A held event may start another long command: take the list first.
    std::vector<std::pair<int32_t, std::vector<com::Variant>>> held;
    held.swap(HeldV3Events);
    for (const auto& [dispid, args] : held)
        OnV3Event(dispid, args);
}

void CSarnBar::OnV3EventNow(int32_t dispid, const std::vector<com::Variant>& args)
{
    const auto node = static_cast<int16_t>(IntArg(args, 0));
    CDevCtlDoc* doc = FindDocKind18(node);
    ui::MessageTarget* frame = FindFrameKind18(node);
    CameraFrameEvents* calls = FrameCallsOf(kFamilyV3, node);
    const auto nodeWord = static_cast<uintptr_t>(static_cast<uint32_t>(static_cast<uint16_t>(node)) << 16);
    switch (dispid) {
    case 2: {
        const int32_t code = IntArg(args, 1);
        const int32_t value = IntArg(args, 2);
        if (!V3Control.SetExpectedEvent(static_cast<int16_t>(value & 0xFFFF)))
            Post(frame, camframe::kMsgParamChanged, SignExtended(node), code);
        break;
    }
    case 3: PostToBar(kMsgV3ConnectionState, nodeWord, IntArg(args, 1)); break;
    case 5: PostToBar(kMsgV3ConnectionState, nodeWord + 1, IntArg(args, 1)); break;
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
            text = type == 2 ? CameraErrorText(type, number)
                             : win::FormatString("ErrorType:0x%02X ErrorNo:%d %s", static_cast<unsigned>(type),
                                                 number, TextArg(args, 3).c_str());
        }
        if (calls != nullptr)
            calls->QueueCameraError(node, type, number, text);
        if (doc != nullptr) {
            AddCameraMessage(*doc, text);
            NoteOneShotEvent(doc, text);
        }
        break;
    }
    case 8:
        if (calls != nullptr)
            calls->QueueMessageText(node, IntArg(args, 1), TextArg(args, 2));
        break;
    case 9: Post(frame, kFrameEventNotice, SignExtended(node), IntArg(args, 1)); break;
    case 10: OnLiveRedraw(node); break;
    case 11: Post(frame, camframe::kMsgStatusUpdate, SignExtended(node), static_cast<int16_t>(IntArg(args, 1))); break;
    case 12: Post(frame, camframe::kMsgParamChanged, SignExtended(node), IntArg(args, 1)); break;
    case 14:
        if (doc == nullptr)
            break;
        if (doc->IsPlayDataUnavailable()) {
            doc->SetSegmentState(0);
        } else {
            if (host_->Settings().sarn.liveEnable != 0)
                doc->ResendPlayShutter();
            doc->SetSegmentState(1);
        }
        doc->NotifyStatusFlag4();
        doc->NoteCommandEnd(0);
        PostRecordingEndedWhenWatchDone(node);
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
    case 18: PostToBar(kMsgV3CommandEnd, SignExtended(node), IntArg(args, 1)); break;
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
        Post(frame, kFrameCodeNotice, static_cast<uintptr_t>(static_cast<intptr_t>(nodeWord) | code), IntArg(args, 2));
        break;
    }
    case 24: OnFcStart(node, TextArg(args, 1)); break;
    case 25: OnFcIng(node, TextArg(args, 1)); break;
    case 27: {
        // The image the control hands over, copied by the sink.
        std::span<const uint8_t> image;
        if (args.size() > 1 && args[1].Type() == (com::VT_ARRAY | com::VT_UI1))
            image = args[1].Bytes();
        ShowCameraImage(kFamilyV3, node, image);
        break;
    }
    default: break; // 1, 4, 6, 13, 17 do nothing; 19 is the sink's alone
    }
}

void CSarnBar::OnLiveRedraw(int16_t node)
{
    DebugTraceFormat(0, "%d:CSarnBar::OnLiveRedraw( %d )  Ignore\n", static_cast<int>(win::GetTickCount()), node);
    if (LiveSwitching)
        return;
    if (CameraFrameEvents* calls = FrameCallsOf(kFamilyV3, node)) {
        CDevCtlDoc* doc = FindDocKind18(node);
        const int32_t sample = doc != nullptr ? doc->AddLiveTimeSample(static_cast<int32_t>(win::timeGetTime())) : -1;
        calls->ShowLiveImage(node, nullptr, sample);
    }
    // The sink signalled the control's live wait on the camera's thread
    // (it holds that back while the live view switches).
}

void CSarnBar::SetLiveSwitching(bool switching)
{
    LiveSwitching = switching;
    if (v3Sink_)
        v3Sink_->HoldLiveSignals(switching);
}

void CSarnBar::OnFcStart(int16_t node, const std::string& text)
{
    if (CameraFrameEvents* calls = FrameCallsOf(kFamilyV3, node))
        calls->ConvertStart(node, text);
}

void CSarnBar::OnFcIng(int16_t node, const std::string& text)
{
    if (CameraFrameEvents* calls = FrameCallsOf(kFamilyV3, node))
        calls->ConvertProgress(node, text);
}
