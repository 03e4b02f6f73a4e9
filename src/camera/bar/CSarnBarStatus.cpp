// A camera's status text changed: the status all cameras share, the end of
// the busy cursor a command on all cameras started, the add-ins, and the
// automatic sequence's next step. The trigger-mode check of one-shot
// control and the conversion jobs after a sequence's saves.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <array>

using namespace camerabar;

namespace {

// The automatic sequence's steps this handling posts.
enum SequenceStepId : uintptr_t {
    kStepViewArm = 2,
    kStepArmRec = 3,
    kStepRecReady = 4,
    kStepConvert = 7,
    kStepEnd = 9,
};

constexpr std::array<const char*, 8> kUnsuitableModes{"NORMAL(A)", "NORMAL(L)", "EVENT(A)",  "EVENT(L)",
                                                      "BURST(A)",  "BURST(L)",  "MULTIS(A)", "MULTIS(L)"};

} // namespace

void CSarnBar::OnCameraStatusChanged(CDevCtlDoc& doc)
{
    const std::string status = doc.GetStatusText();
    if (docLists_.AreAllCamerasInStatus(status, -1) && CommonStatus != status)
        CommonStatus = status;
    if (Connected == 0)
        return;
    UpdateDioOutputs();
    CameraMainFramePort* mainFrame = MainFrame();
    auto endBusy = [mainFrame] {
        if (mainFrame != nullptr)
            mainFrame->EndBusyCursor();
    };
    auto post = [this](uintptr_t step) {
        if (window_)
            window_->PostMessage(kMsgSequenceStep, step, 0);
    };
    if (docLists_.AreAllCamerasInStatus("READY", -1)) {
        endBusy();
        NotifyAddinsStatus(3);
        if (IsOneShotControl() != 0 && sequence_.Step() == OneShotSequence::kReadyView && host_->IsStopOnReadyRequested()) {
            sequence_.RequestStop();
            post(kStepEnd);
            host_->SetStopOnReadyRequest(false);
        }
    } else if (docLists_.AreAllCamerasInStatus("VIEW", -1)) {
        endBusy();
        std::string text;
        if (IsOneShotControl() != 0 && !CheckTriggerModes(text, 1)) {
            if (!TriggerModeErrorShown) {
                TriggerModeErrorShown = true;
                ui::MessageBox(text, ui::MB_OK | ui::MB_ICONERROR);
                PostMsg8010();
            }
        } else {
            post(kStepViewArm);
            NotifyAddinsStatus(5);
        }
    } else if (docLists_.AreAllCamerasInStatus("ARM", -1)) {
        endBusy();
        if (mainFrame != nullptr)
            mainFrame->CloseMessage();
        StartCommandEndWatch(1);
        post(kStepArmRec);
        NotifyAddinsStatus(6);
    } else if (V3ViewFirst != 0 && docLists_.AreAllCamerasInStatus("VIEW", 18)) {
        endBusy();
        post(kStepViewArm);
    } else if (status == "REC") {
        post(kStepRecReady);
    }
    doc.NoteCommandEnd(1);
    if (IsCommandEndWatchDone() == 0 && mainFrame != nullptr)
        mainFrame->BeginBusyCursor();
}

// False, with the report in text, when an SDK-v5 camera's trigger mode
// keeps one-shot control from recording and downloading; mode 1 for
// the VIEW step, 0 for the question whether to change them.
bool CSarnBar::CheckTriggerModes(std::string& text, int mode) const
{
    if (IsOneShotControl() == 0)
        return true;
    std::vector<std::pair<std::string, std::string>> kept;
    for (const auto& [node, entry] : V5NodeMap) {
        if (entry.Document == nullptr)
            continue;
        const std::string recMode = entry.Document->GetRecTrigger();
        if (std::find(kUnsuitableModes.begin(), kUnsuitableModes.end(), recMode) != kUnsuitableModes.end())
            kept.emplace_back(entry.Document->GetNickname(), recMode);
    }
    if (kept.empty())
        return true;
    if (mode == 1) {
        text = win::LoadStringText(camera::IDS_TRIGGER_MODE_BLOCKS_AUTO) +
               win::LoadStringText(camera::IDS_AUTO_RECORD_INTERRUPTS) + "\tName\t\tTriggerMode\n\n";
        for (const auto& [name, recMode] : kept)
            text += win::FormatString("\t%-20s\t%-20s\n", name.c_str(), recMode.c_str());
    } else {
        text = win::LoadStringText(camera::IDS_TRIGGER_MODE_CHANGE_ASK) + "\tName\t\tTriggerMode\n\n";
        for (const auto& [name, recMode] : kept)
            text += win::FormatString("\t%-20s\t%-20s\t-> %s\n", name.c_str(), recMode.c_str(),
                                      NormalizeRecModeText(recMode).c_str());
    }
    return false;
}

// After the saves of a sequence run: the cameras' conversion jobs, then
// the conversion step; the sequence-run flag.
int32_t CSarnBar::CollectConversionJobs()
{
    CameraMainFramePort* mainFrame = MainFrame();
    if (mainFrame == nullptr || !mainFrame->IsSequenceRunning())
        return 0;
    std::vector<CZevedUduvParam>& jobs = sequence_.ConversionJobs();
    jobs.clear();
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    for (CDevCtlDoc* doc : docs) {
        if (!doc->IsConnected() || doc->GetSaveFormats().size() > 1)
            continue;
        const CZevedUduvParam& record = doc->OneShotRecord();
        // Text7 names the recording to convert, Text8 the conversion's output.
        if (!record.Text7.empty() && !record.Text8.empty())
            jobs.push_back(record);
    }
    if (window_)
        window_->PostMessage(kMsgSequenceStep, kStepConvert, 0);
    return 1;
}
