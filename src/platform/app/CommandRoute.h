#pragma once

// The road a command travels, as an ordered list of targets. Built from the
// active frame it is: the active view, its document, the document's
// template, the child frame around the view, the main frame, then the
// application; a dialog comes first on its own road, followed by its owner's.
// The first target with an entry for the id takes the command or answers the
// update request, unless it declines; then the road goes on.

#include "platform/app/CommandTarget.h"
#include "platform/app/CommandUpdate.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace ui {

class CommandRoute {
public:
    CommandRoute() = default;
    // In routing order; null targets are left out.
    CommandRoute(std::initializer_list<CommandTarget*> targets);

    // Adds a target at the end; null and targets already on the road are
    // left out (a view that is also its own document's target routes once).
    void Append(CommandTarget* target);
    void Append(const CommandRoute& rest);

    const std::vector<CommandTarget*>& Targets() const { return targets_; }
    bool Empty() const { return targets_.empty(); }

    bool HasCommand(uint32_t id) const;

    // Runs the update rules until one decides. When no rule set the enable
    // state, the item is enabled exactly when some target handles the
    // command, so an id nobody handles is greyed; with disableIfNoHandler
    // false (status-bar panes, which have no handlers) it is left unset.
    void Update(CommandUpdate& update, bool disableIfNoHandler = true) const;

    // Whether a command would run now: the update rules are asked again at
    // the moment of the command, since the item's look can be stale (a
    // shortcut fires without its menu being opened).
    bool IsEnabled(uint32_t id) const;

    // Runs handlers along the road until one takes the command, unless the
    // command is disabled now; true when a handler took it.
    bool Execute(uint32_t id) const;

private:
    std::vector<CommandTarget*> targets_;
};

// The targets of the road from an active frame; absent ones stay null.
struct FrameRoute {
    CommandTarget* view = nullptr;
    CommandTarget* document = nullptr;
    CommandTarget* documentTemplate = nullptr;
    CommandTarget* childFrame = nullptr;
    CommandTarget* mainFrame = nullptr;
    CommandTarget* application = nullptr;

    CommandRoute Route() const
    {
        return {view, document, documentTemplate, childFrame, mainFrame, application};
    }
};

// A dialog's road: the dialog, then whatever its owner routes to.
CommandRoute DialogRoute(CommandTarget* dialog, const CommandRoute& ownerRoute);

} // namespace ui
