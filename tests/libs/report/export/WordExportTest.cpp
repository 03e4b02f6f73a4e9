#include "libs/report/export/ReportFiles.h"

#include "libs/report/ReportLayout.h"
#include "libs/report/WordExporter.h"
#include "support/TempDir.h"
#include "support/WrittenPackage.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>

#include <unistd.h>

namespace {

using testing_support::WrittenPackage;

struct WordRun {
    testing_support::TempDir dir;
    PGS_HANDLE setting = PGS_SettingCreate();
    std::filesystem::path path = dir / "report.docx";

    WordRun(int columns, int rows, int order)
    {
        PGS_SettingSetOutputFormat(setting, PGS_FORMAT_WORD);
        PGS_SettingPageSetArrangeMode(setting, columns, rows, order);
    }
    ~WordRun() { PGS_SettingDelete(setting); }

    void Push(PGS_HANDLE exporter, int count, int w = 640, int h = 480)
    {
        for (int i = 0; i < count; ++i) {
            PGS_HANDLE page = report_test::MakePage(setting, w, h);
            EXPECT_EQ(PGS_PushLayoutA(exporter, page, ("P" + std::to_string(i)).c_str()), PGS_S_OK);
            PGS_CloseLayout(page);
        }
    }
};

TEST(PagesmithWordExport, InfoTableFooterAndOneTablePerPage)
{
    WordRun run(3, 2, 0);
    PGS_SettingSetTestInfoA(run.setting, "d", "n", "drop <A&B>", "t", "p", "first\tsecond");
    PGS_SettingSetTestNameVisible(run.setting, 1);
    PGS_SettingSetCommentVisible(run.setting, 1);
    PGS_HANDLE exporter = PGS_BeginExportA(run.setting, run.path.c_str());
    ASSERT_NE(exporter, nullptr);
    int32_t supported = 0;
    EXPECT_EQ(PGS_OutputLayoutIsSupported(exporter, run.setting, &supported), PGS_S_OK);
    EXPECT_EQ(supported, 1);
    run.Push(exporter, 7);
    EXPECT_FALSE(std::filesystem::exists(run.path)) << "the report appears only when finished";
    ASSERT_EQ(PGS_FinishExport(exporter), PGS_S_OK);
    EXPECT_EQ(PGS_FinishExport(exporter), PGS_S_OK);

    WrittenPackage doc(run.path);
    const std::string main = "word/document.xml";
    EXPECT_EQ(doc.Count(main, "/w:document/w:body/w:tbl"), 3u) << "the information table and two pages";
    EXPECT_EQ(doc.Count(main, "//w:br[@w:type='page']"), 1u);
    EXPECT_EQ(doc.Count(main, "/w:document/w:body/w:tbl[1]/w:tblPr/w:tblBorders/*[@w:val='single']"), 6u);
    // Name then comment, in the first row; the other cells stay empty.
    EXPECT_EQ(doc.Text(main, "/w:document/w:body/w:tbl[1]/w:tr[1]/w:tc[1]/w:p/w:r[1]/w:t"), "Test Name:");
    EXPECT_EQ(doc.Count(main, "/w:document/w:body/w:tbl[1]/w:tr[1]/w:tc[1]/w:p/w:r[2]/w:tab"), 1u);
    EXPECT_EQ(doc.Text(main, "/w:document/w:body/w:tbl[1]/w:tr[1]/w:tc[1]/w:p/w:r[3]/w:t"), "drop <A&B>");
    EXPECT_EQ(doc.Text(main, "/w:document/w:body/w:tbl[1]/w:tr[1]/w:tc[2]/w:p/w:r[1]/w:t"), "Comment:");
    EXPECT_EQ(doc.Count(main, "/w:document/w:body/w:tbl[1]/w:tr[position()>1]//w:t"), 0u);
    // Six pictures across then down on the first page, one on the second.
    EXPECT_EQ(doc.Count(main, "/w:document/w:body/w:tbl[2]/w:tr/w:tc[.//w:drawing]"), 6u);
    EXPECT_EQ(doc.Text(main, "/w:document/w:body/w:tbl[2]/w:tr[1]/w:tc[2]/w:p[2]/w:r/w:t"), "P1");
    EXPECT_EQ(doc.Text(main, "/w:document/w:body/w:tbl[2]/w:tr[2]/w:tc[1]/w:p[2]/w:r/w:t"), "P3");
    EXPECT_EQ(doc.Count(main, "/w:document/w:body/w:tbl[3]/w:tr/w:tc[.//w:drawing]"), 1u);
    EXPECT_EQ(doc.Count(main, "/w:document/w:body/w:tbl[3]/w:tr[1]/w:tc[1]//w:drawing"), 1u);
    // Each page's frame keeps room above and below its pictures, which an
    // office suite would otherwise paint over the frame's top line.
    for (const std::string side : {"w:top", "w:bottom"}) {
        const std::string margin =
            "/w:document/w:body/w:tbl[position()>1]/w:tblPr/w:tblCellMar/" + side + "[@w:type='dxa' and @w:w>0]";
        EXPECT_EQ(doc.Count(main, margin.c_str()), 2u) << side;
    }
    // The page break stands between the frames, not inside one.
    EXPECT_EQ(doc.Count(main, "/w:document/w:body/w:p[preceding-sibling::w:tbl[2]]"
                              "[following-sibling::w:tbl[1]]//w:br[@w:type='page']"),
              1u);
    EXPECT_EQ(doc.Count(main, "//w:tbl//w:br[@w:type='page']"), 0u);
    // The page is sized to its cell at 96 dpi: 151 pixels wide for three columns.
    EXPECT_EQ(doc.Select(main, "(//wp:extent)[1]").first().node().attribute("cx").as_llong(), 151 * 9525);
    // The footer: "Page X of Y" with fields, centred, after an empty paragraph.
    const std::string footer = "word/footer1.xml";
    EXPECT_EQ(doc.Count(footer, "/w:ftr/w:p"), 2u);
    EXPECT_EQ(doc.Count(footer, "/w:ftr/w:p[2]/w:pPr/w:jc[@w:val='center']"), 1u);
    EXPECT_EQ(doc.Count(footer, "//w:fldSimple[@w:instr=' PAGE ']"), 1u);
    EXPECT_EQ(doc.Count(footer, "//w:fldSimple[@w:instr=' NUMPAGES ']"), 1u);
    EXPECT_EQ(doc.Count(main, "//w:sectPr/w:footerReference[@r:id='rIdFooter1']"), 1u);
    for (int i = 1; i <= 7; ++i) {
        const std::string media = "word/media/page" + std::to_string(i) + ".png";
        ASSERT_TRUE(doc.Parts().Has(media)) << media;
        EXPECT_EQ(doc.Parts().Bytes(media).substr(1, 3), "PNG") << media;
    }
}

TEST(PagesmithWordExport, DownFirstOrderFillsColumns)
{
    WordRun run(3, 2, 1);
    PGS_HANDLE exporter = PGS_BeginExportA(run.setting, run.path.c_str());
    ASSERT_NE(exporter, nullptr);
    run.Push(exporter, 3, 32, 24);
    ASSERT_EQ(PGS_FinishExport(exporter), PGS_S_OK);
    WrittenPackage doc(run.path);
    const std::string main = "word/document.xml";
    EXPECT_EQ(doc.Text(main, "/w:document/w:body/w:tbl[2]/w:tr[1]/w:tc[1]/w:p[2]/w:r/w:t"), "P0");
    EXPECT_EQ(doc.Text(main, "/w:document/w:body/w:tbl[2]/w:tr[2]/w:tc[1]/w:p[2]/w:r/w:t"), "P1");
    EXPECT_EQ(doc.Text(main, "/w:document/w:body/w:tbl[2]/w:tr[1]/w:tc[2]/w:p[2]/w:r/w:t"), "P2");
}

// The columns from the first to the last one with anything but white in
// rows top .. bottom - 1 and columns left .. right - 1 of a page.
int InkWidth(const QImage& page, int top, int bottom, int left, int right)
{
    int first = -1, last = -1;
    for (int x = left; x < right; ++x)
        for (int y = top; y < bottom; ++y)
            if (page.pixel(x, y) != qRgb(255, 255, 255)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

// A Word page of four panes, as the report of a four-pane layout gives it:
// white images, so that only the titles leave ink. Where the page's cell
// has room for a name in the page's own font, whichever face the machine
// gives it, the name is drawn whole (as the title alone in that font draws
// it); where it has none, it is cut. One page a cell leaves room for some
// names, a page of 2 x 2 cells for none.
TEST(PagesmithWordExport, FourPanesKeepEachNameWholeWhereTheCellHasRoom)
{
    const std::string names[] = {"Sample_1000fps", "Sample_2000fps", "Sample_MJPEG", "Sample_Raw"};
    struct Case {
        const char* what;
        int columns, rows;
    };
    for (const Case c : {Case{"one page a cell", 1, 1}, Case{"four pages a cell", 2, 2}}) {
        SCOPED_TRACE(c.what);
        WordRun run(c.columns, c.rows, 0);
        PGS_SettingSetLayout(run.setting, 2);
        PGS_SettingGridSetVisible(run.setting, 0);
        PGS_HANDLE exporter = PGS_BeginExportA(run.setting, run.path.c_str());
        ASSERT_NE(exporter, nullptr);
        PGS_HANDLE page = PGS_LayoutCreate(run.setting);
        const Bitmap white = report_test::SolidBitmap(512, 512, 255, 255, 255);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(PGS_LayoutWriteImage(page, i, &white), PGS_S_OK);
            EXPECT_EQ(PGS_LayoutWriteTitleA(page, i, names[i].c_str()), PGS_S_OK);
        }
        EXPECT_EQ(PGS_PushLayoutA(exporter, page, ""), PGS_S_OK);
        PGS_CloseLayout(page);
        ASSERT_EQ(PGS_FinishExport(exporter), PGS_S_OK);

        WrittenPackage doc(run.path);
        const std::string bytes = doc.Parts().Bytes("word/media/page1.png");
        QImage picture;
        ASSERT_TRUE(picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()), "PNG"));
        // The names in the font and size the page draws them in.
        const report::WordCellGeometry cell = report::WordCellFor(c.columns, c.rows, 1024, 1024);
        ASSERT_EQ(picture.width(), cell.cellWidth);
        auto setting = std::make_shared<report::ReportEmitSetting>();
        setting->layoutCode = 2;
        report::ReportLayout layout(setting);
        layout.SetCaptionFontSize(cell.captionPoints);
        const QFont font = layout.TitleFont();
        const int half = (picture.width() - 2) / 2;
        int roomy = 0;
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(names[i]);
            const QString name = QString::fromStdString(names[i]);
            QImage alone(2 * picture.width(), QFontMetrics(font).height(), QImage::Format_RGB888);
            alone.fill(Qt::white);
            {
                QPainter painter(&alone);
                painter.setFont(font);
                painter.setPen(Qt::black);
                painter.drawText(alone.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, name);
            }
            const int whole = InkWidth(alone, 0, alone.height(), 0, alone.width());
            ASSERT_GT(whole, 0);
            // A cell has room for a name as wide as its advance rounded up.
            const bool room = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(name))) <= half;
            roomy += room;
            const int top = i < 2 ? 0 : picture.height() / 2, left = i % 2 == 0 ? 0 : half + 2;
            const int drawn = InkWidth(picture, top, top + picture.height() / 2, left, left + half);
            if (room) {
                EXPECT_EQ(drawn, whole) << "in a cell " << half << " pixels wide";
            } else {
                EXPECT_GT(drawn, 0);
                EXPECT_LT(drawn, whole) << "in a cell " << half << " pixels wide";
            }
        }
        if (c.rows == 1)
            EXPECT_GT(roomy, 0) << "one page a cell has room for a name";
        else
            EXPECT_EQ(roomy, 0) << "a page of 2 x 2 cells has room for none";
    }
}

