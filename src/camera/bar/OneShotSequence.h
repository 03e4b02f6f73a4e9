#pragma once

// The automatic recording sequence of one-shot control: one step per step
// message (READY to VIEW, ARM, the trigger, the recording, the download of
// all cameras, the conversions, and round again) until the end step. The
// steps after a camera command are posted by the cameras' status changes,
// the recording end and the downloads' end. The sequence also keeps the
// cameras' own recording settings while its preset is on, the conversion
// jobs of a round and the files it wrote. The bar is reached only through
// the port, so a test drives the steps with scripted answers.

#include "camera/bar/CameraNodeMap.h"
#include "camparam/CamIoUserSetting.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CDevCtlDoc;

class OneShotSequencePort {
public:
    virtual ~OneShotSequencePort() = default;
    // The application: the step delay, the automatic trigger of the debug
    // settings, and whether a one-shot run goes on.
    virtual uint32_t StepDelayMs() const = 0;
    virtual bool TriggersItself() const = 0;
    virtual bool IsOneShotRunning() const = 0;
    virtual bool IsOneShotControl() const = 0;
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;
    virtual void Post(uintptr_t step) = 0;
    // A wait that keeps messages flowing.
    virtual void Delay(uint32_t ms) = 0;
    // The cameras.
    virtual bool AllCamerasIn(const std::string& status) = 0;
    virtual void View() = 0;
    virtual void Arm() = 0;
    virtual void Stop() = 0;
    virtual void TriggerOut() = 0;
    virtual void SetCustomRecording(bool on) = 0;
    virtual void ApplyConversionSettings() = 0;
    // False when no download started (nothing would post the next step).
    virtual bool StartAllDownload() = 0;
    // True when the collector took the jobs and posts the conversion step.
    virtual bool CollectConversionJobs() = 0;
    virtual void Convert(const CZevedUduvParam& job) = 0;
    // The sequence's end: the bar's one-shot state and the preset go.
    virtual void EndSequence() = 0;
};

class OneShotSequence {
public:
    enum StepId : int32_t {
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

    // One step; nothing without a running sequence or one-shot control.
    void Next(uintptr_t step, OneShotSequencePort& port);
    // The end; a stop request is served by it.
    void End(OneShotSequencePort& port);

    // The step last entered (1..9; -1 none).
    int32_t Step() const { return step_; }
    // A one-shot run at one of the steps that wait for the cameras (1 to 4).
    bool IsStepRunning(bool oneShotRunning) const { return oneShotRunning && step_ >= kReadyView && step_ <= kRecReady; }
    // A sequence started by the V3 command runs until the ARM step.
    void SetRunning(bool running) { running_ = running; }
    void RequestStop() { stopRequested_ = true; }
    bool IsStopRequested() const { return stopRequested_; }

    // The conversions of a round, gathered after its downloads.
    std::vector<CZevedUduvParam>& ConversionJobs() { return conversionJobs_; }
    const std::vector<CZevedUduvParam>& ConversionJobs() const { return conversionJobs_; }

    // The recording preset: every connected camera of docs records NORMAL
    // with one block, a custom trigger at the last frame and automatic view
    // off; each camera's own settings are kept first (a second application
    // keeps those of before the first) and put back once, when it is
    // removed.
    void SetCustomRecording(bool on, const CameraDocList& docs);
    bool IsCustomRecording() const { return customRecording_; }
    // A connection and a disconnect start without the preset (the cameras
    // keep what they hold).
    void ForgetCustomRecording() { customRecording_ = false; }

    // The files the sequence wrote, deleted at its end.
    void AddSequenceFile(const std::string& path) { files_.push_back(path); }
    void DeleteSequenceFiles() const;
    // Bit 4: the stop command went to all cameras.
    uint8_t GetReportFlags() const { return reportFlags_; }
    void SetReportFlags(uint8_t flags) { reportFlags_ = flags; }

private:
    struct Backup {
        std::string Trigger;
        int32_t Param2006 = -1;
        std::string Param1083;
        std::string Mode;
        std::string BlockCount;
    };
    void StartDownloads(OneShotSequencePort& port, uint32_t delay);

    int32_t step_ = -1;
    bool running_ = false;
    bool stopRequested_ = false;
    std::vector<CZevedUduvParam> conversionJobs_;
    size_t conversionIndex_ = 0;
    bool customRecording_ = false;
    std::map<const CDevCtlDoc*, Backup> backups_;
    std::vector<std::string> files_;
    uint8_t reportFlags_ = 0;
};
