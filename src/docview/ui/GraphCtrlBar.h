#pragma once

// The graph control bar: three flat buttons, "Graph", "View" and "Tool",
// each dropping down its menu of graph commands. The items are the router's
// actions, brought up to date (enabled, checked, relabelled) each time a menu
// opens; a chosen item runs its command through the router as any menu does.

#include <QToolButton>
#include <QWidget>

#include <cstdint>

namespace ui {
class CommandRouter;
}

class CBNLightChildFrame;

// A button that stays flat until the mouse is over it and drops down the
// menu it was given by id.
class CMyFlatButton : public QToolButton {
public:
    explicit CMyFlatButton(QWidget* parent);
    void SetMenuId(uint32_t id) { menuId_ = id; }
    uint32_t GetMenuId() const { return menuId_; }

private:
    uint32_t menuId_ = 0;
};

class CGraphCtrlBar : public QWidget {
public:
    explicit CGraphCtrlBar(QWidget* parent);
    // Makes the three buttons and their menus over the router's actions;
    // false when the bar has them already.
    bool CreateBar(ui::CommandRouter& router);
    // The child frame the bar sits in; null in any other window.
    CBNLightChildFrame* GetOwnerFrame() const;
};
