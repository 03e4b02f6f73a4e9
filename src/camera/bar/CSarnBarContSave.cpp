// The continuous save of all cameras: the download list gathered from the
// camera documents, the first transfers started within the download limits,
// one scene's save started on its camera, and the save's single end with
// the cameras put back on the segments they showed.

#include "camera/bar/CSarnBar.h"

#include "camera/bar/DocSceneCamera.h"
#include "camera/docs/CDevCtlDoc.h"
#include "platform/app/MessageBox.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "platform/win/Tick.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

using namespace camerabar;

namespace {

// "Download was aborted."
constexpr uint32_t kIdsDownloadAborted = 4348;
// The error of a missing output folder.
constexpr int kErrorPathNotFound = 3;

// The output types that write one file; the others write a folder of images.
bool WritesOneFile(int32_t type) { return type == 1 || type == 5 || type == 11; }

// What a family's save of a scene reads of it.
SaveScene MakeSaveScene(const SceneParam& scene)
{
    SaveScene save;
    save.block = static_cast<int16_t>(scene.m_BlockList.blocks.empty() ? 0 : scene.m_BlockList.blocks.front().number);
    save.startTime = scene.m_dSaveStart;
    save.endTime = scene.m_dSaveEnd;
    save.startFrame = scene.m_iSaveStartFrame;
    save.endFrame = scene.m_iSaveEndFrame;
    save.blockListMode = scene.m_BlockList.mode;
    save.cameraName = scene.m_strCamName;
    save.outputBase = scene.GetOutputBase();
    for (const auto& [start, end] : scene.m_vecSaveRange) {
        save.allStartTime = std::min(save.allStartTime == SaveScene::kFromStart ? start : save.allStartTime, start);
        save.allEndTime = std::max(save.allEndTime == SaveScene::kToEnd ? end : save.allEndTime, end);
    }
    return save;
}

} // namespace

class CSarnBar::SarnBarBusyCb final : public BusyCommand {
public:
    SarnBarBusyCb(CSarnBar& bar, int32_t state) : bar_(bar), state_(state) {}
    int Run() override { return bar_.SarnBarBusyWork(state_); }

private:
    CSarnBar& bar_;
    int32_t state_ = 0;
};

// The bar as the continuous save reaches it.
class CSarnBar::ContSaveBarPort final : public ContSavePort {
public:
    explicit ContSaveBarPort(CSarnBar& bar) : bar_(bar) {}
    CDevCtlDoc* DocOfSceneCamera(SceneCamera* camera) const override { return bar_.sceneCameras_.DocOf(camera); }
    SceneCamera* SceneCameraOf(const CDevCtlDoc& doc) const override { return bar_.sceneCameras_.CameraOf(&doc); }
    bool AreAllConnectedDocsAdvanced() const override { return bar_.docLists_.AreAllConnectedDocsAdvanced(); }
    void ChangeLiveSegment(CDevCtlDoc& doc, uint32_t segment) override { bar_.ChangeDocLiveSegment(segment, &doc, 1); }
    void ChangeSegment(CDevCtlDoc& doc, uint32_t segment) override { bar_.RunDocCommandWithBusy(segment, &doc, 1); }
    void AddCameraMessage(CDevCtlDoc& doc, const std::string& text) override { bar_.AddCameraMessage(doc, text); }
    CameraMainFramePort* MainFrame() const override { return bar_.MainFrame(); }
    void WriteErrorLogTicked(const std::string& text) override { bar_.host_->WriteErrorLogTicked(text); }

private:
    CSarnBar& bar_;
};

ContinuousSave& CSarnBar::ContSave()
{
    if (!contSave_) {
        contSavePort_ = std::make_shared<ContSaveBarPort>(*this);
        contSave_ = std::make_shared<ContinuousSave>(*contSavePort_);
    }
    return *contSave_;
}

