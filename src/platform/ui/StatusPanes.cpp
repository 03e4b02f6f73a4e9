#include "platform/ui/StatusPanes.h"

#include "platform/ui/CommandRouter.h"

#include "platform/app/CommandRoute.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>

#include <algorithm>

namespace ui {

StatusPanes::StatusPanes(QStatusBar* bar, CommandRouter& router) : QObject(bar), bar_(bar), router_(router)
{
    connect(&router_, &CommandRouter::IdleUpdated, this, &StatusPanes::Update);
}

QLabel* StatusPanes::AddPane(uint32_t indicatorId, const QString& initialText)
{
    auto* label = new QLabel(initialText, bar_); // owned by the bar
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar_->addPermanentWidget(label);
    panes_[indicatorId] = label;
    return label;
}

QLabel* StatusPanes::Pane(uint32_t indicatorId) const
{
    auto it = panes_.find(indicatorId);
    return it == panes_.end() ? nullptr : it->second;
}

void StatusPanes::Update()
{
    for (const auto& [id, label] : panes_) {
        CommandUpdate update(id);
        // A pane has no handler of its own: only a rule greys it.
        router_.Route().Update(update, false);
        label->setEnabled(update.Enabled().value_or(true));
        if (update.Text())
            label->setText(QString::fromStdString(*update.Text()));
    }
    FitStatusPanes();
}

void StatusPanes::FitStatusPanes()
{
    for (const auto& [id, label] : panes_)
        label->setMinimumWidth(std::max(label->minimumWidth(), label->fontMetrics().horizontalAdvance(label->text())));
}

} // namespace ui
