#include "app/ui/DocChildFrame.h"

#include "app/ui/DuVozeApp.h"
#include "app/ui/MainFrame.h"
#include "conversion/OutputTypes.h"
#include "conversion/ui/DocBatchJobCommand.h"
#include "conversion/ui/DocConvertCommand.h"
#include "docview/ui/PosInView.h"
#include "docview/BNLightDoc.h"
#include "docview/DocMessages.h"
#include "filedocs/FileCtrlDoc.h"
#include "options/AppSettingsStore.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "recdoc/ui/ImageQualityCommandIds.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <tuple>

namespace {

// A converted output as a document in its own window, shown; false when it
// did not open (the user was told).
bool OpenConversionResult(CDuVozeApp& app, const conversion::ResultDocument& result)
{
    OpenPort& documents = app.Documents();
    CBNLightDoc* opened = result.recorded ? documents.OpenRecordingTurned(result.path, result.rotation,
                                                                          result.flipTopBottom, result.flipLeftRight)
                                          : documents.OpenRecording(result.path);
    if (!opened)
        return false;
    if (CMainFrame* main = app.GetMainFrame())
        for (QMdiSubWindow* window : main->MdiArea()->subWindowList())
            if (auto* frame = dynamic_cast<DocChildFrame*>(window); frame && &frame->Doc() == opened)
                frame->ActivateFrame();
    return true;
}

// The conversion save dialog starts from the program's settings and gives
// the user's choices back to them.
void ConvertDocument(CBNLightDoc& doc, QWidget* parent)
{
    CDuVozeApp* app = TheApp();
    if (!app)
        return;
    auto& c = app->Settings().conversion;
    // The output folder is remembered for this run of the program only.
    static std::string lastOutputFolder;
    conversion::ConvSaveSettings s{c.defConvType, c.compRatio, c.burstWriteTvr != 0, app->Settings().sarn.dloadMargin,
                                   app->Settings().sarn.fileSystemMrgn, doc.GetFrameCounterMode() == 1,
                                   app->Settings().option.dispTime100nsec != 0, c.compStr, static_cast<uint32_t>(c.fcc),
                                   c.quality, c.compKeyFrm, c.compBps, c.compState, c.applyMjpeg, c.aviFpsScale,
                                   c.aviFpsRate, c.convPps, c.applyAvi2, lastOutputFolder,
                                   app->Settings().option.setRecRateAvi != 0};
    conversion::ConversionEndOptions end;
    end.openResult = app->Settings().program.cnvedFOpen == 1;
    end.closeRecording = app->Settings().option.closeConvTvrs != 0;
    end.open = [app](const conversion::ResultDocument& result) { return OpenConversionResult(*app, result); };
    const conversion::ConvertCommandResult result = conversion::ConvertWithDialog(doc, s, parent, end);
    if (result == conversion::ConvertCommandResult::Cancelled)
        return;
    // An output the open-recordings limit kept closed meanwhile is told by
    // the format conversion dialog, when one is open.
    if (CMainFrame* main = app->GetMainFrame())
        main->PollConvDlg();
    lastOutputFolder = s.outFolder;
    std::tie(c.compRatio, c.compStr, c.quality, c.compKeyFrm, c.compBps, c.compState, c.applyMjpeg, c.aviFpsScale,
             c.aviFpsRate, c.convPps, c.applyAvi2) = std::tie(s.compRatio, s.compStr, s.quality, s.keyFrame,
                                                              s.bitRate, s.compState, s.softMjpeg, s.aviFpsScale,
                                                              s.aviFpsRate, s.convPps, s.avi2);
    c.fcc = static_cast<int>(s.fourcc);
    // Its files are closed already; the window follows.
    if (result == conversion::ConvertCommandResult::ConvertedAndClosed)
        app->Documents().CloseDocument(&doc);
}

// A stored file's batch job, for the runner outside the program, from the
// program's conversion settings.
void OutputBatchJob(const CFileCtrlDoc& doc)
{
    CDuVozeApp* app = TheApp();
    if (!app)
        return;
    const AppSettings& settings = app->Settings();
    const auto& c = settings.conversion;
    conversion::BatchJobSettings s;
    s.batchFolder = settings.option.batchConvFolder;
    s.imageFolder = app->OptionStore().DefaultImageInputFolder();
    s.defConvType = c.defConvType;
    conversion::GetOutputTypeExt(c.defConvType, s.defConvTypeExt);
    s.convPps = c.convPps;
    s.fcc = c.fcc;
    s.quality = c.quality;
    s.compKeyFrm = c.compKeyFrm;
    s.compBps = c.compBps;
    s.compState = c.compState;
    s.aviFpsScale = c.aviFpsScale;
    s.aviFpsRate = c.aviFpsRate;
    s.applyMjpeg = c.applyMjpeg;
    s.applyAvi2 = c.applyAvi2;
    s.siType = c.siType;
    s.spiCustom = app->SpiCustom();
    s.siRecComment = c.siRecComment;
    s.siFrameType = c.siFrameType;
    s.siFontSizeType = static_cast<int16_t>(c.siFontSizeType);
    s.peld = PeldSettingsOf(settings);
    conversion::OutputConvSetting(doc, s);
}

} // namespace

