#include "app/ui/MainFrameBarHost.h"

#include "app/CameraTableServices.h"
#include "app/ui/DuVozeApp.h"
#include "app/ui/MainFrame.h"
#include "app/ui/MainFrameServices.h"
#include "app/ui/RefLumiPanelHost.h"
#include "camera/bar/OneShotConversion.h"
#include "conversion/ui/SegScanDlg.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/ui/CDevCtrlChildFrame.h"
#include "camera/download/ContConvLists.h"
#include "controls/ui/CustomMsgDlg.h"
#include "controls/ui/MsgDlg.h"
#include "conversion/ui/DocConvertCommand.h"
#include "docview/ui/MainFramePlaybars.h"
#include "foundation/AppLog.h"
#include "foundation/PathHelpers.h"
#include "options/AppSettingsStore.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/ChildFrameBase.h"
#include "platform/ui/StringText.h"
#include "recdoc/TvrsDoc.h"
#include "strings/StringIds.h"
#include "wave/AcquisitionAddins.h"
#include "wave/WaveAddinHost.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

CDevCtrlChildFrame* CameraFrameOf(CMainFrame& main, const CDevCtlDoc& doc)
{
    for (QMdiSubWindow* window : main.MdiArea()->subWindowList()) {
        auto* frame = dynamic_cast<CDevCtrlChildFrame*>(window);
        if (frame != nullptr && &frame->GetDocument() == &doc)
            return frame;
    }
    return nullptr;
}

const char* TextOrNull(const std::string& text)
{
    // No text keeps the box's own.
    return text.empty() ? nullptr : text.c_str();
}

} // namespace

const AppSettings& MainFrameBarHost::Settings() const
{
    return app_.Settings();
}

void MainFrameBarHost::CloseAllDocuments()
{
    app_.OnCloseAll();
}

std::string MainFrameBarHost::CameraTablePath() const
{
    return FindCameraTablePath(app_.Settings().debug.debug != 0, ProgramFolder());
}

const CBNLightDoc* MainFrameBarHost::ActiveDocument() const
{
    const ui::ChildFrameBase* active = frame_.ActiveFrame();
    return active != nullptr ? dynamic_cast<const CBNLightDoc*>(&active->GetDocument()) : nullptr;
}

CVoDuvePacDio* MainFrameBarHost::DioCard()
{
    return &frame_.Dio();
}

int MainFrameBarHost::RunSegmentBusyDialog(int mode, CDevCtlDoc& doc, uint32_t segment, CameraRelayPort& relay)
{
    CSarnBusyDlg dialog(ui::StringText(camera::IDS_SEGMENT_CHANGING), &frame_);
    dialog.SetRelay(&relay);
    const int arg = static_cast<int>(segment);
    switch (mode) {
    case kBusySegmentChange: return dialog.DoModalSegmentChange(&doc.Port(), arg);
    case kBusyDocCommand2: return dialog.DoModalDocCommand2(&doc.Port(), arg);
    default: return dialog.DoModalDocCommand(&doc.Port(), arg);
    }
}

int MainFrameBarHost::RunContSaveBusyDialog(BusyCommand& command)
{
    CSarnBusyDlg dialog(ui::StringText(camera::IDS_PLEASE_WAIT), &frame_);
    return dialog.DoModalContSave(&command);
}

CameraMainFramePort* MainFrameBarHost::MainFrame()
{
    return &frame_.CameraMainFrame();
}

bool MainFrameBarHost::NoCameraInManualRefLumi() const
{
    return frame_.RefLumi().NoCameraInManual();
}

void MainFrameBarHost::ShowRefLumiSetupDlg(bool show)
{
    if (show)
        frame_.RefLumi().OpenRefLumiSetupDlg();
    else
        frame_.RefLumi().HideRefLumiSetupDlg();
}

void MainFrameBarHost::ShowMessageDlg(const std::string& text)
{
    if (MainFrameServices* services = MainFrameServices::Of(&frame_))
        services->SetMessageDlgText(text);
}

int MainFrameBarHost::ShowCustomMessage(const BarCustomMessage& message)
{
    CCustomMsgDlg box(nullptr, message.caption.c_str(), message.text.c_str(), message.layout,
                      TextOrNull(message.buttons[0]), TextOrNull(message.buttons[1]), TextOrNull(message.buttons[2]));
    return box.exec();
}

bool MainFrameBarHost::LockDocFrame(CDevCtlDoc& doc, bool lock)
{
    CDevCtrlChildFrame* frame = CameraFrameOf(frame_, doc);
    if (frame == nullptr)
        return false;
    frame->LockControl(lock, frame, false);
    return true;
}

void MainFrameBarHost::ShowErrorBox(const std::string& text)
{
    ui::MessageBox(text, ui::MB_OK);
}

void MainFrameBarHost::EnableMainWindow()
{
    frame_.setEnabled(true);
}

void MainFrameBarHost::ResetBusyCursor()
{
    if (MainFrameServices* services = MainFrameServices::Of(&frame_))
        services->ResetBusyCursor();
}

void MainFrameBarHost::RefreshMainFrame()
{
    frame_.update();
}

bool MainFrameBarHost::SpeedAdjustErrorSwitch(int32_t kind) const
{
    const AppSettings::Option& option = app_.Settings().option;
    return kind == 5 ? option.dazeSpdAdjLockErr != 0 : kind == 6 ? option.dazeSpdAdjUnlockErr != 0 : true;
}

WaveDataPtr MainFrameBarHost::CreateWaveData()
{
    WaveAddinHost* addins = app_.WaveAddins();
    return addins != nullptr ? addins->Factory().Create() : nullptr;
}

