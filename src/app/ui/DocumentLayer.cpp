#include "app/ui/DocumentLayer.h"

#include "app/AppMenus.h"
#include "app/ui/DocChildFrame.h"
#include "docview/ui/BNLightView.h"
#include "app/ui/DuVozeApp.h"
#include "app/ui/MainFrame.h"
#include "docview/DocTemplateRegistry.h"
#include "docview/ui/DocFileDialogs.h"
#include "docview/ui/FrameworkDocKind.h"
#include "filedocs/AviDoc.h"
#include "filedocs/BmpDoc.h"
#include "filedocs/WmvDoc.h"
#include "platform/ui/DocTemplate.h"
#include "platform/win/StringTable.h"
#include "recdoc/TvrsDoc.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>

namespace {

struct KindEntry {
    int kind;
    uint32_t docStrings; // string id of the kind's document string
    std::function<std::unique_ptr<CBNLightDoc>()> makeDocument; // empty: no document yet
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
    };
    return kinds;
}

// The open dialog lists the kinds in this order, then all of them.
const std::vector<int> kOpenFilterKinds = {kDocRecordedData, kDocAvi, kDocWmv, kDocBmp, kDocJpeg, kDocTiff};

// A kind that keeps its place and its document string but has no document:
// nothing is open, nothing opens.
class KindWithoutDocument : public DocKindTemplate {
public:
    explicit KindWithoutDocument(std::string docStrings) : docStrings_(std::move(docStrings)) {}
    std::string DocStrings() const override { return docStrings_; }
    CBNLightDoc* OpenDocumentFile(const std::string&, bool) override { return nullptr; }
    std::vector<CBNLightDoc*> Documents() const override { return {}; }
    void CloseAllDocuments() override {}

private:
    std::string docStrings_;
};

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

DocumentLayer::DocumentLayer() { CBNLightDoc::SetPlayerFactory(&players_); }

DocumentLayer::~DocumentLayer()
{
    // The templates went with the application object before this.
    if (CBNLightDoc::GetMainFrame() == &mainFramePort_)
        CBNLightDoc::SetMainFrame(nullptr);
    CBNLightDoc::SetPlayerFactory(nullptr);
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
                              s.conversion.rgbMatrix});
    for (const KindEntry& entry : Kinds()) {
        if (!entry.makeDocument)
            continue;
        ui::DocTemplate::Parts parts;
        parts.kind = entry.kind;
        parts.makeDocument = entry.makeDocument;
        parts.menu = ViewerMenu();
        parts.makeFrame = [this](ui::Document& doc, ui::DocTemplate& docTemplate) -> ui::ChildFrameBase* {
            auto* root = dynamic_cast<CBNLightDoc*>(&doc);
            if (!root)
                return nullptr;
            // Parented by the main frame's area once it is added there.
            return new DocChildFrame(*root, docTemplate, [this] { return OpenDocuments(); });
        };
        parts.makeView = [](ui::Document& doc, QWidget* parent) -> ui::ViewBase* {
            auto* root = dynamic_cast<CBNLightDoc*>(&doc);
            if (!root)
                return nullptr;
            return new CBNLightView(root, CBNLightChildFrame::ViewFrameOf(parent), {}, parent); // owned by its frame
        };
        templates_.emplace_back(entry.kind, &app->AddDocTemplate(std::move(parts)));
    }
    // Later entries win over the application's own removal of the item.
    app->MapCommand(kCmdFileOpen, [this] { OnFileOpen(); });
    app->MapUpdate(kCmdFileOpen, [](ui::CommandUpdate& update) { update.Enable(true); });
}

DocTemplateRegistry* DocumentLayer::Registry()
{
    if (registry_)
        return registry_.get();
    CMainFrame* mainFrame = GetMainFrame();
    if (!mainFrame)
        return nullptr;
    registry_ = std::make_unique<DocTemplateRegistry>();
    CBNLightDoc::SetMainFrame(&mainFramePort_);
    for (const KindEntry& entry : Kinds()) {
        std::string docStrings = win::LoadStringText(entry.docStrings);
        ui::DocTemplate* docTemplate = nullptr;
        for (const auto& [kind, made] : templates_)
            if (kind == entry.kind)
                docTemplate = made;
        if (docTemplate)
            registry_->AddTemplate(std::make_unique<FrameworkDocKind>(std::move(docStrings), *docTemplate, *mainFrame));
        else
            registry_->AddTemplate(std::make_unique<KindWithoutDocument>(std::move(docStrings)));
    }
    return registry_.get();
}

bool DocumentLayer::OpenDocumentFile(const std::string& path)
{
    DocTemplateRegistry* registry = Registry();
    if (!registry) {
        ShowOpenFailed(path);
        return false;
    }
    CBNLightDoc* doc = registry->OpenDocumentFile(path);
    if (!doc)
        return false;
    // A recording opened visible gets its player here (its kind's open
    // leaves that to a view's first update); a second start keeps the first.
    doc->StartPlayer();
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

void DocumentLayer::StopAllPlayers()
{
    for (CBNLightDoc* doc : OpenDocuments())
        doc->StopPlayer();
}

void DocumentLayer::OnFileOpen()
{
    DocTemplateRegistry* registry = Registry();
    CDuVozeApp* app = TheApp();
    if (!registry || !app)
        return;
    const std::string filter = registry->BuildOpenFileFilter(kOpenFilterKinds, true);
    std::vector<std::string> paths;
    // The last entry lists every kind.
    const int allEntry = static_cast<int>(kOpenFilterKinds.size()) + 1;
    // The dialog starts in the application's file-dialog start folder (the
    // image folder after the settings load) and keeps the folder chosen.
    if (!AskOpenFiles({}, filter, allEntry, app->Settings().folders[0], paths, GetMainFrame()))
        return;
    for (const std::string& path : paths)
        OpenDocumentFile(path);
}
