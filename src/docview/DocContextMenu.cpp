#include "docview/DocContextMenu.h"

#include "docview/GraphCommandIds.h"

namespace {

PopupMenuItem Item(uint32_t id, const char* text) { return PopupMenuItem{id, text, true, {}}; }

PopupMenuItem Separator() { return PopupMenuItem{}; }

PopupMenuItem SubMenu(const char* text, std::vector<PopupMenuItem> items)
{
    return PopupMenuItem{0, text, true, std::move(items)};
}

PopupMenuItem Close() { return Item(57602, "&Close"); }
PopupMenuItem OpenRelatedZwf() { return Item(kCmdOpenRelatedWave, "Open Related Zwf..."); }
PopupMenuItem Property() { return Item(32786, "P&roperty..."); }
PopupMenuItem AttachDetach() { return Item(32826, "&Attach/Detach"); }
PopupMenuItem Control() { return Item(32946, "&Control..."); }
PopupMenuItem SegmentDisplay() { return Item(32947, "&Segment Display"); }
PopupMenuItem DetailSettings() { return Item(1582, "&Detail Settings..."); }
PopupMenuItem Download() { return Item(32957, "Down&load..."); }
PopupMenuItem UsbSave() { return Item(33053, "&USB Save..."); }

PopupMenuItem AutoExposure()
{
    return SubMenu("AE", {Item(32983, "OFF"), Item(32984, "LOW"), Item(32985, "NORMAL"), Item(32986, "HIGH")});
}

// The camera menu of BZ cameras, which the other camera menus vary.
PopupMenu CameraBzMenu()
{
    return {Close(),          Separator(), AttachDetach(), Control(),      SegmentDisplay(), DetailSettings(),
            Download(),       UsbSave(),   Separator(),    AutoExposure(), Separator(),      Property()};
}

PopupMenu CameraMenu()
{
    PopupMenu menu = CameraBzMenu();
    menu.push_back(Item(32962, "&I.I.Property..."));
    return menu;
}

PopupMenu CameraBz5Menu()
{
    PopupMenu menu = CameraBzMenu();
    menu.pop_back();
    menu.push_back(SubMenu("Split Display", {Item(33139, "OFF"), Item(33140, "Split ( 1 , 2 , 3 , 4 )"),
                                             Item(33141, "Split ( 5 , 6 , 7 , 8 )"), Item(33142, "Split ( ALL )")}));
    menu.push_back(Separator());
    menu.push_back(Property());
    return menu;
}

PopupMenu CameraDazeMenu()
{
    PopupMenu menu = CameraBzMenu();
    menu.pop_back(); // the sources and outputs go between the last separator and Property
    for (const PopupMenuItem& item :
         {Item(40121, "Camera Internal Time"), Item(40123, "BZ-HUB Sync Time"), Item(40124, "IRIG/T-HUB Time"),
          Item(40125, "EST Sync"), Item(40126, "1kHz Sync Input"), Item(40127, "Periodic Sync Input"), Separator(),
          Item(40128, "IRIG Output"), Item(40129, "1kHz Sync Output"), Item(40130, "EPO Output"),
          Item(40131, "Through Output"), Item(40135, "ARM Status Output"), Separator(), Property()})
        menu.push_back(item);
    return menu;
}

PopupMenu CameraPzMenu()
{
    // The media sub-menu's caption is set to the camera's recording medium.
    return {Close(),
            Separator(),
            AttachDetach(),
            Control(),
            SubMenu("Recording Media", {Item(40095, "RAM"), Item(40096, "SB-Kor"), Item(40097, "SB-Kor(High)")}),
            Separator(),
            SegmentDisplay(),
            Item(40084, "Segment All Lock"),
            Item(40085, "Segment All Unlock"),
            Item(40086, "Segment All Erase"),
            Separator(),
            DetailSettings(),
            Download(),
            UsbSave(),
            Item(40065, "&SB-Kor Save..."),
            Separator(),
            AutoExposure(),
            Separator(),
            Property()};
}

} // namespace

PopupMenu LoadDocContextMenu(int subMenu)
{
    switch (subMenu) {
    case kMenuRecordedData:
        return {Close(), OpenRelatedZwf(), Separator(), Item(32953, "Con&vert Image Format..."), Separator(),
                Property()};
    case kMenuStoredFile:
        return {Close(), OpenRelatedZwf(), Item(33188, "Outoput ConvSetting file"), Separator(), Property()};
    case kMenuCamera:
        return CameraMenu();
    case kMenuCameraBz:
        return CameraBzMenu();
    case kMenuCameraX9:
        return {Close(), Separator(), AttachDetach(), Control(), DetailSettings(), Download(), Separator(),
                Property()};
    case kMenuCameraBz5:
        return CameraBz5Menu();
    case kMenuSegments:
        return {SegmentDisplay(), Item(40083, "Segment &Lock/Unlock")};
    case kMenuCameraPz:
        return CameraPzMenu();
    case kMenuCameraDaze:
        return CameraDazeMenu();
    default:
        return {};
    }
}

void DisableMenuItemsByPosition(PopupMenu& menu, const std::vector<int>& positions)
{
    for (int position : positions) {
        if (position >= 0 && position < static_cast<int>(menu.size()))
            menu[static_cast<size_t>(position)].enabled = false;
    }
}
