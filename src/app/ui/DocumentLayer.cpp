#include "app/ui/DocumentLayer.h"

#include "app/AppMenus.h"
#include "app/KindDefaults.h"
#include "app/SuperimposeCustom.h"
#include "app/ui/DocChildFrame.h"
#include "docview/ui/BNLightView.h"
#include "app/ui/DuVozeApp.h"
#include "app/ui/MainFrame.h"
#include "app/ui/MainFrameT0.h"
#include "app/ui/TestCommands.h"
#include "options/AppSettingsStore.h"
#include "docview/DocTemplateRegistry.h"
#include "docview/ui/FrameworkDocKind.h"
#include "filedocs/AviDoc.h"
#include "filedocs/BmpDoc.h"
#include "filedocs/LayoutVideoExport.h"
#include "foundation/FileKinds.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "filedocs/ui/ThumbnailView.h"
#include "filedocs/WmvDoc.h"
#include "platform/ui/DocTemplate.h"
#include "platform/win/StringTable.h"
#include "recdoc/TvrsDoc.h"
#include "recdoc/ui/ImageQualityMenu.h"
#include "recdoc/ui/TvrsFrame.h"
#include "recdoc/ui/TvrsView.h"
#include "conversion/FrameComposite.h"
#include "conversion/ui/CodecChooserDlg.h"
#include "formats/CompressorChooser.h"
#include "docview/ui/BNLightChildFrame.h"
#include "docview/ui/ToolBarkt.h"
#include "docview/ui/MainFramePlaybars.h"
#include "platform/win/AsciiText.h"
#include "wave/MWaveDoc.h"
#include "wave/ui/MWaveTabView.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

struct KindEntry {
    int kind;
    uint32_t docStrings; // string id of the kind's document string
    std::function<std::unique_ptr<CBNLightDoc>()> makeDocument; // empty: the layout (AddLayoutTemplate)
};

// In kind-code order: a kind's position in the registry is its code.
const std::vector<KindEntry>& Kinds()
{
    static const std::vector<KindEntry> kinds = {
        {kDocRecordedData, 127, [] { return std::make_unique<CTvrsDoc>(); }},
        {kDocAvi, 124, [] { return std::make_unique<CAviDoc>(); }},
        {kDocThumbnail, 128, {}},
        {kDocBmp, 121, [] { return std::make_unique<CBmpDoc>(); }},
        {kDocJpeg, 122, [] { return std::make_unique<CJpegDoc>(); }},
        {kDocTiff, 123, [] { return std::make_unique<CTiffDoc>(); }},
        {kDocWmv, 149, [] { return std::make_unique<CWmvDoc>(); }},
        {kDocWave, 128, [] { return std::make_unique<CMWaveDoc>(); }},
    };
    return kinds;
}

