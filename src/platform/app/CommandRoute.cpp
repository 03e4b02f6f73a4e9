#include "platform/app/CommandRoute.h"

#include <algorithm>

namespace ui {

CommandRoute::CommandRoute(std::initializer_list<CommandTarget*> targets)
{
    for (CommandTarget* t : targets)
        Append(t);
}

void CommandRoute::Append(CommandTarget* target)
{
    if (target && std::find(targets_.begin(), targets_.end(), target) == targets_.end())
        targets_.push_back(target);
}

void CommandRoute::Append(const CommandRoute& rest)
{
    for (CommandTarget* t : rest.targets_)
        Append(t);
}

bool CommandRoute::HasCommand(uint32_t id) const
{
    return std::any_of(targets_.begin(), targets_.end(), [id](CommandTarget* t) { return t->HasCommand(id); });
}

void CommandRoute::Update(CommandUpdate& update, bool disableIfNoHandler) const
{
    for (CommandTarget* t : targets_) {
        update.ContinueRouting(false);
        if (t->OnUpdate(update) && !update.ContinuesRouting())
            break;
    }
    update.ContinueRouting(false);
    if (disableIfNoHandler && !update.Enabled())
        update.Enable(HasCommand(update.Id()));
}

bool CommandRoute::IsEnabled(uint32_t id) const
{
    CommandUpdate update(id);
    Update(update);
    return *update.Enabled();
}

bool CommandRoute::Execute(uint32_t id) const
{
    if (!IsEnabled(id))
        return false;
    for (CommandTarget* t : targets_)
        if (t->OnCommand(id))
            return true;
    return false;
}

CommandRoute DialogRoute(CommandTarget* dialog, const CommandRoute& ownerRoute)
{
    CommandRoute route{dialog};
    route.Append(ownerRoute);
    return route;
}

} // namespace ui
