#include "camera/bar/OneShotSequence.h"

#include "camera/docs/CDevCtlDoc.h"
#include "foundation/DebugTrace.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

const char* StepName(uintptr_t step)
{
    static constexpr std::array<const char*, 10> kNames{
        "enOP_UNEXPECTED", "enOP_READY_VIEW", "enOP_VIEW_ARM", "enOP_ARM_REC",     "enOP_REC_READY",
        "enOP_ALLSAVE",    "enOP_ALLSAVE_END", "enOP_CONVERT", "enOP_TRANSFER", "enOP_END"};
    return step < kNames.size() ? kNames[step] : kNames[0];
}

} // namespace

void OneShotSequence::Next(uintptr_t step, OneShotSequencePort& port)
{
    if (!running_ && !port.IsOneShotControl())
        return;
    // While the cameras are at a step the stop request waits for them.
    if (!IsStepRunning(port.IsOneShotRunning()) && stopRequested_) {
        step_ = kEnd;
        End(port);
        return;
    }
    const uint32_t delay = port.StepDelayMs();
    port.BeginBusy();
    DebugTraceFormat(8, "OnAutoSeqNext: [%2d]%s", static_cast<int>(step), StepName(step));
    switch (step) {
    case kReadyView:
        step_ = kReadyView;
        port.Delay(delay);
        if (port.IsOneShotRunning() && !customRecording_)
            port.SetCustomRecording(true);
        if (port.AllCamerasIn("VIEW"))
            port.Post(kViewArm);
        else
            port.View();
        break;
    case kViewArm:
        step_ = kViewArm;
        if (stopRequested_) {
            port.Stop();
            port.Post(kEnd);
            break;
        }
        port.Delay(delay);
        running_ = false;
        port.Arm();
        break;
    case kArmRec:
        step_ = kArmRec;
        if (stopRequested_) {
            // Stopped cameras post no further step: the end is posted here.
            port.Stop();
            port.Post(kEnd);
        } else if (port.TriggersItself()) {
            port.TriggerOut();
        }
        break;
    case kRecReady: step_ = kRecReady; break;
    case kAllSave:
        step_ = kAllSave;
        if (stopRequested_) {
            port.Post(kEnd);
            break;
        }
        StartDownloads(port, delay);
        break;
    case kAllSaveEnd:
        step_ = kAllSaveEnd;
        if (port.IsOneShotRunning()) {
            conversionIndex_ = 0;
            // The collector posts the conversion step; without a running
            // sequence run it gathers nothing and the step is posted here.
            if (!port.CollectConversionJobs()) {
                conversionJobs_.clear();
                port.Post(kConvert);
            }
        }
        break;
    case kConvert:
        step_ = kConvert;
        if (conversionIndex_ < conversionJobs_.size()) {
            // A job whose file does not open is skipped the same way.
            port.Convert(conversionJobs_[conversionIndex_]);
            ++conversionIndex_;
            port.Post(kConvert);
        } else {
            conversionIndex_ = 0;
            port.Post(kTransfer);
        }
        break;
    case kTransfer:
        step_ = kTransfer;
        port.Post(kReadyView);
        break;
    case kEnd:
        step_ = kEnd;
        End(port);
        break;
    default: break;
    }
    port.EndBusy();
}

void OneShotSequence::StartDownloads(OneShotSequencePort& port, uint32_t delay)
{
    if (port.IsOneShotRunning()) {
        // The previous round's recordings were converted: they go.
        for (const CZevedUduvParam& job : conversionJobs_) {
            std::error_code ignored;
            if (!job.Text7.empty())
                std::filesystem::remove(job.Text7, ignored);
        }
        port.ApplyConversionSettings();
    }
    port.Delay(delay);
    if (!port.StartAllDownload()) {
        // Nothing would post the next step: the sequence ends here.
        step_ = kEnd;
        End(port);
    }
}

void OneShotSequence::End(OneShotSequencePort& port)
{
    // The request is served: the next sequence starts without it.
    stopRequested_ = false;
    port.EndSequence();
}

void OneShotSequence::SetCustomRecording(bool on, const CameraDocList& docs)
{
    customRecording_ = on;
    if (on) {
        for (CDevCtlDoc* doc : docs) {
            if (!doc->IsConnected() || backups_.count(doc) != 0)
                continue;
            backups_[doc] = {doc->GetRecTrigger(), doc->GetParam2006Value(), doc->GetParam1083Text(),
                             doc->GetRecModeText(), doc->GetRecBlockCount()};
        }
    }
    for (CDevCtlDoc* doc : docs) {
        if (!doc->IsConnected())
            continue;
        if (on) {
            doc->SetRecParam2006(doc->GetParam2512Value() - 1);
            doc->ApplyRecMode("1", "NORMAL");
            doc->SetRecTrigger("CUSTOM");
            doc->SetParam1083("OFF");
            continue;
        }
        const auto found = backups_.find(doc);
        if (found == backups_.end() || found->second.Trigger.empty())
            continue;
        const Backup& saved = found->second;
        doc->ApplyRecMode(saved.BlockCount, saved.Mode);
        doc->SetRecParam2006(saved.Param2006);
        doc->SetRecTrigger(saved.Trigger);
        doc->SetParam1083(saved.Param1083);
    }
    // Put back once: a second removal restores nothing.
    if (!on)
        backups_.clear();
}

void OneShotSequence::DeleteSequenceFiles() const
{
    for (const std::string& path : files_) {
        if (!path.empty())
            std::remove(path.c_str());
    }
}
