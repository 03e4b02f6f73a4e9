#include "camera/docs/ui/CSarnChildFrame.h"

#include "camera/docs/CSarnDoc.h"
#include "camera/docs/CameraCommandRules.h"
#include "camera/docs/CameraFrameMessages.h"
#include "docview/CameraMenuCommandIds.h"
#include "docview/ChildFrameRules.h"
#include "docview/FrameCommandIds.h"
#include "camparam/MemorySizeText.h"
#include "camparam/NumericSettingParams.h"
#include "docview/ui/ToolBarkt.h"
#include "formats/Dib.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QPointer>

namespace {

// The family's own messages.
constexpr uint32_t kMsgSingleBlockPosition = ui::WM_APP + 3;
constexpr uint32_t kMsgPlayDataValid = ui::WM_APP + 11;
constexpr uint32_t kMsgMultiBlockPosition = ui::WM_APP + 12;
constexpr uint32_t kMsgQueuedMessages = ui::WM_APP + 14;
constexpr int32_t kIntensifierMessages = 6;
constexpr uint32_t kMsgIgnoredFirst = ui::WM_APP + 20;
constexpr uint32_t kMsgIgnoredLast = ui::WM_APP + 21;


constexpr int32_t kCameraStateParam = 1028;
constexpr int32_t kRemoteParam = 1029;
constexpr int32_t kLiveSettingParam = 1065;

int32_t DivisorOfCommand(uint32_t id)
{
    return 1 << (id - kCmdLiveFull);
}

} // namespace

CSarnChildFrame::CSarnChildFrame(ui::Document& document, ui::DocTemplate& docTemplate, CameraFrameServices services,
                                 SarnFrameSettings settings)
    : CDevCtrlChildFrame(document, docTemplate, std::move(services)), settings_(settings)
{
    MapSarnCommands();
    MapSarnMenuCommands();
    QPointer<CSarnChildFrame> self(this);
    if (CSarnDoc* doc = GetSarnDocument())
        doc->SetLiveResolutionCommand([self](uint32_t id) {
            if (self)
                self->OnLiveResolution(id);
        });
}

CSarnDoc* CSarnChildFrame::GetSarnDocument() const
{
    return dynamic_cast<CSarnDoc*>(GetActiveDocument());
}

void CSarnChildFrame::MapSarnCommands()
{
    ui::CommandTarget& t = CameraCommands();
    t.MapCommandRange(kCmdSegmentFirst, kCmdSegmentLast, [this](uint32_t id) { OnSegmentPartition(id); });
    t.MapUpdateRange(kCmdSegmentFirst, kCmdSegmentLast,
                     [this](ui::CommandUpdate& cmd) { OnUpdateSegmentPartition(cmd); });
    t.MapCommandRange(kCmdLiveFull, kCmdLiveQuarter, [this](uint32_t id) { OnLiveResolution(id); });
    t.MapUpdateRange(kCmdLiveFull, kCmdLiveQuarter,
                     [this](ui::CommandUpdate& cmd) { OnUpdateLiveResolution(cmd); });
    t.MapCommandRange(BarIds::kCurBlock, BarIds::kEndBlock, [this](uint32_t id) { OnBlockSelector(id); });
    t.MapCommand(kCmdEventMarkDisplay, [this] { OnEventMarkDisplay(); });
}

// ---- connection ------------------------------------------------------------------

