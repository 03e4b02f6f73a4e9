#include "controls/ui/TabView.h"

#include "controls/TabViewPlacement.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QTabBar>

namespace {

controls::TabSide SideOf(QTabBar::Shape shape)
{
    switch (shape) {
    case QTabBar::RoundedSouth:
    case QTabBar::TriangularSouth: return controls::TabSide::Bottom;
    case QTabBar::RoundedWest:
    case QTabBar::TriangularWest: return controls::TabSide::Left;
    case QTabBar::RoundedEast:
    case QTabBar::TriangularEast: return controls::TabSide::Right;
    default: return controls::TabSide::Top;
    }
}

} // namespace

CTabView::CTabView(QWidget* parent) : QWidget(parent), tabBar_(new QTabBar(this))
{
    setFocusPolicy(Qt::StrongFocus);
    connect(tabBar_, &QTabBar::currentChanged, this, &CTabView::OnCurrentChanged);
}

CTabView::~CTabView()
{
    for (int tab = GetTabCount() - 1; tab >= 0; --tab) {
        OnTabRemoving(tab, tabData[static_cast<size_t>(tab)]);
        delete views[static_cast<size_t>(tab)].data();
    }
    views.clear();
    focusWnds.clear();
    tabData.clear();
}

int CTabView::AddView(const QString& label, int data, const ViewFactory& makeView)
{
    const int index = GetTabCount();
    {
        const QSignalBlocker quiet(tabBar_);
        if (tabBar_->insertTab(index, label) != index)
            return -1;
    }
    QWidget* previousFocus = QApplication::focusWidget();
    QWidget* view = makeView ? makeView(this) : nullptr;
    views.emplace_back(view);
    tabData.push_back(data);
    focusWnds.emplace_back(nullptr);
    if (view) {
        view->setGeometry(0, 0, 0, 0);
        view->hide();
    }
    if (FocusFirstChild(index, data)) {
        QWidget* first = view ? view->nextInFocusChain() : nullptr;
        focusWnds.back() = view && first && view->isAncestorOf(first) ? first : view;
    } else {
        focusWnds.back() = previousFocus;
    }
    LayOutBar();
    if (index == 0) {
        current_ = 0;
        if (view) {
            Place(0);
            view->show();
            if (QWidget* focus = focusWnds.front())
                focus->setFocus();
        }
    }
    return index;
}

win::BOOL CTabView::FocusFirstChild(int, int)
{
    return win::TRUE;
}

win::BOOL CTabView::RemoveView(int tab)
{
    if (tab < 0 || tab >= GetTabCount())
        return win::FALSE;
    OnTabRemoving(tab, tabData[static_cast<size_t>(tab)]);
    const int count = GetTabCount();
    if (count > 1 && tab == current_)
        SetActiveTab(tab == count - 1 ? count - 2 : tab + 1);
    {
        const QSignalBlocker quiet(tabBar_);
        tabBar_->removeTab(tab);
    }
    delete views[static_cast<size_t>(tab)].data();
    views.erase(views.begin() + tab);
    focusWnds.erase(focusWnds.begin() + tab);
    tabData.erase(tabData.begin() + tab);
    current_ = tabBar_->currentIndex();
    update();
    return win::TRUE;
}

win::BOOL CTabView::SetActiveTab(int tab)
{
    if (tab < 0 || tab >= GetTabCount())
        return win::FALSE;
    if (tab == current_)
        return win::TRUE;
    if (current_ >= 0) {
        RememberFocus(current_);
        if (QWidget* view = views[static_cast<size_t>(current_)])
            view->hide();
    }
    {
        const QSignalBlocker quiet(tabBar_);
        tabBar_->setCurrentIndex(tab);
    }
    current_ = tab;
    if (QWidget* view = views[static_cast<size_t>(tab)]) {
        Place(tab);
        view->show();
        if (QWidget* focus = focusWnds[static_cast<size_t>(tab)])
            focus->setFocus();
    }
    return win::TRUE;
}

void CTabView::OnCurrentChanged(int tab)
{
    if (current_ >= 0 && current_ < GetTabCount())
        Deactivate(current_);
    current_ = tab;
    if (tab >= 0 && tab < GetTabCount())
        Activate(tab);
}

void CTabView::Deactivate(int tab)
{
    OnTabDeactivating(tab, tabData[static_cast<size_t>(tab)]);
    RememberFocus(tab);
    if (QWidget* view = views[static_cast<size_t>(tab)])
        view->hide();
}

void CTabView::Activate(int tab)
{
    if (QWidget* view = views[static_cast<size_t>(tab)]) {
        Place(tab);
        view->show();
        if (QWidget* focus = focusWnds[static_cast<size_t>(tab)])
            focus->setFocus();
    }
    OnTabActivated(tab, tabData[static_cast<size_t>(tab)]);
}

void CTabView::RememberFocus(int tab)
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* view = views[static_cast<size_t>(tab)];
    if (focus && view && (focus == view || view->isAncestorOf(focus)))
        focusWnds[static_cast<size_t>(tab)] = focus;
}

void CTabView::Place(int tab)
{
    if (tab < 0 || tab >= GetTabCount())
        return;
    QWidget* view = views[static_cast<size_t>(tab)];
    if (!view)
        return;
    const QRect tabRect = tabBar_->tabRect(tab);
    const controls::PlacedRect r = controls::PlaceTabView(SideOf(tabBar_->shape()), 1, tabRect.width(),
                                                          tabRect.height(), width(), height());
    view->setGeometry(r.x, r.y, r.width, r.height);
}

void CTabView::LayOutBar()
{
    const QSize hint = tabBar_->sizeHint();
    switch (SideOf(tabBar_->shape())) {
    case controls::TabSide::Top: tabBar_->setGeometry(0, 0, width(), hint.height()); break;
    case controls::TabSide::Bottom: tabBar_->setGeometry(0, height() - hint.height(), width(), hint.height()); break;
    case controls::TabSide::Left: tabBar_->setGeometry(0, 0, hint.width(), height()); break;
    case controls::TabSide::Right: tabBar_->setGeometry(width() - hint.width(), 0, hint.width(), height()); break;
    }
}

void CTabView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOutBar();
    Place(current_);
}

void CTabView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (current_ >= 0 && current_ < GetTabCount())
        if (QWidget* focus = focusWnds[static_cast<size_t>(current_)])
            focus->setFocus();
}

int CTabView::GetTabData(int tab) const
{
    return tab >= 0 && tab < GetTabCount() ? tabData[static_cast<size_t>(tab)] : -1;
}

int CTabView::SetTabData(int tab, int value)
{
    if (tab < 0 || tab >= GetTabCount())
        return -1;
    return std::exchange(tabData[static_cast<size_t>(tab)], value);
}

QWidget* CTabView::GetView(int tab) const
{
    return tab >= 0 && tab < GetTabCount() ? views[static_cast<size_t>(tab)].data() : nullptr;
}

int CTabView::FindTab(int data) const
{
    for (int tab = 0; tab < GetTabCount(); ++tab)
        if (tabData[static_cast<size_t>(tab)] == data)
            return tab;
    return -1;
}

win::BOOL CTabView::SetTabLabel(int tab, const QString& label)
{
    if (tab < 0 || tab >= GetTabCount())
        return win::FALSE;
    tabBar_->setTabText(tab, label);
    tabBar_->update();
    return win::TRUE;
}

int CTabView::TabCtrlGetCurSel() const
{
    return tabBar_->currentIndex();
}
