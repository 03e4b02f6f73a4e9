#pragma once

// The road a command travels: the active view, its document, the child frame
// around it, the main frame, then the application. The first target with an
// entry for the id takes the command or answers the update request.

#include "platform/app/CommandTarget.h"
#include "platform/app/CommandUpdate.h"

#include <array>
#include <cstdint>

namespace ui {

struct CommandRoute {
    CommandTarget* view = nullptr;
    CommandTarget* document = nullptr;
    CommandTarget* childFrame = nullptr;
    CommandTarget* mainFrame = nullptr;
    CommandTarget* application = nullptr;

    // In routing order; absent targets are null.
    std::array<CommandTarget*, 5> Targets() const { return {view, document, childFrame, mainFrame, application}; }

    bool HasCommand(uint32_t id) const
    {
        for (CommandTarget* t : Targets())
            if (t && t->HasCommand(id))
                return true;
        return false;
    }

    // Runs the first update rule on the road. When no rule set the enable
    // state, the item is enabled exactly when some target handles the
    // command, so an id nobody handles is greyed.
    void Update(CommandUpdate& update) const
    {
        for (CommandTarget* t : Targets())
            if (t && t->OnUpdate(update))
                break;
        if (!update.Enabled())
            update.Enable(HasCommand(update.Id()));
    }

    // Whether a command would run now: the update rules are asked again at
    // the moment of the command, since the item's look can be stale (a
    // shortcut fires without its menu being opened).
    bool IsEnabled(uint32_t id) const
    {
        CommandUpdate update(id);
        Update(update);
        return *update.Enabled();
    }

    // Runs the first handler on the road unless the command is disabled now;
    // true when a handler ran.
    bool Execute(uint32_t id) const
    {
        if (!IsEnabled(id))
            return false;
        for (CommandTarget* t : Targets())
            if (t && t->OnCommand(id))
                return true;
        return false;
    }
};

} // namespace ui