void CSarnChildFrame::RefreshCameraIdentity()
{
    CSarnDoc* doc = GetSarnDocument();
    if (!doc)
        return;
    if (CToolBarkt* bar = GetMainPlayToolBar()) {
        bar->ShowCurrentPosition(BlockFrame{});
        bar->ShowPlayRange(BlockFrame{}, BlockFrame{});
    }
    doc->ForgetCameraType();
    doc->SetCameraState(doc->IsConnected() ? doc->GetParamLong(kCameraStateParam) : 0);
    doc->SetParamLong(kRemoteParam, 1);
    MainFrame().ShowMessage(win::FormatString(win::LoadStringText(IDS_SETTING_PARAMETERS_TO).c_str(),
                                              doc->GetCameraDisplayName().c_str()));
    doc->RefreshShutterSettings();
    doc->LoadCameraCapabilities();
    if (!doc->GetLowLight().empty() && doc->SetLowLight("OFF") != 1)
        ui::MessageBox(win::LoadStringText(uitext::LowLightFailed), ui::MB_OK);
    if (doc->ApplyLivePollingRate() != 1)
        ui::MessageBox(win::FormatString("SetLivePolingRate Failed.(%ld)\n",
                                         static_cast<long>(doc->GetAppLivePollingRate())),
                       ui::MB_OK);
    doc->RefreshColorTypes();
    doc->RefreshRecordedInfo();
    RefreshAll();
    if (settings_.liveSwitch) {
        if (doc->SetLiveOn(true) == 1) {
            doc->WriteLiveSetting(doc->GetLiveSettingText(-1));
            if (settings_.initLiveRedraw)
                doc->SetLiveAndWait(true, true, 1);
        } else {
            // The camera goes on without live images; the user is told.
            const int32_t kind = doc->Control() ? doc->Control()->GetArmedCode() : 0;
            ui::MessageBox(win::FormatString(win::LoadStringText(camera::IDS_LIVE_START_FAILED).c_str(),
                                             doc->GetCameraDisplayName().c_str(), static_cast<int>(kind)),
                           ui::MB_OK);
        }
    } else {
        doc->SetLiveOn(false);
        FrameTarget()->PostMessage(camframe::kMsgLiveFrame, 0, -1);
    }
    doc->SetGuideText(IDS_CAM_UNSAVED);
    doc->SetDocModeValue(1);
    Bar().UpdateDocStateIcons();
    ApplySegmentCount(*doc);
    SetNoPlayDataFlag(doc->IsPlayDataUnavailable() ? 1 : 0);
    doc->SetSavedSegmentState(NoPlayDataFlag(), doc->GetCurrentSegment());
    messages_.clear();
    doc->SetInitialized(true);
    MainFrame().CloseMessage();
}

void CSarnChildFrame::Detach()
{
    CSarnDoc* doc = GetSarnDocument();
    if (!doc)
        return;
    if (doc->Control())
        doc->Control()->InterruptWait();
    doc->SetStatusText("Detached");
    doc->TakeStatusPlacement();
    doc->SetDocModeValue(5);
    Bar().UpdateDocStateIcons();
    doc->SetInitialized(false);
    doc->ForgetCameraType();
}

std::optional<std::string> CSarnChildFrame::FormatCameraMessage(CDevCtlDoc& doc, const std::string& text)
{
    return win::FormatString("[%s]%s\n", doc.GetCameraDisplayName().c_str(), text.c_str());
}

void CSarnChildFrame::ResetView()
{
    CSarnDoc* doc = GetSarnDocument();
    if (!doc)
        return;
    SetNoPlayDataFlag(1);
    if (CToolBarkt* bar = GetMainPlayToolBar()) {
        bar->ShowCurrentPosition(BlockFrame{});
        bar->ShowPlayRange(BlockFrame{}, BlockFrame{});
    }
    CDevCtrlChildFrame::UpdateMainFrameBars(false);
    if (doc->Control())
        doc->Control()->InterruptWait();
    doc->SetCameraState(1);
    doc->SetDocModeValue(5);
    doc->ForgetCameraType();
    Bar().UpdateDocStateIcons();
    MainFrame().EndBusyCursor();
}

// ---- notifications ---------------------------------------------------------------

bool CSarnChildFrame::OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    CDevCtlDoc* doc = GetActiveDocument();
    switch (msg) {
    case kMsgSingleBlockPosition:
        if (doc && doc->IsFrameConnected() && !doc->IsMultiBlock())
            TakeReportedPosition(BlockFrame{0, static_cast<int32_t>(lParam)});
        return true;
    case kMsgMultiBlockPosition:
        if (doc && doc->IsFrameConnected() && doc->IsMultiBlock())
            TakeReportedPosition(BlockFrame{static_cast<int16_t>(wParam & 0xFFFF), static_cast<int32_t>(lParam)});
        return true;
    case kMsgQueuedMessages: ShowQueuedMessages(static_cast<int32_t>(wParam)); return true;
    case camframe::kMsgCameraError:
    case kMsgPlayDataValid: return true;
    default:
        if (msg >= kMsgIgnoredFirst && msg <= kMsgIgnoredLast)
            return true;
        return CDevCtrlChildFrame::OnMessage(msg, wParam, lParam);
    }
}

void CSarnChildFrame::TakeReportedPosition(const BlockFrame& position)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (CToolBarkt* bar = GetMainPlayToolBar())
        bar->ShowCurrentPosition(position);
    doc->CBNLightDoc::SetCurFrame(position);
}

