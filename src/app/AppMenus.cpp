#include "app/AppMenus.h"

namespace {

using ui::CommandInfo;
using ui::CommandStyle;
using ui::MenuEntry;

constexpr CommandStyle Check = CommandStyle::Check;
constexpr CommandStyle Radio = CommandStyle::Radio;

// Radio groups of the AVISettings menu.
constexpr uint32_t kSuperimposeGroup = 1;
constexpr uint32_t kFrameDisplayGroup = 2;
constexpr uint32_t kCommentPositionGroup = 3;
constexpr uint32_t kImageSizeGroup = 4;
constexpr uint32_t kImagePositionGroup = 5;
constexpr uint32_t kConnectionGroup = 6;
constexpr uint32_t kRotateGroup = 7;

// Popup titles.
constexpr uint32_t kFile = 62001, kView = 62002, kAviSettings = 62003, kControl = 62004, kSettings = 62005,
                   kHelp = 62006, kSuperimpose = 62007, kFrameDisplay = 62008, kCommentPosition = 62009,
                   kImageSize = 62010, kImagePosition = 62011, kCutout = 62012, kTools = 63001,
                   kLayout = 63002, kRotate = 63003, kReverse = 63004, kTrimming = 63005,
                   kFrameCounter = 64001, kFontSize = 64002;

MenuEntry C(uint32_t id)
{
    return MenuEntry::Command(id);
}
MenuEntry Sep()
{
    return MenuEntry::Separator();
}

std::vector<MenuEntry> AviSettingsMenu()
{
    return {
        MenuEntry::SubMenu(kSuperimpose, {C(32902), C(32903), C(32904), C(32905)}),
        C(32906),
        MenuEntry::SubMenu(kFrameDisplay, {C(32907), C(32908), C(32909), C(32910), C(32911)}),
        MenuEntry::SubMenu(kCommentPosition, {C(33100), C(33101), C(33102), C(33103)}),
        Sep(),
        C(33037),
        C(33038),
        MenuEntry::SubMenu(kImageSize, {C(33039), C(33040), C(33041), C(33042)}),
        MenuEntry::SubMenu(kImagePosition, {C(33043), C(33044), C(33045), C(33046)}),
        Sep(),
        C(33064),
        MenuEntry::SubMenu(kCutout, {C(32913)}),
    };
}

} // namespace

const std::vector<Accelerator>& AcceleratorTable120()
{
    static const std::vector<Accelerator> table = {
        {2529, "Ctrl+1"},        {2530, "Ctrl+2"},        {2532, "Ctrl+4"},       {40190, "Ctrl+Shift+T"},
        {40297, "Ctrl+Shift+W"}, {32871, "Ctrl+W"},       {32776, "Ctrl+Shift+O"}, {40165, "F1"},
        {59394, "F7"},           {40171, "F8"},           {32885, "F9"},          {40226, "Ctrl+Alt+S"},
        {40283, "Ctrl+Alt+V"},   {32824, "Ctrl+L"},       {57601, "Ctrl+O"},      {1088, "Ctrl+M"},
        {32823, "Ctrl+C"},       {33122, "Ctrl+Shift+C"}, {32828, "Ctrl+Shift+R"},
        // The document windows' playback and view keys.
        {1965, "Ctrl+Space"},    {33178, "Ctrl+Shift+Space"}, {1966, "Ctrl+Right"}, {1967, "Ctrl+Left"},
        {1968, "Ctrl+T"},        {1969, "Ctrl+Home"},     {1970, "Ctrl+End"},     {33181, "Ctrl+Shift+Home"},
        {33180, "Ctrl+Shift+End"}, {1090, "Ctrl+D"},      {1045, "Ctrl+H"},       {1046, "Ctrl+Z"},
        {32973, "Ctrl+F"},       {32872, "Ctrl+A"},       {32786, "Ctrl+P"},
    };
    return table;
}

