#pragma once

// The documents of the application: the kinds' templates in their fixed
// order, opening files through the template registry (the kind is chosen
// by the extension, without regard to case), the layout window of an open
// test, the documents' player, and closing everything. Installed into the
// start-up through StartupEnvironment::documents; it must outlive the
// application object.

#include "app/OpenPort.h"
#include "app/ui/DocMainFramePort.h"
#include "app/ui/RecordingOpenHost.h"
#include "docview/BNLightPlayThread.h"
#include "docview/PlayerClock.h"
#include "filedocs/ui/LayoutFrameServices.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CBNLightDoc;
namespace ui {
class DocTemplate;
}
class CDuVozeApp;
class DocTemplateRegistry;
class LayoutPanesPort;

class DocumentLayer : public OpenPort {
public:
    // Installs the documents' player.
    DocumentLayer();
    ~DocumentLayer() override;
    DocumentLayer(const DocumentLayer&) = delete;
    DocumentLayer& operator=(const DocumentLayer&) = delete;

    // Adds every kind's template, the layout's among them, to the
    // application's templates.
    void RegisterDocTemplates() override;
    bool OpenDocumentFile(const std::string& path) override;
    int DocumentKind(const ui::Document& document) const override;
    void CloseAll() override;
    void CloseDocsOfTemplate(int index) override;
    CBNLightDoc* OpenRecording(const std::string& path) override;
    CBNLightDoc* LayoutDoc() const override;
    CBNLightDoc* OpenLayout(std::shared_ptr<LayoutPanesPort> panes) override;
    void CloseLayouts() override;
    void CloseRecordings() override;
    void CloseDocument(CBNLightDoc* doc) override;
    CBNLightDoc* OpenRecordingTurned(const std::string& path, int16_t rotation, bool flipTopBottom,
                                     bool flipLeftRight) override;

    // Every open document, in kind order.
    std::vector<CBNLightDoc*> OpenDocuments() const override;
    // Stops every document's player; before the windows and the
    // application object go.
    void StopAllPlayers();

private:
    // Built once the main frame exists; null before.
    DocTemplateRegistry* Registry();
    // The main frame's parts a new document is given: none before the
    // registry is built, as the documents then live outside the window.
    MainFramePorts FramePorts();
    // The layout kind's template: its document reads the panes handed to
    // OpenLayout.
    void AddLayoutTemplate(CDuVozeApp& app);
    // What the layout window asks of the program (the application's at the time).
    static LayoutFrameServices LayoutServices();

    SteadyPlayerClock clock_;
    BNLightPlayerFactory players_{clock_};
    DocMainFramePort mainFramePort_{[this] { return OpenDocuments(); }};
    // The application's templates with their kind codes.
    std::vector<std::pair<int, ui::DocTemplate*>> templates_;
    std::unique_ptr<DocTemplateRegistry> registry_;
    std::shared_ptr<LayoutPanesPort> layoutPanes_;
    std::unique_ptr<RecordingOpenHost> openHost_;
};
