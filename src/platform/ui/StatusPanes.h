#pragma once

// Status-bar panes by indicator id. Each idle update pass asks the route
// about every pane's id, as for a command: a rule's text is shown, and a pane
// whose rule disables it is greyed. Panes widen to their texts, never shrink.

#include <QObject>

#include <cstdint>
#include <map>

class QLabel;
class QStatusBar;

namespace ui {

class CommandRouter;

class StatusPanes : public QObject {
    Q_OBJECT
public:
    // Updates on every idle pass of the router.
    StatusPanes(QStatusBar* bar, CommandRouter& router);

    // Adds a permanent pane at the right end, with its first text.
    QLabel* AddPane(uint32_t indicatorId, const QString& initialText);
    QLabel* Pane(uint32_t indicatorId) const;

    // The update pass for the panes.
    void Update();
    // Widens each pane to its text; none becomes narrower.
    void FitStatusPanes();

private:
    QStatusBar* bar_;
    CommandRouter& router_;
    std::map<uint32_t, QLabel*> panes_; // children of the bar
};

} // namespace ui
