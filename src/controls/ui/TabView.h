#pragma once

// A view made of a tab bar whose tabs each host a child view. It remembers
// per tab the owner's integer and the control that had the focus inside the
// tab, so switching back gives that control the focus again. Derived views
// follow tab changes through four virtual operations.

#include "platform/win/Types.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QTabBar;

class CTabView : public QWidget {
    Q_OBJECT
public:
    // Makes a tab's view as a child of the given parent.
    using ViewFactory = std::function<QWidget*(QWidget* parent)>;

    explicit CTabView(QWidget* parent = nullptr);
    ~CTabView() override;

    // The new tab's index, -1 when no tab could be added.
    int AddView(const QString& label, int data, const ViewFactory& makeView = {});
    win::BOOL RemoveView(int tab);
    win::BOOL SetActiveTab(int tab);
    int GetTabData(int tab) const;
    int SetTabData(int tab, int value);
    QWidget* GetView(int tab) const;
    int FindTab(int data) const;
    win::BOOL SetTabLabel(int tab, const QString& label);
    int TabCtrlGetCurSel() const;
    int GetTabCount() const { return static_cast<int>(views.size()); }
    QTabBar* TabBar() const { return tabBar_; }

protected:
    // TRUE: a new tab's first focus is its view's first child (or the view);
    // FALSE: the control that has the focus when the tab is added.
    virtual win::BOOL FocusFirstChild(int tab, int data);
    virtual void OnTabActivated(int, int) {}
    virtual void OnTabDeactivating(int, int) {}
    virtual void OnTabRemoving(int, int) {}

    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void OnCurrentChanged(int tab);
    void Deactivate(int tab);
    void Activate(int tab);
    void Place(int tab);
    void RememberFocus(int tab);
    void LayOutBar();

    QTabBar* tabBar_;
    std::vector<QPointer<QWidget>> views;
    std::vector<QPointer<QWidget>> focusWnds;
    std::vector<int> tabData;
    int current_ = -1;
};
