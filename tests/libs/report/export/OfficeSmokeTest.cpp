// Converts written reports with headless LibreOffice and counts the PDF's
// pages, and looks at the sheets of a Word report: the files open in an
// office suite as the pages they should be.
// Skipped where LibreOffice is not installed (CI installs it).

#include "libs/report/export/ReportFiles.h"

#include "support/TempDir.h"

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

bool Installed(const char* program)
{
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// The PDF LibreOffice makes of the document, or an empty path.
std::string ToPdf(const testing_support::TempDir& dir, const std::filesystem::path& document)
{
    const std::string convert = "cd '" + dir.path().string() + "' && timeout 300 soffice --headless -env:UserInstallation=file://" +
                                dir.path().string() + "/profile --convert-to pdf --outdir '" + dir.path().string() +
                                "' '" + document.string() + "' >/dev/null 2>&1";
    if (std::system(convert.c_str()) != 0)
        return {};
    return (dir / document.stem().string()).string() + ".pdf";
}

int PdfPages(const testing_support::TempDir& dir, const std::filesystem::path& document)
{
    const std::string pdf = ToPdf(dir, document);
    if (pdf.empty())
        return -1;
    const std::string info = "pdfinfo '" + pdf + "' > '" + pdf + ".txt' 2>/dev/null";
    if (std::system(info.c_str()) != 0)
        return -1;
    std::ifstream in(pdf + ".txt");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("Pages:", 0) == 0)
            return std::atoi(line.c_str() + 6);
    }
    return -1;
}

PGS_HANDLE Report(PGS_HANDLE setting, const std::filesystem::path& path, int pages)
{
    PGS_HANDLE exporter = PGS_BeginExportA(setting, path.c_str());
    EXPECT_NE(exporter, nullptr);
    for (int i = 0; i < pages; ++i) {
        PGS_HANDLE page = report_test::MakePage(setting, 64, 48);
        EXPECT_EQ(PGS_PushLayoutA(exporter, page, "page text"), PGS_S_OK);
        PGS_CloseLayout(page);
    }
    EXPECT_EQ(PGS_FinishExport(exporter), PGS_S_OK);
    return exporter;
}

TEST(PagesmithOfficeSmoke, LibreOfficeShowsTheExpectedPages)
{
    if (!Installed("soffice") || !Installed("pdfinfo"))
        GTEST_SKIP() << "soffice or pdfinfo is not installed (CI installs libreoffice-writer-nogui, "
                        "libreoffice-impress-nogui and poppler-utils)";
    testing_support::TempDir dir;
    PGS_HANDLE setting = PGS_SettingCreate();
    PGS_SettingSetLayout(setting, 2);
    PGS_SettingSetMsOfficeTemplateFile(setting, report_test::DefaultTemplate().c_str());

    // Seven pages on three columns and two rows: two Word pages.
    PGS_SettingSetOutputFormat(setting, PGS_FORMAT_WORD);
    PGS_SettingPageSetArrangeMode(setting, 3, 2, 0);
    Report(setting, dir / "report.docx", 7);
    EXPECT_EQ(PdfPages(dir, dir / "report.docx"), 2);

    // Five pages on 2 x 2: the title slide and two page slides.
    PGS_SettingSetOutputFormat(setting, PGS_FORMAT_POWERPOINT);
    PGS_SettingPageSetArrangeMode(setting, 2, 2, 0);
    Report(setting, dir / "report.pptx", 5);
    EXPECT_EQ(PdfPages(dir, dir / "report.pptx"), 3);
    PGS_SettingDelete(setting);
}

bool Ink(const QImage& page, int x, int y)
{
    return page.rect().contains(x, y) && qGray(page.pixel(x, y)) < 224;
}

// The longest run of ink down column x: its first and last rows.
std::pair<int, int> LongestRunDown(const QImage& page, int x)
{
    std::pair<int, int> best{0, -1};
    for (int y = 0; y < page.height();) {
        if (!Ink(page, x, y)) {
            ++y;
            continue;
        }
        const int top = y;
        while (Ink(page, x, y))
            ++y;
        if (y - 1 - top > best.second - best.first)
            best = {top, y - 1};
    }
    return best;
}

