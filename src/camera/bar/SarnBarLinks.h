#pragma once

// The bar's side of its collaborators' ports: each link hands a
// collaborator the few things of the bar it works with. Included only by
// the bar's own sources.

#include "camera/bar/CSarnBar.h"
#include "camera/bar/MultiSaveQueue.h"
#include "camera/bar/CameraDocLists.h"
#include "camera/bar/CameraSettingAppliers.h"

class CSarnBar::SaveQueueLink final : public MultiSaveQueuePort {
public:
    explicit SaveQueueLink(CSarnBar& bar) : bar_(bar) {}
    ContDownloadParam& SaveList() override { return bar_.DownloadList; }
    SceneCamera* SceneCameraOf(const CDevCtlDoc* doc) const override { return bar_.SceneCameraOf(doc); }
    CDevCtlDoc* DocOfSceneCamera(SceneCamera* camera) const override { return bar_.DocOfSceneCamera(camera); }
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
    bool IsSaveCancelled() const override { return bar_.DownloadCancel != 0; }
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
