#include "docview/ui/FrameworkDocKind.h"

#include "platform/ui/DocTemplate.h"

FrameworkDocKind::FrameworkDocKind(std::string docStrings, ui::DocTemplate& docTemplate, ui::MainFrameBase& mainFrame)
    : docStrings_(std::move(docStrings)), template_(docTemplate), mainFrame_(mainFrame)
{
}

CBNLightDoc* FrameworkDocKind::OpenDocumentFile(const std::string& path, bool makeVisible)
{
    ui::Document* opened = template_.OpenDocumentFile(path, makeVisible, mainFrame_);
    // A template of this registry makes only root documents.
    return dynamic_cast<CBNLightDoc*>(opened);
}

std::vector<CBNLightDoc*> FrameworkDocKind::Documents() const
{
    std::vector<CBNLightDoc*> docs;
    for (ui::Document* doc : template_.Documents())
        if (auto* root = dynamic_cast<CBNLightDoc*>(doc))
            docs.push_back(root);
    return docs;
}

bool FrameworkDocKind::CloseAllDocuments() { return template_.CloseAllDocuments(); }
