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

// The node in the high word, as the X9 connection messages carry it.
uintptr_t NodeWord(uint16_t node) { return static_cast<uintptr_t>(static_cast<uint32_t>(node) << 16); }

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
    const JCamEvent e{node, lParam, payload, dynamic_cast<CX9Doc*>(FindDocKind8(node)), FindFrameKind8(node)};
    switch (msg) {
    case kJCamConnected:
        if (window_)
            window_->PostMessage(kMsgJCamConnectionState, NodeWord(node), lParam);
        break;
    case kJCamDisconnected: OnJCamDisconnected(e); break;
    case kJCamModeChanged: OnJCamModeChanged(e); break;
    case kJCamLiveRedraw: OnJCamLiveRedraw(e); break;
    case kJCamRecStarted: OnJCamRecStarted(e); break;
    case kJCamParameterChanged: OnJCamParameterChanged(e); break;
    case kJCamCommandEnd: OnJCamCommandEnd(e); break;
    case kJCamFrameChanged: OnJCamFrameChanged(e); break;
    case kJCamDrpError: OnJCamDrpError(e); break;
    case kJCamFrameNotice: OnJCamFrameNotice(e); break;
    case kJCamRecEnded: OnJCamRecEnded(e); break;
    case kJCamSaveStarted:
        if (X9FrameEvents* events = FrameEventsOf(e))
            events->OnSaveStarted(lParam);
        break;
    case kJCamSaving:
        if (X9FrameEvents* events = FrameEventsOf(e))
            events->OnSaving(NodeWord(node), lParam);
        break;
    case kJCamSaveEnd: OnJCamSaveEnd(e); break;
    default: break;
    }
}

X9FrameEvents* CSarnBar::FrameEventsOf(const JCamEvent& e)
{
    return e.frame != nullptr && e.doc != nullptr ? e.doc->FrameEvents() : nullptr;
}

void CSarnBar::OnJCamDisconnected(const JCamEvent& e)
{
    DebugTraceFormat(0, "CSarnBar::OnJCamDisconnected( Node[%d], Status[%d] )\n", e.node, static_cast<int>(e.lParam));
    if (window_)
        window_->PostMessage(kMsgJCamConnectionState, NodeWord(e.node) + 1, e.lParam);
    // The frame learns at once: a save that runs fails.
    if (X9FrameEvents* events = FrameEventsOf(e))
        events->OnCameraDisconnected(static_cast<int16_t>(e.node), static_cast<int32_t>(e.lParam));
}

void CSarnBar::OnJCamModeChanged(const JCamEvent& e)
{
    CX9Doc* doc = e.doc;
    if (doc == nullptr)
        return;
    if (const std::string* mode = ui::PayloadValue<std::string>(e.payload)) {
        doc->SetPrevStatusText(doc->GetStatusText());
        doc->SetStatusText(*mode);
    }
    DebugTraceFormat(0, "CSarnBar::OnJCamModeChanged( Node[%d], Mode[%s] )\n", e.node, doc->GetStatusText().c_str());
    if (doc->IsArm() && MainFrame() != nullptr)
        MainFrame()->EndBusyCursor();
    doc->ApplyModeDefaults();
    PostToFrame(e.frame, kFrameStatusChanged, e.node, 0);
}

void CSarnBar::OnJCamLiveRedraw(const JCamEvent& e)
{
    // The record is the sink's own copy, shared with nobody who writes.
    const auto* record = ui::PayloadValue<std::shared_ptr<const std::vector<std::byte>>>(e.payload);
    if (host_->Settings().sarn.liveEnable == 0 || e.doc == nullptr || record == nullptr || !*record)
        return;
    e.doc->LiveRecord().Take(**record);
    e.doc->BuildLiveImage();
    if (e.frame != nullptr && e.doc->FrameEvents() != nullptr)
        e.doc->FrameEvents()->PostLiveUpdate();
    if (JCamManager) {
        int16_t frameNumber = 0;
        if ((*record)->size() >= kLiveFrameOffset + sizeof frameNumber)
            std::memcpy(&frameNumber, (*record)->data() + kLiveFrameOffset, sizeof frameNumber);
        JCamManager->SignalEvent(static_cast<int16_t>(e.node), kLiveRedrawCode, 0);
        JCamManager->SignalLiveRedraw(static_cast<int16_t>(e.node), 0, frameNumber);
    }
}

