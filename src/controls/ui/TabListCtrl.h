#pragma once

// A tab bar that owns a grid filling the area under its tabs: the tabs
// choose what the grid shows, and a derived class refills the grid in
// OnSelectTab. Labels given before the control is created wait until then.

#include "platform/win/Types.h"

#include <QStringList>
#include <QWidget>

class CObrGridCtrl;
class QTabBar;

class CTabListCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CTabListCtrl(QWidget* parent = nullptr);

    virtual win::BOOL Create(QWidget* parent, int id);
    virtual void SetTabs(const QStringList& labels, int selection);
    virtual void OnSelectTab(int, int) {}
    virtual void EnableGrid(win::BOOL enable);

    bool IsCreated() const { return created_; }
    CObrGridCtrl* Grid() const { return grid; }
    QTabBar* TabBar() const { return tabBar_; }
    int ControlId() const { return id_; }

    // The sizing frame's width and height around the grid.
    static constexpr int kFrameX = 4;
    static constexpr int kFrameY = 4;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InsertTabs(const QStringList& labels, int selection);

    QTabBar* tabBar_;
    CObrGridCtrl* grid = nullptr;
    QStringList pendingLabels;
    int pendingSel = 0;
    bool created_ = false;
    int id_ = 0;
};
