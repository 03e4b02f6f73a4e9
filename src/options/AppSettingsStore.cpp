#include "options/AppSettingsStore.h"

#include "foundation/IniFile.h"
#include "foundation/PathHelpers.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"
#include "platform/win/Profile.h"
#include "platform/win/RegularFile.h"
#include "platform/win/StagedFile.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

constexpr const char* kOption = "OPTION";
constexpr const char* kReport = "REPORT";
constexpr const char* kOptionKeys[] = {"COMMON", "IMAGE_MEASUREMENT", "REPORT", "SNAPSHOT",
                                       "VIDEO_EXPORT", "ANNOTATION", "WAVE"};

// A value of any length: the record texts (an annotation file list above
// all) have no length limit, and a text cut by the reader would lose keys.
std::string ReadLongString(const std::string& path, const char* section, const char* key)
{
    std::vector<char> buffer(4096);
    for (;;) {
        const win::DWORD n = win::GetPrivateProfileString(section, key, "", buffer.data(),
                                                          static_cast<win::DWORD>(buffer.size()), path.c_str());
        if (n + 1 < buffer.size() || buffer.size() >= (size_t{64} << 20))
            return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 4);
    }
}

// A record text written by this program is one whole object; anything else
// was cut or edited into pieces, and applying the pairs it still holds would
// mix its values with the defaults.
bool IsWholeRecordText(const std::string& text)
{
    return text.size() >= 2 && text.front() == '{' && text.back() == '}' &&
           std::count(text.begin(), text.end(), '"') % 2 == 0;
}

struct RecordReader {
    const RIniFile& ini;
    std::vector<std::string> damaged;

    // The text of a record, or empty when there is none or it is damaged.
    std::string Text(const char* section, const char* key)
    {
        const std::string text = ReadLongString(ini.Path(), section, key);
        if (text.empty())
            return {};
        if (!IsWholeRecordText(text)) {
            damaged.push_back(std::string(section) + "/" + key);
            return {};
        }
        return text;
    }
};

void ReadInt(const RIniFile& ini, const char* section, const char* key, int32_t& field)
{
    field = ini.GetInt(section, key, field);
}

} // namespace

_APP_SETTINGS::_APP_SETTINGS(std::string exeFolder, std::string defaultFolder)
    : exeFolder_(std::move(exeFolder)), defaultFolder_(std::move(defaultFolder))
{
    SetDefault();
}

void _APP_SETTINGS::SetDefault()
{
    FILE_VERSION = -1;
    MANUAL_FILE_PATH = CombinePath(exeFolder_, "VARIR_Manual.pdf");
    LAYOUT_SCREEN_DIV = 1;
    LAYOUT_TITLE_VISIBLE = 1;
    LAYOUT_ALIGN_CENTER_SCREEN = 0;
    ReportExport.SetDefault();
    ReportFrame.SetDefault();
    SELPOINT_VISIBLE = 0;
    PLUSMARK_VISIBLE = 0;
    TRACK_VISIBLE = 1;
    POINTTYPE = 1;
    MOVETO_RELFRAME = 0;
    UPDATEIMAGE = 1;
    ACTUALCONV_TEXT_VISIBLE = 1;
    POINTCOLOR = 0xFFFF00;
    STDLEN_UNIT = "mm";
    DRAWING_VISIBLE = 1;
    ANALYSIS_TEXT_VISIBLE = 1;
    SELECTED_VISIBLE = 0;
    DATACOLOR = 0xFFFFFF;
    DEFAULT_TEMPLATE_WIDTH = 11;
    DEFAULT_TEMPLATE_HEIGHT = 11;
    DEFAULT_TEMPLATE_FIXSQUARE = 1;
    DEFAULT_TEMPLATEIMAGE_UPDATE = 0;
    DEFAULT_TEMPLATEIMAGE_UPDATEFRAME = 1;
    DEFAULT_SEARCHRECT_WIDTH = 200;
    DEFAULT_SEARCHRECT_HEIGHT = 200;
    DEFAULT_SEARCHRECT_FIXSQUARE = 1;
    DEFAULT_THRESHOLD = 80;
    DEFAULT_CANCEL_TRACKING_ENABLED = 0;
    VideoExport.SetDefault();
    Annotation = AnnotationItem();
    Options.SetDefault();
}

