#include "filedocs/ui/LayoutImageQualityCommand.h"

#include "filedocs/FileCtrlDoc.h"
#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "filedocs/ui/ThumbnailView.h"
#include "filedocs/ui/ToneDialogVisibility.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>

namespace {

constexpr int kToneBitDepth = 24;

} // namespace

LayoutImageQuality::LayoutImageQuality(CThumbnailChildFrame& frame) : frame_(frame) {}

CThumbnailDoc& LayoutImageQuality::Layout() const { return frame_.Layout(); }

CFileCtrlDoc* LayoutImageQuality::PaneDoc(int pane) const
{
    if (pane < 0 || pane >= Layout().GetLayoutCount())
        return nullptr;
    return dynamic_cast<CFileCtrlDoc*>(Layout().GetLayoutPaneDoc(pane));
}

bool LayoutImageQuality::AnyPane24Bit() const
{
    for (int pane = 0; pane < CThumbnailDoc::kMaxPanes; ++pane)
        if (const CFileCtrlDoc* doc = PaneDoc(pane); doc && doc->GetSourceBitDepth() == kToneBitDepth)
            return true;
    return false;
}

void LayoutImageQuality::Refresh()
{
    if (CThumbnailView* view = frame_.LayoutView())
        view->RefreshIfIdle(true);
}

void LayoutImageQuality::MapCommands()
{
    for (const uint32_t id : {kCmdImageQuality, kCmdImageQualityButton}) {
        frame_.MapCommand(id, [this] { Run(); });
        frame_.MapUpdate(id, [this](ui::CommandUpdate& cmd) {
            const bool any24 = AnyPane24Bit();
            cmd.Enable(Layout().PanesPort().CountPaneDocs() > 0 && !open_ && any24);
            // The selected pane lost its 24-bit picture (another document
            // came into it): its dialog goes.
            const int selected = std::max(0, Layout().GetSelectedPane());
            const CFileCtrlDoc* doc = PaneDoc(selected);
            if (open_ && (!any24 || !doc || doc->GetSourceBitDepth() != kToneBitDepth)) {
                if (CThumbnailView* view = frame_.LayoutView())
                    view->HideToneDialogs();
                Refresh();
            }
        });
    }
}

void LayoutImageQuality::Run()
{
    CThumbnailDoc& layout = Layout();
    if (layout.IsAnyPlaying())
        layout.StopLinkedPlayback();
    // Each pane is tried once, so a layout without a 24-bit pane ends.
    for (int tries = 0; tries <= CThumbnailDoc::kMaxPanes; ++tries) {
        if (layout.PanesPort().CountPaneDocs() > 1)
            layout.SetPaneSelection(true);
        const int selected = std::max(0, layout.GetSelectedPane());
        CFileCtrlDoc* doc = PaneDoc(selected);
        if (!doc)
            return;
        doc->SetToneEnabled(true);
        if (doc->IsToneEnabled()) {
            layout.SetSelectedPane(selected);
            doc->ShowToneDialog(TONIX_WINDOW{&frame_, frame_.FrameTarget()}, true);
            open_ = true;
            Refresh();
            return;
        }
        const int depth = doc->GetSourceBitDepth();
        if (depth == kToneBitDepth)
            return;
        ui::MessageBox(win::FormatString(win::LoadStringText(IDS_TONE_UNSUPPORTED).c_str(), depth),
                       ui::MB_OK | ui::MB_ICONINFORMATION, win::LoadStringText(IDS_PROGRAM_NAME));
        int next = -1;
        for (int pane = 0; pane < CThumbnailDoc::kMaxPanes && next < 0; ++pane)
            if (const CFileCtrlDoc* other = PaneDoc(pane); other && other->GetSourceBitDepth() == kToneBitDepth)
                next = pane;
        if (next < 0) {
            OnDialogsDone();
            return;
        }
        layout.SetSelectedPane(next);
    }
}

void LayoutImageQuality::OnDialogsDone()
{
    for (int pane = 0; pane < CThumbnailDoc::kMaxPanes; ++pane)
        if (const CFileCtrlDoc* doc = PaneDoc(pane); doc && IsToneDialogVisible(*doc))
            return;
    for (int pane = 0; pane < CThumbnailDoc::kMaxPanes; ++pane)
        if (CFileCtrlDoc* doc = PaneDoc(pane); doc && doc->HasToneDialog())
            doc->CloseToneDialog();
    Layout().SetPaneSelection(false);
    open_ = false;
    Refresh();
}

bool LayoutImageQuality::OnToneMessage(uint32_t msg)
{
    switch (msg) {
    case kMsgToneConverted:
        // The pane whose dialog converted makes its picture again; a pane in
        // both halves of independent play stops first.
        if (Layout().IsAnyPlaying() && Layout().PanesPort().IsIndependentPlay() &&
            Layout().GetLayoutPaneDoc(0) == Layout().GetLayoutPaneDoc(1))
            Layout().StopLinkedPlayback();
        for (int pane = 0; pane < CThumbnailDoc::kMaxPanes; ++pane)
            if (CFileCtrlDoc* doc = PaneDoc(pane); doc && doc->HasToneDialog())
                doc->OnToneChanged();
        Refresh();
        return true;
    case kMsgToneOk:
    case kMsgToneCancel:
        if (open_)
            OnDialogsDone();
        return true;
    case kMsgToneDialogReshow:
        for (int pane = 0; pane < CThumbnailDoc::kMaxPanes; ++pane)
            if (CFileCtrlDoc* doc = PaneDoc(pane); doc && doc->HasToneDialog())
                doc->ReshowToneDialog();
        return true;
    default:
        return false;
    }
}
