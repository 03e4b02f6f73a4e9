#pragma once

// The settings store: the settings the user changes while working (layout
// switches, measurement and tracking defaults, the current options, the
// video export choices, the default annotation item, the report output and
// frame choices), loaded once at start from the program's settings file and
// saved at exit. Users read and write the fields directly, on the
// user-interface thread.
//
// Folders: where an earlier file or a first start gives no folder, the
// store's default folder is used (a folder of the user's, not a fixed
// path); a folder the user emptied in a file this program wrote stays
// empty ("not set"). Records are read from texts of any length, and a text
// that is cut off is not applied: its record keeps its defaults and the
// damage is reported, with a copy of the file kept before it is written.

#include "options/OptionSettings.h"
#include "options/ReportSettings.h"
#include "overlay/AnnotationItem.h"

#include <cstdint>
#include <string>
#include <vector>

class RIniFile;
class WIniFile;

struct _APP_SETTINGS {
    // `exeFolder` holds the manual and the report template shipped with the
    // program; `defaultFolder` is the folder that unset folders start from.
    _APP_SETTINGS(std::string exeFolder, std::string defaultFolder);
    _APP_SETTINGS(const _APP_SETTINGS&) = delete;
    _APP_SETTINGS& operator=(const _APP_SETTINGS&) = delete;

    int32_t FILE_VERSION = -1;
    std::string MANUAL_FILE_PATH;
    int32_t LAYOUT_SCREEN_DIV = 1;
    int32_t LAYOUT_TITLE_VISIBLE = 1;
    int32_t LAYOUT_ALIGN_CENTER_SCREEN = 0;
    // IMACTUALCONV
    int32_t SELPOINT_VISIBLE = 0;
    int32_t PLUSMARK_VISIBLE = 0;
    int32_t TRACK_VISIBLE = 1;
    int32_t POINTTYPE = 1;
    int32_t MOVETO_RELFRAME = 0;
    int32_t UPDATEIMAGE = 1;
    int32_t ACTUALCONV_TEXT_VISIBLE = 1;
    int32_t POINTCOLOR = 0xFFFF00;
    std::string STDLEN_UNIT = "mm";
    // IMANALYSIS
    int32_t DRAWING_VISIBLE = 1;
    int32_t ANALYSIS_TEXT_VISIBLE = 1;
    int32_t SELECTED_VISIBLE = 0;
    int32_t DATACOLOR = 0xFFFFFF;
    // IMTRACK
    int32_t DEFAULT_TEMPLATE_WIDTH = 11;
    int32_t DEFAULT_TEMPLATE_HEIGHT = 11;
    int32_t DEFAULT_TEMPLATE_FIXSQUARE = 1;
    int32_t DEFAULT_TEMPLATEIMAGE_UPDATE = 0;
    int32_t DEFAULT_TEMPLATEIMAGE_UPDATEFRAME = 1;
    int32_t DEFAULT_SEARCHRECT_WIDTH = 200;
    int32_t DEFAULT_SEARCHRECT_HEIGHT = 200;
    int32_t DEFAULT_SEARCHRECT_FIXSQUARE = 1;
    int32_t DEFAULT_THRESHOLD = 80;
    int32_t DEFAULT_CANCEL_TRACKING_ENABLED = 0;

    _OPTION_SETTINGS Options;
    VideoExportSettings VideoExport;
    AnnotationItem Annotation;
    ReportExportSettings ReportExport;
    ReportFrameSettings ReportFrame;

    void SetDefault();
    // Reads the store; returns a message for the user when part of the file
    // was damaged (empty when all was well).
    std::string Load(const RIniFile& ini);
    // Writes the store; false when any write failed.
    bool Save(const WIniFile& ini);

    std::string GetManualFilePath() const { return MANUAL_FILE_PATH; }
    // The common option's image folder, where the test folder chooser and
    // the other file choosers start; the default folder while the user has
    // it emptied.
    std::string DefaultImageInputFolder() const;
    // LAYOUT_SCREEN_DIV as a pane count: a value other than 1, 2 or 4 (an
    // edited file) gives 1.
    int LayoutScreenDiv() const;
    std::string GetStdLenUnit() const { return STDLEN_UNIT; }
    // The report template shipped with the program.
    std::string ShippedTemplatePath() const;
    // Creates the default folder when some option names it and it is missing;
    // false when it could not be made.
    bool CreateDefaultFolder() const;

private:
    void LoadLegacyOptions(const RIniFile& ini, const std::vector<std::string>& textKeys);

    std::string exeFolder_;
    std::string defaultFolder_;
};