std::string _APP_SETTINGS::ShippedTemplatePath() const
{
    return CombinePath(CombinePath(exeFolder_, "template"), "template.potx");
}

std::string _APP_SETTINGS::DefaultImageInputFolder() const
{
    return Options.Common.DefaultImageFolder.empty() ? defaultFolder_ : Options.Common.DefaultImageFolder;
}

int _APP_SETTINGS::LayoutScreenDiv() const
{
    return LAYOUT_SCREEN_DIV == 2 || LAYOUT_SCREEN_DIV == 4 ? LAYOUT_SCREEN_DIV : 1;
}

bool _APP_SETTINGS::CreateDefaultFolder() const
{
    if (defaultFolder_.empty() || IsExistingFolder(defaultFolder_))
        return true;
    const _OPTION_SETTINGS& o = Options;
    const std::string folders[] = {o.Common.DefaultImageFolder,       o.ImageMeasurement.DefaultSaveFolder,
                                   o.Report.DefaultWordSaveFolder,    o.Report.DefaultPowerPointSaveFolder,
                                   o.Report.DefaultBitmapSaveFolder,  o.Report.DefaultJpegSaveFolder,
                                   o.Snapshot.DefaultSaveFolder,      o.VideoExport.DefaultSaveFolder,
                                   o.Annotation.DefaultSaveFolder};
    if (std::find(std::begin(folders), std::end(folders), defaultFolder_) == std::end(folders))
        return true;
    std::error_code error;
    std::filesystem::create_directories(defaultFolder_, error);
    return IsExistingFolder(defaultFolder_);
}

