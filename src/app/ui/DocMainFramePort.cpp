#include "app/ui/DocMainFramePort.h"

#include "app/ui/DuVozeApp.h"
#include "app/ui/MainFrame.h"
#include "camera/bar/CSarnBar.h"
#include "docview/BNLightDoc.h"
#include "docview/ui/MainFramePlaybars.h"
#include "docview/ui/PopupMenuBuilder.h"
#include "docview/ui/ToolBarSubkt.h"
#include "docview/ui/ToolBarkt.h"
#include "platform/ui/ChildFrameBase.h"
#include "platform/ui/CommandRouter.h"
#include "wave/ui/WaveFileSelect.h"

#include <QApplication>

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

// The main window's playback bars; these feeders run on the user-interface
// thread.
MainFramePlaybars* Bars()
{
    return MainFramePlaybars::Of(GetMainFrame());
}

} // namespace

std::optional<BlockFrame> DocMainFramePort::GetHalfPosition(int half) const
{
    MainFramePlaybars* bars = Bars();
    CToolBarSubkt* sub = bars ? bars->SubBar() : nullptr;
    if (!sub || half < 0 || half > 1)
        return std::nullopt;
    const PlaybarHalf& shown = sub->Half(half);
    return shown.IndexToPosition(shown.GetSliderPos());
}

void DocMainFramePort::ToolbarSetBlockList(int32_t mode, const SBILIST& list)
{
    if (MainFramePlaybars* bars = Bars())
        bars->ToolbarSetBlockList(mode, list);
}

void DocMainFramePort::ToolbarSetSliderRange(const BlockFrame& first, const BlockFrame& last)
{
    if (MainFramePlaybars* bars = Bars())
        bars->ToolbarSetSliderRange(first, last);
}

void DocMainFramePort::ToolbarSetRange(const BlockFrame& start, const BlockFrame& end)
{
    if (MainFramePlaybars* bars = Bars())
        bars->ToolbarSetRange(start, end);
}

void DocMainFramePort::ToolbarSetPos(const BlockFrame& position)
{
    if (MainFramePlaybars* bars = Bars())
        bars->ToolbarSetPos(position);
}

void DocMainFramePort::SetToolbarSliderText(const std::string& text)
{
    if (MainFramePlaybars* bars = Bars())
        bars->SetToolbarSliderText(text);
}

void DocMainFramePort::ToolbarSetFrameMarks(const std::string& text)
{
    if (MainFramePlaybars* bars = Bars())
        bars->ToolbarSetFrameMarks(text);
}

void DocMainFramePort::SetPlayRateLists(const std::vector<std::string>& labels)
{
    if (MainFramePlaybars* bars = Bars())
        bars->ToolbarSetPlayRates(labels);
}

// The players call these: posted, never a look at a window.
void DocMainFramePort::SetPlayStateIcon(int kind)
{
    MainFramePlaybars::PostPlayStateIcon(-1, kind);
}

void DocMainFramePort::SetPanePlayStateIcon(int half, int kind)
{
    MainFramePlaybars::PostPlayStateIcon(half, kind);
}

void DocMainFramePort::SetPlayButtonStates(bool restore, std::vector<bool>& states)
{
    MainFramePlaybars* bars = Bars();
    if (CToolBarkt* bar = bars ? bars->MainBar() : nullptr)
        bar->SetPlayButtonStates(restore, states);
}

void DocMainFramePort::ApplyTimeDisplayDigits()
{
    MainFramePlaybars* bars = Bars();
    CToolBarkt* bar = bars ? bars->MainBar() : nullptr;
    CDuVozeApp* app = TheApp();
    if (!bar || !app)
        return;
    bar->RefreshFromSlider();
    bar->LimitFrameText(app->Settings().option.dispTime100nsec != 0 ? 13 : 12);
    if (CMainFrame* frame = GetMainFrame())
        frame->SarnBar().ReportDisp100nsFailures();
}

void DocMainFramePort::EnableSysMenuClose(bool)
{
    // The main window's close button stays: Qt hides a shown top-level window
    // whose flags change, so greying it while playing would unmap the program
    // at every start of play; closing while playing is safe, since a document
    // stops its player before any window goes.
}

bool DocMainFramePort::SelectWaveFile(const std::vector<std::string>& paths, std::string& chosen)
{
    QWidget* parent = QApplication::activeWindow();
    return wave::SelectWaveFile(parent ? parent : GetMainFrame(), paths, chosen);
}

void DocMainFramePort::TrackDocContextMenu(const PopupMenu& menu, int32_t x, int32_t y)
{
    CMainFrame* main = GetMainFrame();
    if (!main || menu.empty())
        return;
    // The document's window is the active one once clicked, so its frame's
    // handlers take the command.
    if (const uint32_t chosen = ExecPopupMenu(menu, QPoint(x, y), main))
        main->Router().Execute(chosen);
}