void AddAppCommands(ui::CommandTable& table)
{
    // {id, text, prompt, icon, shortcut, style, group}; shortcuts come from
    // the accelerator table below.
    table.AddRows({
        // File
        {2529, 62101, 0, {}, {}, Check}, {2530, 62102, 0, {}, {}, Check}, {2532, 62103, 0, {}, {}, Check},
        {57601, 62104}, {32823, 62105}, {32892, 62106}, {33027, 62107},
        {32824, 62108}, {32825, 62109}, {40226, 62110}, {40283, 62111},
        {57616, 62112}, {57665, 62113, 0, {}, "Alt+F4"},
        {40190, 63101}, {40297, 63102}, {32871, 63103}, {40223, 63104}, {40224, 63105},
        // View
        {59394, 62201, 0, {}, {}, Check}, {32885, 62202, 0, {}, {}, Check}, {40171, 62203, 0, {}, {}, Check},
        {40169, 62204}, {32946, 62205, 0, {}, {}, Check}, {1088, 62206},
        {33065, 62207, 0, {}, {}, Check}, {33073, 62208, 0, {}, {}, Check},
        {40271, 63201, 0, {}, {}, Check}, {40282, 63202, 0, {}, {}, Check},
        {32963, 63203, 0, {}, {}, Radio, kRotateGroup}, {32964, 63204, 0, {}, {}, Radio, kRotateGroup},
        {32965, 63205, 0, {}, {}, Radio, kRotateGroup}, {32966, 63206, 0, {}, {}, Radio, kRotateGroup},
        {32974, 63207, 0, {}, {}, Check}, {32975, 63208, 0, {}, {}, Check},
        {40268, 63209, 0, {}, {}, Check}, {40269, 63210}, {33049, 63211, 0, {}, {}, Check},
        // AVISettings
        {32902, 62301, 0, {}, {}, Radio, kSuperimposeGroup}, {32903, 62302, 0, {}, {}, Radio, kSuperimposeGroup},
        {32904, 62303, 0, {}, {}, Radio, kSuperimposeGroup}, {32905, 62304, 0, {}, {}, Radio, kSuperimposeGroup},
        {32906, 62305, 0, {}, {}, Check},
        {32907, 62306, 0, {}, {}, Radio, kFrameDisplayGroup}, {32908, 62307, 0, {}, {}, Radio, kFrameDisplayGroup},
        {32909, 62308, 0, {}, {}, Radio, kFrameDisplayGroup}, {32910, 62309, 0, {}, {}, Radio, kFrameDisplayGroup},
        {32911, 62310, 0, {}, {}, Radio, kFrameDisplayGroup},
        {33100, 62311, 0, {}, {}, Radio, kCommentPositionGroup}, {33101, 62312, 0, {}, {}, Radio, kCommentPositionGroup},
        {33102, 62313, 0, {}, {}, Radio, kCommentPositionGroup}, {33103, 62314, 0, {}, {}, Radio, kCommentPositionGroup},
        {33037, 62315, 0, {}, {}, Check}, {33038, 62316},
        {33039, 62317, 0, {}, {}, Radio, kImageSizeGroup}, {33040, 62318, 0, {}, {}, Radio, kImageSizeGroup},
        {33041, 62319, 0, {}, {}, Radio, kImageSizeGroup}, {33042, 62320, 0, {}, {}, Radio, kImageSizeGroup},
        {33043, 62321, 0, {}, {}, Radio, kImagePositionGroup}, {33044, 62322, 0, {}, {}, Radio, kImagePositionGroup},
        {33045, 62323, 0, {}, {}, Radio, kImagePositionGroup}, {33046, 62324, 0, {}, {}, Radio, kImagePositionGroup},
        {33064, 62325, 0, {}, {}, Check}, {32913, 62326},
        // Control
        {32826, 62401}, {32945, 62402}, {1421, 62403, 0, {}, {}, Check}, {40004, 62404, 0, {}, {}, Check},
        {40215, 63401}, {40216, 63402},
        // Tools
        {40285, 63501}, {40186, 63502}, {40187, 63503}, {40188, 63504}, {40178, 63505},
        // Settings
        {32776, 62501},
        {32873, 62502, 0, {}, {}, Radio, kConnectionGroup}, {32874, 62503, 0, {}, {}, Radio, kConnectionGroup},
        {32875, 62504, 0, {}, {}, Radio, kConnectionGroup},
        {32828, 62505}, {33122, 62506},
        // Help
        {40165, 62601}, {57664, 62602},
        // The document window's menu
        {32786, 64111}, {33008, 64112},
        {32981, 64101}, {32982, 64102}, {1036, 64103}, {1035, 64104}, {1038, 64105},
        {1033, 64106}, {1039, 64107}, {1044, 64108}, {1111, 64109}, {1113, 64110},
        {32919, 64113, 0, {}, {}, Check}, {32920, 64114, 0, {}, {}, Check},
        {32968, 64115}, {32969, 64116}, {32970, 64117}, {33224, 64118},
        {1125, 64119}, {1127, 64120},
    });
    for (const Accelerator& a : AcceleratorTable120()) {
        const ui::CommandInfo* known = table.Find(a.id);
        ui::CommandInfo row = known ? *known : ui::CommandInfo(a.id);
        row.shortcut = a.key;
        table.Add(row);
    }
}

