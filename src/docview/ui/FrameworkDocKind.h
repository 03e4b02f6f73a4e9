#pragma once

// A document kind of the registry (DocTemplateRegistry) carried out by the
// window framework's template: documents open in child frames of the main
// frame.

#include "docview/DocTemplateRegistry.h"

namespace ui {
class DocTemplate;
class MainFrameBase;
} // namespace ui

class FrameworkDocKind : public DocKindTemplate {
public:
    // Both must outlive this object.
    FrameworkDocKind(std::string docStrings, ui::DocTemplate& docTemplate, ui::MainFrameBase& mainFrame);

    std::string DocStrings() const override { return docStrings_; }
    CBNLightDoc* OpenDocumentFile(const std::string& path, bool makeVisible) override;
    std::vector<CBNLightDoc*> Documents() const override;
    bool CloseAllDocuments() override;

private:
    std::string docStrings_;
    ui::DocTemplate& template_;
    ui::MainFrameBase& mainFrame_;
};