// The columns between the frame's left and right lines with no ink on its
// top (or bottom) line, give or take a row of smoothing. The frame is the
// page's tallest box: its sides are the outermost columns inked down most
// of its height.
int GapsInFrameLine(const QImage& page, bool top)
{
    int tallest = 0;
    for (int x = 0; x < page.width(); ++x) {
        const auto [first, last] = LongestRunDown(page, x);
        tallest = std::max(tallest, last - first + 1);
    }
    int left = -1, right = -1;
    for (int x = 0; x < page.width(); ++x) {
        const auto [first, last] = LongestRunDown(page, x);
        if (last - first + 1 >= tallest - 2) {
            if (left < 0)
                left = x;
            right = x;
        }
    }
    if (left < 0 || right - left < page.width() / 4)
        return -1;
    const auto [first, last] = LongestRunDown(page, left);
    const int y = top ? first : last;
    int gaps = 0;
    for (int x = left; x <= right; ++x)
        gaps += Ink(page, x, y - 1) || Ink(page, x, y) || Ink(page, x, y + 1) ? 0 : 1;
    return gaps;
}

// A Word report of the four-pane layout, a page of the report on each
// sheet, with white images: only the titles, the texts and the frame leave
// ink. The pictures start at their cells' top edges; every sheet shows its
// frame whole, the first as the later ones after a page break.
TEST(PagesmithOfficeSmoke, EveryWordPageShowsItsWholeFrame)
{
    if (!Installed("soffice") || !Installed("pdftoppm"))
        GTEST_SKIP() << "soffice or pdftoppm is not installed (CI installs libreoffice-writer-nogui and poppler-utils)";
    testing_support::TempDir dir;
    PGS_HANDLE setting = PGS_SettingCreate();
    PGS_SettingSetOutputFormat(setting, PGS_FORMAT_WORD);
    PGS_SettingPageSetArrangeMode(setting, 1, 1, 0);
    PGS_SettingSetLayout(setting, 2);
    PGS_SettingGridSetVisible(setting, 0);
    const auto path = dir / "frames.docx";
    PGS_HANDLE exporter = PGS_BeginExportA(setting, path.c_str());
    ASSERT_NE(exporter, nullptr);
    const Bitmap white = report_test::SolidBitmap(512, 512, 255, 255, 255);
    constexpr int kPages = 3;
    for (int p = 0; p < kPages; ++p) {
        PGS_HANDLE page = PGS_LayoutCreate(setting);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(PGS_LayoutWriteImage(page, i, &white), PGS_S_OK);
            EXPECT_EQ(PGS_LayoutWriteTitleA(page, i, ("cam" + std::to_string(i) + ".avi").c_str()), PGS_S_OK);
        }
        EXPECT_EQ(PGS_PushLayoutA(exporter, page, ("1 | " + std::to_string(p)).c_str()), PGS_S_OK);
        PGS_CloseLayout(page);
    }
    ASSERT_EQ(PGS_FinishExport(exporter), PGS_S_OK);
    PGS_SettingDelete(setting);

    const std::string pdf = ToPdf(dir, path);
    ASSERT_FALSE(pdf.empty());
    const std::string sheets = (dir / "sheet").string();
    ASSERT_EQ(std::system(("pdftoppm -png -r 60 '" + pdf + "' '" + sheets + "' >/dev/null 2>&1").c_str()), 0);
    for (int p = 1; p <= kPages; ++p) {
        SCOPED_TRACE("sheet " + std::to_string(p));
        QImage sheet;
        ASSERT_TRUE(sheet.load(QString::fromStdString(sheets + "-" + std::to_string(p) + ".png")));
        EXPECT_EQ(GapsInFrameLine(sheet, true), 0) << "the frame's top line";
        EXPECT_EQ(GapsInFrameLine(sheet, false), 0) << "the frame's bottom line";
    }
}

} // namespace
