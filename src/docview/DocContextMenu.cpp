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

PopupMenuItem SubMenu(uint32_t textId, std::vector<PopupMenuItem> items)
{
    return PopupMenuItem{0, win::LoadStringText(textId), true, std::move(items)};
}

PopupMenuItem Close() { return TextItem(kCmdFileClose, uitext::CtxClose); }
PopupMenuItem OpenRelatedZwf() { return TextItem(kCmdOpenRelatedWave, uitext::CtxOpenRelatedZwf); }
PopupMenuItem Property() { return TextItem(kCmdProperty, IDS_PROPERTY_MENU); }
PopupMenuItem AttachDetach() { return TextItem(kCmdAttachDetach, uitext::CtxAttachDetach); }
PopupMenuItem Control() { return TextItem(kCmdControl, uitext::CtxControl); }
PopupMenuItem SegmentDisplay() { return TextItem(kCmdSegmentDisplay, uitext::CtxSegmentDisplay); }
PopupMenuItem DetailSettings() { return TextItem(kCmdDetailSettings, uitext::CtxDetailSettings); }
PopupMenuItem Download() { return TextItem(kCmdCameraDownload, uitext::CtxDownload); }
PopupMenuItem UsbSave() { return TextItem(kCmdUsbSave, uitext::CtxUsbSave); }

// "Split" in the running language, then the heads it shows.
PopupMenuItem SplitItem(uint32_t id, const char* heads)
{
    return PopupMenuItem{id, win::LoadStringText(uitext::Split) + " " + heads, true, {}};
}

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
    menu.push_back(TextItem(kCmdIiProperty, uitext::CtxIiProperty));
    return menu;
}

PopupMenu CameraBz5Menu()
{
    PopupMenu menu = CameraBzMenu();
    menu.pop_back();
    menu.push_back(SplitDisplaySubMenu());
    menu.push_back(Separator());
    menu.push_back(Property());
    return menu;
}

PopupMenu CameraDazeMenu()
{
    PopupMenu menu = CameraBzMenu();
    menu.pop_back(); // the sources and outputs go between the last separator and Property
    for (const PopupMenuItem& item :
         {TextItem(kCmdCameraInternalTime, uitext::CtxCameraInternalTime), TextItem(kCmdBzHubSyncTime, uitext::CtxBzHubSyncTime),
          TextItem(kCmdIrigTHubTime, uitext::CtxIrigTHubTime), TextItem(kCmdEstSync, uitext::CtxEstSync),
          TextItem(kCmd1kHzSyncInput, uitext::Ctx1kHzSyncInput), TextItem(kCmdPeriodicSyncInput, uitext::CtxPeriodicSyncInput), Separator(),
          TextItem(kCmdIrigOutput, uitext::CtxIrigOutput), TextItem(kCmd1kHzSyncOutput, uitext::Ctx1kHzSyncOutput),
          TextItem(kCmdEpoOutput, uitext::CtxEpoOutput), TextItem(kCmdThroughOutput, uitext::CtxThroughOutput),
          TextItem(kCmdArmStatusOutput, uitext::CtxArmStatusOutput), Separator(), Property()})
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
            SubMenu(uitext::CtxRecordingMedia, {Item(kCmdMediaRam, "RAM"), Item(kCmdMediaSbKor, "SB-Kor"),
                                        Item(kCmdMediaSbKorHigh, "SB-Kor(High)")}),
            Separator(),
            SegmentDisplay(),
            TextItem(kCmdSegmentAllLock, uitext::CtxSegmentAllLock),
            TextItem(kCmdSegmentAllUnlock, uitext::CtxSegmentAllUnlock),
            TextItem(kCmdSegmentAllErase, uitext::CtxSegmentAllErase),
            Separator(),
            DetailSettings(),
            Download(),
            UsbSave(),
            TextItem(kCmdSbKorSave, uitext::CtxSbKorSave),
            Separator(),
            AutoExposure(),
            Separator(),
            Property()};
}

} // namespace

PopupMenuItem SplitDisplaySubMenu()
{
    return SubMenu(uitext::CtxSplitDisplay,
                   {Item(kCmdSplitDisplayOff, "OFF"), SplitItem(kCmdSplitDisplay1To4, "( 1 , 2 , 3 , 4 )"),
                    SplitItem(kCmdSplitDisplay5To8, "( 5 , 6 , 7 , 8 )"), SplitItem(kCmdSplitDisplayAll, "( ALL )")});
}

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
        return {SegmentDisplay(), TextItem(kCmdSegmentLockUnlock, uitext::CtxSegmentLock)};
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