// The scene's output folder can be written (exists, no reserved characters).
bool CSarnBar::IsValidFolder(const std::string& folder)
{
    if (folder.empty() || folder.find_first_of("?*<>\"|") != std::string::npos)
        return false;
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

// One scene per document (documents answering the capability query are
// counted and skipped); the count skipped.
int32_t CSarnBar::CollectSceneParam(const CameraDocList& docs, ContDownloadParam& list, int32_t noRefresh,
                                    uint32_t capability)
{
    if (docs.empty() || OneShotControl != 0)
        noRefresh = 1;
    if (noRefresh == 0) {
        for (CDevCtlDoc* doc : docs) {
            if (doc != nullptr)
                doc->RefreshSegmentStatus({});
        }
    }
    int32_t refused = 0;
    SceneList scenes;
    const std::string& folder = host_->Settings().zevedUduv.saveFolder;
    for (CDevCtlDoc* doc : docs) {
        if (doc == nullptr)
            continue;
        if (doc->HasCapability(capability)) {
            ++refused;
            continue;
        }
        SceneParam scene;
        scene.m_pDoc = sceneCameras_.CameraFor(*doc);
        scene.m_strTblLine = scene.m_pDoc->GetTableLine();
        scene.m_strCamName = scene.m_pDoc->GetCameraName();
        scene.m_strModel = scene.m_pDoc->GetModelText();
        scene.SetOutputPath(folder);
        scene.m_iCamNo = CameraNumberOf(doc->GetCameraNumberText());
        scene.m_iSegCount = std::max(1, doc->GetSegmentCount());
        scene.m_iSegNo = doc->GetCurrentSegment();
        scenes.push_back(scene);
    }
    NumberSceneCameras(scenes);
    list.m_vecScene = scenes;
    return refused;
}

void CSarnBar::RememberCameraSegments()
{
    ContSave().RememberCameraSegments(downloads_.SaveList());
}

// Orders the download list's scenes and posts the first start steps
// within MULTI_DL_CNT and the L-series limits; 0 without a checked scene.
int32_t CSarnBar::ContSaveStart()
{
    if (downloads_.SaveList().StartSaving() == 0)
        return 0;
    downloads_.ResetCancel();
    CameraMainFramePort* mainFrame = MainFrame();
    if (mainFrame != nullptr)
        mainFrame->BeginBusyCursor();
    host_->ResumeDiskCheck();

    if (host_->IsOneShotRunning()) {
        ContSave().ForgetCameraSegments();
    } else {
        RememberCameraSegments();
        CameraDocList sdkDocs;
        docLists_.GetDocsOfKind9(sdkDocs);
        docLists_.GetDocsOfKind13(sdkDocs);
        docLists_.GetDocsOfKind15to17(sdkDocs);
        keySettings_.SetDloadRangeAll(sdkDocs, host_->Settings().option.tvrsDownloadRange);
    }

    // State 1: the V3 link goes off while the save starts.
    SarnBarBusyCb work(*this, 1);
    host_->RunContSaveBusyDialog(work);
    host_->SetDownloadStartTime(win::timeGetTime());
    // The wave data recorded beside the cameras goes next to the outputs.
    if (HasActiveCameraAddins() != 0 && !host_->IsOneShotRunning() && HasNoActiveItem() == 0 &&
        PrepareWaveOutputs() == 0) {
        ui::MessageBox(win::LoadStringText(camera::IDS_AD_DATA_SAVE_FAILED), ui::MB_OK);
    }

    std::vector<int> order;
    downloads_.SaveList().GetSortUnDloadOrder(order);
    const auto& option = host_->Settings().option;
    const auto total = static_cast<uint32_t>(option.multiDlCnt);
    const uint32_t fastLimit = std::min(static_cast<uint32_t>(option.daze1000BaseMultiDlCnt), total);
    const uint32_t slowLimit = std::min(static_cast<uint32_t>(option.daze100BaseMultiDlCnt), total);
    const ContSaveLimits limits{total, fastLimit, slowLimit};
    std::vector<ContSaveCandidate> candidates(static_cast<size_t>(downloads_.SaveList().GetSceneCount()));
    for (int index : order) {
        const SceneParam& scene = *downloads_.SaveList().GetScene(index);
        SceneCamera* camera = scene.m_pDoc;
        if (camera == nullptr)
            continue;
        const bool lModel = camera->IsLModel();
        candidates[static_cast<size_t>(index)] = {true, lModel, lModel && camera->IsWithinSpeedLimit(),
                                                  scene.m_bDL != 0};
    }
    ContinuousSave::StartFirstScenes(order, candidates, limits, [&](int index) {
        CDevCtlDoc* doc = sceneCameras_.DocOf(downloads_.SaveList().GetScene(index)->m_pDoc);
        return doc != nullptr &&
               saveQueue_.PostMultiDloadMsg(doc, kStepStartNext, static_cast<uint64_t>(doc->GetNodeNumber()), 0);
    });
    if (mainFrame != nullptr)
        mainFrame->EndBusyCursor();
    return 1;
}

int32_t CSarnBar::ContSaveStartFromList(const ContDownloadParam& list)
{
    downloads_.SaveList() = list;
    downloads_.SaveList().ClearDL();
    return ContSaveStart();
}

// Starts the save of a scene chosen by a start step: the camera is
// switched to the scene's segment and its save begins into the scene's
// folder; 0 when none started (the camera's frame is then told that its
// save ended, and the scene reads "Failed"). CSarnBarContSave.cpp.
int32_t CSarnBar::ContSaveNext(SceneParam& scene)
{
    CDevCtlDoc* doc = sceneCameras_.DocOf(scene.m_pDoc);
    if (doc == nullptr)
        return 0;
    const int32_t segment = scene.m_iSegNo;
    if (ChangeDocSegment(static_cast<uint32_t>(segment), doc, 1) == 0) {
        ui::MessageBox(win::FormatString(win::LoadStringText(camera::IDS_SEGMENT_CHANGE_FAILED).c_str(),
                                         doc->GetTitle().c_str()),
                       ui::MB_OK);
        // The scene is not asked for again: the frame goes on as after a
        // finished save.
        scene.SetCheck(0);
        scene.SetDlState(kDlFailed);
        return 0;
    }

    doc->SetDownloadSegment(segment);
    if (OneShotControl == 0)
        host_->UpdateConvJobsForScene(*doc, scene);
    const bool oneShotRunning = host_->IsOneShotRunning();

    if (IsValidFolder(scene.m_strOutFolder)) {
        bool folderMade = true;
        if (!oneShotRunning && !WritesOneFile(scene.m_ConvType.type)) {
            const std::filesystem::path base(scene.GetOutputBase());
            std::error_code error;
            std::filesystem::create_directories(base.parent_path(), error);
            folderMade = !error;
        }
        if (folderMade) {
            const int32_t wasStarted = scene.m_bSaveStarted;
            scene.SetSaveStarted(1);
            scene.SetDlState(kDlSaving);
            const int result = IsSingleDownload() != 0
                                   ? doc->SaveRange(BlockFrame(0, scene.m_iSaveStartFrame),
                                                    BlockFrame(0, scene.m_iSaveEndFrame))
                                   : doc->SaveDownloadScene(MakeSaveScene(scene));
            if (result != 0)
                return result;
            scene.SetSaveStarted(wasStarted);
        } else {
            AddMissingFolder(*doc, scene.GetOutputBase());
        }
    } else {
        if (oneShotRunning) {
            ui::MessageBox(win::FormatString(win::LoadStringText(camera::IDS_SAVE_FOLDER_MISSING).c_str(),
                                             scene.m_strOutFolder.c_str()) +
                               win::LoadStringText(camera::IDS_AUTO_RECORD_INTERRUPTS),
                           ui::MB_OK | ui::MB_ICONERROR);
            PostMsg8010();
        }
        win::OutputDebugString(win::FormatString("CSarnBar::ContSaveNext: error %d, folder %s\n", kErrorPathNotFound,
                                                 scene.m_strOutFolder.c_str()));
        AddMissingFolder(*doc, scene.m_strOutFolder);
    }

    // The save did not start: the camera leaves its save menu, and the
    // scene is no longer asked for.
    if (OneShotControl == 0 && (doc->HasStatusText("SAVE") || doc->HasStatusText("DMENU") || doc->IsExport()))
        doc->CameraCommand6();
    scene.SetCheck(0);
    scene.SetDlState(kDlFailed);
    return 0;
}

void CSarnBar::RestoreCameraSegments()
{
    if (IsSingleDownload() == 0)
        ContSave().RestoreCameraSegments(downloads_.SaveList());
}

// Closes the save after its last camera (once; nothing while the list
// is not saving) and puts the cameras back on their segments.
void CSarnBar::AllDloadEnd(CDevCtlDoc* doc)
{
    if (downloads_.SaveList().IsSaving() == 0)
        return;
    ContSave().NoteEnd();
    host_->SetMessageDlgEnablesParent(true);
    host_->SuspendDiskCheck();
    if (downloads_.TakeMirrored())
        UpdateSceneOutputNames();
    if (host_->IsOneShotRunning() || OneShotControl == 0) {
        RestoreCameraSegments();
        ShowPendingMessages(kIdsDownloadAborted);
        ShowDownloadErrors();
    }
    messages_.ClearMissingFolders();
    ClearStatusTexts();
    if (host_->Settings().sarn.liveEnable != 0)
        SetParam1021OnOtherNodes(1, 0, 0);

    downloads_.SaveList().SetSaving(0);
    if (OneShotControl != 0) {
        downloads_.AutoList().SetSaving(0);
        downloads_.SaveList() = downloads_.AutoList();
    }
    downloads_.SetSingleDownloadDoc(nullptr);
    if (doc != nullptr && doc->UsesSegments() != 0) {
        // After the last camera: every camera's end-of-download refresh and,
        // with the live display, the active camera document's; outside
        // one-shot control the main window's frames and the frame-counter
        // questions.
        CameraDocList cameras;
        docLists_.GetAllCameraDocs(cameras);
        for (CDevCtlDoc* camera : cameras)
            camera->OnDownloadEnded();
        const AppSettings& settings = host_->Settings();
        auto* active = dynamic_cast<CDevCtlDoc*>(host_->ActiveFrameDocument());
        if (settings.sarn.liveEnable != 0 && active != nullptr && active->UsesSegments() != 0)
            active->RefreshActive(1);
        if (OneShotControl == 0) {
            if (settings.option.dloadSelectfile != 0)
                RefreshDocFrame(*doc);
            else
                RefreshActiveCameraFrame();
            AskFrameCounterForDualRecording();
            AskFrameCounterForEstRecording();
        }
    }
    host_->SaveSettings();
    if (CameraMainFramePort* mainFrame = MainFrame())
        mainFrame->EndBusyCursor();
    if (OneShotControl != 0 && window_ != nullptr)
        window_->PostMessage(kMsgSequenceStep, 6, 0);
    const uint32_t now = win::timeGetTime();
    host_->LogTime("@TGetTime", "DLEnd", now);
    host_->LogTime("@TGetTime", "DLTotal", now - host_->DownloadStartTime());
}