std::string _APP_SETTINGS::Load(const RIniFile& ini)
{
    std::string tooLarge;
    if (win::IsProfileFileTooLarge(ini.Path())) {
        // Nothing of it is read, so every value takes its default; it goes
        // aside under the damaged copy's name, so that the next save writes a
        // settings file again.
        const std::string aside = ini.Path() + ".damaged";
        const bool moved = std::rename(ini.Path().c_str(), aside.c_str()) == 0;
        tooLarge = win::FormatString(win::LoadStringText(IDS_SETTINGS_TOO_LARGE).c_str(), ini.Path().c_str(),
                                     static_cast<int>(win::kMaxProfileFileBytes >> 20), moved ? aside.c_str() : "-");
    }
    RecordReader records{ini, {}};
    ReadInt(ini, "SETTINGSINFO", "FILE_VERSION", FILE_VERSION);
    MANUAL_FILE_PATH = ini.GetString("MANUAL", "MANUAL_FILE_PATH", MANUAL_FILE_PATH.c_str());
    ReadInt(ini, "LAYOUT", "LAYOUT_SCREEN_DIV", LAYOUT_SCREEN_DIV);
    ReadInt(ini, "LAYOUT", "LAYOUT_TITLE_VISIBLE", LAYOUT_TITLE_VISIBLE);
    ReadInt(ini, "LAYOUT", "LAYOUT_ALIGN_CENTER_SCREEN", LAYOUT_ALIGN_CENTER_SCREEN);

    _OPTION_BASE_SETTINGS* members[] = {&Options.Common,      &Options.ImageMeasurement, &Options.Report,
                                        &Options.Snapshot,    &Options.VideoExport,      &Options.Annotation,
                                        &Options.Wave};
    std::vector<std::string> present;
    for (size_t i = 0; i < std::size(kOptionKeys); ++i) {
        const std::string text = records.Text(kOption, kOptionKeys[i]);
        if (text.empty())
            continue;
        members[i]->FromString(text);
        present.emplace_back(kOptionKeys[i]);
    }
    LoadLegacyOptions(ini, present);

    ReportExportSettings& e = ReportExport;
    ReportFrameSettings& f = ReportFrame;
    const std::pair<const char*, int32_t*> legacyReport[] = {
        {"REPORT_EXPORT_FORMAT", &e.ExportFormat},
        {"REPORT_EXPORT_COLOR_TYPE", &e.ColorMode},
        {"REPORT_GRID_VISIBLE", &e.GridVisible},
        {"REPORT_GRID_COLOR", reinterpret_cast<int32_t*>(&e.GridColor)},
        {"REPORT_GRID_INTERVAL_TYPE", &e.GridIntervalType},
        {"REPORT_GRID_INTERVAL", &e.GridInterval},
        {"REPORT_WORD_HLAYOUT", &e.LayoutHorizontalCount},
        {"REPORT_WORD_VLAYOUT", &e.LayoutVerticalCount},
        {"REPORT_WORD_DIRECTION", &e.LayoutWrapDirection},
        {"REPORT_IMAGE_SCALE", &e.ScaleType},
        {"REPORT_IMAGE_WIDTH", &e.ScaleCustomWidth},
        {"REPORT_IMAGE_HEIGHT", &e.ScaleCustomHeight},
        {"REPORT_IMAGE_KEEP_ASPECT_RATIO", &e.ScaleCustomLockAspectRatio},
        {"REPORT_TESTINFO_NAME_VISIBLE", &f.TestNameVisible},
        {"REPORT_TESTINFO_DATE_VISIBLE", &f.TestDateVisible},
        {"REPORT_TESTINFO_NO_VISIBLE", &f.TestNumberVisible},
        {"REPORT_TESTINFO_TYPE_VISIBLE", &f.TestTypeVisible},
        {"REPORT_TESTINFO_PROJECT_VISIBLE", &f.TestProjectVisible},
        {"REPORT_TESTINFO_COMMENT_VISIBLE", &f.TestCommentVisible},
        {"REPORT_BATCH_START_FRAMETYPE", &f.BatchStartType},
        {"REPORT_BATCH_MAXCOUNT_FRAMETYPE", &f.BatchOutputCountType},
        {"REPORT_BATCH_AUTOSET_PLAYRANGE_ENABLED", &f.BatchFollowPlayRange},
    };
    for (const auto& [key, field] : legacyReport)
        ReadInt(ini, kReport, key, *field);
    const std::pair<const char*, double*> legacyReals[] = {
        {"REPORT_BATCH_START_FRAMEVALUE", &f.BatchStartValue},
        {"REPORT_BATCH_MAXCOUNT_FRAMEVALUE", &f.BatchOutputCountValue},
    };
    for (const auto& [key, field] : legacyReals) {
        const std::string text = ini.GetString(kReport, key, "");
        if (!text.empty())
            *field = CStringToDouble(text);
    }
    // The JSON texts come last so that their keys win over the legacy ones.
    if (const std::string text = records.Text(kReport, "REPORT_EXPORT_SETTINGS"); !text.empty())
        ReportExport.FromString(text);
    if (const std::string text = records.Text(kReport, "REPORT_FRAME_SETTINGS"); !text.empty())
        ReportFrame.FromString(text);

    const std::pair<const char*, int32_t*> actualConv[] = {
        {"SELPOINT_VISIBLE", &SELPOINT_VISIBLE}, {"PLUSMARK_VISIBLE", &PLUSMARK_VISIBLE},
        {"TRACK_VISIBLE", &TRACK_VISIBLE},       {"POINTTYPE", &POINTTYPE},
        {"MOVETO_RELFRAME", &MOVETO_RELFRAME},   {"UPDATEIMAGE", &UPDATEIMAGE},
        {"POINTCOLOR", &POINTCOLOR},             {"TEXT_VISIBLE", &ACTUALCONV_TEXT_VISIBLE},
    };
    for (const auto& [key, field] : actualConv)
        ReadInt(ini, "IMACTUALCONV", key, *field);
    STDLEN_UNIT = ini.GetString("IMACTUALCONV", "STDLEN_UNIT", STDLEN_UNIT.c_str());
    ReadInt(ini, "IMANALYSIS", "DRAWING_VISIBLE", DRAWING_VISIBLE);
    ReadInt(ini, "IMANALYSIS", "TEXT_VISIBLE", ANALYSIS_TEXT_VISIBLE);
    ReadInt(ini, "IMANALYSIS", "SELECTED_VISIBLE", SELECTED_VISIBLE);
    ReadInt(ini, "IMANALYSIS", "DATACOLOR", DATACOLOR);
    const std::pair<const char*, int32_t*> track[] = {
        {"DEFAULT_TEMPLATE_WIDTH", &DEFAULT_TEMPLATE_WIDTH},
        {"DEFAULT_TEMPLATE_HEIGHT", &DEFAULT_TEMPLATE_HEIGHT},
        {"DEFAULT_TEMPLATE_FIXSQUARE", &DEFAULT_TEMPLATE_FIXSQUARE},
        {"DEFAULT_TEMPLATEIMAGE_UPDATE", &DEFAULT_TEMPLATEIMAGE_UPDATE},
        {"DEFAULT_TEMPLATEIMAGE_UPDATEFRAME", &DEFAULT_TEMPLATEIMAGE_UPDATEFRAME},
        {"DEFAULT_SEARCHRECT_WIDTH", &DEFAULT_SEARCHRECT_WIDTH},
        {"DEFAULT_SEARCHRECT_HEIGHT", &DEFAULT_SEARCHRECT_HEIGHT},
        {"DEFAULT_SEARCHRECT_FIXSQUARE", &DEFAULT_SEARCHRECT_FIXSQUARE},
        {"DEFAULT_THRESHOLD", &DEFAULT_THRESHOLD},
        {"DEFAULT_CANCEL_TRACKING_ENABLED", &DEFAULT_CANCEL_TRACKING_ENABLED},
    };
    for (const auto& [key, field] : track)
        ReadInt(ini, "IMTRACK", key, *field);
    if (const std::string text = records.Text("VIDEOEXPORT", "VIDEOEXPORT_SETTINGS"); !text.empty())
        VideoExport.FromString(text);
    if (const std::string text = records.Text("ANNOTATION", "ANNOTATION_SETTINGS"); !text.empty())
        Annotation.FromJson(text);

    if (!tooLarge.empty())
        return tooLarge;
    if (records.damaged.empty())
        return {};
    std::string keys;
    for (const std::string& key : records.damaged)
        keys += (keys.empty() ? "" : ", ") + key;
    // The damaged file is kept as it was, since the next save replaces those
    // values. The copy replaces whatever entry has its name (a link too) and
    // never writes through it; it is as private as the file it copies, with
    // its permission bits only (no set-id or sticky bit).
    const std::string copy = ini.Path() + ".damaged";
    std::string bytes;
    struct stat original {};
    const bool kept = win::ReadRegularFile(ini.Path(), bytes, win::kMaxProfileFileBytes) &&
                      ::stat(ini.Path().c_str(), &original) == 0 &&
                      win::WriteFileReplacing(copy, bytes, original.st_mode & 0777);
    return win::FormatString(win::LoadStringText(IDS_SETTINGS_DAMAGED).c_str(), ini.Path().c_str(), keys.c_str(),
                             kept ? copy.c_str() : "-");
}

