#pragma once

// The bar's side of its collaborators' ports: each link hands a
// collaborator the few things of the bar it works with. Included only by
// the bar's own sources.

#include "camera/bar/CSarnBar.h"
#include "camera/bar/MultiSaveQueue.h"
#include "camera/bar/CameraDocLists.h"
#include "camera/bar/CameraSettingAppliers.h"
#include "camera/bar/CameraSegmentScan.h"
#include "camera/bar/CameraSegmentSwitch.h"
#include "camera/bar/V3SyncRoles.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CSarnV5Doc.h"

class CSarnBar::SaveQueueLink final : public MultiSaveQueuePort {
public:
    explicit SaveQueueLink(CSarnBar& bar) : bar_(bar) {}
    ContDownloadParam& SaveList() override { return bar_.downloads_.SaveList(); }
    SceneCamera* SceneCameraOf(const CDevCtlDoc* doc) const override { return bar_.sceneCameras_.CameraOf(doc); }
    CDevCtlDoc* DocOfSceneCamera(SceneCamera* camera) const override { return bar_.sceneCameras_.DocOf(camera); }
    int32_t NodeOf(const CDevCtlDoc* doc) const override { return bar_.PlaceOf(doc).node; }
    ui::MessageTarget* FrameOf(const CDevCtlDoc* doc) const override
    {
        const CameraNodeEntry* entry = bar_.PlaceOf(doc).entry;
        return entry != nullptr ? entry->FrameWindow : nullptr;
    }
    bool PostStep(std::unique_ptr<CMultiDloadMsg> record) override
    {
        return bar_.window_ != nullptr &&
               bar_.window_->PostMessage(camerabar::kMsgMultiSaveStateMonitor, 0, 0, std::move(record));
    }
    bool IsSaveCancelled() const override { return bar_.downloads_.IsCancelled(); }
    int32_t StartSceneSave(SceneParam& scene) override { return bar_.ContSaveNext(scene); }
    Limits DownloadLimits() const override
    {
        const auto& option = bar_.host_->Settings().option;
        return {option.multiDlCnt, option.daze1000BaseMultiDlCnt, option.daze100BaseMultiDlCnt};
    }

private:
    CSarnBar& bar_;
};

class CSarnBar::DocListsLink final : public CameraDocListsPort {
public:
    explicit DocListsLink(const CSarnBar& bar) : bar_(bar) {}
    const CameraNodeMap& NodeMap(camerabar::CameraFamily family) const override { return bar_.NodeMap(family); }
    bool AnyCameraConnected() const override { return bar_.IsAnyCameraConnected() != 0; }

private:
    const CSarnBar& bar_;
};

class CSarnBar::SceneCamerasLink final : public SceneCameraBookPort {
public:
    explicit SceneCamerasLink(CSarnBar& bar) : bar_(bar) {}
    const CameraNodeMap& NodeMap(camerabar::CameraFamily family) const override { return bar_.NodeMap(family); }
    const ContDownloadParam& SaveList() const override { return bar_.downloads_.SaveList(); }
    std::vector<SceneList*> SceneLists() override { return bar_.downloads_.AllSceneLists(); }

private:
    CSarnBar& bar_;
};

class CSarnBar::MessageListsLink final : public CameraMessageListsPort {
public:
    explicit MessageListsLink(const CSarnBar& bar) : bar_(bar) {}
    bool IsShortForm() const override
    {
        const CameraMainFramePort* mainFrame = bar_.host_->MainFrame();
        return bar_.IsSingleDownload() != 0 || (mainFrame != nullptr && mainFrame->IsSequenceRunning());
    }
    bool KeepsNotices() const override
    {
        const CameraMainFramePort* mainFrame = bar_.host_->MainFrame();
        return bar_.IsOneShotControl() == 0 || (mainFrame != nullptr && mainFrame->IsSequenceRunning());
    }

private:
    const CSarnBar& bar_;
};

class CSarnBar::AppliersLink final : public CameraSettingAppliersPort {
public:
    explicit AppliersLink(const CSarnBar& bar) : bar_(bar) {}
    std::string CurrentEstModeText() const override { return bar_.host_->CurrentIoSignals().GetEstModeText(); }
    const CameraNodeMap& NodeMap(camerabar::CameraFamily family) const override { return bar_.NodeMap(family); }
    bool V7Device(int32_t node, camsdk::CSarnV7Device& record) const override
    {
        return bar_.V7Control && bar_.V7Control->GetDevice(node, record);
    }

private:
    const CSarnBar& bar_;
};

class CSarnBar::SegmentSwitchLink final : public CameraSegmentSwitchPort {
public:
    explicit SegmentSwitchLink(CSarnBar& bar) : bar_(bar) {}
    int32_t RetryCount() const override { return bar_.host_->Settings().program.chgSegRetry; }
    uint32_t RetryDelayMs() const override
    {
        return static_cast<uint32_t>(bar_.host_->Settings().program.chgSegDelay);
    }
    const camsdk::WaitContext& Wait() const override { return bar_.wait_; }
    int RunBusyDialog(int mode, CDevCtlDoc& doc, uint32_t segment) override
    {
        return bar_.host_->RunSegmentBusyDialog(mode, doc, segment, bar_.RelayPort());
    }

private:
    CSarnBar& bar_;
};

