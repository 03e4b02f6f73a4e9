#include "camera/bar/CSarnBar.h"

#include "camera/docs/CX9Doc.h"
#include "camera/docs/CameraFrameEvents.h"
#include "camera/sdk/V3ControlSink.h"
#include "foundation/DebugTrace.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"

#include <cstring>
#include <exception>

using namespace camerabar;

namespace {

// Event indices whose completion a waiting command of the control needs.
constexpr int32_t kParamCompletion = 2;
constexpr int32_t kCommandCompletion = 5;
constexpr int32_t kAttentionEnd = 21;
constexpr int32_t kCommandCompletionCode = 5001;
constexpr int32_t kUnreachable = 3;
constexpr int32_t kLiveRedrawCode = 1900;
constexpr int32_t kFrameNoticeParam = 1005;
// Where the X9 live record keeps its frame number.
constexpr size_t kLiveFrameOffset = 56;

// Whether or not a document stands for the node, a command waiting on the
// control learns of its completion.
void PassSdkEvent(camsdk::CStoreCamCtl* control, const SdkEvent& event, uint16_t node, uint16_t detail,
                  intptr_t lParam)
{
    if (control == nullptr)
        return;
    const auto n = static_cast<int16_t>(node);
    switch (event.index) {
    case kParamCompletion: control->OnCommandEnd(n, detail, static_cast<int32_t>(lParam)); break;
    case kCommandCompletion:
        control->OnCommandEnd(n, kCommandCompletionCode,
                              control->IsConnected(n) ? static_cast<int32_t>(lParam) : kUnreachable);
        break;
    case kAttentionEnd: control->SignalEventKey(n, static_cast<int32_t>(lParam)); break;
    default: break;
    }
}

} // namespace

CameraNodeMap& CSarnBar::MapOf(CameraFamily family)
{
    switch (family) {
    case kFamilyV3: return V3NodeMap;
    case kFamilyV5: return V5NodeMap;
    case kFamilyV6: return V6NodeMap;
    case kFamilyJCam: return JCamNodeMap;
    case kFamilyV7: return V7NodeMap;
    default: break;
    }
    throw std::out_of_range("camera family");
}

const CameraNodeMap& CSarnBar::NodeMap(CameraFamily family) const
{
    return const_cast<CSarnBar*>(this)->MapOf(family);
}

// A second entry for the node replaces the first.
void CSarnBar::SetNodeEntry(CameraFamily family, int32_t node, CDevCtlDoc* doc, ui::MessageTarget* frame,
                            CameraFrameEvents* calls)
{
    // The frame's calls are its view frame's, when the document has one
    // that offers them.
    if (calls == nullptr && doc != nullptr)
        calls = dynamic_cast<CameraFrameEvents*>(doc->GetViewFrame());
    MapOf(family)[node] = CameraNodeEntry{doc, frame, calls};
}

void CSarnBar::RemoveNodeEntry(CameraFamily family, int32_t node)
{
    MapOf(family).erase(node);
}

CDevCtlDoc* CSarnBar::FindDocByFamily(int32_t family, int32_t node) const
{
    switch (family) {
    case kFamilyV3: return FindDocKind18(node);
    case kFamilyV5: return FindDocKind9(node);
    case kFamilyV6: return FindDocKind13(node);
    case kFamilyV7: return FindDocKind15to17(node);
    default: return nullptr;
    }
}

ui::MessageTarget* CSarnBar::FindFrameByFamily(int32_t family, int32_t node) const
{
    switch (family) {
    case kFamilyV3: return FindFrameKind18(node);
    case kFamilyV5: return FindFrameKind9(node);
    case kFamilyV6: return FindFrameKind13(node);
    case kFamilyV7: return FindFrameKind15to17(node);
    default: return nullptr;
    }
}

void CSarnBar::RegisterV5EventTable()
{
    for (const EventRegistration& row : kV5EventTable)
        V5Control->UnitManager().SetEventMessage(row.index, row.message);
}

void CSarnBar::RegisterV6EventTable()
{
    for (const EventRegistration& row : kV6EventTable)
        V6Control->UnitManager().SetEventMessage(row.index, row.message);
}

void CSarnBar::RegisterV7EventTable()
{
    for (const EventRegistration& row : kV7EventTable)
        V7Control->V7Manager().SetEventMessage(row.index, row.message);
}

// A node's first connection result of the family (0-4) is kept.
void CSarnBar::SetFamilyTableValue(int32_t family, int32_t node, int32_t value)
{
    if (family >= 0 && family < static_cast<int32_t>(FamilyTables.size()))
        FamilyTables[static_cast<size_t>(family)].emplace(node, value); // the first code stays
}

void CSarnBar::ClearFamilyTables()
{
    for (int32_t family : {0, 1, 3, 2, 4})
        FamilyTables[static_cast<size_t>(family)].clear();
}

// 71 for a key the table does not hold.
int32_t CSarnBar::GetSegmentStatus(int32_t key) const
{
    const auto found = SegmentStatusCodes.find(key);
    return found == SegmentStatusCodes.end() ? 71 : found->second;
}