void CSarnBar::OnJCamRecStarted(const JCamEvent& e)
{
    DebugTraceFormat(0, "CSarnBar::OnJCamRecStarted( Node[%d] )\n", e.node);
    if (e.doc != nullptr)
        e.doc->NotifyStatusFlag8();
}

void CSarnBar::OnJCamParameterChanged(const JCamEvent& e)
{
    DebugTraceFormat(0, "CSarnBar::OnJCamParameterChanged( Node[%d] )\n", e.node);
    PostToFrame(e.frame, kFrameParameterNotice, e.node, e.lParam);
}

void CSarnBar::OnJCamCommandEnd(const JCamEvent& e)
{
    const auto value = static_cast<uint32_t>(e.lParam);
    const auto id = static_cast<int32_t>(value & 0xFFFF);
    const auto result = static_cast<int32_t>(value >> 16);
    DebugTraceFormat(0, "CSarnBar::OnJCamCommandEnd( Node[%d], Cmd ID[%ld] )\n", e.node, static_cast<long>(id));
    if (JCamManager)
        JCamManager->OnCommandEnd(static_cast<int16_t>(e.node), id, result);
    if (id == kFrameNoticeParam)
        PostToFrame(e.frame, kFrameParameterNotice, e.node, id);
    if (e.doc != nullptr)
        e.doc->OnCommandEnd(id);
}

void CSarnBar::OnJCamFrameChanged(const JCamEvent& e)
{
    DebugTraceFormat(0, "CSarnBar::OnJCamFrameChanged( Node[%d], Frame[%ld] )\n", e.node, static_cast<long>(e.lParam));
    host_->ToolbarSetPos(0, static_cast<int32_t>(e.lParam));
    if (e.doc != nullptr)
        e.doc->SetCurFrame(BlockFrame{0, static_cast<int32_t>(e.lParam)});
}

void CSarnBar::OnJCamDrpError(const JCamEvent& e)
{
    DebugTraceFormat(0, "CSarnBar::OnJCamDrpError( Node[%d], Err[%ld] )\n", e.node, static_cast<long>(e.lParam));
    const auto word = static_cast<uint32_t>(e.lParam);
    const auto type = static_cast<int32_t>(word & 0xFFFF);
    const auto number = static_cast<int32_t>(word >> 16);
    const std::string text = CameraErrorText(type, number);
    if (CameraFrameEvents* calls = e.frame != nullptr ? FrameCallsOf(kFamilyJCam, e.node) : nullptr)
        calls->QueueCameraError(e.node, type, number, text);
    if (e.doc != nullptr) {
        AddCameraMessage(*e.doc, text);
        NoteOneShotEvent(e.doc, text);
    }
}

void CSarnBar::OnJCamFrameNotice(const JCamEvent& e)
{
    // The value travels with the message and goes with it.
    const auto* value = ui::PayloadValue<int64_t>(e.payload);
    X9FrameEvents* events = FrameEventsOf(e);
    if (events == nullptr || value == nullptr)
        return;
    try {
        events->OpenDownloadDialog(static_cast<int16_t>(e.node), *value);
    } catch (const std::exception& error) {
        host_->ShowErrorBox(std::string(error.what()).substr(0, 1024));
    }
}

// ---- the X9 frame's events: recording end, saving, connection ----

void CSarnBar::OnJCamRecEnded(const JCamEvent& e)
{
    DebugTraceFormat(0, "CSarnBar::OnJCamRecEnded( Node[%d] )\n", e.node);
    CX9Doc* doc = e.doc;
    if (doc == nullptr)
        return;
    doc->OnRecordEnded();
    if (e.frame != nullptr && doc->FrameEvents() != nullptr)
        doc->FrameEvents()->OnRecordEnded();
    doc->NotifyStatusFlag4();
    doc->SetSegmentState(doc->IsPlayDataUnavailable() ? 0 : 1);
    doc->NoteCommandEnd(0);
    if (IsCommandEndWatchDone() != 0) {
        if (MainFrame() != nullptr)
            MainFrame()->BeginBusyCursor();
        PostToBar(kMsgRecordingEnded, 0, e.node);
    }
}

void CSarnBar::OnJCamSaveEnd(const JCamEvent& e)
{
    DebugTraceFormat(0, "CSarnBar::OnJCamSaveEnd( Node[%d] )\n", e.node);
    if (X9FrameEvents* events = FrameEventsOf(e))
        events->OnSaveEnd();
}
