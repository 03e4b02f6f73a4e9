#include "app/AppMenus.h"

#include "app/Menu120CommandIds.h"
#include "docview/ChildFrameRules.h"
#include "strings/StringIds.h"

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
        MenuEntry::SubMenu(kSuperimpose, {C(kCmdSuperimposeNone), C(kCmdSuperimposeFrameNo), C(kCmdSuperimposeAll),
                                          C(kCmdSuperimposeCustom)}),
        C(kCmdCommentDisplay),
        MenuEntry::SubMenu(kFrameDisplay, {C(kCmdFrameNumber), C(kCmdFrameRelativeSec), C(kCmdFrameRelativeMsec),
                                           C(kCmdFrameAbsolute), C(kCmdFrameCustom)}),
        MenuEntry::SubMenu(kCommentPosition, {C(kCmdCommentUpperLeft), C(kCmdCommentLowerLeft),
                                              C(kCmdCommentUpperRight), C(kCmdCommentLowerRight)}),
        Sep(),
        C(kCmdSpiImage),
        C(kCmdSpiImageFile),
        MenuEntry::SubMenu(kImageSize,
                           {C(kCmdSpiSizeSmall), C(kCmdSpiSizeMiddle), C(kCmdSpiSizeLarge), C(kCmdSpiSizeActual)}),
        MenuEntry::SubMenu(kImagePosition, {C(kCmdSpiPosUpperLeft), C(kCmdSpiPosLowerLeft), C(kCmdSpiPosUpperRight),
                                            C(kCmdSpiPosLowerRight)}),
        Sep(),
        C(kCmdIrigSettings),
        MenuEntry::SubMenu(kCutout, {C(kCmdCutoutOff)}),
    };
}

} // namespace

const std::vector<Accelerator>& AcceleratorTable120()
{
    static const std::vector<Accelerator> table = {
        {kCmdOpenLayout1, "Ctrl+1"},
        {kCmdOpenLayout2, "Ctrl+2"},
        {kCmdOpenLayout4, "Ctrl+4"},
        {kCmdAppendTest, "Ctrl+Shift+T"},
        {kCmdCloseTest, "Ctrl+Shift+W"},
        {kCmdCloseAllTests, "Ctrl+W"},
        {kCmdOptions, "Ctrl+Shift+O"},
        {kCmdManual, "F1"},
        {kCmdMainToolbar, "F7"},
        {kCmdCameraInfoBar, "F8"},
        {kCmdItemToolbar, "F9"},
        {kCmdSnapshotFolder, "Ctrl+Alt+S"},
        {kCmdVideoExportFolder, "Ctrl+Alt+V"},
        {kCmdDownload, "Ctrl+L"},
        {kCmdFileOpen, "Ctrl+O"},
        {kCmdMeasurement, "Ctrl+M"},
        {kCmdOpenCamera, "Ctrl+C"},
        {kCmdConnectSettings, "Ctrl+Shift+C"},
        {kCmdCameraRegistration, "Ctrl+Shift+R"},
        {kCmdAnnotation, "Ctrl+Shift+A"},
        // The document windows' playback and view keys.
        {kKeyStopOrPlay, "Ctrl+Space"},
        {kKeyStopOrLoopPlay, "Ctrl+Shift+Space"},
        {kKeyStepForward, "Ctrl+Right"},
        {kKeyStepBackward, "Ctrl+Left"},
        {kKeyJumpToMark, "Ctrl+T"},
        {kKeyJumpToStart, "Ctrl+Home"},
        {kKeyJumpToEnd, "Ctrl+End"},
        {kKeyJumpToFirst, "Ctrl+Shift+Home"},
        {kKeyJumpToLast, "Ctrl+Shift+End"},
        {kCmdParamDetail, "Ctrl+D"},
        {BarIds::kHandTool, "Ctrl+H"},
        {BarIds::kZoomTool, "Ctrl+Z"},
        {BarIds::kFullScreen, "Ctrl+F"},
        {kCmdActualSize, "Ctrl+A"},
        {kCmdZoomIn, "Ctrl++"},
        {kCmdZoomOut, "Ctrl+-"},
        {kCmdProperty, "Ctrl+P"},
    };
    return table;
}

