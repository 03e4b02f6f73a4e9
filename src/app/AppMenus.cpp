#include "app/AppMenus.h"
#include "docview/FrameCommandIds.h"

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
        MenuEntry::SubMenu(IDS_SUPERIMPOSE_POPUP, {C(kCmdSuperimposeNone), C(kCmdSuperimposeFrameNo),
                                                   C(kCmdSuperimposeAll), C(kCmdSuperimposeCustom)}),
        C(kCmdCommentDisplay),
        MenuEntry::SubMenu(IDS_FRAME_DISPLAY_POPUP,
                           {C(kCmdFrameNumber), C(kCmdFrameRelativeSec), C(kCmdFrameRelativeMsec), C(kCmdFrameAbsolute),
                            C(kCmdFrameCustom)}),
        MenuEntry::SubMenu(IDS_COMMENT_POSITION_POPUP, {C(kCmdCommentUpperLeft), C(kCmdCommentLowerLeft),
                                                        C(kCmdCommentUpperRight), C(kCmdCommentLowerRight)}),
        Sep(),
        C(kCmdSpiImage),
        C(kCmdSpiImageFile),
        MenuEntry::SubMenu(IDS_IMAGE_SIZE_POPUP,
                           {C(kCmdSpiSizeSmall), C(kCmdSpiSizeMiddle), C(kCmdSpiSizeLarge), C(kCmdSpiSizeActual)}),
        MenuEntry::SubMenu(IDS_IMAGE_POSITION_POPUP, {C(kCmdSpiPosUpperLeft), C(kCmdSpiPosLowerLeft),
                                                      C(kCmdSpiPosUpperRight), C(kCmdSpiPosLowerRight)}),
        Sep(),
        C(kCmdIrigSettings),
        MenuEntry::SubMenu(IDS_CUTOUT_POPUP, {C(kCmdCutoutOff)}),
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
        {kCmdHandTool, "Ctrl+H"},
        {kCmdZoomTool, "Ctrl+Z"},
        {kCmdFullScreen, "Ctrl+F"},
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
        // File. The layout items open a test: a tick marks the layout shown,
        // and an unticked one shows no box beside the other File items.
        {kCmdOpenLayout1, IDS_OPEN_LAYOUT1_MENU},
        {kCmdOpenLayout2, IDS_OPEN_LAYOUT2_MENU},
        {kCmdOpenLayout4, IDS_OPEN_LAYOUT4_MENU},
        {kCmdFileOpen, IDS_FILE_OPEN_MENU},
        {kCmdOpenCamera, IDS_OPEN_CAMERA_MENU},
        {kCmdOpenDataCartridge, IDS_OPEN_DATA_CARTRIDGE_MENU},
        {kCmdOpenOther, IDS_OPEN_OTHER_MENU},
        {kCmdDownload, IDS_DOWNLOAD_MENU},
        {kCmdAutoDownload, IDS_AUTO_DOWNLOAD_MENU},
        // Its button sits in bars this program does not show; the File
        // menus and the key open the job list of the open recordings.
        {kCmdFormatConversion, IDS_FORMAT_CONVERSION_MENU, 0, {}, "Ctrl+Shift+J"},
        // The same key in a test's window, where only this one is enabled.
        {kCmdTestFormatConversion, IDS_FORMAT_CONVERSION_MENU, 0, {}, "Ctrl+Shift+J"},
        {kCmdSnapshotFolder, IDS_SNAPSHOT_FOLDER_MENU},
        {kCmdVideoExportFolder, IDS_VIDEO_EXPORT_FOLDER_MENU},
        {kCmdRecentFile, IDS_RECENT_FILE_MENU},
        {kCmdExit, IDS_EXIT_MENU, 0, {}, "Alt+F4"},
        {kCmdAppendTest, IDS_APPEND_TEST_MENU},
        {kCmdCloseTest, IDS_CLOSE_TEST_MENU},
        {kCmdCloseAllTests, IDS_CLOSE_ALL_TESTS_MENU},
        {kCmdLayoutSnapshot, IDS_SNAPSHOT_MENU},
        {kCmdExportVideo, IDS_EXPORT_VIDEO_MENU},
        // View
        {kCmdMainToolbar, IDS_MAIN_TOOLBAR_MENU, 0, {}, {}, Check},
        {kCmdItemToolbar, IDS_ITEM_TOOLBAR_MENU, 0, {}, {}, Check},
        {kCmdCameraInfoBar, IDS_CAMERA_INFO_BAR_MENU, 0, {}, {}, Check},
        {kCmdResetBars, IDS_RESET_BARS_MENU},
        {kCmdControl, IDS_CONTROL_MENU, 0, {}, {}, Check},
        {kCmdMeasurement, IDS_MEASUREMENT_VIEW_MENU},
        {kCmdIrigView, IDS_IRIG_VIEW_MENU, 0, {}, {}, Check},
        {kCmdEventMarkDisplay, IDS_EVENT_MARK_DISPLAY_MENU, 0, {}, {}, Check},
        {kCmdShowTitles, IDS_SHOW_TITLES_MENU, 0, {}, {}, Check},
        {kCmdCentring, IDS_CENTRING_MENU, 0, {}, {}, Check},
        {kCmdRotate0, IDS_ROTATE0_MENU, 0, {}, {}, Radio, kRotateGroup},
        {kCmdRotate90, IDS_ROTATE90_MENU, 0, {}, {}, Radio, kRotateGroup},
        {kCmdRotate180, IDS_ROTATE180_MENU, 0, {}, {}, Radio, kRotateGroup},
        {kCmdRotate270, IDS_ROTATE270_MENU, 0, {}, {}, Radio, kRotateGroup},
        {kCmdTopBottom, IDS_TOP_BOTTOM_TEXT, 0, {}, {}, Check},
        {kCmdLeftRight, IDS_LEFT_RIGHT_TEXT, 0, {}, {}, Check},
        {kCmdEnableTrimming, IDS_ENABLE_TRIMMING_MENU, 0, {}, {}, Check},
        {kCmdEditTrimming, IDS_EDIT_TRIMMING_MENU},
        {kCmdWarningDisplay, IDS_WARNING_DISPLAY_MENU, 0, {}, {}, Check},
        // AVISettings
        {kCmdSuperimposeNone, IDS_SUPERIMPOSE_NONE_MENU, 0, {}, {}, Radio, kSuperimposeGroup},
        {kCmdSuperimposeFrameNo, IDS_SUPERIMPOSE_FRAME_NO_MENU, 0, {}, {}, Radio, kSuperimposeGroup},
        {kCmdSuperimposeAll, IDS_SUPERIMPOSE_ALL_MENU, 0, {}, {}, Radio, kSuperimposeGroup},
        {kCmdSuperimposeCustom, IDS_SUPERIMPOSE_CUSTOM_MENU, 0, {}, {}, Radio, kSuperimposeGroup},
        {kCmdCommentDisplay, IDS_COMMENT_DISPLAY_MENU, 0, {}, {}, Check},
        {kCmdFrameNumber, IDS_FRAME_NUMBER_MENU, 0, {}, {}, Radio, kFrameDisplayGroup},
        {kCmdFrameRelativeSec, IDS_FRAME_RELATIVE_SEC_MENU, 0, {}, {}, Radio, kFrameDisplayGroup},
        {kCmdFrameRelativeMsec, IDS_FRAME_RELATIVE_MSEC_MENU, 0, {}, {}, Radio, kFrameDisplayGroup},
        {kCmdFrameAbsolute, IDS_FRAME_ABSOLUTE_MENU, 0, {}, {}, Radio, kFrameDisplayGroup},
        {kCmdFrameCustom, IDS_FRAME_CUSTOM_MENU, 0, {}, {}, Radio, kFrameDisplayGroup},
        {kCmdCommentUpperLeft, IDS_COMMENT_UPPER_LEFT_MENU, 0, {}, {}, Radio, kCommentPositionGroup},
        {kCmdCommentLowerLeft, IDS_COMMENT_LOWER_LEFT_MENU, 0, {}, {}, Radio, kCommentPositionGroup},
        {kCmdCommentUpperRight, IDS_COMMENT_UPPER_RIGHT_MENU, 0, {}, {}, Radio, kCommentPositionGroup},
        {kCmdCommentLowerRight, IDS_COMMENT_LOWER_RIGHT_MENU, 0, {}, {}, Radio, kCommentPositionGroup},
        {kCmdSpiImage, IDS_SPI_IMAGE_MENU, 0, {}, {}, Check},
        {kCmdSpiImageFile, IDS_SPI_IMAGE_FILE_MENU},
        {kCmdSpiSizeSmall, IDS_SPI_SIZE_SMALL_MENU, 0, {}, {}, Radio, kImageSizeGroup},
        {kCmdSpiSizeMiddle, IDS_SPI_SIZE_MIDDLE_MENU, 0, {}, {}, Radio, kImageSizeGroup},
        {kCmdSpiSizeLarge, IDS_SPI_SIZE_LARGE_MENU, 0, {}, {}, Radio, kImageSizeGroup},
        {kCmdSpiSizeActual, IDS_ACTUAL_SIZE_TEXT, 0, {}, {}, Radio, kImageSizeGroup},
        {kCmdSpiPosUpperLeft, IDS_SPI_POS_UPPER_LEFT_MENU, 0, {}, {}, Radio, kImagePositionGroup},
        {kCmdSpiPosLowerLeft, IDS_SPI_POS_LOWER_LEFT_MENU, 0, {}, {}, Radio, kImagePositionGroup},
        {kCmdSpiPosUpperRight, IDS_SPI_POS_UPPER_RIGHT_MENU, 0, {}, {}, Radio, kImagePositionGroup},
        {kCmdSpiPosLowerRight, IDS_SPI_POS_LOWER_RIGHT_MENU, 0, {}, {}, Radio, kImagePositionGroup},
        {kCmdIrigSettings, IDS_IRIG_SETTINGS_MENU, 0, {}, {}, Check},
        {kCmdCutoutOff, IDS_CUTOUT_OFF_MENU},
        // Control
        {kCmdAttachDetach, IDS_ATTACH_DETACH_MENU},
        {kCmdSyncing, IDS_SYNCING_MENU},
        {kCmdAllVideoOn, IDS_ALL_VIDEO_ON_MENU, 0, {}, {}, Check},
        {kCmdFullResolution, IDS_FULL_RESOLUTION_MENU, 0, {}, {}, Check},
        {kCmdLayoutT0Setting, IDS_LAYOUT_T0_SETTING_MENU},
        {kCmdLayoutT0Reset, IDS_LAYOUT_T0_RESET_MENU},
        // Tools
        {kCmdAnnotation, IDS_ANNOTATION_MENU},
        {kCmdLayoutMeasurement, IDS_MEASUREMENT_MENU},
        {kCmdCreateReport, IDS_CREATE_REPORT_MENU},
        {kCmdImageOverlay, IDS_IMAGE_OVERLAY_MENU},
        {kCmdImageQuality, IDS_IMAGE_QUALITY_TEXT},
        // Settings
        {kCmdOptions, IDS_OPTIONS_MENU},
        {kCmdConnectTcp, IDS_CONNECT_TCP_MENU, 0, {}, {}, Radio, kConnectionGroup},
        {kCmdConnectFcal, IDS_CONNECT_FCAL_MENU, 0, {}, {}, Radio, kConnectionGroup},
        {kCmdConnectGbit, IDS_CONNECT_GBIT_MENU, 0, {}, {}, Radio, kConnectionGroup},
        {kCmdCameraRegistration, IDS_CAMERA_REGISTRATION_MENU},
        {kCmdConnectSettings, IDS_CONNECT_SETTINGS_MENU},
        // Help
        {kCmdManual, IDS_MANUAL_MENU},
        {kCmdAbout, IDS_ABOUT_MENU},
        // The document window's menu
        {kCmdProperty, IDS_PROPERTY_MENU},
        {kCmdSnapshot, IDS_SNAPSHOT_FILE_MENU},
        {kCmdPlayback, IDS_PLAYBACK_MENU},
        {kCmdLoopPlayback, IDS_LOOP_PLAYBACK_MENU},
        {kCmdStopPlaying, IDS_STOP_PLAYING_MENU},
        {kCmdStepBackward, IDS_STEP_BACKWARD_MENU},
        {kCmdStepForward, IDS_STEP_FORWARD_MENU},
        {kCmdJumpToStart, IDS_JUMP_TO_START_MENU},
        {kCmdJumpToEnd, IDS_JUMP_TO_END_MENU},
        {kCmdJumpToMark, IDS_JUMP_TO_MARK_MENU},
        {kCmdSetStart, IDS_SET_START_MENU},
        {kCmdSetEnd, IDS_SET_END_MENU},
        {kCmdFrameCounterFrame, IDS_FRAME_COUNTER_FRAME_MENU, 0, {}, {}, Check},
        {kCmdFrameCounterTime, IDS_FRAME_COUNTER_TIME_MENU, 0, {}, {}, Check},
        {kCmdFontSmall, IDS_FONT_SMALL_MENU},
        {kCmdFontMiddle, IDS_FONT_MIDDLE_MENU},
        {kCmdFontLarge, IDS_FONT_LARGE_MENU},
        {kCmdFontExtraLarge, IDS_FONT_EXTRA_LARGE_MENU},
        {kCmdZoomIn, IDS_ZOOM_IN_MENU},
        {kCmdZoomOut, IDS_ZOOM_OUT_MENU},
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
        MenuEntry::SubMenu(IDS_FILE_POPUP,
                           {C(kCmdOpenLayout1), C(kCmdOpenLayout2), C(kCmdOpenLayout4), Sep(), C(kCmdFileOpen),
                            C(kCmdOpenCamera), C(kCmdOpenDataCartridge), C(kCmdOpenOther), Sep(), C(kCmdDownload),
                            C(kCmdAutoDownload), Sep(), C(kCmdFormatConversion), Sep(), C(kCmdSnapshotFolder),
                            C(kCmdVideoExportFolder), Sep(), C(kCmdRecentFile), Sep(), C(kCmdExit)}),
        MenuEntry::SubMenu(IDS_VIEW_POPUP,
                           {C(kCmdMainToolbar), C(kCmdItemToolbar), C(kCmdCameraInfoBar), C(kCmdResetBars),
                            C(kCmdControl), Sep(), C(kCmdMeasurement), C(kCmdIrigView), C(kCmdEventMarkDisplay)}),
        MenuEntry::SubMenu(IDS_AVI_SETTINGS_POPUP, AviSettingsMenu()),
        MenuEntry::SubMenu(IDS_CONTROL_POPUP,
                           {C(kCmdAttachDetach), C(kCmdSyncing), C(kCmdAllVideoOn), C(kCmdFullResolution)}),
        MenuEntry::SubMenu(IDS_SETTINGS_POPUP,
                           {C(kCmdOptions), Sep(), C(kCmdConnectTcp), C(kCmdConnectFcal), C(kCmdConnectGbit), Sep(),
                            C(kCmdCameraRegistration), C(kCmdConnectSettings)}),
        MenuEntry::SubMenu(IDS_HELP_POPUP, {C(kCmdManual), Sep(), C(kCmdAbout)}),
    };
}

