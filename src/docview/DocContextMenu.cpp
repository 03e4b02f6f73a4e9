#include "docview/DocContextMenu.h"

#include "docview/CameraMenuCommandIds.h"
#include "docview/FrameCommandIds.h"
#include "docview/GraphCommandIds.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

namespace {

PopupMenuItem Item(uint32_t id, const char* text) { return PopupMenuItem{id, text, true, {}}; }

// An item whose text the string tables give in the running language.
PopupMenuItem TextItem(uint32_t id, uint32_t textId) { return PopupMenuItem{id, win::LoadStringText(textId), true, {}}; }

PopupMenuItem Separator() { return PopupMenuItem{}; }

PopupMenuItem SubMenu(const char* text, std::vector<PopupMenuItem> items)
{
    return PopupMenuItem{0, text, true, std::move(items)};
}

PopupMenuItem Close() { return TextItem(kCmdFileClose, uitext::CtxClose); }
PopupMenuItem OpenRelatedZwf() { return TextItem(kCmdOpenRelatedWave, uitext::CtxOpenRelatedZwf); }
PopupMenuItem Property() { return TextItem(kCmdProperty, IDS_PROPERTY_MENU); }
PopupMenuItem AttachDetach() { return Item(kCmdAttachDetach, "&Attach/Detach"); }
PopupMenuItem Control() { return Item(kCmdControl, "&Control..."); }
PopupMenuItem SegmentDisplay() { return Item(kCmdSegmentDisplay, "&Segment Display"); }
PopupMenuItem DetailSettings() { return Item(kCmdDetailSettings, "&Detail Settings..."); }
PopupMenuItem Download() { return Item(kCmdCameraDownload, "Down&load..."); }
PopupMenuItem UsbSave() { return Item(kCmdUsbSave, "&USB Save..."); }

PopupMenuItem AutoExposure()
{
    return SubMenu("AE", {Item(kCmdAeOff, "OFF"), Item(kCmdAeLow, "LOW"), Item(kCmdAeNormal, "NORMAL"),
                          Item(kCmdAeHigh, "HIGH")});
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
    menu.push_back(Item(kCmdIiProperty, "&I.I.Property..."));
    return menu;
}

PopupMenu CameraBz5Menu()
{
    PopupMenu menu = CameraBzMenu();
    menu.pop_back();
    menu.push_back(SubMenu("Split Display", {Item(kCmdSplitDisplayOff, "OFF"),
                                             Item(kCmdSplitDisplay1To4, "Split ( 1 , 2 , 3 , 4 )"),
                                             Item(kCmdSplitDisplay5To8, "Split ( 5 , 6 , 7 , 8 )"),
                                             Item(kCmdSplitDisplayAll, "Split ( ALL )")}));
    menu.push_back(Separator());
    menu.push_back(Property());
    return menu;
}

PopupMenu CameraDazeMenu()
{
    PopupMenu menu = CameraBzMenu();
    menu.pop_back(); // the sources and outputs go between the last separator and Property
    for (const PopupMenuItem& item :
         {Item(kCmdCameraInternalTime, "Camera Internal Time"), Item(kCmdBzHubSyncTime, "BZ-HUB Sync Time"),
          Item(kCmdIrigTHubTime, "IRIG/T-HUB Time"), Item(kCmdEstSync, "EST Sync"),
          Item(kCmd1kHzSyncInput, "1kHz Sync Input"), Item(kCmdPeriodicSyncInput, "Periodic Sync Input"), Separator(),
          Item(kCmdIrigOutput, "IRIG Output"), Item(kCmd1kHzSyncOutput, "1kHz Sync Output"),
          Item(kCmdEpoOutput, "EPO Output"), Item(kCmdThroughOutput, "Through Output"),
          Item(kCmdArmStatusOutput, "ARM Status Output"), Separator(), Property()})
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
            SubMenu("Recording Media", {Item(kCmdMediaRam, "RAM"), Item(kCmdMediaSbKor, "SB-Kor"),
                                        Item(kCmdMediaSbKorHigh, "SB-Kor(High)")}),
            Separator(),
            SegmentDisplay(),
            Item(kCmdSegmentAllLock, "Segment All Lock"),
            Item(kCmdSegmentAllUnlock, "Segment All Unlock"),
            Item(kCmdSegmentAllErase, "Segment All Erase"),
            Separator(),
            DetailSettings(),
            Download(),
            UsbSave(),
            Item(kCmdSbKorSave, "&SB-Kor Save..."),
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
        return {Close(), OpenRelatedZwf(), Separator(), TextItem(kCmdConvertImageFormat, uitext::IqConvert),
                Separator(), Property()};
    case kMenuStoredFile:
        return {Close(), OpenRelatedZwf(), TextItem(kCmdOutputConvSettingFile, uitext::CtxOutputConvSetting), Separator(),
                Property()};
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
        return {SegmentDisplay(), Item(kCmdSegmentLockUnlock, "Segment &Lock/Unlock")};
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