ui::MenuItems MainMenu120()
{
    return {
        MenuEntry::SubMenu(kFile, {C(2529), C(2530), C(2532), Sep(), C(57601), C(32823), C(32892), C(33027), Sep(),
                                   C(32824), C(32825), Sep(), C(40226), C(40283), Sep(), C(57616), Sep(), C(57665)}),
        MenuEntry::SubMenu(kView, {C(59394), C(32885), C(40171), C(40169), C(32946), Sep(), C(1088), C(33065),
                                   C(33073)}),
        MenuEntry::SubMenu(kAviSettings, AviSettingsMenu()),
        MenuEntry::SubMenu(kControl, {C(32826), C(32945), C(1421), C(40004)}),
        MenuEntry::SubMenu(kSettings, {C(32776), Sep(), C(32873), C(32874), C(32875), Sep(), C(32828), C(33122)}),
        MenuEntry::SubMenu(kHelp, {C(40165), Sep(), C(57664)}),
    };
}

ui::MenuItems LayoutMenu128()
{
    return {
        MenuEntry::SubMenu(kFile, {C(40190), C(40297), C(32871), Sep(), C(40223), C(40224), Sep(), C(40226), C(40283),
                                   Sep(), C(57665)}),
        MenuEntry::SubMenu(kView,
                           {C(59394), C(32885), C(40171), C(40169), Sep(),
                            MenuEntry::SubMenu(kLayout, {MenuEntry::Command(2529, 63301),
                                                         MenuEntry::Command(2530, 63302),
                                                         MenuEntry::Command(2532, 63303), Sep(), C(40271), C(40282)}),
                            MenuEntry::SubMenu(kRotate, {C(32963), C(32964), C(32965), C(32966)}),
                            MenuEntry::SubMenu(kReverse, {C(32974), C(32975)}),
                            MenuEntry::SubMenu(kTrimming, {C(40268), C(40269)}), Sep(), C(33049)}),
        MenuEntry::SubMenu(kAviSettings, AviSettingsMenu()),
        MenuEntry::SubMenu(kControl, {C(40215), C(40216)}),
        MenuEntry::SubMenu(kTools, {C(40285), C(40186), C(40187), C(40188), C(40178)}),
        MenuEntry::SubMenu(kSettings, {C(32776)}),
        MenuEntry::SubMenu(kHelp, {C(40165), Sep(), MenuEntry::Command(57664, 63601)}),
    };
}

ui::MenuItems ViewerMenu()
{
    return {
        MenuEntry::SubMenu(kFile, {C(57601), Sep(), C(32786), C(33008), Sep(), C(32871), Sep(), C(57665)}),
        MenuEntry::SubMenu(kView, {C(1125), C(1127), Sep(), C(33073),
                                   MenuEntry::SubMenu(kFrameCounter, {C(32919), C(32920)}),
                                   MenuEntry::SubMenu(kFontSize, {C(32968), C(32969), C(32970), C(33224)}), Sep(),
                                   C(33049)}),
        MenuEntry::SubMenu(kControl, {C(32981), C(32982), C(1036), Sep(), C(1035), C(1038), Sep(), C(1033),
                                      C(1039), C(1044), Sep(), C(1111), C(1113)}),
        MenuEntry::SubMenu(kHelp, {C(40165), Sep(), C(57664)}),
    };
}
