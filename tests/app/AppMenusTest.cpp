// The two menu bars as data: their popups and items in order, every item's
// text in both languages, and the accelerator table.

#include "app/AppMenus.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

std::string Text(win::WORD language, uint32_t id)
{
    std::string text;
    win::LoadStringText(language, id, text);
    return text;
}

// "text" for a popup, "#id" for a command, "-" for a separator, depth-first.
std::vector<std::string> Outline(const std::vector<ui::MenuEntry>& entries)
{
    std::vector<std::string> out;
    for (const ui::MenuEntry& e : entries) {
        switch (e.kind) {
        case ui::MenuEntry::Kind::Separator: out.push_back("-"); break;
        case ui::MenuEntry::Kind::Command: out.push_back("#" + std::to_string(e.id)); break;
        case ui::MenuEntry::Kind::SubMenu: {
            out.push_back(Text(win::LANG_ENGLISH_US, e.id) + " {");
            for (const std::string& s : Outline(e.entries))
                out.push_back(s);
            out.push_back("}");
            break;
        }
        }
    }
    return out;
}

std::vector<std::string> Titles(const ui::MenuItems& items)
{
    std::vector<std::string> titles;
    for (const ui::MenuEntry& e : items)
        titles.push_back(Text(win::LANG_ENGLISH_US, e.id));
    return titles;
}

void ForEachCommand(const std::vector<ui::MenuEntry>& entries, const std::function<void(const ui::MenuEntry&)>& f)
{
    for (const ui::MenuEntry& e : entries) {
        if (e.kind == ui::MenuEntry::Kind::Command)
            f(e);
        else if (e.kind == ui::MenuEntry::Kind::SubMenu)
            ForEachCommand(e.entries, f);
    }
}

std::string English(uint32_t id)
{
    return Text(win::LANG_ENGLISH_US, id);
}

TEST(AppMenus, PopupsInOrder)
{
    EXPECT_EQ(Titles(MainMenu120()),
              (std::vector<std::string>{"&File", "&View", "&AVISettings", "&Control", "&Settings", "&Help"}));
    EXPECT_EQ(Titles(LayoutMenu128()), (std::vector<std::string>{"&File", "&View", "&AVISettings", "&Control",
                                                                  "&Tools", "&Settings", "&Help"}));
}

TEST(AppMenus, MainFileAndSettingsMenus)
{
    const ui::MenuItems menu = MainMenu120();
    EXPECT_EQ(Outline(menu[0].entries),
              (std::vector<std::string>{"#2529", "#2530", "#2532", "-", "#57601", "#32823", "#32892", "#33027", "-",
                                        "#32824", "#32825", "-", "#32827", "-", "#40226", "#40283", "-", "#57616", "-",
                                        "#57665"}));
    // The main frame's pruning removes position 1 of Settings with the
    // connection items: a separator must sit there.
    EXPECT_EQ(Outline(menu[4].entries), (std::vector<std::string>{"#32776", "-", "#32873", "#32874", "#32875", "-",
                                                                   "#32828", "#33122"}));
}

TEST(AppMenus, ItemTexts)
{
    ui::CommandTable table;
    AddAppCommands(table);
    const struct {
        uint32_t id;
        const char* text;
        const char* key;
    } rows[] = {
        {2529, "Open Test by 1 divided layout", "Ctrl+1"},
        {57665, "E&xit VARIR", "Alt+F4"},
        {59394, "Main Toolbar", "F7"},
        {40171, "Camera Info Bar", "F8"},
        {32885, "Item Toolbar", "F9"},
        {32911, "Relative Time(&CUSTOM)", ""},
        {33122, "Settings at beginning of &camera connection...", "Ctrl+Shift+C"},
        {40165, "Manual (Japanese)", "F1"},
        {57664, "&About VARIR...", ""},
        {32871, "Close &All Test", "Ctrl+W"},
    };
    for (const auto& r : rows) {
        const ui::CommandInfo* info = table.Find(r.id);
        ASSERT_NE(info, nullptr) << r.id;
        EXPECT_EQ(English(info->textId), r.text) << r.id;
        EXPECT_EQ(info->shortcut, r.key) << r.id;
    }
}

