#include "filedocs/ui/LayoutT0Command.h"

#include "docview/FrameCommandIds.h"
#include "docview/PlaybarIds.h"
#include "docview/ui/MainFramePlaybars.h"
#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "filedocs/ui/ThumbnailView.h"
#include "platform/app/CommandUpdate.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QMainWindow>
#include <QStatusBar>

#include <algorithm>
#include <vector>

namespace {

// The panes' documents once each; only `onlyPane` when it is 0 or more.
std::vector<CBNLightDoc*> PaneDocs(const CThumbnailDoc& layout, int onlyPane)
{
    std::vector<CBNLightDoc*> docs;
    for (int pane = 0; pane < layout.GetLayoutCount() && pane < CThumbnailDoc::kMaxPanes; ++pane) {
        CBNLightDoc* doc = layout.GetLayoutPaneDoc(pane);
        if (doc && (onlyPane < 0 || pane == onlyPane) && std::find(docs.begin(), docs.end(), doc) == docs.end())
            docs.push_back(doc);
    }
    return docs;
}

void ApplyT0(CThumbnailChildFrame& frame, bool set, int onlyPane)
{
    CThumbnailDoc& layout = frame.Layout();
    const auto& t0 = frame.Services().t0;
    if (!t0)
        return;
    const std::vector<CBNLightDoc*> docs = PaneDocs(layout, onlyPane);
    // A refusal has said why; nothing changed.
    if (!t0(docs, set))
        return;
    std::string names;
    for (CBNLightDoc* doc : docs) {
        if (set)
            doc->SetCurFrame(BlockFrame(0, 0));
        names += (names.empty() ? "" : ", ") + doc->GetFileTitle();
    }
    // What was done is told where the user looks, without a box to dismiss.
    if (auto* main = qobject_cast<QMainWindow*>(frame.window()))
        main->statusBar()->showMessage(QString::fromStdString(win::FormatString(
            win::LoadStringText(set ? uitext::T0SetDone : uitext::T0ResetDone).c_str(), names.c_str())));
    layout.UpdateLayoutBar();
    if (layout.PanesPort().IsIndependentPlay()) {
        if (MainFramePlaybars* bars = MainFramePlaybars::Of(&frame))
            bars->SyncBarsToFirstPane();
    } else {
        BlockFrame origin(0, 0);
        layout.SetCurFrame(origin);
    }
    if (CThumbnailView* view = frame.LayoutView())
        view->RefreshIfIdle(true);
    frame.UpdateMainFrameBars(true);
}

// Nothing plays (pane -1: the layout and every pane; else that pane), the
// layout is open and not synchronising, and a pane shows a document.
bool T0Allowed(const CThumbnailDoc& layout, int pane)
{
    const bool playing = pane < 0 ? layout.IsAnyPlaying() : layout.IsPanePlaying(pane);
    return !playing && layout.IsOpened() && !layout.IsSynchronising() && !PaneDocs(layout, pane).empty();
}

} // namespace

void MapLayoutT0Commands(CThumbnailChildFrame& frame)
{
    CThumbnailDoc& layout = frame.Layout();
    for (const uint32_t id : {kCmdPlaybarSetT0, kCmdLayoutT0Setting, kCmdLayoutT0Reset}) {
        const bool set = id != kCmdLayoutT0Reset;
        frame.MapCommand(id, [&frame, set] { ApplyT0(frame, set, -1); });
        frame.MapUpdate(id, [&layout](ui::CommandUpdate& cmd) { cmd.Enable(T0Allowed(layout, -1)); });
    }
    for (const int pane : {0, 1}) {
        const auto id = static_cast<uint32_t>(pane == 0 ? kLeftHalfButtons.setT0 : kRightHalfButtons.setT0);
        frame.MapCommand(id, [&frame, pane] { ApplyT0(frame, true, pane); });
        frame.MapUpdate(id, [&layout, pane](ui::CommandUpdate& cmd) {
            const bool same = pane == 1 && layout.GetLayoutPaneDoc(0) == layout.GetLayoutPaneDoc(1);
            cmd.Enable(T0Allowed(layout, pane) && !same);
        });
    }
}