ui::MenuItems LayoutMenu128()
{
    return {
        MenuEntry::SubMenu(IDS_FILE_POPUP, {C(kCmdAppendTest), C(kCmdCloseTest), C(kCmdCloseAllTests), Sep(),
                                            C(kCmdLayoutSnapshot), C(kCmdExportVideo), Sep(),
                                            C(kCmdTestFormatConversion), Sep(), C(kCmdSnapshotFolder),
                                            C(kCmdVideoExportFolder), Sep(), C(kCmdExit)}),
        MenuEntry::SubMenu(
            IDS_VIEW_POPUP,
            {C(kCmdMainToolbar), C(kCmdItemToolbar), C(kCmdCameraInfoBar), C(kCmdResetBars), Sep(),
             MenuEntry::SubMenu(IDS_LAYOUT_POPUP, {MenuEntry::Command(kCmdOpenLayout1, IDS_DIVISION_1_MENU),
                                                   MenuEntry::Command(kCmdOpenLayout2, IDS_DIVISION_2_MENU),
                                                   MenuEntry::Command(kCmdOpenLayout4, IDS_DIVISION_4_MENU), Sep(),
                                                   C(kCmdShowTitles), C(kCmdCentring)}),
             MenuEntry::SubMenu(IDS_ROTATE_MENU, {C(kCmdRotate0), C(kCmdRotate90), C(kCmdRotate180), C(kCmdRotate270)}),
             MenuEntry::SubMenu(IDS_REVERSE_MENU, {C(kCmdTopBottom), C(kCmdLeftRight)}),
             MenuEntry::SubMenu(IDS_TRIMMING_POPUP, {C(kCmdEnableTrimming), C(kCmdEditTrimming)}), Sep(),
             C(kCmdWarningDisplay)}),
        MenuEntry::SubMenu(IDS_AVI_SETTINGS_POPUP, AviSettingsMenu()),
        MenuEntry::SubMenu(IDS_CONTROL_POPUP, {C(kCmdLayoutT0Setting), C(kCmdLayoutT0Reset)}),
        MenuEntry::SubMenu(IDS_TOOLS_POPUP, {C(kCmdAnnotation), C(kCmdLayoutMeasurement), C(kCmdCreateReport),
                                             C(kCmdImageOverlay), C(kCmdImageQuality)}),
        MenuEntry::SubMenu(IDS_SETTINGS_POPUP, {C(kCmdOptions)}),
        MenuEntry::SubMenu(IDS_HELP_POPUP,
                           {C(kCmdManual), Sep(), MenuEntry::Command(kCmdAbout, IDS_LAYOUT_ABOUT_MENU)}),
    };
}