TEST(PagesmithWordExport, BadPathsAndFailedPagesLeaveNoReport)
{
    WordRun run(2, 2, 0);
    report_test::DebugMessages messages;
    EXPECT_EQ(PGS_BeginExportA(run.setting, ""), nullptr);
    EXPECT_EQ(PGS_BeginExportA(run.setting, nullptr), nullptr);
    const std::string missing = (run.dir / "no-such-folder" / "r.docx").string();
    EXPECT_EQ(PGS_BeginExportA(run.setting, missing.c_str()), nullptr);
    EXPECT_NE(messages.All().find(missing), std::string::npos) << messages.All();

    PGS_HANDLE exporter = PGS_BeginExportA(run.setting, run.path.c_str());
    ASSERT_NE(exporter, nullptr);
    // A page without an image fails its push; the report goes on without it.
    PGS_HANDLE empty = PGS_LayoutCreate(run.setting);
    EXPECT_EQ(PGS_PushLayoutA(exporter, empty, "empty"), PGS_S_FALSE);
    PGS_CloseLayout(empty);
    EXPECT_EQ(PGS_PushLayoutA(exporter, empty, "closed"), PGS_E_INVALIDARG);
    run.Push(exporter, 1, 16, 16);
    // The folder goes before the finish: nothing is reported as written.
    std::filesystem::path folder = run.dir / "gone";
    std::filesystem::create_directory(folder);
    PGS_HANDLE lost = PGS_BeginExportA(run.setting, (folder / "r.docx").c_str());
    ASSERT_NE(lost, nullptr);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(PGS_FinishExport(lost), PGS_E_FAIL);
    EXPECT_FALSE(std::filesystem::exists(folder / "r.docx"));

    ASSERT_EQ(PGS_FinishExport(exporter), PGS_S_OK);
    WrittenPackage doc(run.path);
    EXPECT_EQ(doc.Count("word/document.xml", "//w:drawing"), 1u);
    EXPECT_EQ(doc.Count("word/document.xml", "//w:t[.='empty']"), 0u);
    // Only the report is left in the folder: no temporary, no stray image.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(run.dir.path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1u);
}

} // namespace

namespace {

TEST(PagesmithWordExport, ReadOnlyFolderIsRefusedNamingTheFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    WordRun run(2, 2, 0);
    const std::filesystem::path folder = run.dir / "read-only";
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::string target = (folder / "r.docx").string();
    report_test::DebugMessages messages;
    EXPECT_EQ(PGS_BeginExportA(run.setting, target.c_str()), nullptr);
    EXPECT_NE(messages.All().find(target), std::string::npos) << messages.All();
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

} // namespace