void _APP_SETTINGS::LoadLegacyOptions(const RIniFile& ini, const std::vector<std::string>& textKeys)
{
    const auto hasText = [&textKeys](const char* key) {
        return std::find(textKeys.begin(), textKeys.end(), key) != textKeys.end();
    };
    // Only records without a text of their own take the legacy values and the
    // default folder: a folder that a text holds empty was emptied by the user.
    std::string v = ini.GetString(kOption, "DEFAULT_IMAGE_INPUT_FOLDER", "");
    _OPTION_COMMON_SETTINGS& common = Options.Common;
    if (!hasText("COMMON") && common.DefaultImageFolder.empty()) {
        if (v.empty())
            v = defaultFolder_;
        common.DefaultImageFolder = v;
    }
    const std::string d = common.DefaultImageFolder.empty() ? defaultFolder_ : common.DefaultImageFolder;
    const auto fill = [&](const char* legacyKey, const char* record, std::string& target) {
        v = ini.GetString(kOption, legacyKey, v.c_str());
        if (!hasText(record) && target.empty()) {
            if (v.empty())
                v = d;
            target = v;
        }
    };
    fill("DEFAULT_IMAGEMEASUREMENT_CSV_EXPORT_FOLDER", "IMAGE_MEASUREMENT", Options.ImageMeasurement.DefaultSaveFolder);
    fill("DEFAULT_REPORT_MSWORD_EXPORT_FOLDER", "REPORT", Options.Report.DefaultWordSaveFolder);
    fill("DEFAULT_REPORT_BITMAP_EXPORT_FOLDER", "REPORT", Options.Report.DefaultBitmapSaveFolder);
    fill("DEFAULT_REPORT_JPEG_EXPORT_FOLDER", "REPORT", Options.Report.DefaultJpegSaveFolder);
    if (!hasText("REPORT")) {
        if (Options.Report.DefaultPowerPointSaveFolder.empty())
            Options.Report.DefaultPowerPointSaveFolder = d;
        if (Options.Report.TemplateFilePowerPoint.empty())
            Options.Report.TemplateFilePowerPoint = ShippedTemplatePath();
    }
    fill("SNAP_SAVEFOLDER", "SNAPSHOT", Options.Snapshot.DefaultSaveFolder);
    if (!hasText("SNAPSHOT")) {
        Options.Snapshot.SaveFormat = ini.GetInt(kOption, "SNAP_SAVEFORMAT", Options.Snapshot.SaveFormat);
        Options.Snapshot.IncludeDisplayGraphImage =
            ini.GetInt(kOption, "SNAP_INCLUDEGRAPH", Options.Snapshot.IncludeDisplayGraphImage);
    }
    if (!hasText("VIDEO_EXPORT") && Options.VideoExport.DefaultSaveFolder.empty())
        Options.VideoExport.DefaultSaveFolder = d;
    if (!hasText("ANNOTATION") && Options.Annotation.DefaultSaveFolder.empty())
        Options.Annotation.DefaultSaveFolder = d;
    const int32_t a = ini.GetInt(kOption, "SAVE_LAST_SELECTED_FOLDER", 0);
    const std::pair<const char*, int32_t*> lastFolder[] = {
        {"ANNOTATION", &Options.Annotation.LatestSelectedFolderSetAsDefault},
        {"COMMON", &Options.Common.LatestSelectedFolderSetAsDefault},
        {"IMAGE_MEASUREMENT", &Options.ImageMeasurement.LatestSelectedFolderSetAsDefault},
        {"REPORT", &Options.Report.LatestSelectedFolderSetAsDefault},
        {"VIDEO_EXPORT", &Options.VideoExport.LatestSelectedFolderSetAsDefault},
    };
    for (const auto& [key, field] : lastFolder)
        if (!hasText(key))
            *field = a;
}

