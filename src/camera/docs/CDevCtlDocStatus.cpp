#include "camera/docs/CDevCtlDoc.h"

#include "foundation/DebugTrace.h"

#include <algorithm>

namespace {

// The camera's status word.
constexpr int32_t kStatusParam = 1502;
// How often a status wait looks again when no event changed the status.
constexpr uint32_t kStatusPollMs = 100;
// Debug-trace category of the recording sequence (mask 8).
constexpr unsigned kSequenceTrace = 3;

} // namespace

std::string CDevCtlDoc::GetStatusText() const
{
    return statusText_;
}

void CDevCtlDoc::SetStatusText(const std::string& text)
{
    statusText_ = text;
}

bool CDevCtlDoc::SupportsHostPlayback()
{
    return hostPlaybackCapability_ != 0;
}

bool CDevCtlDoc::UsesHostPlayback()
{
    return SupportsHostPlayback() && host_->HostPlaybackSettings();
}

bool CDevCtlDoc::IsReadyIdle()
{
    if (IsTickMaster() && !UsesHostPlayback())
        return IsReady();
    const PlaybackStatePtr state = PlaybackSnapshot();
    return IsReady() && !state->playing && !state->loopPlay;
}

bool CDevCtlDoc::IsPlayRunning()
{
    if (IsTickMaster() && !UsesHostPlayback())
        return IsPlay();
    return IsReady() && PlaybackSnapshot()->playing;
}

bool CDevCtlDoc::IsLoopRunning()
{
    if (IsTickMaster() && !UsesHostPlayback())
        return IsLoop();
    return IsReady() && PlaybackSnapshot()->loopPlay;
}

bool CDevCtlDoc::WaitForStatus(const std::string& word, uint32_t timeoutMs)
{
    const uint32_t start = wait_.now();
    for (;;) {
        if (statusText_ == word)
            return true;
        if (!IsConnected())
            return false;
        const uint32_t elapsed = wait_.now() - start;
        if (elapsed > timeoutMs)
            return false;
        // The status changes through the events that arrive during the wait.
        wait_.wait([&] { return statusText_ == word || !IsConnected(); },
                   std::min(kStatusPollMs, timeoutMs - elapsed + 1));
    }
}

bool CDevCtlDoc::WaitUntilReady()
{
    const uint32_t start = wait_.now();
    SetStatusText(GetParamText(kStatusParam));
    while (!IsReady()) {
        // A camera gone will not become ready; stopping it again would only
        // repeat until the time-out.
        if (!IsConnected())
            return false;
        // A camera in WAIT is busy with its own sequence; a stop would break it.
        if (!IsWait())
            CameraCommand6();
        wait_.wait([this] { return IsReady(); }, kStatusPollMs);
        SetStatusText(GetParamText(kStatusParam));
        if (wait_.now() - start > statusWaitTimeout_)
            return IsReady();
    }
    return true;
}

int CDevCtlDoc::RefreshStatusAndSegments()
{
    SetStatusText(GetParamText(kStatusParam));
    if (capabilityFlag_ != 0)
        return capabilityFlag_;
    if (IsWait())
        return 1;
    return RefreshSegmentStatus({});
}

void CDevCtlDoc::SetUpdateFlag(bool noPlayData)
{
    if (noPlayData)
        sequence_.word = static_cast<uint16_t>(sequence_.word | kNoPlayDataBit);
    else
        sequence_.word = static_cast<uint16_t>(sequence_.word & ~kNoPlayDataBit);
}

void CDevCtlDoc::OnCameraStatus(uint16_t flags)
{
    const uint16_t phase = sequence_.word & kPhaseMask;
    DebugTraceFormat(kSequenceTrace, "CamSts:%2u 0x%04X", static_cast<unsigned>(phase), static_cast<unsigned>(flags));
    if (flags == 0) {
        sequence_.word = 0;
        return;
    }
    const auto accept = [&] { sequence_.word = static_cast<uint16_t>((sequence_.word & 0xFF03) | flags); };
    // The flags' phase bits decide; bits above them are merged in on accepting.
    const uint16_t sent = flags & kPhaseMask;
    switch (phase) {
    case kPhaseNone:
    case kPhaseConnected:
        if (sent == 0x40)
            accept();
        break;
    case kPhaseReady:
        if (sent == 0x20 || sent == 0x10)
            accept();
        break;
    case kPhaseView:
        if (sent == 0x10 || sent == 0x40)
            accept();
        break;
    case kPhaseArmed:
        if (sent == 0x08)
            accept();
        break;
    case kPhaseRecording:
        if (sent == 0x10 || sent == 0x04)
            accept();
        break;
    case kPhaseRecordEnded:
        if (sent == 0x40) {
            sequence_.finished = 1;
            host_->RecordingSequenceEnded(*this);
        }
        break;
    default:
        break;
    }
    SetUpdateFlag(IsPlayDataUnavailable());
}

void CDevCtlDoc::NoteCommandEnd(int kind)
{
    if (!commandEndWatch_.active)
        return;
    if (kind == 0)
        commandEndWatch_.ended = 1;
    else if (kind == 1 && IsReady())
        commandEndWatch_.endedInReady = 1;
}

bool CloseRecordingSequence(const std::vector<std::shared_ptr<CDevCtlDoc>>& docs)
{
    std::vector<CDevCtlDoc*> plain;
    for (const auto& doc : docs)
        plain.push_back(doc.get());
    return CloseRecordingSequence(plain);
}

bool CloseRecordingSequence(const std::vector<CDevCtlDoc*>& docs)
{
    const bool allDone = std::all_of(docs.begin(), docs.end(), [](CDevCtlDoc* doc) {
        if (doc == nullptr)
            return true;
        const uint16_t phase = doc->Sequence().word & CDevCtlDoc::kPhaseMask;
        return doc->Sequence().finished != 0 || phase == CDevCtlDoc::kPhaseReady ||
               phase == CDevCtlDoc::kPhaseConnected;
    });
    if (!allDone)
        return false;
    for (CDevCtlDoc* doc : docs) {
        if (doc == nullptr)
            continue;
        doc->Sequence().word = static_cast<uint16_t>((doc->Sequence().word & 0xFF43) | 0x40);
        doc->Sequence().finished = 0;
    }
    return true;
}