DocChildFrame::DocChildFrame(CBNLightDoc& doc, ui::DocTemplate& docTemplate, DocumentList openDocuments)
    : CBNLightChildFrame(doc, docTemplate), doc_(doc), openDocuments_(std::move(openDocuments))
{
    // Format Conversion shows the main frame's job list of every open
    // recording unless the program is set to convert the active one at once.
    MapCommandOrDecline(kCmdFormatConversion, [this] {
        CDuVozeApp* app = TheApp();
        if (app && app->Settings().program.fcDispType == 1)
            return false;
        ConvertOwnDocument();
        return true;
    });
    // The conversion's key belongs to the menu item that names it; a window
    // without that item converts through the same key.
    MapCommand(kCmdConvertImageFormat, [this] { ConvertOwnDocument(); });
    constexpr int kRecordedData = 0;
    if (auto* file = dynamic_cast<CFileCtrlDoc*>(&doc_); file && file->GetDocType() != kRecordedData)
        MapCommand(kCmdOutputConvSettingFile, [file] { OutputBatchJob(*file); });
}

void DocChildFrame::ConvertOwnDocument()
{
    ConvertDocument(doc_, this);
}

DocChildFrame::~DocChildFrame() = default;

std::vector<CBNLightDoc*> DocChildFrame::OpenDocuments() const
{
    return openDocuments_ ? openDocuments_() : std::vector<CBNLightDoc*>{&doc_};
}

bool DocChildFrame::OnCreateClient()
{
    if (!CBNLightChildFrame::OnCreateClient())
        return false;
    if (CPosInView* view = GetPosInView()) {
        connect(view, &CPosInView::PointerOver, this, [](bool onPicture, double x, double y, QRgb colour) {
            CMainFrame* main = GetMainFrame();
            if (!main)
                return;
            main->SetPointerInfo(x, y, onPicture);
            main->SetColorInfo(static_cast<uint8_t>(qRed(colour)), static_cast<uint8_t>(qGreen(colour)),
                               static_cast<uint8_t>(qBlue(colour)), onPicture);
        });
    }
    return true;
}

bool DocChildFrame::OnPayloadMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam,
                                     std::unique_ptr<ui::MessagePayload>& payload)
{
    // An error about another file than the document's (its wave file) names
    // that file.
    if (const std::string* file = ui::PayloadValue<std::string>(payload.get()); file && msg == kMsgDocError) {
        ui::MessageBox(CBNLightDoc::FileErrorText(static_cast<uint32_t>(wParam), *file),
                       ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return true;
    }
    return CBNLightChildFrame::OnPayloadMessage(msg, wParam, lParam, payload);
}

bool DocChildFrame::OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    switch (msg) {
    case kMsgDocError: {
        // A message about the file names the document's file.
        const auto id = static_cast<uint32_t>(wParam);
        const std::string text = win::LoadStringText(id);
        ui::MessageBox(text.find("%s") == std::string::npos ? text : CBNLightDoc::FileErrorText(id, doc_.PathName()),
                       ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return true;
    }
    case kMsgPlayStateChanged:
        doc_.RefreshToolbarPlayState();
        ShowGraphPlayState(&doc_);
        return true;
    case kMsgToneConverted:
        if (auto* fileDoc = dynamic_cast<CFileCtrlDoc*>(&doc_))
            fileDoc->OnToneChanged();
        return true;
    case kMsgToneDialogReshow:
        if (auto* fileDoc = dynamic_cast<CFileCtrlDoc*>(&doc_))
            fileDoc->ReshowToneDialog();
        return true;
    case kMsgCloseDocument:
        // A posted request, so never inside the code that asked for it; a
        // pinned document closes when its last pin goes.
        doc_.CarryOutClose(wParam, [this] { close(); });
        return true;
    default:
        return CBNLightChildFrame::OnMessage(msg, wParam, lParam);
    }
}