int32_t MainFrameBarHost::CollectAddinsOfKind(int32_t kind, std::vector<std::shared_ptr<addin::AIWAcq>>& out)
{
    // The acquisition add-ins the main window files for the bar.
    WaveAddinHost* addins = app_.WaveAddins();
    if (!addins || !addins->Addins() || kind != addin::kKindAcquisition)
        return 0;
    const std::vector<std::shared_ptr<addin::AIWAcq>> found = addin::CollectAcquisitionAddins(*addins->Addins());
    out.insert(out.end(), found.begin(), found.end());
    return static_cast<int32_t>(found.size());
}

void MainFrameBarHost::LogTime(const std::string& key, const std::string& label, uint32_t ms)
{
    app_.TraceTiming(key, label, static_cast<int>(ms));
}

void MainFrameBarHost::WriteAppLogLine(const std::string& line)
{
    if (CAppLog* log = app_.AppLog())
        log->WriteLine(line);
}

bool MainFrameBarHost::WriteErrorLogTicked(const std::string& text)
{
    return app_.WriteErrorLogTicked(text);
}

void MainFrameBarHost::CloseCameraDocuments()
{
    app_.CloseCameraDocuments();
}

void MainFrameBarHost::SetV5DeviceList(std::vector<camsdk::CSarnV5Device> devices)
{
    app_.SetV5DeviceList(std::move(devices));
}

void MainFrameBarHost::SetV6DeviceList(std::vector<camsdk::CSarnV6Device> devices)
{
    app_.SetV6DeviceList(std::move(devices));
}

std::string MainFrameBarHost::SaveFolder() const
{
    return app_.OptionStore().DefaultImageInputFolder();
}

std::string MainFrameBarHost::OneShotOutputFolder() const
{
    return app_.Settings().zevedUduv.saveFolder;
}

int MainFrameBarHost::RunSegmentScanDialog(conversion::SegmentSwitcher& switcher, const std::string& cameraTitle)
{
    return conversion::RunSegmentScan(switcher, cameraTitle, &frame_);
}

bool MainFrameBarHost::ConvertOneShotRecording(const OneShotConversion& job)
{
    // A recording that is not there is skipped quietly: the sequence goes on
    // by itself, with nobody to answer a box.
    if (!IsExistingFile(job.source))
        return false;
    OpenPort& documents = app_.Documents();
    CBNLightDoc* opened = documents.OpenRecordingTurned(job.source, static_cast<int16_t>(job.rotation),
                                                        job.flipVertical, job.flipHorizontal);
    auto* recording = dynamic_cast<CTvrsDoc*>(opened);
    if (!recording) {
        if (opened)
            documents.CloseDocument(opened);
        return false;
    }
    TvrsConversionSettings kept = recording->GetConversionSettings();
    kept.SetOutput(job.output);
    kept.option = job.option;
    kept.bitDepth = job.bitDepth;
    kept.colourMode = job.colourMode;
    kept.colourText = job.colourText;
    recording->SetConversionSettings(kept);
    if (job.chromaZero)
        recording->FileSet().SetChroma(0);
    recording->SetConversionPending(true);
    conversion::ConvSaveSettings settings;
    settings.burstWriteTvr = app_.Settings().conversion.burstWriteTvr != 0;
    settings.dloadMargin = app_.Settings().sarn.dloadMargin;
    const bool converted = conversion::RunPendingConversion(*recording, settings, &frame_);
    documents.CloseDocument(recording);
    return converted;
}

bool MainFrameBarHost::LiveImagesOn() const
{
    return app_.Settings().sarn.liveEnable != 0;
}

void MainFrameBarHost::SetLiveImagesOn(bool on)
{
    // A stored value that already says the same is kept as it stands.
    int& liveEnable = app_.Settings().sarn.liveEnable;
    if ((liveEnable != 0) != on)
        liveEnable = on ? 1 : 0;
}

void MainFrameBarHost::NoteConnectedOnce()
{
    app_.NoteConnectedOnce();
}

void MainFrameBarHost::RefreshCameraFrameAfterConnect(CDevCtlDoc& doc)
{
    if (CDevCtrlChildFrame* frame = CameraFrameOf(frame_, doc))
        frame->RefreshAfterConnect();
}

void MainFrameBarHost::UpdateConvJobsForScene(CDevCtlDoc& doc, const SceneParam& scene)
{
    frame_.ContConv().AssignContConvSource(doc.GetCameraHeadTextEx(), doc.GetHeadNumberText(), scene);
}

void MainFrameBarHost::ClearContConvLists()
{
    frame_.ContConv().ClearContConvList1();
    frame_.ContConv().ClearContConvList2();
}

void MainFrameBarHost::ToolbarSetRange(const BlockFrame& start, const BlockFrame& end)
{
    if (MainFramePlaybars* bars = MainFramePlaybars::Of(&frame_))
        bars->ToolbarSetRange(start, end);
}

void MainFrameBarHost::SetSceneTimeTexts(bool automatic, const std::string& begin, const std::string& end)
{
    AppSettings::Sarn& sarn = app_.Settings().sarn;
    (automatic ? sarn.autoDloadRangeBeg : sarn.dloadRangeBeg) = begin;
    (automatic ? sarn.autoDloadRangeEnd : sarn.dloadRangeEnd) = end;
}

void MainFrameBarHost::ClearInvalidDloadRangeBeg()
{
    app_.Settings().sarn.invalidDloadRangeBeg = 0;
}

void MainFrameBarHost::SetMessageDlgEnablesParent(bool enables)
{
    if (MainFrameServices* services = MainFrameServices::Of(&frame_))
        services->SetMessageDlgEnablesParent(enables);
}
