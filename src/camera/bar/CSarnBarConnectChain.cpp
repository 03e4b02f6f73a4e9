// The completion of a connection once every family is ready: master/slave
// roles, the camera clocks (0x800B), the kt- and BZ-series synchronisation
// (0x800C 18, then 9) and the connected state. Each step retries up to the
// application's limit (SINKRETRY) and then asks whether to stop, retry from
// the clocks or go on as it is. The delays are waits on the bar's clock
// that keep messages flowing, never a sleep.

#include "camera/bar/CSarnBar.h"

#include "app/DerivedSettings.h"
#include "camera/bar/CameraConnectSteps.h"
#include "camera/bar/ConnectScenes.h"
#include "camera/docs/CDevCtlDoc.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <optional>

using namespace camerabar;

namespace {

constexpr uint32_t kMsgTimeStampStep = 0x800B;
constexpr uint32_t kMsgSyncStep = 0x800C;
constexpr uintptr_t kKtSyncStep = 18;
constexpr uintptr_t kBzSyncStep = 9;
// A step's text, with the round of a repeated step.
std::string SyncStepText(uint32_t textId, int32_t retryCount, int32_t retryLimit)
{
    std::string text = win::LoadStringText(textId);
    if (retryCount != 0)
        text += " " + win::FormatString(win::LoadStringText(camera::IDS_SYNC_INIT_RETRY).c_str(), retryCount,
                                        retryLimit);
    return text;
}

} // namespace

void CSarnBar::DelayMs(uint32_t ms)
{
    if (ms != 0)
        wait_.wait([] { return false; }, ms);
}

SyncStepRetryPort CSarnBar::SyncRetryPort()
{
    return {
        [this] { return host_->Settings().sarn.sinkRetry; },
        [this] { PostToBar(kMsgTimeStampStep, 0, 0); },
        [this] {
            if (CameraMainFramePort* mainFrame = MainFrame())
                mainFrame->CloseMessage();
        },
        [this](uint32_t ms) { DelayMs(ms); },
        [this](bool disconnect) { FinishConnect(disconnect ? 1 : 0); },
    };
}

// The completion: master/slave roles, camera clocks (0x800B) and
// synchronisation (0x800C wParam 18 kt, 9 BZ), then connected.
int32_t CSarnBar::OnAllFamiliesReady()
{
    for (const FamilyState& state : Families) {
        if (!state.Ready)
            return 0;
    }
    const bool useParamSet = UseConnectParamSet(host_->Settings(), SkipConnectParamSet != 0);
    ApplyStoredIoSettings();
    if (SetupMasterSlave(useParamSet ? 1 : 0) != 0)
        PostToBar(kMsgTimeStampStep, 0, 0);
    return 1;
}

int32_t CSarnBar::SetupMasterSlave(int32_t useParamSet)
{
    MasterGone = 0;
    CameraConnectSteps& steps = Connection().Steps();
    steps.EnableMainWindow(*this, false);
    if (steps.ConnectedNodes(*this, kFamilyV3) != 0) {
        syncRetry_.Reset();
        int32_t result = steps.DecideSyncRoles(*this, useParamSet);
        while (result != 1 && syncRetry_.NextRound())
            result = steps.DecideSyncRoles(*this, useParamSet);
        if (result != 1) {
            syncRetry_.Reset();
            const int answer = ui::MessageBox(win::LoadStringText(camera::IDS_MASTER_SLAVE_FAILED),
                                              ui::MB_YESNO | ui::MB_ICONWARNING | ui::MB_DEFBUTTON2,
                                              win::LoadStringText(camera::IDS_SYNC_INIT_STATUS));
            FinishConnect(answer == ui::IDYES ? 0 : 1);
            return 0;
        }
    }
    syncRetry_.Reset();
    if (!Connection().IsSkipSync())
        commonValues_.CollectExtSyncCameras();
    return 1;
}

int32_t CSarnBar::RequestSyncSetting(uint8_t mode)
{
    if (SetupMasterSlave(0) != 0) {
        SyncMode = mode;
        PostToBar(kMsgTimeStampStep, 0, 0);
    }
    return 1;
}

void CSarnBar::OnSetTimeStamp()
{
    const AppSettings::Sarn& sarn = host_->Settings().sarn;
    host_->ShowMessageDlg(SyncStepText(camera::IDS_SETTING_TIME_STAMP, syncRetry_.Count(), sarn.sinkRetry));
    DelayMs(static_cast<uint32_t>(std::max(sarn.viewDelay, 0)));
    DelayMs(static_cast<uint32_t>(std::max(sarn.syncDelay, 0)));
    if (Connection().Steps().SetCameraClocks(*this)) {
        PostToBar(kMsgSyncStep, kKtSyncStep, 0);
        return;
    }
    syncRetry_.Retry(camera::IDS_TIME_STAMP_FAILED_ASK, IDS_TIME_STAMP_FAILED);
}