// The kinds open their documents hidden; the user sees the one just opened,
// with the keyboard focus in its view.
void ShowFrameOf(CBNLightDoc* doc, ui::MainFrameBase& mainFrame)
{
    for (QMdiSubWindow* window : mainFrame.MdiArea()->subWindowList()) {
        auto* frame = dynamic_cast<ui::ChildFrameBase*>(window);
        if (frame && &frame->GetDocument() == doc) {
            frame->ActivateFrame();
            // The keys go to the document just opened, not to the control
            // that had them before the open dialog.
            if (ui::ViewBase* view = frame->ActiveView())
                view->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

} // namespace

DocumentLayer::DocumentLayer()
{
    CBNLightDoc::SetPlayerFactory(&players_);
    // The graph pane's wave views, and the conversion's picture of them.
    CBNLightChildFrame::SetWaveTabMaker([](CBNLightDoc* doc, QWidget* pane) -> WaveTabPort* {
        auto* tab = new wave::MWaveTabView(doc, pane);
        // A layout of two or more panes frames each chart, so that the
        // charts of its panes are told apart.
        if (auto* layout = dynamic_cast<CThumbnailDoc*>(doc))
            tab->Graph()->SetFrameQuery([layout] { return layout->GetLayoutCount() >= 2; });
        // A dragged chart cursor moves the document no more often than the
        // playback toolbar's control value allows.
        tab->Graph()->SetDragInterval([] {
            MainFramePlaybars* bars = MainFramePlaybars::Of(GetMainFrame());
            return bars && bars->MainBar() ? bars->MainBar()->GetSliderParam8() : 0;
        });
        tab->SetPlayModeQuery([] {
            MainFramePlaybars* bars = MainFramePlaybars::Of(GetMainFrame());
            return bars ? bars->camCtrlPlayMode : 0;
        });
        return tab;
    });
    conversion::SetGraphImageSourceLookup([](CBNLightDoc& doc) -> conversion::GraphImageSource* {
        auto* tab = dynamic_cast<wave::MWaveTabView*>(doc.GetWaveTabView());
        return tab ? tab->ImageSource() : nullptr;
    });
    // The video export draws the same picture on its worker; the wave view
    // lives as long as the layout window that runs the export.
    SetExportGraphLookup([](CBNLightDoc& doc) -> ExportGraphSource {
        auto* tab = dynamic_cast<wave::MWaveTabView*>(doc.GetWaveTabView());
        conversion::GraphImageSource* source = tab ? tab->ImageSource() : nullptr;
        if (!source)
            return {};
        return [source](double milliseconds) { return source->RenderGraphImage(milliseconds); };
    });
    // The compressor choice the AVI layer (the video export's "Settings")
    // and the conversion's settings ask for: the program's own compressors.
    InstallCompressorChooser(conversion::ProgramCodecChooser());
}

DocumentLayer::~DocumentLayer()
{
    // The templates went with the application object before this.
    CBNLightDoc::SetPlayerFactory(nullptr);
    CBNLightChildFrame::SetWaveTabMaker({});
    conversion::SetGraphImageSourceLookup({});
    SetExportGraphLookup({});
    InstallCompressorChooser(nullptr);
    if (openHost_)
        CTvrsDoc::SetOpenHost(nullptr);
    CTvrsDoc::SetSuperimposeSource(nullptr);
    CTvrsDoc::SetLayoutDocSource(nullptr);
}

void DocumentLayer::RegisterDocTemplates()
{
    CDuVozeApp* app = TheApp();
    if (!app || !templates_.empty())
        return;
    const AppSettings& s = app->Settings();
    CTvrsDoc::SetOpenOptions({s.option.convertType, static_cast<int16_t>(s.option.frameTime), s.option.relativeTime,
                              s.conversion.koOpenA != 0, s.conversion.reopenB1 != 0, s.debug.enableDefect,
                              s.debug.enableFpn, s.debug.debug != 0, s.conversion.evalInterpolateType,
                              s.conversion.rgbMatrix, s.sarn.irigLockEvent2 != 0});
    openHost_ = std::make_unique<RecordingOpenHost>(*app);
    CTvrsDoc::SetOpenHost(openHost_.get());
    CTvrsDoc::SetLayoutDocSource([this] { return LayoutDoc(); });
    // Recordings draw their superimposed information with the settings as
    // they are at each frame (the superimpose commands change them).
    CTvrsDoc::SetSuperimposeSource([app] {
        const AppSettings& now = app->Settings();
        TvrsSuperimposeSettings spi;
        spi.siType = now.conversion.siType;
        spi.siRecComment = now.conversion.siRecComment;
        spi.commentPosition = now.conversion.spiCommentPosition;
        spi.siFrameType = now.conversion.siFrameType;
        spi.conversionFrameType = now.conversion.siFrameType;
        spi.ftimeUnit = now.conversion.spiFtimeUnit;
        spi.ftimeDigits = now.conversion.spiFtimeDigits;
        spi.time100ns = now.option.dispTime100nsec != 0;
        spi.irigLockEvent2 = now.sarn.irigLockEvent2 != 0;
        spi.displayEventMarks = now.program.dspEvtMk != 0;
        spi.eventDebug = now.debug.spiEventDebug != 0;
        spi.relativeFromTrigger = now.option.relativeTime == 1;
        spi.custom = app->SpiCustom();
        spi.spiImgSet = now.conversion.spiImgSet;
        spi.spiImgPosition = now.conversion.spiImgPosition;
        spi.spiImgMargin = now.conversion.spiImgCornorPt;
        spi.spiColorImage = now.spiColorBitmap;
        spi.spiGreyImage = now.spiGrayBitmap;
        spi.style = SuperimposeStyle(now.conversion);
        spi.siLayout = app->GetSiLayout();
        spi.siLayoutList = app->GetSiLayoutList();
        return spi;
    });
    for (const KindEntry& entry : Kinds()) {
        if (entry.kind == kDocThumbnail)
            AddLayoutTemplate(*app);
        if (!entry.makeDocument)
            continue;
        ui::DocTemplate::Parts parts;
        parts.kind = entry.kind;
        parts.makeDocument = [this, make = entry.makeDocument]() -> std::unique_ptr<ui::Document> {
            std::unique_ptr<CBNLightDoc> doc = make();
            if (doc)
                doc->SetMainFramePorts(FramePorts());
            return doc;
        };
        parts.menu = ViewerMenu();
        if (entry.kind == kDocRecordedData)
            parts.menu.insert(parts.menu.end() - 1, ImageQualityMenu());
        parts.makeFrame = [this](ui::Document& doc, ui::DocTemplate& docTemplate) -> ui::ChildFrameBase* {
            auto* root = dynamic_cast<CBNLightDoc*>(&doc);
            if (!root)
                return nullptr;
            // A recording's window adds the image-quality commands; it
            // converts as every document window does.
            if (auto* recording = dynamic_cast<CTvrsDoc*>(root))
                return new TvrsFrame<DocChildFrame>(
                    *recording, [](DocChildFrame& frame) { frame.ConvertOwnDocument(); }, *root,
                    docTemplate, [this] { return OpenDocuments(); });
            // Parented by the main frame's area once it is added there.
            return new DocChildFrame(*root, docTemplate, [this] { return OpenDocuments(); });
        };
        parts.makeView = [](ui::Document& doc, QWidget* parent) -> ui::ViewBase* {
            auto* root = dynamic_cast<CBNLightDoc*>(&doc);
            if (!root)
                return nullptr;
            if (auto* recording = dynamic_cast<CTvrsDoc*>(root)) {
                auto* view = new CTvrsView(recording, CBNLightChildFrame::ViewFrameOf(parent), parent);
                if (CDuVozeApp* app = TheApp())
                    view->clickSize = {app->Settings().program.cwbW, app->Settings().program.cwbH};
                return view; // owned by its frame
            }
            return new CBNLightView(root, CBNLightChildFrame::ViewFrameOf(parent), {}, parent); // owned by its frame
        };
        templates_.emplace_back(entry.kind, &app->AddDocTemplate(std::move(parts)));
    }
}

void DocumentLayer::AddLayoutTemplate(CDuVozeApp& app)
{
    ui::DocTemplate::Parts parts;
    parts.kind = kDocThumbnail;
    parts.makeDocument = [this]() -> std::unique_ptr<ui::Document> {
        auto layout = std::make_unique<CThumbnailDoc>(layoutPanes_);
        layout->SetMainFramePorts(FramePorts());
        return layout;
    };
    parts.menu = LayoutMenu128();
    parts.makeFrame = [this](ui::Document& doc, ui::DocTemplate& docTemplate) -> ui::ChildFrameBase* {
        auto* layout = dynamic_cast<CThumbnailDoc*>(&doc);
        if (!layout)
            return nullptr;
        auto* frame = new CThumbnailChildFrame(*layout, docTemplate, [this] { return OpenDocuments(); });
        frame->SetServices(LayoutServices());
        return frame;
    };
    parts.makeView = [](ui::Document& doc, QWidget* parent) -> ui::ViewBase* {
        auto* layout = dynamic_cast<CThumbnailDoc*>(&doc);
        if (!layout)
            return nullptr;
        auto* view = new CThumbnailView(layout, CBNLightChildFrame::ViewFrameOf(parent), parent); // owned by its frame
        // The pointer's image point and pixel on the status bar.
        QObject::connect(view, &CThumbnailView::ImagePointOver, view, [](bool valid, double x, double y) {
            if (CMainFrame* main = GetMainFrame())
                main->SetPointerInfo(x, y, valid);
        });
        QObject::connect(view, &CThumbnailView::PixelValueOver, view, [](bool valid, QRgb colour) {
            if (CMainFrame* main = GetMainFrame())
                main->SetColorInfo(static_cast<uint8_t>(qRed(colour)), static_cast<uint8_t>(qGreen(colour)),
                                   static_cast<uint8_t>(qBlue(colour)), valid);
        });
        return view;
    };
    templates_.emplace_back(kDocThumbnail, &app.AddDocTemplate(std::move(parts)));
}

LayoutFrameServices DocumentLayer::LayoutServices()
{
    LayoutFrameServices services;
    services.t0 = [](const std::vector<CBNLightDoc*>& docs, bool set) {
        CDuVozeApp* app = TheApp();
        return app && ApplyPanesT0(*app, docs, set);
    };
    // From the event loop: the close may take the layout window down, whose
    // popup asked for it.
    services.closePaneFile = [](int pane) {
        if (CDuVozeApp* app = TheApp())
            QTimer::singleShot(0, &app->Tests(), [pane] {
                if (CDuVozeApp* now = TheApp())
                    now->Tests().ClosePaneFile(pane);
            });
    };
    services.snapshotOptions = []() -> std::optional<LayoutSnapshotOptions> {
        CDuVozeApp* app = TheApp();
        if (!app)
            return std::nullopt;
        const _OPTION_SNAPSHOT_SETTINGS& page = app->OptionStore().Options.Snapshot;
        return LayoutSnapshotOptions{page.DefaultSaveFolder, page.SaveFormat, page.IncludeDisplayGraphImage != 0,
                                     page.OpenOutputFolderAfterExported != 0};
    };
    return services;
}

DocTemplateRegistry* DocumentLayer::Registry()
{
    if (registry_)
        return registry_.get();
    CMainFrame* mainFrame = GetMainFrame();
    if (!mainFrame)
        return nullptr;
    // Every kind has its template once the templates are registered; a
    // kind's position in the registry is its code.
    auto registry = std::make_unique<DocTemplateRegistry>();
    for (const KindEntry& entry : Kinds()) {
        const auto made = std::find_if(templates_.begin(), templates_.end(),
                                       [&](const auto& pair) { return pair.first == entry.kind; });
        if (made == templates_.end())
            return nullptr;
        registry->AddTemplate(
            std::make_unique<FrameworkDocKind>(win::LoadStringText(entry.docStrings), *made->second, *mainFrame));
    }
    // Every opened document takes its kind's colours ([COLOR]).
    registry->SetKindDefaults([](CBNLightDoc& doc) {
        if (CDuVozeApp* app = TheApp())
            ApplyKindDefaults(app->Settings(), doc);
    });
    registry_ = std::move(registry);
    return registry_.get();
}

MainFramePorts DocumentLayer::FramePorts()
{
    return registry_ ? mainFramePort_.Ports() : MainFramePorts{};
}

bool DocumentLayer::OpenDocumentFile(const std::string& path)
{
    DocTemplateRegistry* registry = Registry();
    if (!registry) {
        ShowOpenFailed(path);
        return false;
    }
    // A wave file opens as a window of its own.
    CBNLightDoc* doc = IsWaveFile(path) ? registry->OpenWaveDoc(path, 0) : registry->OpenDocumentFile(path);
    if (!doc)
        return false;
    // A recording opened visible gets its player here (its kind's open
    // leaves that to a view's first update); a second start keeps the first.
    doc->StartPlayer();
    // With its window made, the document shows its wave data: a wave
    // document its own, a recording the wave file recorded beside it.
    if (auto* waveDoc = dynamic_cast<CMWaveDoc*>(doc)) {
        waveDoc->ShowWaveData();
    } else if (!doc->HasCurWaveDataSet()) {
        std::vector<std::string> related;
        doc->GetRelatedFileNames("zwf", related);
        doc->AttachRelatedWaveFiles(related);
    }
    ShowFrameOf(doc, *GetMainFrame());
    return true;
}

int DocumentLayer::DocumentKind(const ui::Document& document) const
{
    for (const auto& [kind, docTemplate] : templates_)
        for (const ui::Document* open : docTemplate->Documents())
            if (open == &document)
                return kind;
    return -1;
}

std::vector<CBNLightDoc*> DocumentLayer::OpenDocuments() const
{
    std::vector<CBNLightDoc*> docs;
    for (const auto& [kind, docTemplate] : templates_)
        for (ui::Document* open : docTemplate->Documents())
            if (auto* root = dynamic_cast<CBNLightDoc*>(open))
                docs.push_back(root);
    return docs;
}

void DocumentLayer::CloseAll()
{
    if (!registry_)
        return;
    for (int kind = 0; kind < registry_->Count(); ++kind)
        registry_->CloseDocsOfKind(kind);
}

void DocumentLayer::CloseDocsOfTemplate(int index)
{
    if (registry_)
        registry_->CloseDocsOfKind(index);
}

void DocumentLayer::StopAllPlayers()
{
    for (CBNLightDoc* doc : OpenDocuments())
        doc->StopPlayer();
}

CBNLightDoc* DocumentLayer::OpenRecording(const std::string& path)
{
    DocTemplateRegistry* registry = Registry();
    if (!registry) {
        ShowOpenFailed(path);
        return nullptr;
    }
    CBNLightDoc* doc = nullptr;
    if (IsRecordedDataFile(path))
        doc = registry->OpenRecordedFileDoc(path, false, 0, {}, 0);
    else if (IsAviFile(path))
        doc = registry->OpenAviDoc(path, 0);
    else if (IsBmpFile(path))
        doc = registry->OpenBmpDoc(path, 0);
    else if (IsJpegFile(path))
        doc = registry->OpenJpegDoc(path, 0);
    else if (IsTiffFile(path))
        doc = registry->OpenTiffDoc(path, 0);
    else if (IsWmvFile(path))
        doc = registry->OpenWmvDoc(path, 0);
    if (doc)
        doc->SetCurFrame(doc->GetFirstFrame());
    return doc;
}

CBNLightDoc* DocumentLayer::OpenRecordingTurned(const std::string& path, int16_t rotation, bool flipTopBottom,
                                                bool flipLeftRight)
{
    DocTemplateRegistry* registry = Registry();
    if (!registry)
        return nullptr;
    const PendingOpenValues turned{rotation, flipTopBottom ? 1 : 0, flipLeftRight ? 1 : 0, 0};
    CBNLightDoc* doc = registry->OpenRecordedFileDoc(path, false, 0, turned, -1);
    if (!doc)
        return nullptr;
    // The document shows the recording as given, whatever the file stores.
    doc->SetRotation(static_cast<uint16_t>(rotation));
    doc->SetFlipTopBottom(flipTopBottom ? 1 : 0);
    doc->SetFlipLeftRight(flipLeftRight ? 1 : 0);
    // The rotation went to the converter as it stands; with one mirror the
    // converter has to turn the other way, as the frame window's commands
    // have it turn.
    if (auto* recording = dynamic_cast<CTvrsDoc*>(doc)) {
        recording->SendConverterRotation();
        recording->Redisplay();
    }
    return doc;
}

CBNLightDoc* DocumentLayer::LayoutDoc() const
{
    return registry_ ? registry_->GetThumbnailDoc() : nullptr;
}

CBNLightDoc* DocumentLayer::OpenLayout(std::shared_ptr<LayoutPanesPort> panes)
{
    DocTemplateRegistry* registry = Registry();
    if (!registry)
        return nullptr;
    layoutPanes_ = std::move(panes);
    CBNLightDoc* layout = registry->OpenThumbnailDoc();
    if (layout) {
        layout->StartPlayer();
        ShowFrameOf(layout, *GetMainFrame());
    }
    return layout;
}

void DocumentLayer::CloseLayouts()
{
    if (registry_)
        registry_->CloseDocsOfKind(kDocThumbnail);
}

void DocumentLayer::CloseRecordings()
{
    if (!registry_)
        return;
    for (int kind : {kDocTiff, kDocJpeg, kDocBmp, kDocAvi, kDocWmv, kDocRecordedData})
        registry_->CloseDocsOfKind(kind);
}

void DocumentLayer::CloseDocument(CBNLightDoc* doc)
{
    DocTemplateRegistry::CloseDocumentIfAny(doc);
}
