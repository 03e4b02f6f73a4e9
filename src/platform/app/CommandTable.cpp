#include "platform/app/CommandTable.h"

#include <algorithm>

namespace ui {

void CommandTable::Add(CommandInfo info)
{
    auto it = std::find_if(rows_.begin(), rows_.end(), [&](const CommandInfo& r) { return r.id == info.id; });
    if (it != rows_.end())
        *it = std::move(info);
    else
        rows_.push_back(std::move(info));
}

const CommandInfo* CommandTable::Find(uint32_t id) const
{
    auto it = std::find_if(rows_.begin(), rows_.end(), [id](const CommandInfo& r) { return r.id == id; });
    return it == rows_.end() ? nullptr : &*it;
}

CommandPrompt SplitPrompt(const std::string& prompt)
{
    const size_t nl = prompt.find('\n');
    if (nl == std::string::npos)
        return {prompt, {}};
    return {prompt.substr(0, nl), prompt.substr(nl + 1)};
}

} // namespace ui