TEST(AppMenus, LayoutMenuNamesTheLayoutChoicesItsOwnWay)
{
    const ui::MenuItems menu = LayoutMenu128();
    const ui::MenuEntry& layout = menu[1].entries[5];
    ASSERT_EQ(English(layout.id), "Layout");
    std::vector<std::string> texts;
    for (const ui::MenuEntry& e : layout.entries)
        if (e.kind == ui::MenuEntry::Kind::Command && e.itemTextId != 0)
            texts.push_back(English(e.itemTextId));
    EXPECT_EQ(texts, (std::vector<std::string>{"1 division", "2 division", "4 division"}));
    EXPECT_EQ(English(menu.back().entries.back().itemTextId), "About VARIR...");
}

TEST(AppMenus, EveryItemHasATextInBothLanguages)
{
    ui::CommandTable table;
    AddAppCommands(table);
    std::set<uint32_t> missing;
    for (const ui::MenuItems& items : {MainMenu120(), LayoutMenu128(), ViewerMenu()}) {
        ForEachCommand(items, [&](const ui::MenuEntry& e) {
            const ui::CommandInfo* info = table.Find(e.id);
            const uint32_t text = e.itemTextId ? e.itemTextId : (info ? info->textId : 0);
            std::string en, ja;
            if (!win::LoadStringText(win::LANG_ENGLISH_US, text, en) || en.empty() ||
                !win::LoadStringText(win::LANG_JAPANESE, text, ja) || ja.empty())
                missing.insert(e.id);
        });
    }
    EXPECT_TRUE(missing.empty()) << "first item without texts: " << *missing.begin();
    EXPECT_EQ(Text(win::LANG_JAPANESE, MainMenu120()[4].id), "設定(&S)");
}

TEST(AppMenus, TheDocumentWindowsMenuAndKeys)
{
    const ui::MenuItems menu = ViewerMenu();
    EXPECT_EQ(Titles(menu), (std::vector<std::string>{"&File", "&View", "&Control", "&Help"}));
    EXPECT_EQ(Outline(menu[2].entries), (std::vector<std::string>{"#32981", "#32982", "#1036", "-", "#1035", "#1038",
                                                                   "-", "#1033", "#1039", "#1044", "-", "#1111",
                                                                   "#1113"}));
    ui::CommandTable table;
    AddAppCommands(table);
    // Ctrl+Space stops or plays (1965); the Playback item only names the key.
    const std::pair<uint32_t, const char*> keys[] = {
        {1965, "Ctrl+Space"}, {33178, "Ctrl+Shift+Space"}, {1966, "Ctrl+Right"},      {1967, "Ctrl+Left"},
        {1968, "Ctrl+T"},     {1969, "Ctrl+Home"},        {1970, "Ctrl+End"},         {33181, "Ctrl+Shift+Home"},
        {33180, "Ctrl+Shift+End"}, {1045, "Ctrl+H"},      {1046, "Ctrl+Z"},           {32973, "Ctrl+F"},
        {1090, "Ctrl+D"},     {32872, "Ctrl+A"},          {32786, "Ctrl+P"},          {32981, ""}};
    for (const auto& [id, key] : keys) {
        const ui::CommandInfo* info = table.Find(id);
        ASSERT_NE(info, nullptr) << id;
        EXPECT_EQ(info->shortcut, key) << id;
    }
    EXPECT_EQ(English(table.Find(32981)->textId), "&Playback\tCtrl+Space");
}

TEST(AppMenus, AcceleratorKeysAreUnique)
{
    std::set<std::string> keys;
    for (const Accelerator& a : AcceleratorTable120())
        EXPECT_TRUE(keys.insert(a.key).second) << a.key << " twice";
    ui::CommandTable table;
    AddAppCommands(table);
    for (const Accelerator& a : AcceleratorTable120())
        EXPECT_EQ(table.Find(a.id)->shortcut, a.key) << a.id;
}

// What each mode takes out of a menu about to show; a button's request and
// the other items keep theirs.
TEST(AppMenus, PruningFollowsTheCompatibilityMode)
{
    const struct {
        uint32_t id;
        bool compati;
        bool removed;
    } rows[] = {{33065, true, true},  {33064, true, true},   {32873, true, false},  {32875, true, false},
                {33065, false, false}, {33064, false, false}, {32873, false, true},  {32874, false, true},
                {32875, false, true},  {32876, false, false}, {32872, true, false},  {32872, false, false}};
    for (const auto& r : rows) {
        ui::CommandUpdate menu(r.id, true);
        PruneMenus(menu, r.compati);
        EXPECT_EQ(menu.Removed(), r.removed) << r.id << (r.compati ? " compatible" : " own");
        ui::CommandUpdate button(r.id);
        PruneMenus(button, r.compati);
        EXPECT_FALSE(button.Removed()) << r.id;
    }
}

} // namespace
