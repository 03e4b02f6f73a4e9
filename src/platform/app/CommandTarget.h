#pragma once

// Something a command can be routed to: a view, a document, a frame or the
// application. Each target keeps a map from command ids (or id ranges) to its
// command handlers and update rules; the router asks the targets in order and
// the first one that has an entry for the id takes it.

#include "platform/app/CommandUpdate.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace ui {

class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    // Entries made later win over earlier ones for the same id, so a derived
    // class that maps an id in its constructor overrides its base's entry.
    void MapCommand(uint32_t id, std::function<void()> handler)
    {
        commands_.push_back({id, id, [h = std::move(handler)](uint32_t) {
                                 h();
                                 return true;
                             }});
    }
    void MapCommandRange(uint32_t first, uint32_t last, std::function<void(uint32_t id)> handler)
    {
        commands_.push_back({first, last, [h = std::move(handler)](uint32_t id) {
                                 h(id);
                                 return true;
                             }});
    }
    // A handler that may decline: when it returns false the command goes on
    // to the next target of the route, as if this one had no entry.
    void MapCommandOrDecline(uint32_t id, std::function<bool()> handler)
    {
        commands_.push_back({id, id, [h = std::move(handler)](uint32_t) { return h(); }});
    }
    void MapUpdate(uint32_t id, std::function<void(CommandUpdate&)> rule)
    {
        updates_.push_back({id, id, std::move(rule)});
    }
    void MapUpdateRange(uint32_t first, uint32_t last, std::function<void(CommandUpdate&)> rule)
    {
        updates_.push_back({first, last, std::move(rule)});
    }

    // Whether this target has a command handler for id. A class that
    // overrides OnCommand overrides this too.
    virtual bool HasCommand(uint32_t id) const { return FindCommand(id) != nullptr; }

    // Runs the handler for id; false when this target has none or its
    // handler declined.
    virtual bool OnCommand(uint32_t id)
    {
        const CommandEntry* entry = FindCommand(id);
        if (!entry)
            return false;
        // Copied: the handler may remap commands of this very target.
        auto handler = entry->run;
        return handler(id);
    }

    // Runs the update rule for the request's id; false when this target has
    // none. A rule that calls the request's ContinueRouting passes it on.
    virtual bool OnUpdate(CommandUpdate& update)
    {
        const UpdateEntry* entry = FindUpdate(update.Id());
        if (!entry)
            return false;
        auto rule = entry->rule;
        rule(update);
        return true;
    }

private:
    struct CommandEntry {
        uint32_t first;
        uint32_t last;
        std::function<bool(uint32_t)> run;
    };
    struct UpdateEntry {
        uint32_t first;
        uint32_t last;
        std::function<void(CommandUpdate&)> rule;
    };

    const CommandEntry* FindCommand(uint32_t id) const
    {
        for (auto it = commands_.rbegin(); it != commands_.rend(); ++it)
            if (id >= it->first && id <= it->last)
                return &*it;
        return nullptr;
    }
    const UpdateEntry* FindUpdate(uint32_t id) const
    {
        for (auto it = updates_.rbegin(); it != updates_.rend(); ++it)
            if (id >= it->first && id <= it->last)
                return &*it;
        return nullptr;
    }

    std::vector<CommandEntry> commands_;
    std::vector<UpdateEntry> updates_;
};

} // namespace ui