void CSarnBar::SetLiveOnJCamDocs(int32_t on)
{
    if (!JCamManager)
        return;
    for (const auto& [node, entry] : JCamNodeMap) {
        if (auto* doc = dynamic_cast<CX9Doc*>(entry.Document))
            doc->SetLive(on, 0, 1);
    }
}

camsdk::CStoreCamCtl* CSarnBar::SdkControl(CameraFamily family) const
{
    switch (family) {
    case kFamilyV5: return V5Control.get();
    case kFamilyV6: return V6Control.get();
    case kFamilyV7: return V7Control.get();
    default: return nullptr;
    }
}

// The relay: the payload is held from here to the end of the handler.
// False for a message that is not a camera event.
bool CSarnBar::Relay(uint32_t msg, uintptr_t wParam, intptr_t lParam, std::unique_ptr<ui::MessagePayload> payload)
{
    // Node in the high word, a per-event value in the low word.
    const auto node = static_cast<uint16_t>((static_cast<uint32_t>(wParam) >> 16) & 0xFFFF);
    const auto detail = static_cast<uint16_t>(wParam & 0xFFFF);
    try {
        if (const std::optional<SdkEvent> event = FindSdkEvent(msg)) {
            PassSdkEvent(SdkControl(event->family), *event, node, detail, lParam);
            SdkEvents().OnEvent(event->family, event->index, node, detail, lParam, payload.get());
            return true;
        }
        if ((msg >= kJCamConnected && msg <= kJCamFrameChanged) || msg == kJCamFrameNotice) {
            OnJCamEvent(msg, node, lParam, payload.get());
            return true;
        }
        if (msg == camsdk::WM_V3_CONTROL_EVENT) {
            // The control's sink has already signalled what a waiting
            // command needs; the documents' reactions follow the node.
            if (const auto* args = ui::PayloadValue<camsdk::V3EventArgs>(payload.get()))
                V3Events().OnEvent(static_cast<int32_t>(wParam), *args);
            return true;
        }
        if (const std::optional<CameraFamily> family = FamilyOfConnectionMessage(msg))
            return Connection().OnConnectionEnd(*family, node, detail);
    } catch (const std::exception& error) {
        win::OutputDebugString(
            win::FormatString("CSarnBar: message 0x%04X of node %u failed: %s\n", msg, node, error.what()));
        return true;
    } catch (...) {
        win::OutputDebugString(win::FormatString("CSarnBar: message 0x%04X of node %u failed\n", msg, node));
        return true;
    }
    return false;
}

