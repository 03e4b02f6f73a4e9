// Connecting all cameras: every listed camera document is numbered within
// its family and registered, each family's control starts connecting, and
// the node events count the family's cameras in. Once a family reported all
// of them its setup step runs (an SDK family whose cameras are still in INIT
// waits behind the connecting dialog until their status changes) and marks
// it ready; the last one to get ready hands over to the completion chain.

#include "camera/bar/CSarnBar.h"

#include "app/DerivedSettings.h"
#include "camera/bar/CameraConnectSteps.h"
#include "camera/bar/SdkDeviceLists.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CSarnV5Doc.h"
#include "camera/docs/CX9Doc.h"
#include "camera/sdk/DeviceSearch.h"
#include "platform/app/MessageBox.h"
#include "foundation/DebugTrace.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <array>
#include <ctime>
#include <exception>
#include <optional>

using namespace camerabar;

namespace {

// Node-event codes.
constexpr uint16_t kNodeConnected = 0;
constexpr uint16_t kAllConnected = 2;
constexpr uint16_t kAllDisconnected = 3;
constexpr uint16_t kCameraStatusConnecting = 0x80;

std::optional<CameraFamily> FamilyOfKind(int kind)
{
    switch (kind) {
    case 9: return kFamilyV5;
    case 13: return kFamilyV6;
    case 15:
    case 16:
    case 17: return kFamilyV7;
    case 18: return kFamilyV3;
    case 8: return kFamilyJCam;
    default: return std::nullopt;
    }
}

} // namespace

