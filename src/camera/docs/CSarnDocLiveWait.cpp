// The third-generation camera's live output (1080): what its switching and
// the recorded positions shown through it need of the document.

#include "camera/docs/CSarnDoc.h"

#include "camera/docs/CameraDocHost.h"
#include "camera/sdk/CSarnCtl.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

namespace {

constexpr int32_t kLiveParam = 1021;
constexpr int32_t kLiveOutputParam = 1080;
// The wait entry a live image signals: (node, 1021, 0).
constexpr int32_t kLiveEvent = 1021;

} // namespace

bool CSarnDoc::IsLiveOn() const
{
    return IsConnected() && GetParamBool(kLiveOutputParam);
}

bool CSarnDoc::LiveLink::LiveSwitchOn() const
{
    return doc_.Host().LiveSwitchOn();
}

bool CSarnDoc::LiveLink::SelectionHeld() const
{
    return !doc_.barSettings_.freeCameraSelect && (doc_.IsArm() || doc_.IsRec());
}

bool CSarnDoc::LiveLink::LiveOn() const
{
    return doc_.GetParamBool(kLiveParam);
}

int CSarnDoc::LiveLink::WriteOutput(bool on)
{
    doc_.Host().SetLiveSwitching(true);
    const int result = doc_.SetParamBool(kLiveOutputParam, on);
    doc_.Host().SetLiveSwitching(false);
    return result;
}

void CSarnDoc::LiveLink::ArmWait()
{
    doc_.access_.Control()->ArmWait(doc_.access_.Node(), kLiveEvent, 0, static_cast<int32_t>(doc_.Host().LiveOnDelayMs()));
}

void CSarnDoc::LiveLink::RestartWait()
{
    doc_.access_.Control()->ArmWaitRestart(doc_.access_.Node(), kLiveEvent, 0, static_cast<int32_t>(doc_.Host().LiveOnDelayMs()));
}

int CSarnDoc::LiveLink::WaitLiveImages(int32_t count)
{
    return doc_.access_.Control()->WaitEventCount(doc_.access_.Node(), kLiveEvent, 0, count);
}

void CSarnDoc::LiveLink::EndWait()
{
    doc_.access_.Control()->SignalEvent(doc_.access_.Node(), kLiveEvent, 0);
}

int32_t CSarnDoc::LiveLink::ImagesAfterMove() const
{
    return IsSarnSeries5Type(doc_.GetDevType()) ? doc_.Host().LiveEventCount() : 1;
}

void CSarnDoc::LiveLink::ReportLiveStopFailed()
{
    ui::MessageBox(win::LoadStringText(uitext::SyncLiveStartFailed), ui::MB_OK);
}

void CSarnDoc::LiveLink::RefreshFrame()
{
    doc_.Host().RefreshDocFrame(doc_);
}