void CSarnBar::OnSetSync(uintptr_t wParam, intptr_t lParam)
{
    CameraConnectSteps& steps = Connection().Steps();
    const std::string text =
        SyncStepText(wParam == kKtSyncStep ? camera::IDS_SETTING_KT_SYNC : camera::IDS_SETTING_BZ_SYNC,
                     syncRetry_.Count(), host_->Settings().sarn.sinkRetry);
    bool failed = lParam != 0;
    if (!failed && wParam == kKtSyncStep) {
        if (!steps.KtSyncNeeded(*this)) {
            PostToBar(kMsgSyncStep, kBzSyncStep, 0);
            return;
        }
        if (steps.ConnectedNodes(*this, kFamilyV3) != 0) {
            host_->ShowMessageDlg(text);
            // The cameras' command ends go on with the BZ step.
            if (steps.SetKtSync(*this))
                return;
        }
        failed = true;
    } else if (!failed && wParam == kBzSyncStep) {
        if ((commonValues_.GetSyncSetDoc() == nullptr && commonValues_.GetSyncSetDocs().empty()) || Connection().IsSkipSync()) {
            FinishConnect(0);
            return;
        }
        host_->ShowMessageDlg(text);
        if (steps.SetBzSync(*this)) {
            FinishConnect(0);
            return;
        }
        failed = true;
    } else {
        failed = true;
    }
    if (failed)
        syncRetry_.Retry(camera::IDS_SYNC_FAILED_ASK, camera::IDS_SYNC_FAILED);
}

void CSarnBar::FinishConnect(int32_t disconnect)
{
    if (Connected != 0) {
        // A synchronisation asked for by Control > Syncing.
        if (SyncMode != 0)
            Connection().Steps().EnableMainWindow(*this, true);
        if (CameraMainFramePort* mainFrame = MainFrame())
            mainFrame->CloseMessage();
        return;
    }
    Connection().Stop();
    if (disconnect != 0) {
        Connection().Steps().EnableMainWindow(*this, true);
        StartDisconnectSteps();
    } else {
        OnConnectComplete();
    }
}

void CSarnBar::OnConnectComplete()
{
    CameraConnectSteps& steps = Connection().Steps();
    const AppSettings& settings = host_->Settings();
    CameraMainFramePort* mainFrame = MainFrame();
    const ConnectScenes scenes(*host_, docLists_, chipCameras_,
                               [this](CDevCtlDoc& doc) { return sceneCameras_.CameraFor(doc); });
    steps.EnableMainWindow(*this, true);
    std::string report;
    if (!steps.CheckCameras(*this, report))
        ui::MessageBox(report, ui::MB_ICONERROR, win::LoadStringText(IDS_CAMERA_CONNECTION_FAILED));
    if (Connected == 0) {
        if (IsAnyCameraConnected() == 0) {
            StartDisconnectSteps();
            return;
        }
        CameraDocList docs;
        docLists_.GetAllCameraDocs(docs);
        CollectEnabledCameraAddins(AddinCallbacks, CameraAddins);
        StartTimer114();
        const bool useParamSet = UseConnectParamSet(settings, SkipConnectParamSet != 0);
        if (useParamSet)
            host_->SetLiveImagesOn(settings.sarn.liveEnable != 0);
        RefreshCameraCells();
        if (!host_->LiveImagesOn())
            RefreshCameraImages();
        for (CDevCtlDoc* doc : docs) {
            if (doc != nullptr && doc->IsConnected())
                doc->StoreCustomSizeText();
        }
        chipCameras_.ResetBz5CustomSizes();
        CDevCtlDoc* first =
            scenes.Build(docs, downloads_.Scenes(), downloads_.SaveBaseName(), downloads_.SaveExtension());
        downloads_.SetAutoArmed(settings.sarn.autoDload != 0);
        if (first != nullptr)
            RefreshDocFrame(*first);
        host_->EnableSysMenuClose();
        AskFrameCounterForDualRecording();
        AskFrameCounterForEstRecording();
    }
    // A running one-shot sequence keeps the frame it shows.
    if (IsOneShotControl() == 0 || sequence_.IsStopRequested()) {
        CBNLightDoc* active = host_->ActiveFrameDocument();
        if (active != nullptr && active->UsesSegments() != 0)
            host_->ActivateDocFrame(*active);
    }
    if (mainFrame != nullptr)
        mainFrame->UpdateLockTitle(true);
    Connection().SetSkipSync(false);
    Connected = 1;
    if (mainFrame != nullptr)
        mainFrame->CloseMessage();
    SkipConnectParamSet = 0;
    scenes.StartCopyFrameReads();
    scenes.RefreshConnectedSegments();
    Connection().NoteFamiliesWithoutCameras();
    UpdateDioOutputs();
    if (host_->WantsMainFrameRefresh())
        RefreshMainFrame(true);
    std::optional<BusyCursorLevel> busy;
    if (mainFrame != nullptr)
        busy.emplace(*mainFrame);
    NotifyAddinsStatus(21);
}
