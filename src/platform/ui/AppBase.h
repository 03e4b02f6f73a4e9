#pragma once

// The application object's framework part: the last command target of every
// route, the owner of the document templates (one per document kind, their
// position being the kind's code) and the one main frame.

#include "platform/app/CommandTarget.h"
#include "platform/ui/DocTemplate.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace ui {

class MainFrameBase;

class AppBase : public CommandTarget {
public:
    AppBase() = default;
    ~AppBase() override;
    AppBase(const AppBase&) = delete;
    AppBase& operator=(const AppBase&) = delete;

    // Adds a template at the next position.
    DocTemplate& AddDocTemplate(DocTemplate::Parts parts);
    // The template at a position; past the last one the last template; null
    // when there is none.
    DocTemplate* GetDocTemplate(size_t position) const;

    MainFrameBase* MainFrame() const { return mainFrame_; }
    void SetMainFrame(MainFrameBase* frame) { mainFrame_ = frame; }

private:
    std::vector<std::unique_ptr<DocTemplate>> templates_;
    QPointer<MainFrameBase> mainFrame_;
};

} // namespace ui
