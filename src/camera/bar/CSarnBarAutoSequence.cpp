// The automatic recording sequence's steps (OneShotSequence) over the
// bar: the cameras' commands, the downloads and conversions, the step
// messages and the step delay, a wait on the bar's clock that keeps
// messages flowing.

#include "camera/bar/CSarnBar.h"

#include "camera/bar/CameraConnectSteps.h"
#include "camera/bar/OneShotConversion.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>

using namespace camerabar;

class CSarnBar::SequenceLink final : public OneShotSequencePort {
public:
    explicit SequenceLink(CSarnBar& bar) : bar_(bar) {}
    uint32_t StepDelayMs() const override
    {
        return static_cast<uint32_t>(std::max(bar_.host_->Settings().sarn.autoSeqDelay, 0));
    }
    bool TriggersItself() const override { return bar_.host_->Settings().debug.autoSeqAutoTrig != 0; }
    bool IsOneShotRunning() const override { return bar_.host_->IsOneShotRunning(); }
    bool IsOneShotControl() const override { return bar_.IsOneShotControl() != 0; }
    void BeginBusy() override
    {
        if (CameraMainFramePort* mainFrame = bar_.MainFrame())
            mainFrame->BeginBusyCursor();
    }
    void EndBusy() override
    {
        if (CameraMainFramePort* mainFrame = bar_.MainFrame())
            mainFrame->EndBusyCursor();
    }
    void Post(uintptr_t step) override { bar_.PostToBar(kMsgSequenceStep, step, 0); }
    void Delay(uint32_t ms) override { bar_.DelayMs(ms); }
    bool AllCamerasIn(const std::string& status) override { return bar_.docLists_.AreAllCamerasInStatus(status, -1); }
    void View() override { bar_.RunCommand1OnAllCameras(); }
    void Arm() override
    {
        // V3 cameras a REC request took to VIEW first are in VIEW now: the
        // sequence's own REC request must reach them, which the flag would
        // turn into another VIEW walk.
        bar_.V3ViewFirst = 0;
        bar_.RunCommand2OnAllCameras();
    }
    void Stop() override { bar_.RunCommand6OnAllCameras(); }
    void TriggerOut() override { bar_.TriggerOutAllCameras(); }
    void SetCustomRecording(bool on) override { bar_.SetCustomRecording(on ? 1 : 0); }
    void ApplyConversionSettings() override { bar_.ApplyZeveduduvSaveSettings(); }
    bool StartAllDownload() override
    {
        if (bar_.Connection().Steps().StartAllDownload(bar_))
            return true;
        ui::MessageBox(win::LoadStringText(camera::IDS_SEQUENCE_DOWNLOAD_FAILED), ui::MB_OK | ui::MB_ICONERROR);
        return false;
    }
    bool CollectConversionJobs() override { return bar_.CollectConversionJobs() != 0; }
    void Convert(const CZevedUduvParam& job) override
    {
        bar_.Connection().Steps().ConvertJob(bar_, MakeOneShotConversion(job));
    }
    void EndSequence() override { bar_.EndAutoSequence(); }

private:
    CSarnBar& bar_;
};

void CSarnBar::OnAutoSeqNext(uintptr_t step)
{
    SequenceLink link(*this);
    sequence_.Next(step, link);
}

// The one-shot sequence's conversion of one downloaded recording, by
// the application (CSarnBarAutoSequence.cpp); false when skipped.
bool CSarnBar::ConvertOneShotRecording(const OneShotConversion& job)
{
    return host_->ConvertOneShotRecording(job);
}

void CSarnBar::EndAutoSequence()
{
    OneShotAux = 0;
    RestoreAfterSequence();
}