void CSarnBar::OnJCamEvent(uint32_t msg, uint16_t node, intptr_t lParam, ui::MessagePayload* payload)
{
    CX9Doc* doc = dynamic_cast<CX9Doc*>(FindDocKind8(node));
    ui::MessageTarget* frame = FindFrameKind8(node);
    const auto nodeWord = static_cast<uintptr_t>(static_cast<uint32_t>(node) << 16);
    switch (msg) {
    case kJCamConnected:
        if (window_)
            window_->PostMessage(kMsgJCamConnectionState, nodeWord, lParam);
        break;
    case kJCamDisconnected:
        DebugTraceFormat(0, "CSarnBar::OnJCamDisconnected( Node[%d], Status[%d] )\n", node, static_cast<int>(lParam));
        if (window_)
            window_->PostMessage(kMsgJCamConnectionState, nodeWord + 1, lParam);
        // The frame learns at once: a save that runs fails.
        if (X9FrameEvents* events = frame != nullptr && doc != nullptr ? doc->FrameEvents() : nullptr)
            events->OnCameraDisconnected(static_cast<int16_t>(node), static_cast<int32_t>(lParam));
        break;
    case kJCamModeChanged:
        if (doc != nullptr) {
            if (const std::string* mode = ui::PayloadValue<std::string>(payload)) {
                doc->SetPrevStatusText(doc->GetStatusText());
                doc->SetStatusText(*mode);
            }
            DebugTraceFormat(0, "CSarnBar::OnJCamModeChanged( Node[%d], Mode[%s] )\n", node,
                             doc->GetStatusText().c_str());
            if (doc->IsArm() && MainFrame() != nullptr)
                MainFrame()->EndBusyCursor();
            doc->ApplyModeDefaults();
            PostToFrame(frame, kFrameStatusChanged, node, 0);
        }
        break;
    case kJCamLiveRedraw: {
        // The record is the sink's own copy, shared with nobody who writes.
        const auto* record = ui::PayloadValue<std::shared_ptr<const std::vector<std::byte>>>(payload);
        if (host_->Settings().sarn.liveEnable == 0 || doc == nullptr || record == nullptr || !*record)
            break;
        doc->LiveRecord().Take(**record);
        doc->BuildLiveImage();
        if (frame != nullptr && doc->FrameEvents() != nullptr)
            doc->FrameEvents()->PostLiveUpdate();
        if (JCamManager) {
            int16_t frameNumber = 0;
            if ((*record)->size() >= kLiveFrameOffset + sizeof frameNumber)
                std::memcpy(&frameNumber, (*record)->data() + kLiveFrameOffset, sizeof frameNumber);
            JCamManager->SignalEvent(static_cast<int16_t>(node), kLiveRedrawCode, 0);
            JCamManager->SignalLiveRedraw(static_cast<int16_t>(node), 0, frameNumber);
        }
        break;
    }
    case kJCamRecStarted:
        DebugTraceFormat(0, "CSarnBar::OnJCamRecStarted( Node[%d] )\n", node);
        if (doc != nullptr)
            doc->NotifyStatusFlag8();
        break;
    case kJCamParameterChanged:
        DebugTraceFormat(0, "CSarnBar::OnJCamParameterChanged( Node[%d] )\n", node);
        PostToFrame(frame, kFrameParameterNotice, node, lParam);
        break;
    case kJCamCommandEnd: {
        const auto value = static_cast<uint32_t>(lParam);
        const auto id = static_cast<int32_t>(value & 0xFFFF);
        const auto result = static_cast<int32_t>(value >> 16);
        DebugTraceFormat(0, "CSarnBar::OnJCamCommandEnd( Node[%d], Cmd ID[%ld] )\n", node, static_cast<long>(id));
        if (JCamManager)
            JCamManager->OnCommandEnd(static_cast<int16_t>(node), id, result);
        if (id == kFrameNoticeParam)
            PostToFrame(frame, kFrameParameterNotice, node, id);
        // The X9 document's answer to any command end: one busy-cursor
        // level less.
        if (doc != nullptr && MainFrame() != nullptr)
            MainFrame()->EndBusyCursor();
        break;
    }
    case kJCamFrameChanged:
        DebugTraceFormat(0, "CSarnBar::OnJCamFrameChanged( Node[%d], Frame[%ld] )\n", node, static_cast<long>(lParam));
        host_->ToolbarSetPos(0, static_cast<int32_t>(lParam));
        if (doc != nullptr)
            doc->SetCurFrame(BlockFrame{0, static_cast<int32_t>(lParam)});
        break;
    case kJCamDrpError: {
        DebugTraceFormat(0, "CSarnBar::OnJCamDrpError( Node[%d], Err[%ld] )\n", node, static_cast<long>(lParam));
        const auto word = static_cast<uint32_t>(lParam);
        const auto type = static_cast<int32_t>(word & 0xFFFF);
        const auto number = static_cast<int32_t>(word >> 16);
        const std::string text = CameraErrorText(type, number);
        if (CameraFrameEvents* calls = frame != nullptr ? FrameCallsOf(kFamilyJCam, node) : nullptr)
            calls->QueueCameraError(node, type, number, text);
        if (doc != nullptr) {
            AddCameraMessage(*doc, text);
            NoteOneShotEvent(doc, text);
        }
        break;
    }
    case kJCamFrameNotice: {
        // The value travels with the message and goes with it.
        const auto* value = ui::PayloadValue<int64_t>(payload);
        X9FrameEvents* events = frame != nullptr && doc != nullptr ? doc->FrameEvents() : nullptr;
        if (events == nullptr || value == nullptr)
            break;
        try {
            events->OpenDownloadDialog(static_cast<int16_t>(node), *value);
        } catch (const std::exception& error) {
            host_->ShowErrorBox(std::string(error.what()).substr(0, 1024));
        }
        break;
    }
    // ---- the X9 frame's events: recording end, saving, connection ----
    case kJCamRecEnded:
        DebugTraceFormat(0, "CSarnBar::OnJCamRecEnded( Node[%d] )\n", node);
        if (doc != nullptr) {
            doc->OnRecordEnded();
            if (frame != nullptr && doc->FrameEvents() != nullptr)
                doc->FrameEvents()->OnRecordEnded();
            doc->NotifyStatusFlag4();
            doc->SetSegmentState(doc->IsPlayDataUnavailable() ? 0 : 1);
            doc->NoteCommandEnd(0);
            if (IsCommandEndWatchDone() != 0) {
                if (MainFrame() != nullptr)
                    MainFrame()->BeginBusyCursor();
                PostToBar(kMsgRecordingEnded, 0, node);
            }
        }
        break;
    case kJCamSaveStarted:
        if (X9FrameEvents* events = frame != nullptr && doc != nullptr ? doc->FrameEvents() : nullptr)
            events->OnSaveStarted(lParam);
        break;
    case kJCamSaving:
        if (X9FrameEvents* events = frame != nullptr && doc != nullptr ? doc->FrameEvents() : nullptr)
            events->OnSaving(nodeWord, lParam);
        break;
    case kJCamSaveEnd:
        DebugTraceFormat(0, "CSarnBar::OnJCamSaveEnd( Node[%d] )\n", node);
        if (X9FrameEvents* events = frame != nullptr && doc != nullptr ? doc->FrameEvents() : nullptr)
            events->OnSaveEnd();
        break;
    default: break;
    }
}
