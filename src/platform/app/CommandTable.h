#pragma once

// The program's commands as data: one row per command id with its texts by
// string id, icon, shortcut and check or radio style, and menus as trees of
// those ids. The widget layer builds actions, menus, toolbars and context
// menus from it, so each command is described once.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ui {

enum class CommandStyle {
    Plain,
    Check, // shows a check mark that the update rules set
    Radio, // one of a group; the rules set which one shows the mark
};

struct CommandInfo {
    // A row names only what the command has: {id, textId, promptId, icon,
    // shortcut, style, group} with the trailing ones left out.
    CommandInfo(uint32_t id, uint32_t textId = 0, uint32_t promptId = 0, std::string icon = {},
                std::string shortcut = {}, CommandStyle style = CommandStyle::Plain, uint32_t group = 0)
        : id(id), textId(textId), promptId(promptId), icon(std::move(icon)), shortcut(std::move(shortcut)),
          style(style), group(group)
    {
    }

    uint32_t id = 0;
    // The item's text ("&" before the mnemonic); 0: none.
    uint32_t textId = 0;
    // "status prompt\ntool tip"; either part may be missing; 0: none.
    uint32_t promptId = 0;
    // An icon resource name; empty: none.
    std::string icon;
    // A portable key text such as "Ctrl+Shift+Space"; empty: none.
    std::string shortcut;
    CommandStyle style = CommandStyle::Plain;
    // Radio items of one group share a non-zero number.
    uint32_t group = 0;
};

class CommandTable {
public:
    // A later row for the same id replaces the earlier one.
    void Add(CommandInfo info);
    void AddRows(std::initializer_list<CommandInfo> rows)
    {
        for (const CommandInfo& r : rows)
            Add(r);
    }
    // Null for an id not in the table.
    const CommandInfo* Find(uint32_t id) const;
    const std::vector<CommandInfo>& Rows() const { return rows_; }

private:
    std::vector<CommandInfo> rows_;
};

// The two parts of a prompt text: what the status bar shows while the item
// is highlighted, and the tool tip.
struct CommandPrompt {
    std::string status;
    std::string tip;
};
CommandPrompt SplitPrompt(const std::string& prompt);

// One entry of a menu: a command, a separator, or a submenu with a text.
struct MenuEntry {
    enum class Kind { Command, Separator, SubMenu };
    Kind kind = Kind::Separator;
    uint32_t id = 0;     // the command (Command) or the text's string id (SubMenu)
    std::string text;    // a submenu's text when it has no string id
    std::vector<MenuEntry> entries; // a submenu's entries
    // A command item's own text in this menu (string id), where one menu
    // names a command otherwise than the table does; 0: the table's text.
    uint32_t itemTextId = 0;

    static MenuEntry Command(uint32_t commandId) { return {Kind::Command, commandId, {}, {}}; }
    static MenuEntry Command(uint32_t commandId, uint32_t itemTextId)
    {
        return {Kind::Command, commandId, {}, {}, itemTextId};
    }
    static MenuEntry Separator() { return {}; }
    static MenuEntry SubMenu(uint32_t textId, std::vector<MenuEntry> entries)
    {
        return {Kind::SubMenu, textId, {}, std::move(entries)};
    }
    static MenuEntry SubMenu(std::string text, std::vector<MenuEntry> entries)
    {
        return {Kind::SubMenu, 0, std::move(text), std::move(entries)};
    }
};

// A menu bar or a context menu: its top-level entries.
using MenuItems = std::vector<MenuEntry>;

} // namespace ui