class CSarnBar::SegmentScanLink final : public CameraSegmentScanPort {
public:
    explicit SegmentScanLink(CSarnBar& bar) : bar_(bar) {}
    void GetAllCameraDocs(CameraDocList& docs) const override { bar_.docLists_.GetAllCameraDocs(docs); }
    int32_t SwitchSegment(uint32_t segment, CDevCtlDoc& doc, int32_t busyMode) override
    {
        return bar_.RunDocCommandWithBusy(segment, &doc, busyMode);
    }
    int RunScanDialog(conversion::SegmentSwitcher& switcher, const std::string& cameraTitle) override
    {
        return bar_.host_->RunSegmentScanDialog(switcher, cameraTitle);
    }
    CameraMainFramePort* MainFrame() override { return bar_.MainFrame(); }
    void RefreshCameraCell(CDevCtlDoc& doc) override { bar_.UpdateCameraCellImage(doc.GetDevType(), doc.GetCameraHead()); }
    void RebuildCameraStatusList() override { bar_.AskFrameCounterForEstRecording(); }

private:
    CSarnBar& bar_;
};

class CSarnBar::SyncRolesLink final : public V3SyncRolesPort {
public:
    explicit SyncRolesLink(CSarnBar& bar) : bar_(bar) {}
    CameraDocList V3Cameras() const override
    {
        CameraDocList docs;
        for (const auto& [node, entry] : bar_.V3NodeMap)
            docs.push_back(entry.Document);
        return docs;
    }
    bool UsesIrig() const override { return bar_.host_->Settings().sarn.ktIrigUse != 0; }
    bool ChangesIrigBoxMaster() const override { return bar_.host_->Settings().sarn.chgIrigBoxMaster != 0; }
    int32_t RetryLimit() const override { return bar_.host_->Settings().sarn.sinkRetry; }
    int32_t RetryCount() const override { return bar_.syncRetry_.Count(); }
    void ShowStatus(const std::string& text) override { bar_.host_->ShowMessageDlg(text); }

private:
    CSarnBar& bar_;
};

class CSarnBar::FamilyWalksLink final : public CameraFamilyWalksPort {
public:
    explicit FamilyWalksLink(const CSarnBar& bar) : bar_(bar) {}
    const CameraNodeMap& NodeMap(camerabar::CameraFamily family) const override { return bar_.NodeMap(family); }
    camsdk::CCamCtlBase* Control(camerabar::CameraFamily family) const override { return bar_.SdkControl(family); }

private:
    const CSarnBar& bar_;
};

class CSarnBar::LivePollLink final : public LiveImagePollPort {
public:
    explicit LivePollLink(CSarnBar& bar) : bar_(bar) {}
    CameraDocList SdkCameraDocs() const override
    {
        CameraDocList docs;
        bar_.docLists_.GetDocsOfKind9(docs);
        bar_.docLists_.GetDocsOfKind13(docs);
        bar_.docLists_.GetDocsOfKind15to17(docs);
        return docs;
    }
    bool LiveImagesOn() const override { return bar_.host_->Settings().sarn.liveEnable != 0; }
    uint32_t Now() const override { return bar_.wait_.now(); }
    void PauseTimer() override { bar_.PauseTimer114(); }
    void ResumeTimer() override { bar_.ResumeTimer114(); }
    void ShowChipImages(CDevCtlDoc& doc) override
    {
        if (auto* v5 = dynamic_cast<CSarnV5Doc*>(&doc))
            bar_.liveImages_.ShowLiveImagesInCells(*v5);
    }
    bool TakeLiveImage(CDevCtlDoc& doc) override
    {
        auto* v5 = dynamic_cast<CSarnV5Doc*>(&doc);
        return v5 != nullptr && bar_.liveImages_.RefreshV5LiveImage(*v5) != 0;
    }
    CDevCtlDoc* FindV7Doc(const std::string& type, const std::string& head) const override
    {
        return bar_.docLists_.FindV7DocByTypeAndHead(type, head);
    }

private:
    CSarnBar& bar_;
};

class CSarnBar::LiveImagesLink final : public CameraLiveImagesPort {
public:
    explicit LiveImagesLink(CSarnBar& bar) : bar_(bar) {}
    bool LiveImagesOn() const override { return bar_.host_->Settings().sarn.liveEnable != 0; }
    void UpdateCameraCell(const std::string& model, const std::string& head, int16_t segment, const Bitmap* image,
                          const std::string& label) override
    {
        bar_.UpdateCameraCell(model, head, segment, image, label, 0);
    }

private:
    CSarnBar& bar_;
};
