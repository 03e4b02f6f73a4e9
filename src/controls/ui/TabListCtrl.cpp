#include "controls/ui/TabListCtrl.h"

#include "controls/ui/LanguageFont.h"
#include "controls/ui/ObrGridCtrl.h"

#include <QSignalBlocker>
#include <QTabBar>

CTabListCtrl::CTabListCtrl(QWidget* parent) : QWidget(parent), tabBar_(new QTabBar(this))
{
    hide();
    connect(tabBar_, &QTabBar::currentChanged, this, [this](int tab) { OnSelectTab(tab, 0); });
}

win::BOOL CTabListCtrl::Create(QWidget* parent, int id)
{
    if (created_)
        return win::FALSE;
    created_ = true;
    id_ = id;
    setParent(parent);
    setGeometry(0, 0, 1, 1);
    setFont(controls::LanguageFont(12));
    grid = new CObrGridCtrl(this);
    grid->setGeometry(10, 10, 20, 20);
    grid->setFocusPolicy(Qt::StrongFocus);
    if (!pendingLabels.isEmpty()) {
        InsertTabs(pendingLabels, pendingSel);
        pendingLabels.clear();
        if (parent) {
            const QRect inside = parent->contentsRect().adjusted(kFrameX, kFrameY, -kFrameX, -kFrameY);
            setGeometry(inside);
        }
    }
    show();
    return win::TRUE;
}

void CTabListCtrl::SetTabs(const QStringList& labels, int selection)
{
    if (!created_) {
        pendingLabels += labels;
        pendingSel = selection;
        return;
    }
    InsertTabs(labels, selection);
}

void CTabListCtrl::InsertTabs(const QStringList& labels, int selection)
{
    {
        const QSignalBlocker quiet(tabBar_);
        for (int i = 0; i < labels.size(); ++i)
            tabBar_->insertTab(i, labels[i]);
        tabBar_->setCurrentIndex(selection);
    }
    OnSelectTab(selection, 0);
}

void CTabListCtrl::EnableGrid(win::BOOL enable)
{
    if (created_ && grid)
        grid->setEnabled(enable != 0);
}

void CTabListCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int stripHeight = tabBar_->sizeHint().height();
    tabBar_->setGeometry(0, 0, width(), stripHeight);
    if (grid)
        grid->setGeometry(QRect(0, 0, width(), height()).adjusted(kFrameX, stripHeight + kFrameY, -kFrameX, -kFrameY));
}
