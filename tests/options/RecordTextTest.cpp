#include "options/OptionSettings.h"
#include "options/ReportSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct DefaultText {
    const char* name;
    std::function<std::string()> text;
    const char* expected;
};

// Every record's text after SetDefault, exactly as settings files hold it.
const DefaultText kDefaults[] = {
    {"Common", [] { _OPTION_COMMON_SETTINGS r; r.SetDefault(); return r.ToString(); },
     R"({"DefaultImageFolder":"","LatestSelectedFolderSetAsDefault":"FALSE","SelectCurrentTestOnlyByUpdown":"FALSE","ShowSupportedMacroAll":"FALSE"})"},
    {"ImageMeasurement", [] { _OPTION_IMAGE_MEASUREMENT_SETTINGS r; r.SetDefault(); return r.ToString(); },
     R"({"DefaultSaveFolder":"","LatestSelectedFolderSetAsDefault":"FALSE"})"},
    {"Report", [] { _OPTION_REPORT_SETTINGS r; r.SetDefault(); return r.ToString(); },
     R"({"DefaultWordSaveFolder":"","DefaultPowerPointSaveFolder":"","DefaultBitmapSaveFolder":"","DefaultJpegSaveFolder":"","LatestSelectedFolderSetAsDefault":"FALSE","OpenOutputFolderAfterExported":"TRUE","TemplateFilePowerPoint":""})"},
    {"Snapshot", [] { _OPTION_SNAPSHOT_SETTINGS r; r.SetDefault(); return r.ToString(); },
     R"({"DefaultSaveFolder":"","SaveFormat":"0","IncludeDisplayGraphImage":"TRUE","OpenOutputFolderAfterExported":"FALSE"})"},
    {"VideoExportOption", [] { _OPTION_VIDEO_EXPORT_SETTINGS r; r.SetDefault(); return r.ToString(); },
     R"({"DefaultSaveFolder":"","LatestSelectedFolderSetAsDefault":"FALSE","OpenOutputFolderAfterExported":"TRUE"})"},
    {"Annotation", [] { _OPTION_ANNOTATION_SETTINGS r; r.SetDefault(); return r.ToString(); },
     R"({"DefaultSaveFolder":"","LatestSelectedFolderSetAsDefault":"FALSE","DefaultAnnotationFileList":""})"},
    {"Wave", [] { _OPTION_WAVE_SETTINGS r; r.SetDefault(); return r.ToString(); },
     R"({"SettingsWaveViewBeforeOpenWaveFile":"FALSE"})"},
    {"ReportExport", [] { ReportExportSettings r; r.SetDefault(); return r.ToString(); },
     R"({"ExportFormat":"2","ColorMode":"0","GridVisible":"TRUE","GridColor":"8421504","GridIntervalType":"0","GridInterval":"50","LayoutVerticalCount":"1","LayoutHorizontalCount":"1","LayoutWrapDirection":"1","LayoutLockAspectRatio":"TRUE","LayoutPrintImageFileNamesToReport":"TRUE","ScaleType":"0","ScaleCustomWidth":"640","ScaleCustomHeight":"480","ScaleCustomLockAspectRatio":"TRUE"})"},
    {"ReportFrame", [] { ReportFrameSettings r; r.SetDefault(); return r.ToString(); },
     R"({"TestNameVisible":"TRUE","TestDateVisible":"TRUE","TestNumberVisible":"TRUE","TestTypeVisible":"TRUE","TestProjectVisible":"TRUE","TestCommentVisible":"TRUE","BatchStartType":"1","BatchStartValue":"0","BatchIntervalType":"0","BatchIntervalValue":"1","BatchOutputCountType":"0","BatchOutputCountValue":"1","BatchFollowPlayRange":"FALSE"})"},
    {"VideoExport", [] { VideoExportSettings r; r.SetDefault(); return r.ToString(); },
     R"({"SaveFilePath":"","FrameSize":"640x480","PlaybackRate":"30","CompressSettings":"{&quot;cbSize&quot;:&quot;96&quot;,&quot;cbState&quot;:&quot;0&quot;,&quot;dwFlags&quot;:&quot;1&quot;,&quot;fccHandler&quot;:&quot;541215044&quot;,&quot;fccType&quot;:&quot;0&quot;,&quot;lDataRate&quot;:&quot;0&quot;,&quot;lFrame&quot;:&quot;0&quot;,&quot;lKey&quot;:&quot;0&quot;,&quot;lKeyCount&quot;:&quot;0&quot;,&quot;lQ&quot;:&quot;-1&quot;}","IsIncludeGraph":"FALSE","IsExportPlayRangeOnly":"TRUE","IsKeepAspectRatio":"TRUE","IsExportImageAreaOnly":"FALSE"})"},
};