// The application log's line of a connection start: the tick and the
// local date and time.
std::string ConnectLogLine(uint32_t tick, std::time_t now)
{
    std::tm local{};
    localtime_r(&now, &local);
    return win::FormatString("[%12u] %4d%02d%02d %02d%02d%02d    (Connect)", tick, local.tm_year + 1900,
                             local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

namespace {

uintptr_t NodeWord(int32_t node, uint16_t code)
{
    return static_cast<uintptr_t>((static_cast<uint32_t>(node) << 16) | code);
}


// The options an SDK-v5 or SDK-v6 family's setup pushes to its cameras
// after the inquiry: the display, warning and time-stamp settings (with
// the connect-parameter set), the 100-ns check, 1554 off and the window
// move again.
void ApplyOptionsToFamily(CSarnBar& bar, SarnBarHost& host, CameraFamily family, bool useParamSet)
{
    const AppSettings& settings = host.Settings();
    const bool v5 = family == kFamilyV5;
    if (useParamSet) {
        const OsdParam osd = host.OsdSettings();
        const auto warning = static_cast<uint32_t>(settings.option.warningDisp);
        if (v5) {
            bar.Appliers().SetOsdSettingKind9(osd, 0);
            bar.Appliers().SetWarningDispKind9(warning);
            bar.Appliers().SetTimeStampMapKind9(settings.option.timeStamp);
        } else {
            bar.Appliers().SetOsdSettingKind13(osd, 0);
            bar.Appliers().SetWarningDispKind13(warning);
            bar.Appliers().SetTimeStampMapKind13(settings.option.timeStamp);
        }
    }
    if (v5) {
        bar.Appliers().SetParam1554Kind9("OFF");
        bar.FamilyWalks().WaitMultiHeadCamerasReady();
        return;
    }
    bar.ReportDisp100nsFailures();
    bar.Appliers().SetParam1554Kind13("OFF");
    bar.FamilyWalks().QueryV6FullResolution();
    bar.FamilyWalks().UpdateV6LiveRatioTexts();
    // Without it the PZ cameras keep the flag they were made with and PASS
    // writes 1673/1674 even to a camera that has no 1673 text.
    bar.RefreshPzParam1673Flags();
    bar.Appliers().ReapplyWindowMoveKind13();
}

} // namespace

// The connection's side of the bar: the families' states and maps, the
// steps that ask the controls, and the family setups it starts.
class CSarnBar::ConnectionLink final : public CameraConnectionPort {
public:
    explicit ConnectionLink(CSarnBar& bar) : bar_(bar) {}
    FamilyState& Family(CameraFamily family) override { return bar_.Family(family); }
    const CameraNodeMap& NodeMap(CameraFamily family) const override { return bar_.NodeMap(family); }
    bool HasControl(CameraFamily family) override { return bar_.Connection().Steps().HasControl(bar_, family); }
    int32_t ConnectedNodes(CameraFamily family) override
    {
        return bar_.Connection().Steps().ConnectedNodes(bar_, family);
    }
    int32_t GivenNodes(CameraFamily family) override { return bar_.Connection().Steps().GivenNodes(bar_, family); }
    void NoteNodeConnected(CameraFamily family, int32_t node, int32_t result) override
    {
        bar_.SetFamilyTableValue(family, node, result);
        CDevCtlDoc* doc = bar_.NodeMap(family).at(node).Document;
        if (family == kFamilyV3) {
            bar_.V3Control.SetNodeState(static_cast<int16_t>(node), result);
        } else if (family == kFamilyJCam) {
            // The X9 frame takes the camera's connection itself (its node
            // flag, guide text and icons); the document hears nothing.
            if (auto* x9 = dynamic_cast<CX9Doc*>(doc); x9 && x9->FrameEvents())
                x9->FrameEvents()->OnCameraConnected(static_cast<int16_t>(node), result);
        } else if (auto* sdkDoc = dynamic_cast<CSarnV5Doc*>(doc)) {
            sdkDoc->UpdateCameraStatus();
        }
    }
    void PostToBar(uint32_t msg, uintptr_t wParam, intptr_t lParam) override { bar_.PostToBar(msg, wParam, lParam); }
    void SetUpFamily(CameraFamily family, int32_t count) override
    {
        switch (family) {
        case kFamilyV3: bar_.OnV3Connected(count); break;
        case kFamilyV5: bar_.OnV5Connected(count); break;
        case kFamilyV6: bar_.OnV6Connected(count); break;
        case kFamilyV7: bar_.OnV7Connected(count); break;
        case kFamilyJCam: bar_.OnJCamConnected(); break;
        default: break;
        }
    }
    void AllFamiliesReady() override { bar_.OnAllFamiliesReady(); }
    void ShowConnectingDialog(const std::string& text) override
    {
        bar_.Connection().Steps().ShowConnectingDialog(bar_, text);
    }
    void CloseConnectingDialog() override { bar_.Connection().Steps().CloseConnectingDialog(bar_); }
    bool IsConnected() const override { return bar_.Connected != 0; }
    void CameraGone(CameraFamily family, int32_t node) override
    {
        if (family == kFamilyV3) {
            bar_.V3Control.SetNodeState(static_cast<int16_t>(node), 3);
            // A command waiting for the camera that went ends now.
            bar_.V3Control.InterruptWait();
        }
        // The seventh generation's cameras drive no digital outputs.
        if (family != kFamilyV7)
            bar_.UpdateDioOutputs();
    }
    void EndFamilyDisconnect(CameraFamily family) override
    {
        switch (family) {
        case kFamilyV3: bar_.EndV3Disconnect(); break;
        case kFamilyV5: bar_.EndV5Disconnect(); break;
        case kFamilyV6: bar_.EndV6Disconnect(); break;
        case kFamilyJCam: bar_.EndJCamDisconnect(); break;
        case kFamilyV7: bar_.EndV7Disconnect(); break;
        default: break;
        }
    }

private:
    CSarnBar& bar_;
};

CameraConnection& CSarnBar::Connection()
{
    if (!connection_)
        connection_ = std::make_unique<CameraConnection>(std::make_unique<ConnectionLink>(*this));
    return *connection_;
}

void CSarnBar::ReportConnectError(uint32_t stringId, int32_t mode)
{
    if (CameraMainFramePort* mainFrame = MainFrame())
        mainFrame->CloseMessage();
    ui::MessageBox(win::LoadStringText(stringId), ui::MB_OK | ui::MB_ICONERROR);
    Connection().Stop();
    if (mode == 1)
        StartDisconnectSteps();
}

// Starts connecting every listed camera document; the families report
// their nodes through their node-event messages.
void CSarnBar::Connect(int32_t noSearch)
{
    DebugTraceFormat(0, "%d CSarnBar::Connect---------->>>Start\n", static_cast<int>(wait_.now()));
    const AppSettings& settings = host_->Settings();
    ClearStatusTexts();
    ClearFamilyTables();
    ConnectKind = settings.option.connectKtType;
    Connection().LoadTable(host_->CameraTablePath());
    for (FamilyState& family : Families)
        family.Ready = false;
    sequence_.ForgetCustomRecording();
    downloads_.ResetCancel();
    downloads_.SaveList().SetSaving(0);
    DeleteCamBmpCtrls();

    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    // Camera documents come from the installed camera components; without
    // one there is nothing to connect, which the box says.
    if (docs.empty()) {
        ReportConnectError(IDS_NO_CAMERA_INSTALLED, 1);
        return;
    }
    std::array<int32_t, 5> counts{};
    CVeltranoKtTbl v3Table;
    for (CDevCtlDoc* doc : docs) {
        if (doc == nullptr)
            return;
        doc->OnCameraStatus(kCameraStatusConnecting);
        const std::optional<CameraFamily> family = FamilyOfKind(doc->GetDocType());
        if (!family)
            continue;
        const int32_t node = ++counts[static_cast<size_t>(*family)];
        doc->SetNodeNumber(node);
        // The family classes also take their control; any other camera
        // document is filed as it is.
        if (RegisterDoc(doc) != 0)
            SetNodeEntry(*family, node, doc, doc->GetFrameTarget().get());
        if (*family == kFamilyV3)
            v3Table.push_back(doc->TableEntry());
    }
    const bool anyV3 = counts[kFamilyV3] > 0;
    const bool anySdk = counts[kFamilyV5] > 0 || counts[kFamilyV6] > 0 || counts[kFamilyV7] > 0;
    if (anyV3 && !WriteV3CameraList(v3Table) && !anySdk)
        return;

    std::string kinds = anySdk || counts[kFamilyJCam] > 0 ? win::LoadStringText(camera::IDS_LINK_TCPIP) : "";
    std::string v3Kind;
    if (anyV3) {
        switch (ConnectKind) {
        case 0: v3Kind = win::LoadStringText(camera::IDS_LINK_TCPIP); break;
        case 1: v3Kind = win::LoadStringText(camera::IDS_LINK_FCAL); break;
        case 2: v3Kind = win::LoadStringText(camera::IDS_LINK_GBIT); break;
        default: break;
        }
    }
    if (!v3Kind.empty() && v3Kind != kinds)
        kinds = kinds.empty() ? v3Kind : kinds + "," + v3Kind;
    host_->ShowMessageDlg(
        win::FormatString(win::LoadStringText(camera::IDS_CONNECTING_TO_CAMERAS).c_str(), kinds.c_str()));

    MasterGone = 0;
    OneShotAux = 0;
    host_->WriteAppLogLine(ConnectLogLine(wait_.now(), host_->Now()));
    Connection().Start();
    // Each family starts; one without documents is ready at once.
    for (CameraFamily family : {kFamilyJCam, kFamilyV3, kFamilyV5, kFamilyV6, kFamilyV7}) {
        Connected = 0;
        if (NodeMap(family).empty()) {
            Families[static_cast<size_t>(family)].Ready = true;
            continue;
        }
        // Nothing in the program makes the X9 family's control: its cameras
        // would never report, and the connection could not end.
        if (family == kFamilyJCam && !Connection().Steps().HasControl(*this, family)) {
            ReportConnectError(IDS_X9_CONTROL_MISSING, 1);
            return;
        }
        Connection().Steps().StartFamily(*this, family, noSearch);
    }
}

int32_t CSarnBar::ConnectV6Cameras(int32_t noSearch)
{
    Connected = 0;
    std::vector<camsdk::CSarnV6Device> found;
    if (noSearch == 0)
        camsdk::FindV6Devices(0, found);
    if (V6NodeMap.empty()) {
        Families[kFamilyV6].Ready = true;
        return 0;
    }
    if (!V6Control)
        return 0;
    V6Control->UnitManager().DeleteAllNodes();
    std::vector<camsdk::CSarnV6Device> devices;
    int32_t n = 0;
    for (const auto& [doc, device] : V6DevicesOf(V6NodeMap, noSearch == 0 ? &found : nullptr)) {
        devices.push_back(device);
        doc->SetNodeNumber(++n);
    }
    Families[kFamilyV6].ToConnect = -1;
    V6Control->SetWaitEvent(0);
    return V6Control->UnitManager().Connect(devices, false) ? 1 : 0;
}

int32_t CSarnBar::ConnectV7Cameras(int32_t noSearch)
{
    std::map<CDevCtlDoc*, camsdk::CSarnV7Device> results;
    const int32_t taken = BuildV7DeviceList(results, noSearch);
    if (V7NodeMap.empty())
        Families[kFamilyV7].Ready = true;
    if (noSearch == 0) {
        // A camera the search did not find cannot connect: its family hears
        // at once that it is gone.
        for (const auto& [doc, device] : results) {
            if (doc != nullptr && device.present == 0)
                PostToBar(kMsgV7ConnectionState, NodeWord(doc->GetNodeNumber(), kAllDisconnected), 3);
        }
    }
    return taken;
}

bool CSarnBar::OnConnectMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    if (const std::optional<CameraFamily> family = FamilyOfConnectionMessage(msg)) {
        const auto code = static_cast<uint16_t>(wParam & 0xFFFF);
        Connection().OnNodeEvent(*family, wParam, lParam);
        // The disconnect side (codes 1 and 3) is the relay's.
        return code == kNodeConnected || code == kAllConnected;
    }
    switch (msg) {
    case 0x800B: OnSetTimeStamp(); return true;
    case 0x800C: OnSetSync(wParam, lParam); return true;
    case kMsgSequenceStep: OnAutoSeqNext(wParam); return true;
    case 0x8415: OnConnectCancelled(); return true;
    case kMsgTimer: OnTimer(static_cast<uint32_t>(wParam)); return true;
    default: break;
    }
    return false;
}

bool CSarnBar::RunSdkFamilySetup(CameraFamily family, int32_t count)
{
    CameraConnectSteps& steps = Connection().Steps();
    const AppSettings& settings = host_->Settings();
    Families[static_cast<size_t>(family)].ToDisconnect = steps.ConnectedNodes(*this, family);
    if (!steps.FamilyInitialised(*this, family)) {
        if (CameraMainFramePort* mainFrame = MainFrame())
            mainFrame->CloseMessage();
        Connection().WaitForFamilyInit(win::LoadStringText(camera::IDS_WAIT_CAMERA_INIT));
        return false;
    }
    const bool useParamSet = UseConnectParamSet(settings, SkipConnectParamSet != 0);
    Connection().EndFamilyInitWait();
    if (count > 0) {
        if (family == kFamilyV5)
            ReleasePcLockKind9();
        else if (family == kFamilyV6)
            ReleasePcLockKind13();
        host_->ShowMessageDlg(win::LoadStringText(camera::IDS_INQUIRING_CAMERAS));
        CameraDocList docs;
        docLists_.CollectDocListGroup(family == kFamilyV5 ? 2 : family == kFamilyV6 ? 3 : 5, docs);
        docLists_.RefreshConnectedDocs(docs);
        keySettings_.SetDloadRangeAll(docs, settings.option.tvrsDownloadRange);
        if (useParamSet) {
            docLists_.CollectDocListGroup(family == kFamilyV5 ? 2 : family == kFamilyV6 ? 3 : 5, docs);
            switch (family) {
            case kFamilyV5: keySettings_.SetTriggerModeKind9(settings.sarn.timeTrig); break;
            case kFamilyV6: keySettings_.SetTriggerModeKind13(settings.sarn.timeTrig); break;
            default: keySettings_.SetTriggerModeKind15to17(settings.sarn.timeTrig); break;
            }
            keySettings_.SetExpTimingAll(docs, settings.option.bzExpTiming);
        }
        if (settings.sarn.videoSel != 0) {
            if (family == kFamilyV5)
                SetVideoSelectKind9(1, 0, 0);
            else if (family == kFamilyV6)
                SetVideoSelectKind13(1, 0, 0, 0);
        }
        switch (family) {
        case kFamilyV5: RunCommand0Kind9(); break;
        case kFamilyV6: RunCommand0Kind13(); break;
        default: RunCommand0Kind15to17(); break;
        }
    }
    if (family == kFamilyV7) {
        walks_.RefreshDAzeStates();
        walks_.ReapplyV7SensorGains();
    } else {
        ApplyOptionsToFamily(*this, *host_, family, useParamSet);
    }
    if (IsOneShotControl() != 0) {
        std::string text;
        if (!CheckTriggerModes(text, 0) &&
            ui::MessageBox(text, ui::MB_ICONWARNING | ui::MB_YESNO) == ui::IDYES)
            LogRecMethodChanges();
    }
    return true;
}

void CSarnBar::OnV5Connected(int32_t count)
{
    if (RunSdkFamilySetup(kFamilyV5, count))
        Connection().OnFamilyReady(kFamilyV5);
}

void CSarnBar::OnV6Connected(int32_t count)
{
    if (RunSdkFamilySetup(kFamilyV6, count))
        Connection().OnFamilyReady(kFamilyV6);
}

void CSarnBar::OnV7Connected(int32_t count)
{
    if (RunSdkFamilySetup(kFamilyV7, count))
        Connection().OnFamilyReady(kFamilyV7);
}

void CSarnBar::OnV3Connected(int32_t count)
{
    CameraConnectSteps& steps = Connection().Steps();
    const AppSettings& settings = host_->Settings();
    CameraMainFramePort* mainFrame = MainFrame();
    auto hideBox = [mainFrame] {
        if (mainFrame != nullptr)
            mainFrame->CloseMessage();
    };
    auto failed = [this, &hideBox](uint32_t reason) {
        hideBox();
        ui::MessageBox(win::LoadStringText(IDS_CAMERA_CONNECTION_FAILED) + "\n\n" + win::LoadStringText(reason),
                       ui::MB_OK);
        Connection().Stop();
        StartDisconnectSteps();
    };
    Families[kFamilyV3].ToDisconnect = count;
    if (count > 0) {
        host_->ShowMessageDlg(win::LoadStringText(camera::IDS_INQUIRING_CAMERAS));
        if (!steps.V3CamerasReady(*this))
            return failed(camera::IDS_CAMERA_NOT_READY);
        if (settings.sarn.videoSel != 0)
            SetVideoSelectKind18(1, 0, 0);
        if (!steps.InquireV3Cameras(*this))
            return failed(camera::IDS_CAMERA_INQUIRY_FAILED);
        const bool useParamSet = UseConnectParamSet(settings, SkipConnectParamSet != 0);
        std::string question;
        if (!steps.CheckFrameTime(*this, useParamSet ? 1 : 0, settings.option.frameTime, question)) {
            hideBox();
            if (ui::MessageBox(question, ui::MB_YESNO) != ui::IDYES) {
                Connection().Stop();
                StartDisconnectSteps();
                return;
            }
            host_->ShowMessageDlg(win::LoadStringText(camera::IDS_INQUIRING_CAMERAS));
        }
        if (!steps.SendV3TextCommand(*this, "W", false)) {
            for (int round = 0; round < settings.sarn.lensCtlRetryCount; ++round) {
                if (steps.SendV3TextCommand(*this, "W", true))
                    break;
            }
        }
    }
    Connection().OnFamilyReady(kFamilyV3);
}

void CSarnBar::OnJCamConnected()
{
    Families[kFamilyJCam].ToDisconnect = Connection().Steps().ConnectedNodes(*this, kFamilyJCam);
    Connection().CloseConnectingDialog();
    Connection().OnFamilyReady(kFamilyJCam);
}

void CSarnBar::OnConnectCancelled()
{
    CancelConnect();
}