bool _APP_SETTINGS::Save(const WIniFile& ini)
{
    bool ok = true;
    const auto text = [&](const char* section, const char* key, const std::string& value) {
        ok = ini.WriteString(section, key, value.c_str()) != 0 && ok;
    };
    const auto number = [&](const char* section, const char* key, int32_t value) {
        ok = ini.WriteInt(section, key, value) != 0 && ok;
    };
    FILE_VERSION = 100;
    number("SETTINGSINFO", "FILE_VERSION", 100);
    text("MANUAL", "MANUAL_FILE_PATH", MANUAL_FILE_PATH);
    number("LAYOUT", "LAYOUT_SCREEN_DIV", LAYOUT_SCREEN_DIV);
    number("LAYOUT", "LAYOUT_TITLE_VISIBLE", LAYOUT_TITLE_VISIBLE);
    number("LAYOUT", "LAYOUT_ALIGN_CENTER_SCREEN", LAYOUT_ALIGN_CENTER_SCREEN);
    text(kReport, "REPORT_EXPORT_SETTINGS", ReportExport.ToString());
    text(kReport, "REPORT_FRAME_SETTINGS", ReportFrame.ToString());
    number("IMACTUALCONV", "SELPOINT_VISIBLE", SELPOINT_VISIBLE);
    number("IMACTUALCONV", "PLUSMARK_VISIBLE", PLUSMARK_VISIBLE);
    number("IMACTUALCONV", "TRACK_VISIBLE", TRACK_VISIBLE);
    number("IMACTUALCONV", "POINTTYPE", POINTTYPE);
    number("IMACTUALCONV", "MOVETO_RELFRAME", MOVETO_RELFRAME);
    number("IMACTUALCONV", "UPDATEIMAGE", UPDATEIMAGE);
    number("IMACTUALCONV", "POINTCOLOR", POINTCOLOR);
    number("IMACTUALCONV", "TEXT_VISIBLE", ACTUALCONV_TEXT_VISIBLE);
    text("IMACTUALCONV", "STDLEN_UNIT", STDLEN_UNIT);
    number("IMANALYSIS", "DRAWING_VISIBLE", DRAWING_VISIBLE);
    number("IMANALYSIS", "TEXT_VISIBLE", ANALYSIS_TEXT_VISIBLE);
    number("IMANALYSIS", "SELECTED_VISIBLE", SELECTED_VISIBLE);
    number("IMANALYSIS", "DATACOLOR", DATACOLOR);
    number("IMTRACK", "DEFAULT_TEMPLATE_WIDTH", DEFAULT_TEMPLATE_WIDTH);
    number("IMTRACK", "DEFAULT_TEMPLATE_HEIGHT", DEFAULT_TEMPLATE_HEIGHT);
    number("IMTRACK", "DEFAULT_TEMPLATE_FIXSQUARE", DEFAULT_TEMPLATE_FIXSQUARE);
    number("IMTRACK", "DEFAULT_TEMPLATEIMAGE_UPDATE", DEFAULT_TEMPLATEIMAGE_UPDATE);
    number("IMTRACK", "DEFAULT_TEMPLATEIMAGE_UPDATEFRAME", DEFAULT_TEMPLATEIMAGE_UPDATEFRAME);
    number("IMTRACK", "DEFAULT_SEARCHRECT_WIDTH", DEFAULT_SEARCHRECT_WIDTH);
    number("IMTRACK", "DEFAULT_SEARCHRECT_HEIGHT", DEFAULT_SEARCHRECT_HEIGHT);
    number("IMTRACK", "DEFAULT_SEARCHRECT_FIXSQUARE", DEFAULT_SEARCHRECT_FIXSQUARE);
    number("IMTRACK", "DEFAULT_THRESHOLD", DEFAULT_THRESHOLD);
    number("IMTRACK", "DEFAULT_CANCEL_TRACKING_ENABLED", DEFAULT_CANCEL_TRACKING_ENABLED);
    text("VIDEOEXPORT", "VIDEOEXPORT_SETTINGS", VideoExport.ToString());
    text("ANNOTATION", "ANNOTATION_SETTINGS", Annotation.ToJson());
    const _OPTION_BASE_SETTINGS* members[] = {&Options.Common,      &Options.ImageMeasurement, &Options.Report,
                                              &Options.Snapshot,    &Options.VideoExport,      &Options.Annotation,
                                              &Options.Wave};
    for (size_t i = 0; i < std::size(kOptionKeys); ++i)
        text(kOption, kOptionKeys[i], members[i]->ToString());
    return ok;
}