ui::MenuItems ViewerMenu()
{
    return {
        MenuEntry::SubMenu(IDS_FILE_POPUP, {C(kCmdFileOpen), Sep(), C(kCmdProperty), C(kCmdSnapshot), Sep(),
                                            C(kCmdFormatConversion), Sep(),
                                            C(kCmdCloseAllTests), Sep(), C(kCmdExit)}),
        MenuEntry::SubMenu(
            IDS_VIEW_POPUP,
            {C(kCmdZoomIn), C(kCmdZoomOut), Sep(), C(kCmdEventMarkDisplay),
             MenuEntry::SubMenu(IDS_FRAME_COUNTER_POPUP, {C(kCmdFrameCounterFrame), C(kCmdFrameCounterTime)}),
             MenuEntry::SubMenu(IDS_FONT_SIZE_POPUP,
                                {C(kCmdFontSmall), C(kCmdFontMiddle), C(kCmdFontLarge), C(kCmdFontExtraLarge)}),
             Sep(), C(kCmdWarningDisplay)}),
        MenuEntry::SubMenu(IDS_CONTROL_POPUP,
                           {C(kCmdPlayback), C(kCmdLoopPlayback), C(kCmdStopPlaying), Sep(), C(kCmdStepBackward),
                            C(kCmdStepForward), Sep(), C(kCmdJumpToStart), C(kCmdJumpToEnd), C(kCmdJumpToMark), Sep(),
                            C(kCmdSetStart), C(kCmdSetEnd)}),
        MenuEntry::SubMenu(IDS_HELP_POPUP, {C(kCmdManual), Sep(), C(kCmdAbout)}),
    };
}

void PruneMenus(ui::CommandUpdate& update, bool ktGuiCompati)
{
    const uint32_t id = update.Id();
    const bool irig = id == kCmdIrigView || id == kCmdIrigSettings;
    const bool connection = id >= kCmdConnectTcp && id <= kCmdConnectGbit;
    if (ktGuiCompati ? irig : connection)
        update.Remove();
}
