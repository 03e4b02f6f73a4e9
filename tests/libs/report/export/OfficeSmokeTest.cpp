// Converts written reports with headless LibreOffice and counts the PDF's
// pages: the files open in an office suite as the pages they should be.
// Skipped where LibreOffice is not installed (CI installs it).

#include "libs/report/export/ReportFiles.h"

#include "support/TempDir.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

bool Installed(const char* program)
{
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

int PdfPages(const testing_support::TempDir& dir, const std::filesystem::path& document)
{
    const std::string convert = "cd '" + dir.path().string() + "' && timeout 300 soffice --headless -env:UserInstallation=file://" +
                                dir.path().string() + "/profile --convert-to pdf --outdir '" + dir.path().string() +
                                "' '" + document.string() + "' >/dev/null 2>&1";
    if (std::system(convert.c_str()) != 0)
        return -1;
    const auto pdf = (dir / document.stem().string()).string() + ".pdf";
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

} // namespace