void CSarnChildFrame::QueueMessage(int32_t kind, const std::string& text)
{
    messages_.push_back(text);
    FrameTarget()->PostMessage(kMsgQueuedMessages, static_cast<uintptr_t>(kind), 0);
}

void CSarnChildFrame::ShowQueuedMessages(int32_t kind)
{
    if (kind != kIntensifierMessages)
        return;
    static constexpr uint32_t kTexts[] = {camera::IDS_II_EXCESS_LIGHT, camera::IDS_II_OVER_LIGHT_PROTECTED,
                                          camera::IDS_II_USE_TIME_EXCEEDED, camera::IDS_II_PROTECTED};
    const std::vector<std::string> queued = std::move(messages_);
    messages_.clear();
    for (const std::string& text : queued)
        if (text.size() == 1 && text[0] >= '1' && text[0] <= '4')
            ui::MessageBox(kTexts[text[0] - '1'], ui::MB_OK);
}

void CSarnChildFrame::ShowLiveImage(int32_t node, std::span<const uint8_t> image, int32_t sample)
{
    CSarnDoc* doc = GetSarnDocument();
    if (doc && !image.empty()) {
        const Bitmap frame = CreatePackedDibBitmap(image.data(), image.size());
        if (!frame.isNull()) {
            doc->DrawLiveImage(frame, settings_.eventMarkDisplay);
            doc->CheckLiveBitmapSize();
        }
    }
    FrameTarget()->PostMessage(camframe::kMsgLiveFrame, static_cast<uintptr_t>(node), sample);
}

// ---- memory segment partition ------------------------------------------------------

void CSarnChildFrame::OnSegmentPartition(uint32_t id)
{
    CSarnDoc* doc = GetSarnDocument();
    if (!doc)
        return;
    const int32_t count = 1 << (id - kCmdSegmentFirst);
    const std::string before = SegmentSizeText(doc->GetMemorySize(), doc->GetSegmentCount());
    const std::string after = SegmentSizeText(doc->GetMemorySize(), count);
    const std::string text =
        win::FormatString(win::LoadStringText(camera::IDS_SEGMENT_SIZE_CHANGE).c_str(), before.c_str(), after.c_str());
    if (ui::MessageBox(text, ui::MB_OKCANCEL | ui::MB_ICONWARNING, win::LoadStringText(IDS_WARNING_CAPTION)) ==
        ui::IDCANCEL)
        return;
    doc->SetSegmentCount(count);
    doc->SetGuideText(IDS_CAM_UNSAVED);
    ApplySegmentCount(*doc);
    Bar().UpdateDocStateIcons();
}

void CSarnChildFrame::OnUpdateSegmentPartition(ui::CommandUpdate& cmd)
{
    CSarnDoc* doc = GetSarnDocument();
    if (!doc || !doc->IsConnected()) {
        cmd.Enable(false);
        return;
    }
    cmd.Enable(doc->IsReadyIdle());
    if (doc->Facts().Has(SarnV3CameraFacts::kCapSegments))
        cmd.SetCheck((1u << (cmd.Id() - kCmdSegmentFirst)) == SegmentCount() ? 1 : 0);
}

// ---- live resolution ---------------------------------------------------------------

void CSarnChildFrame::OnLiveResolution(uint32_t id)
{
    CSarnDoc* doc = GetSarnDocument();
    if (!doc)
        return;
    CLiveSettingParam setting(doc->GetParamText(kLiveSettingParam));
    setting.Divisor = DivisorOfCommand(id);
    keptLiveDivisor_ = setting.Divisor;
    doc->SetParamText(kLiveSettingParam, setting.ToString());
}

void CSarnChildFrame::OnUpdateLiveResolution(ui::CommandUpdate& cmd)
{
    CSarnDoc* doc = GetSarnDocument();
    const int32_t divisor = DivisorOfCommand(cmd.Id());
    if (settings_.fullResolutionLive) {
        cmd.Enable(false);
        cmd.SetCheck(divisor == keptLiveDivisor_ ? 1 : 0);
        return;
    }
    const bool shown = doc && doc->IsConnected() && (doc->IsReady() || doc->IsView() || doc->IsPlay() || doc->IsLoop());
    cmd.Enable(shown);
    cmd.SetCheck(shown && CLiveSettingParam(doc->GetParamText(kLiveSettingParam)).Divisor == divisor ? 1 : 0);
}