class DefaultTextTest : public testing::TestWithParam<DefaultText> {};

TEST_P(DefaultTextTest, MatchesTheStoredForm) { EXPECT_EQ(GetParam().text(), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Records, DefaultTextTest, testing::ValuesIn(kDefaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SnapshotRecordText, ReadsOnlyTheKeysPresent)
{
    struct Case {
        const char* text;
        int32_t format, graph;
        const char* folder;
    };
    const Case cases[] = {
        {"", 1, 0, "/keep"},
        {"{}", 1, 0, "/keep"},
        {"abc", 1, 0, "/keep"},
        {R"({"SaveFormat":"2"})", 2, 0, "/keep"},
        {R"({"SaveFormat":"9"})", 9, 0, "/keep"}, // stored as read, no range check
        {R"({"IncludeDisplayGraphImage":"true"})", 1, 1, "/keep"},
        {R"({"IncludeDisplayGraphImage":"1"})", 1, 0, "/keep"},
        {R"({"IncludeDisplayGraphImage":"yes"})", 1, 0, "/keep"},
        {R"({"DefaultSaveFolder":"/a","DefaultSaveFolder":"/b"})", 1, 0, "/a"},
        {R"({"DefaultSaveFolder":"/x","SaveFormat")", 1, 0, "/x"}, // a last key without value is dropped
    };
    for (const Case& c : cases) {
        _OPTION_SNAPSHOT_SETTINGS r;
        r.DefaultSaveFolder = "/keep";
        r.SaveFormat = 1;
        r.IncludeDisplayGraphImage = 0;
        r.FromString(c.text);
        EXPECT_EQ(r.SaveFormat, c.format) << c.text;
        EXPECT_EQ(r.IncludeDisplayGraphImage, c.graph) << c.text;
        EXPECT_EQ(r.DefaultSaveFolder, c.folder) << c.text;
    }
}

TEST(RecordText, QuotesInTextsComeBack)
{
    _OPTION_REPORT_SETTINGS r;
    r.DefaultWordSaveFolder = R"(/data/"quoted" dir)";
    const std::string text = r.ToString();
    EXPECT_NE(text.find("&quot;quoted&quot;"), std::string::npos);
    _OPTION_REPORT_SETTINGS back;
    back.FromString(text);
    EXPECT_EQ(back.DefaultWordSaveFolder, r.DefaultWordSaveFolder);

    VideoExportSettings v;
    v.SaveFilePath = R"(/out/a"b.avi)";
    VideoExportSettings w;
    w.FromString(v.ToString());
    EXPECT_EQ(w.SaveFilePath, v.SaveFilePath);
}

TEST(ReportRecordText, ValuesAsTheTextFormsSay)
{
    ReportExportSettings e;
    e.FromString(R"({"GridColor":"4294967295"})");
    EXPECT_EQ(e.GridColor, 0xFFFFFFFFu);
    EXPECT_NE(e.ToString().find(R"("GridColor":"4294967295")"), std::string::npos);

    struct Real {
        const char* in;
        double value;
        const char* out;
    };
    for (const Real& c : {Real{"2.500000", 2.5, "2.5"}, Real{"3.0", 3.0, "3"}, Real{"0.1", 0.1, "0.1"},
                          Real{"-0.25", -0.25, "-0.25"}}) {
        ReportFrameSettings f;
        f.FromString(std::string(R"({"BatchIntervalValue":")") + c.in + "\"}");
        EXPECT_DOUBLE_EQ(f.BatchIntervalValue, c.value) << c.in;
        EXPECT_NE(f.ToString().find(std::string(R"("BatchIntervalValue":")") + c.out + "\""), std::string::npos) << c.in;
    }

    VideoExportSettings v;
    v.FromString(R"({"FrameSize":"800x600","IsIncludeGraph":"true"})");
    EXPECT_EQ(v.FrameWidth, 800);
    EXPECT_EQ(v.FrameHeight, 600);
    EXPECT_EQ(v.IsIncludeGraph, 1);
    v.FromString(R"({"IsIncludeGraph":"1"})");
    EXPECT_EQ(v.IsIncludeGraph, 0);
    v.FromString(R"({"CompressSettings":"{&quot;lQ&quot;:&quot;7500&quot;}"})");
    EXPECT_EQ(v.CompressSettings.lQ, 7500);
    EXPECT_EQ(v.CompressSettings.cbSize, 0);
    EXPECT_EQ(v.CompressSettings.fccHandler, 0u);
}

// A video export size or rate the export dialog would not take (a damaged
// or hand-edited record) leaves the field as it was, so it never reaches a
// writer.
TEST(ReportRecordText, VideoExportSizesAndRatesOutsideWhatTheDialogTakesAreRefused)
{
    struct Case {
        const char* record;
        int32_t width, height, rate;
    };
    const Case cases[] = {
        {R"({"FrameSize":"1920x1080","PlaybackRate":"25"})", 1920, 1080, 25},
        {R"({"FrameSize":"16384x4","PlaybackRate":"100000"})", 16384, 4, 100000},
        {R"({"FrameSize":"800X600"})", 640, 480, 30},
        {R"({"FrameSize":"2147483647x2147483647"})", 640, 480, 30},
        {R"({"FrameSize":"16388x480"})", 640, 480, 30},
        {R"({"FrameSize":"642x480"})", 640, 480, 30},
        {R"({"FrameSize":"0x0"})", 640, 480, 30},
        {R"({"FrameSize":"-640x480"})", 640, 480, 30},
        {R"({"PlaybackRate":"0"})", 640, 480, 30},
        {R"({"PlaybackRate":"-30"})", 640, 480, 30},
        {R"({"PlaybackRate":"100001"})", 640, 480, 30},
    };
    for (const Case& c : cases) {
        VideoExportSettings v;
        v.FromString(c.record);
        EXPECT_EQ(v.FrameWidth, c.width) << c.record;
        EXPECT_EQ(v.FrameHeight, c.height) << c.record;
        EXPECT_EQ(v.PlaybackRate, c.rate) << c.record;
    }
}

TEST(OptionSet, StoreRecordReplacesOneMemberWhole)
{
    _OPTION_SETTINGS set;
    set.SetDefault();
    set.Common.DefaultImageFolder = "/img";
    set.Report.TemplateFilePowerPoint = "/old.potx";
    set.Report.DefaultWordSaveFolder = "/old";
    _OPTION_REPORT_SETTINGS page;
    page.DefaultWordSaveFolder = "/doc";
    page.TemplateFilePowerPoint = "/new.potx";
    page.OpenOutputFolderAfterExported = 0;
    const _OPTION_BASE_SETTINGS& base = page;
    set.StoreRecord(base);
    EXPECT_EQ(set.Report.ToString(), page.ToString());
    EXPECT_EQ(set.Common.DefaultImageFolder, "/img");
}

} // namespace
