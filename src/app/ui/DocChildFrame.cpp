#include "app/ui/DocChildFrame.h"

#include "docview/BNLightDoc.h"
#include "docview/DocMessages.h"
#include "filedocs/FileCtrlDoc.h"
#include "platform/app/MessageBox.h"

DocChildFrame::DocChildFrame(CBNLightDoc& doc, ui::DocTemplate& docTemplate, DocumentList openDocuments)
    : CBNLightChildFrame(doc, docTemplate), doc_(doc), openDocuments_(std::move(openDocuments))
{
}

DocChildFrame::~DocChildFrame() = default;

std::vector<CBNLightDoc*> DocChildFrame::OpenDocuments() const
{
    return openDocuments_ ? openDocuments_() : std::vector<CBNLightDoc*>{&doc_};
}

bool DocChildFrame::OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    switch (msg) {
    case kMsgDocError:
        ui::MessageBox(static_cast<uint32_t>(wParam), ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return true;
    case kMsgPlayStateChanged:
        doc_.RefreshToolbarPlayState();
        return true;
    case kMsgPlaybackEnded:
        return true; // no wave graph shows the play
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