void AddAppCommands(ui::CommandTable& table)
{
    // {id, text, prompt, icon, shortcut, style, group}; shortcuts come from
    // the accelerator table below.
    table.AddRows({
        // File
        {kCmdOpenLayout1, 62101, 0, {}, {}, Check},
        {kCmdOpenLayout2, 62102, 0, {}, {}, Check},
        {kCmdOpenLayout4, 62103, 0, {}, {}, Check},
        {kCmdFileOpen, 62104},
        {kCmdOpenCamera, 62105},
        {kCmdOpenDataCartridge, 62106},
        {kCmdOpenOther, 62107},
        {kCmdDownload, 62108},
        {kCmdAutoDownload, 62109},
        {kCmdSnapshotFolder, 62110},
        {kCmdVideoExportFolder, 62111},
        {kCmdRecentFile, 62112},
        {kCmdExit, 62113, 0, {}, "Alt+F4"},
        {kCmdAppendTest, 63101},
        {kCmdCloseTest, 63102},
        {kCmdCloseAllTests, 63103},
        {kCmdLayoutSnapshot, 63104},
        {kCmdExportVideo, 63105},
        // View
        {kCmdMainToolbar, 62201, 0, {}, {}, Check},
        {kCmdItemToolbar, 62202, 0, {}, {}, Check},
        {kCmdCameraInfoBar, 62203, 0, {}, {}, Check},
        {kCmdResetBars, 62204},
        {kCmdControl, 62205, 0, {}, {}, Check},
        {kCmdMeasurement, 62206},
        {kCmdIrigView, 62207, 0, {}, {}, Check},
        {kCmdEventMarkDisplay, 62208, 0, {}, {}, Check},
        {kCmdShowTitles, 63201, 0, {}, {}, Check},
        {kCmdCentring, 63202, 0, {}, {}, Check},
        {kCmdRotate0, 63203, 0, {}, {}, Radio, kRotateGroup},
        {kCmdRotate90, 63204, 0, {}, {}, Radio, kRotateGroup},
        {kCmdRotate180, 63205, 0, {}, {}, Radio, kRotateGroup},
        {kCmdRotate270, 63206, 0, {}, {}, Radio, kRotateGroup},
        {kCmdTopBottom, 63207, 0, {}, {}, Check},
        {kCmdLeftRight, 63208, 0, {}, {}, Check},
        {kCmdEnableTrimming, 63209, 0, {}, {}, Check},
        {kCmdEditTrimming, 63210},
        {kCmdWarningDisplay, 63211, 0, {}, {}, Check},
        // AVISettings
        {kCmdSuperimposeNone, 62301, 0, {}, {}, Radio, kSuperimposeGroup},
        {kCmdSuperimposeFrameNo, 62302, 0, {}, {}, Radio, kSuperimposeGroup},
        {kCmdSuperimposeAll, 62303, 0, {}, {}, Radio, kSuperimposeGroup},
        {kCmdSuperimposeCustom, 62304, 0, {}, {}, Radio, kSuperimposeGroup},
        {kCmdCommentDisplay, 62305, 0, {}, {}, Check},
        {kCmdFrameNumber, 62306, 0, {}, {}, Radio, kFrameDisplayGroup},
        {kCmdFrameRelativeSec, 62307, 0, {}, {}, Radio, kFrameDisplayGroup},
        {kCmdFrameRelativeMsec, 62308, 0, {}, {}, Radio, kFrameDisplayGroup},
        {kCmdFrameAbsolute, 62309, 0, {}, {}, Radio, kFrameDisplayGroup},
        {kCmdFrameCustom, 62310, 0, {}, {}, Radio, kFrameDisplayGroup},
        {kCmdCommentUpperLeft, 62311, 0, {}, {}, Radio, kCommentPositionGroup},
        {kCmdCommentLowerLeft, 62312, 0, {}, {}, Radio, kCommentPositionGroup},
        {kCmdCommentUpperRight, 62313, 0, {}, {}, Radio, kCommentPositionGroup},
        {kCmdCommentLowerRight, 62314, 0, {}, {}, Radio, kCommentPositionGroup},
        {kCmdSpiImage, 62315, 0, {}, {}, Check},
        {kCmdSpiImageFile, 62316},
        {kCmdSpiSizeSmall, 62317, 0, {}, {}, Radio, kImageSizeGroup},
        {kCmdSpiSizeMiddle, 62318, 0, {}, {}, Radio, kImageSizeGroup},
        {kCmdSpiSizeLarge, 62319, 0, {}, {}, Radio, kImageSizeGroup},
        {kCmdSpiSizeActual, 62320, 0, {}, {}, Radio, kImageSizeGroup},
        {kCmdSpiPosUpperLeft, 62321, 0, {}, {}, Radio, kImagePositionGroup},
        {kCmdSpiPosLowerLeft, 62322, 0, {}, {}, Radio, kImagePositionGroup},
        {kCmdSpiPosUpperRight, 62323, 0, {}, {}, Radio, kImagePositionGroup},
        {kCmdSpiPosLowerRight, 62324, 0, {}, {}, Radio, kImagePositionGroup},
        {kCmdIrigSettings, 62325, 0, {}, {}, Check},
        {kCmdCutoutOff, 62326},
        // Control
        {kCmdAttachDetach, 62401},
        {kCmdSyncing, 62402},
        {kCmdAllVideoOn, 62403, 0, {}, {}, Check},
        {kCmdFullResolution, 62404, 0, {}, {}, Check},
        {kCmdLayoutT0Setting, 63401},
        {kCmdLayoutT0Reset, 63402},
        // Tools
        {kCmdAnnotation, 63501},
        {kCmdLayoutMeasurement, 63502},
        {kCmdCreateReport, 63503},
        {kCmdImageOverlay, 63504},
        {kCmdImageQuality, 63505},
        // Settings
        {kCmdOptions, 62501},
        {kCmdConnectTcp, 62502, 0, {}, {}, Radio, kConnectionGroup},
        {kCmdConnectFcal, 62503, 0, {}, {}, Radio, kConnectionGroup},
        {kCmdConnectGbit, 62504, 0, {}, {}, Radio, kConnectionGroup},
        {kCmdCameraRegistration, 62505},
        {kCmdConnectSettings, 62506},
        // Help
        {kCmdManual, 62601},
        {kCmdAbout, 62602},
        // The document window's menu
        {kCmdProperty, 64111},
        {kCmdSnapshot, 64112},
        {kCmdPlayback, 64101},
        {kCmdLoopPlayback, 64102},
        {kCmdStopPlaying, 64103},
        {kCmdStepBackward, 64104},
        {kCmdStepForward, 64105},
        {kCmdJumpToStart, 64106},
        {kCmdJumpToEnd, 64107},
        {kCmdJumpToMark, 64108},
        {kCmdSetStart, 64109},
        {kCmdSetEnd, 64110},
        {kCmdFrameCounterFrame, 64113, 0, {}, {}, Check},
        {kCmdFrameCounterTime, 64114, 0, {}, {}, Check},
        {kCmdFontSmall, 64115},
        {kCmdFontMiddle, 64116},
        {kCmdFontLarge, 64117},
        {kCmdFontExtraLarge, 64118},
        {kCmdZoomIn, 64119},
        {kCmdZoomOut, 64120},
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
        MenuEntry::SubMenu(kFile, {C(kCmdOpenLayout1), C(kCmdOpenLayout2), C(kCmdOpenLayout4), Sep(), C(kCmdFileOpen),
                                   C(kCmdOpenCamera), C(kCmdOpenDataCartridge), C(kCmdOpenOther), Sep(),
                                   C(kCmdDownload), C(kCmdAutoDownload), Sep(), C(kCmdSnapshotFolder),
                                   C(kCmdVideoExportFolder), Sep(), C(kCmdRecentFile), Sep(), C(kCmdExit)}),
        MenuEntry::SubMenu(kView,
                           {C(kCmdMainToolbar), C(kCmdItemToolbar), C(kCmdCameraInfoBar), C(kCmdResetBars),
                            C(kCmdControl), Sep(), C(kCmdMeasurement), C(kCmdIrigView), C(kCmdEventMarkDisplay)}),
        MenuEntry::SubMenu(kAviSettings, AviSettingsMenu()),
        MenuEntry::SubMenu(kControl, {C(kCmdAttachDetach), C(kCmdSyncing), C(kCmdAllVideoOn), C(kCmdFullResolution)}),
        MenuEntry::SubMenu(kSettings, {C(kCmdOptions), Sep(), C(kCmdConnectTcp), C(kCmdConnectFcal), C(kCmdConnectGbit),
                                       Sep(), C(kCmdCameraRegistration), C(kCmdConnectSettings)}),
        MenuEntry::SubMenu(kHelp, {C(kCmdManual), Sep(), C(kCmdAbout)}),
    };
}

ui::MenuItems LayoutMenu128()
{
    return {
        MenuEntry::SubMenu(kFile, {C(kCmdAppendTest), C(kCmdCloseTest), C(kCmdCloseAllTests), Sep(),
                                   C(kCmdLayoutSnapshot), C(kCmdExportVideo), Sep(), C(kCmdSnapshotFolder),
                                   C(kCmdVideoExportFolder), Sep(), C(kCmdExit)}),
        MenuEntry::SubMenu(
            kView,
            {C(kCmdMainToolbar), C(kCmdItemToolbar), C(kCmdCameraInfoBar), C(kCmdResetBars), Sep(),
             MenuEntry::SubMenu(
                 kLayout, {MenuEntry::Command(kCmdOpenLayout1, IDS_DIVISION_1_MENU),
                           MenuEntry::Command(kCmdOpenLayout2, IDS_DIVISION_2_MENU),
                           MenuEntry::Command(kCmdOpenLayout4, IDS_DIVISION_4_MENU), Sep(), C(kCmdShowTitles),
                           C(kCmdCentring)}),
             MenuEntry::SubMenu(kRotate, {C(kCmdRotate0), C(kCmdRotate90), C(kCmdRotate180), C(kCmdRotate270)}),
             MenuEntry::SubMenu(kReverse, {C(kCmdTopBottom), C(kCmdLeftRight)}),
             MenuEntry::SubMenu(kTrimming, {C(kCmdEnableTrimming), C(kCmdEditTrimming)}), Sep(),
             C(kCmdWarningDisplay)}),
        MenuEntry::SubMenu(kAviSettings, AviSettingsMenu()),
        MenuEntry::SubMenu(kControl, {C(kCmdLayoutT0Setting), C(kCmdLayoutT0Reset)}),
        MenuEntry::SubMenu(kTools, {C(kCmdAnnotation), C(kCmdLayoutMeasurement), C(kCmdCreateReport),
                                    C(kCmdImageOverlay), C(kCmdImageQuality)}),
        MenuEntry::SubMenu(kSettings, {C(kCmdOptions)}),
        MenuEntry::SubMenu(kHelp, {C(kCmdManual), Sep(), MenuEntry::Command(kCmdAbout, IDS_LAYOUT_ABOUT_MENU)}),
    };
}

ui::MenuItems ViewerMenu()
{
    return {
        MenuEntry::SubMenu(kFile, {C(kCmdFileOpen), Sep(), C(kCmdProperty), C(kCmdSnapshot), Sep(),
                                   C(kCmdCloseAllTests), Sep(), C(kCmdExit)}),
        MenuEntry::SubMenu(
            kView, {C(kCmdZoomIn), C(kCmdZoomOut), Sep(), C(kCmdEventMarkDisplay),
                    MenuEntry::SubMenu(kFrameCounter, {C(kCmdFrameCounterFrame), C(kCmdFrameCounterTime)}),
                    MenuEntry::SubMenu(kFontSize,
                                       {C(kCmdFontSmall), C(kCmdFontMiddle), C(kCmdFontLarge), C(kCmdFontExtraLarge)}),
                    Sep(), C(kCmdWarningDisplay)}),
        MenuEntry::SubMenu(kControl, {C(kCmdPlayback), C(kCmdLoopPlayback), C(kCmdStopPlaying), Sep(),
                                      C(kCmdStepBackward), C(kCmdStepForward), Sep(), C(kCmdJumpToStart),
                                      C(kCmdJumpToEnd), C(kCmdJumpToMark), Sep(), C(kCmdSetStart), C(kCmdSetEnd)}),
        MenuEntry::SubMenu(kHelp, {C(kCmdManual), Sep(), C(kCmdAbout)}),
    };
}
