// The automatic recording sequence of one-shot control: one step per 0x800F
// message (READY to VIEW, ARM, the trigger, the recording, the download of
// all cameras, the conversions, and round again) until step 9 ends it. The
// steps after a camera command are posted by the cameras' status changes,
// the recording end and the downloads' end. The step delay is a wait on the
// bar's clock that keeps messages flowing.

#include "camera/bar/CSarnBar.h"

#include "camera/bar/CameraConnectSteps.h"
#include "camera/bar/OneShotConversion.h"
#include "platform/app/MessageBox.h"
#include "foundation/DebugTrace.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

using namespace camerabar;

namespace {

enum SequenceStep : uintptr_t {
    kReadyView = 1,
    kViewArm = 2,
    kArmRec = 3,
    kRecReady = 4,
    kAllSave = 5,
    kAllSaveEnd = 6,
    kConvert = 7,
    kTransfer = 8,
    kEnd = 9,
};

const char* StepName(uintptr_t step)
{
    static constexpr std::array<const char*, 10> kNames{
        "enOP_UNEXPECTED", "enOP_READY_VIEW", "enOP_VIEW_ARM", "enOP_ARM_REC",     "enOP_REC_READY",
        "enOP_ALLSAVE",    "enOP_ALLSAVE_END", "enOP_CONVERT", "enOP_TRANSFER", "enOP_END"};
    return step < kNames.size() ? kNames[step] : kNames[0];
}

} // namespace

void CSarnBar::OnAutoSeqNext(uintptr_t step)
{
    if (!SeqRunning && IsOneShotControl() == 0)
        return;
    if (IsSequenceStepRunning() == 0 && SequenceStopRequested) {
        SequenceStep = kEnd;
        EndAutoSequence();
        return;
    }
    const auto delay = static_cast<uint32_t>(std::max(host_->Settings().sarn.autoSeqDelay, 0));
    CameraMainFramePort* mainFrame = MainFrame();
    if (mainFrame != nullptr)
        mainFrame->BeginBusyCursor();
    DebugTraceFormat(8, "OnAutoSeqNext: [%2d]%s", static_cast<int>(step), StepName(step));
    const auto post = [this](uintptr_t next) { PostToBar(kMsgSequenceStep, next, 0); };
    switch (step) {
    case kReadyView:
        SequenceStep = 1;
        DelayMs(delay);
        if (host_->IsOneShotRunning() && !CustomRecording)
            SetCustomRecording(1);
        if (docLists_.AreAllCamerasInStatus("VIEW", -1))
            post(kViewArm);
        else
            RunCommand1OnAllCameras();
        break;
    case kViewArm:
        SequenceStep = 2;
        if (SequenceStopRequested) {
            RunCommand6OnAllCameras();
            post(kEnd);
            break;
        }
        DelayMs(delay);
        SeqRunning = false;
        RunCommand2OnAllCameras();
        break;
    case kArmRec:
        SequenceStep = 3;
        if (SequenceStopRequested) {
            // Stopped cameras post no further step: the end is posted here.
            RunCommand6OnAllCameras();
            post(kEnd);
        } else if (host_->Settings().debug.autoSeqAutoTrig != 0) {
            TriggerOutAllCameras();
        }
        break;
    case kRecReady: SequenceStep = 4; break;
    case kAllSave:
        SequenceStep = 5;
        if (SequenceStopRequested) {
            post(kEnd);
            break;
        }
        if (host_->IsOneShotRunning()) {
            // The previous round's recordings were converted: they go.
            for (const CZevedUduvParam& job : ConversionJobs) {
                std::error_code ignored;
                if (!job.Text7.empty())
                    std::filesystem::remove(job.Text7, ignored);
            }
            ApplyZeveduduvSaveSettings();
        }
        DelayMs(delay);
        if (!ConnectSteps().StartAllDownload(*this)) {
            // Nothing would post the next step: the sequence ends here.
            ui::MessageBox(win::LoadStringText(camera::IDS_SEQUENCE_DOWNLOAD_FAILED), ui::MB_OK | ui::MB_ICONERROR);
            SequenceStep = kEnd;
            EndAutoSequence();
        }
        break;
    case kAllSaveEnd:
        SequenceStep = 6;
        if (host_->IsOneShotRunning()) {
            ConvJobIndex = 0;
            // The collector posts the conversion step; without a running
            // sequence run it gathers nothing and the step is posted here.
            if (CollectConversionJobs() == 0) {
                ConversionJobs.clear();
                post(kConvert);
            }
        }
        break;
    case kConvert:
        SequenceStep = 7;
        if (ConvJobIndex < ConversionJobs.size()) {
            // A job whose file does not open is skipped the same way.
            ConnectSteps().ConvertJob(*this, MakeOneShotConversion(ConversionJobs[ConvJobIndex]));
            ++ConvJobIndex;
            post(kConvert);
        } else {
            ConvJobIndex = 0;
            post(kTransfer);
        }
        break;
    case kTransfer:
        SequenceStep = 8;
        post(kReadyView);
        break;
    case kEnd:
        SequenceStep = 9;
        EndAutoSequence();
        break;
    default: break;
    }
    if (mainFrame != nullptr)
        mainFrame->EndBusyCursor();
}

bool CSarnBar::ConvertOneShotRecording(const OneShotConversion& job)
{
    return host_->ConvertOneShotRecording(job);
}

void CSarnBar::EndAutoSequence()
{
    OneShotAux = 0;
    // The request is served: the next sequence starts without it.
    SequenceStopRequested = false;
    RestoreAfterSequence();
}
