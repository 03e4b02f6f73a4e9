#pragma once

// The window of one stored-file document: its image view and the notices its
// document and player post (errors shown to the user, a close asked for
// while the player was busy); the playback commands are the root frame's.

#include "docview/FrameCommandIds.h"
#include "docview/ui/BNLightChildFrame.h"

#include <functional>
#include <vector>

class CBNLightDoc;

class DocChildFrame : public CBNLightChildFrame {
    Q_OBJECT
public:
    using DocumentList = std::function<std::vector<CBNLightDoc*>()>;
    DocChildFrame(CBNLightDoc& doc, ui::DocTemplate& docTemplate, DocumentList openDocuments);
    ~DocChildFrame() override;

    CBNLightDoc& Doc() const { return doc_; }
    // The conversion save dialog for this window's document.
    void ConvertOwnDocument();

    std::vector<CBNLightDoc*> OpenDocuments() const override;
    // The base's panes; the image view reports the pointer to the status bar.
    bool OnCreateClient() override;

protected:
    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
    bool OnPayloadMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam,
                          std::unique_ptr<ui::MessagePayload>& payload) override;

private:
    CBNLightDoc& doc_;
    DocumentList openDocuments_;
};
