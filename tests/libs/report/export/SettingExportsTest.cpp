#include "libs/report/export/ReportFiles.h"

#include <cstring>
#include <functional>

namespace {

struct SetterStep {
    const char* name;
    std::function<int32_t(PGS_HANDLE)> call;
    int32_t result;
};

TEST(PagesmithSettingExports, SettersReportChangedOrUnchanged)
{
    const SetterStep steps[] = {
        {"layout 0 on a new setting", [](PGS_HANDLE s) { return PGS_SettingSetLayout(s, 0); }, 1},
        {"layout 2", [](PGS_HANDLE s) { return PGS_SettingSetLayout(s, 2); }, 0},
        {"layout 2 again", [](PGS_HANDLE s) { return PGS_SettingSetLayout(s, 2); }, 1},
        {"output format 3", [](PGS_HANDLE s) { return PGS_SettingSetOutputFormat(s, 3); }, 0},
        {"mono", [](PGS_HANDLE s) { return PGS_SettingSetMonoOrColor(s, 0); }, 0},
        {"resize stays 0", [](PGS_HANDLE s) { return PGS_SettingSetResize(s, 0); }, 1},
        {"custom 0 x 0 keeping aspect: unchanged", [](PGS_HANDLE s) { return PGS_SettingSetResizeCustom(s, 0, 0, 1, 1); }, 1},
        {"custom 640 x 480", [](PGS_HANDLE s) { return PGS_SettingSetResizeCustom(s, 640, 480, 1, 1); }, 0},
        {"custom 640 x 480 again", [](PGS_HANDLE s) { return PGS_SettingSetResizeCustom(s, 640, 480, 1, 1); }, 1},
        {"grid colour 0x1A8: only the low byte", [](PGS_HANDLE s) { return PGS_SettingGridSetColor(s, 0x1A8, 0, 0, 1.0f); }, 1},
        {"alpha within 1e-6", [](PGS_HANDLE s) { return PGS_SettingGridSetColor(s, 168, 0, 0, 1.0000005f); }, 1},
        {"alpha beyond 1e-6", [](PGS_HANDLE s) { return PGS_SettingGridSetColor(s, 168, 0, 0, 1.00001f); }, 0},
        {"grid visible stays", [](PGS_HANDLE s) { return PGS_SettingGridSetVisible(s, 5); }, 1},
        {"grid hidden", [](PGS_HANDLE s) { return PGS_SettingGridSetVisible(s, 0); }, 0},
        {"interval always 0", [](PGS_HANDLE s) { return PGS_SettingGridSetByGridInterval(s, 100); }, 0},
        {"arrangement with 0 columns refused", [](PGS_HANDLE s) { return PGS_SettingPageSetArrangeMode(s, 0, 2, 0); }, PGS_E_INVALIDARG},
        {"arrangement default", [](PGS_HANDLE s) { return PGS_SettingPageSetArrangeMode(s, 3, 4, 0); }, 1},
        {"arrangement 2 x 2 down first", [](PGS_HANDLE s) { return PGS_SettingPageSetArrangeMode(s, 2, 2, 1); }, 0},
    };
    PGS_HANDLE s = PGS_SettingCreate();
    ASSERT_NE(s, nullptr);
    for (const SetterStep& step : steps)
        EXPECT_EQ(step.call(s), step.result) << step.name;

    int32_t mode = -1, w = 0, h = 0, keep = 0, columns = 0, rows = 0, order = 0;
    EXPECT_EQ(PGS_SettingGetResize(s, &mode), PGS_S_OK);
    EXPECT_EQ(mode, 3) << "the custom size selected the custom mode";
    EXPECT_EQ(PGS_SettingGetResizeCustom(s, &w, &h, &keep), PGS_S_OK);
    EXPECT_EQ(std::tie(w, h, keep), std::make_tuple(640, 480, 1));
    EXPECT_EQ(PGS_SettingPageGetArrangeMode(s, &columns, &rows, &order), PGS_S_OK);
    EXPECT_EQ(std::tie(columns, rows, order), std::make_tuple(2, 2, 1));
    unsigned char r = 0, g = 0, b = 0;
    float alpha = 0;
    EXPECT_EQ(PGS_SettingGridGetColor(s, &r, &g, &b, &alpha), PGS_S_OK);
    EXPECT_EQ(r, 168);
    EXPECT_FLOAT_EQ(alpha, 1.00001f);
    EXPECT_EQ(PGS_SettingGridGetColor(s, &r, &g, &b, nullptr), PGS_S_OK);

    int32_t flag = -1;
    EXPECT_EQ(PGS_SettingSetMsOfficeLockAspectRatio(s, 2), PGS_S_OK);
    EXPECT_EQ(PGS_SettingGetMsOfficeLockAspectRatio(s, &flag), PGS_S_OK);
    EXPECT_EQ(flag, 0) << "only 1 sets the flag";
    EXPECT_EQ(PGS_SettingSetMsOfficePrintImageFileName(s, 1), PGS_S_OK);
    EXPECT_EQ(PGS_SettingGetMsOfficePrintImageFileName(s, &flag), PGS_S_OK);
    EXPECT_EQ(flag, 1);
    PGS_SettingDelete(s);
}

TEST(PagesmithSettingExports, TextGettersFollowTheSizeProtocol)
{
    PGS_HANDLE s = PGS_SettingCreate();
    ASSERT_EQ(PGS_SettingSetTestInfoA(s, "2026-12-18", nullptr, "試験 1", "t", "p", "c"), PGS_S_OK);
    int32_t size = 0;
    EXPECT_EQ(PGS_SettingGetTestNoA(s, nullptr, &size), PGS_S_OK);
    EXPECT_EQ(size, 1) << "an empty text needs its terminator";
    EXPECT_EQ(PGS_SettingGetTestNameA(s, nullptr, &size), PGS_S_OK);
    EXPECT_EQ(size, static_cast<int32_t>(std::strlen("試験 1") + 1));
    std::vector<char> buffer(static_cast<size_t>(size), 'x');
    EXPECT_EQ(PGS_SettingGetTestNameA(s, buffer.data(), &size), PGS_S_OK);
    EXPECT_STREQ(buffer.data(), "試験 1");
    int32_t tooSmall = size - 1;
    EXPECT_EQ(PGS_SettingGetTestNameA(s, buffer.data(), &tooSmall), PGS_E_FAIL);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(PGS_SettingGetDateA(s, buffer.data(), nullptr), PGS_E_POINTER);
    ASSERT_EQ(PGS_SettingSetMsOfficeTemplateFile(s, nullptr), PGS_S_OK);
    EXPECT_EQ(PGS_SettingGetMsOfficeTemplateFile(s, nullptr, &size), PGS_S_OK);
    EXPECT_EQ(size, 1);
    PGS_SettingDelete(s);
}

TEST(PagesmithHandles, ClosedOrWrongKindHandlesAreRefused)
{
    PGS_HANDLE s = PGS_SettingCreate();
    PGS_HANDLE layout = PGS_LayoutCreate(s);
    ASSERT_NE(layout, nullptr);
    int32_t value = 0;
    // A layout handle where a setting is expected, and the other way round.
    EXPECT_EQ(PGS_SettingSetLayout(layout, 1), PGS_E_INVALIDARG);
    EXPECT_EQ(PGS_SettingGetMonoOrColor(layout, nullptr), PGS_E_POINTER) << "the pointer is checked first";
    EXPECT_EQ(PGS_SettingGetMonoOrColor(layout, &value), PGS_E_INVALIDARG);
    EXPECT_EQ(PGS_LayoutWriteTitleA(s, 0, "x"), PGS_E_INVALIDARG);
    EXPECT_EQ(PGS_PushLayoutA(s, layout, "x"), PGS_E_INVALIDARG) << "a setting is no exporter";
    EXPECT_EQ(PGS_SettingSetDateVisible(layout, 1), PGS_E_POINTER);
    EXPECT_EQ(PGS_SettingIsDateVisible(layout), 0);
    EXPECT_EQ(PGS_LayoutWriteTitleA(layout, -1, "x"), PGS_S_OK) << "a cell outside is ignored";
    EXPECT_EQ(PGS_LayoutWriteTitleA(layout, 1, "x"), PGS_S_OK);
    EXPECT_EQ(PGS_OutputLayoutIsSupported(layout, s, &value), PGS_E_INVALIDARG);

    // Deleting the setting leaves its page usable; a closed page is gone.
    PGS_SettingDelete(s);
    PGS_SettingDelete(s);
    EXPECT_EQ(PGS_SettingSetLayout(s, 1), PGS_E_INVALIDARG);
    const Bitmap image = report_test::SolidBitmap(8, 8, 1, 2, 3);
    EXPECT_EQ(PGS_LayoutWriteImage(layout, 0, &image), PGS_S_OK);
    EXPECT_EQ(PGS_CloseLayout(layout), PGS_S_OK);
    EXPECT_EQ(PGS_CloseLayout(layout), PGS_S_OK);
    EXPECT_EQ(PGS_LayoutWriteImage(layout, 0, &image), PGS_E_INVALIDARG);
    EXPECT_EQ(PGS_LayoutGetLayoutCount(layout), 0);
    EXPECT_EQ(PGS_FinishExport(layout), PGS_S_OK) << "an unknown exporter does nothing";

    int32_t columns = 7;
    EXPECT_EQ(PGS_SettingPageGetArrangeMode(s, &columns, nullptr, nullptr), PGS_E_INVALIDARG);
    EXPECT_EQ(columns, 0);
    EXPECT_EQ(PGS_TEST_LayoutCreate(0), nullptr);
    PGS_HANDLE test = PGS_TEST_LayoutCreate(1);
    EXPECT_EQ(PGS_LayoutGetLayoutCount(test), 0);
    PGS_TEST_LayoutDelete(test);
    EXPECT_EQ(PGS_TEST_WriteTitleA(test, 0, "x"), PGS_E_INVALIDARG);
}

TEST(PagesmithCapabilities, FormatsAndNoOfficeToStart)
{
    EXPECT_EQ(PGS_Initialize(), PGS_S_OK);
    EXPECT_EQ(PGS_Initialize(), PGS_S_OK);
    const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 0}, {5, 0}, {-1, 0}};
    for (auto [format, expected] : cases) {
        int32_t supported = -1;
        EXPECT_EQ(PGS_OutputFormatIsSupported(format, &supported), PGS_S_OK);
        EXPECT_EQ(supported, expected) << format;
    }
    EXPECT_EQ(PGS_OutputFormatIsSupported(0, nullptr), PGS_E_INVALIDARG);

    PGS_HANDLE s = PGS_SettingCreate();
    for (int32_t format : {0, 1, 4, -1}) {
        PGS_SettingSetOutputFormat(s, format);
        EXPECT_EQ(PGS_BeginExportA(s, "/tmp/never.docx"), nullptr) << format;
    }
    EXPECT_FALSE(std::filesystem::exists("/tmp/never.docx"));
    PGS_SettingDelete(s);
    PGS_Uninitialize();
}

} // namespace
