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
constexpr uint32_t kFile = 120001, kView = 120002, kAviSettings = 120003, kControl = 120004, kSettings = 120005,
                   kHelp = 120006, kSuperimpose = 120007, kFrameDisplay = 120008, kCommentPosition = 120009,
                   kImageSize = 120010, kImagePosition = 120011, kCutout = 120012, kTools = 128001,
                   kLayout = 128002, kRotate = 128003, kReverse = 128004, kTrimming = 128005;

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
    };
    return table;
}

void AddAppCommands(ui::CommandTable& table)
{
    // {id, text, prompt, icon, shortcut, style, group}; shortcuts come from
    // the accelerator table below.
    table.AddRows({
        // File
        {2529, 120101, 0, {}, {}, Check}, {2530, 120102, 0, {}, {}, Check}, {2532, 120103, 0, {}, {}, Check},
        {57601, 120104}, {32823, 120105}, {32892, 120106}, {33027, 120107},
        {32824, 120108}, {32825, 120109}, {40226, 120110}, {40283, 120111},
        {57616, 120112}, {57665, 120113, 0, {}, "Alt+F4"},
        {40190, 128101}, {40297, 128102}, {32871, 128103}, {40223, 128104}, {40224, 128105},
        // View
        {59394, 120201, 0, {}, {}, Check}, {32885, 120202, 0, {}, {}, Check}, {40171, 120203, 0, {}, {}, Check},
        {40169, 120204}, {32946, 120205, 0, {}, {}, Check}, {1088, 120206},
        {33065, 120207, 0, {}, {}, Check}, {33073, 120208, 0, {}, {}, Check},
        {40271, 128201, 0, {}, {}, Check}, {40282, 128202, 0, {}, {}, Check},
        {32963, 128203, 0, {}, {}, Radio, kRotateGroup}, {32964, 128204, 0, {}, {}, Radio, kRotateGroup},
        {32965, 128205, 0, {}, {}, Radio, kRotateGroup}, {32966, 128206, 0, {}, {}, Radio, kRotateGroup},
        {32974, 128207, 0, {}, {}, Check}, {32975, 128208, 0, {}, {}, Check},
        {40268, 128209, 0, {}, {}, Check}, {40269, 128210}, {33049, 128211, 0, {}, {}, Check},
        // AVISettings
        {32902, 120301, 0, {}, {}, Radio, kSuperimposeGroup}, {32903, 120302, 0, {}, {}, Radio, kSuperimposeGroup},
        {32904, 120303, 0, {}, {}, Radio, kSuperimposeGroup}, {32905, 120304, 0, {}, {}, Radio, kSuperimposeGroup},
        {32906, 120305, 0, {}, {}, Check},
        {32907, 120306, 0, {}, {}, Radio, kFrameDisplayGroup}, {32908, 120307, 0, {}, {}, Radio, kFrameDisplayGroup},
        {32909, 120308, 0, {}, {}, Radio, kFrameDisplayGroup}, {32910, 120309, 0, {}, {}, Radio, kFrameDisplayGroup},
        {32911, 120310, 0, {}, {}, Radio, kFrameDisplayGroup},
        {33100, 120311, 0, {}, {}, Radio, kCommentPositionGroup}, {33101, 120312, 0, {}, {}, Radio, kCommentPositionGroup},
        {33102, 120313, 0, {}, {}, Radio, kCommentPositionGroup}, {33103, 120314, 0, {}, {}, Radio, kCommentPositionGroup},
        {33037, 120315, 0, {}, {}, Check}, {33038, 120316},
        {33039, 120317, 0, {}, {}, Radio, kImageSizeGroup}, {33040, 120318, 0, {}, {}, Radio, kImageSizeGroup},
        {33041, 120319, 0, {}, {}, Radio, kImageSizeGroup}, {33042, 120320, 0, {}, {}, Radio, kImageSizeGroup},
        {33043, 120321, 0, {}, {}, Radio, kImagePositionGroup}, {33044, 120322, 0, {}, {}, Radio, kImagePositionGroup},
        {33045, 120323, 0, {}, {}, Radio, kImagePositionGroup}, {33046, 120324, 0, {}, {}, Radio, kImagePositionGroup},
        {33064, 120325, 0, {}, {}, Check}, {32913, 120326},
        // Control
        {32826, 120401}, {32945, 120402}, {1421, 120403, 0, {}, {}, Check}, {40004, 120404, 0, {}, {}, Check},
        {40215, 128401}, {40216, 128402},
        // Tools
        {40285, 128501}, {40186, 128502}, {40187, 128503}, {40188, 128504}, {40178, 128505},
        // Settings
        {32776, 120501},
        {32873, 120502, 0, {}, {}, Radio, kConnectionGroup}, {32874, 120503, 0, {}, {}, Radio, kConnectionGroup},
        {32875, 120504, 0, {}, {}, Radio, kConnectionGroup},
        {32828, 120505}, {33122, 120506},
        // Help
        {40165, 120601}, {57664, 120602},
    });
    for (const Accelerator& a : AcceleratorTable120()) {
        const ui::CommandInfo* known = table.Find(a.id);
        ui::CommandInfo row = known ? *known : ui::CommandInfo(a.id);
        row.shortcut = a.key;
        table.Add(row);
    }
}

ui::MenuSpec MainMenu120()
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

ui::MenuSpec LayoutMenu128()
{
    return {
        MenuEntry::SubMenu(kFile, {C(40190), C(40297), C(32871), Sep(), C(40223), C(40224), Sep(), C(40226), C(40283),
                                   Sep(), C(57665)}),
        MenuEntry::SubMenu(kView,
                           {C(59394), C(32885), C(40171), C(40169), Sep(),
                            MenuEntry::SubMenu(kLayout, {MenuEntry::Command(2529, 128301),
                                                         MenuEntry::Command(2530, 128302),
                                                         MenuEntry::Command(2532, 128303), Sep(), C(40271), C(40282)}),
                            MenuEntry::SubMenu(kRotate, {C(32963), C(32964), C(32965), C(32966)}),
                            MenuEntry::SubMenu(kReverse, {C(32974), C(32975)}),
                            MenuEntry::SubMenu(kTrimming, {C(40268), C(40269)}), Sep(), C(33049)}),
        MenuEntry::SubMenu(kAviSettings, AviSettingsMenu()),
        MenuEntry::SubMenu(kControl, {C(40215), C(40216)}),
        MenuEntry::SubMenu(kTools, {C(40285), C(40186), C(40187), C(40188), C(40178)}),
        MenuEntry::SubMenu(kSettings, {C(32776)}),
        MenuEntry::SubMenu(kHelp, {C(40165), Sep(), MenuEntry::Command(57664, 128601)}),
    };
}
