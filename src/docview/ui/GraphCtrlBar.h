#pragma once

// The graph control bar: three flat buttons, "Graph", "View" and "Tool",
// each dropping down its menu of graph commands. The items are the router's
// actions, brought up to date (enabled, checked, relabelled) each time a menu
// opens; a chosen item runs its command through the router as any menu does.

#include <QWidget>

namespace ui {
class CommandRouter;
}

class CGraphCtrlBar : public QWidget {
public:
    CGraphCtrlBar(ui::CommandRouter& router, QWidget* parent);
};
