#include "controls/ui/CmdUiDlg.h"

CCmdUiDlg::CCmdUiDlg(int templateId, QWidget* parent) : ui::DialogBase(parent), templateId_(templateId)
{
    idle_.setInterval(100);
    connect(&idle_, &QTimer::timeout, this, &CCmdUiDlg::OnKickIdle);
}

void CCmdUiDlg::SetUpdateHandler(uint32_t id, std::function<bool()> handler)
{
    handlers_[id] = std::move(handler);
}

void CCmdUiDlg::OnKickIdle()
{
    for (const auto& [id, handler] : handlers_)
        EnableControl(id, handler());
}

void CCmdUiDlg::showEvent(QShowEvent* event)
{
    ui::DialogBase::showEvent(event);
    OnKickIdle();
    idle_.start();
}

void CCmdUiDlg::hideEvent(QHideEvent* event)
{
    idle_.stop();
    ui::DialogBase::hideEvent(event);
}
