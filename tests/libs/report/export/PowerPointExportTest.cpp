#include "libs/report/export/ReportFiles.h"
#include "libs/report/OoxmlPackage.h"

#include "support/TempDir.h"
#include "support/WrittenPackage.h"

#include <QColor>
#include <QImage>

#include <map>

namespace {

using testing_support::WrittenPackage;

struct PowerPointRun {
    testing_support::TempDir dir;
    PGS_HANDLE setting = PGS_SettingCreate();
    std::filesystem::path path = dir / "report.pptx";

    PowerPointRun(int columns, int rows, int order, const std::string& templatePath = report_test::DefaultTemplate())
    {
        PGS_SettingSetOutputFormat(setting, PGS_FORMAT_POWERPOINT);
        PGS_SettingPageSetArrangeMode(setting, columns, rows, order);
        PGS_SettingSetMsOfficeTemplateFile(setting, templatePath.c_str());
    }
    ~PowerPointRun() { PGS_SettingDelete(setting); }

    void Push(PGS_HANDLE exporter, int count, int w = 640, int h = 480)
    {
        for (int i = 0; i < count; ++i) {
            PGS_HANDLE page = report_test::MakePage(setting, w, h);
            EXPECT_EQ(PGS_PushLayoutA(exporter, page, ("P" + std::to_string(i)).c_str()), PGS_S_OK);
            PGS_CloseLayout(page);
        }
    }
};

// The slide parts of a written presentation in slide order.
std::vector<std::string> SlideParts(WrittenPackage& doc)
{
    std::map<std::string, std::string> targets;
    for (auto rel : doc.Select("ppt/_rels/presentation.xml.rels", "//Relationship"))
        targets[rel.node().attribute("Id").value()] =
            report::ResolveTarget("ppt/presentation.xml", rel.node().attribute("Target").value());
    std::vector<std::string> slides;
    for (auto id : doc.Select("ppt/presentation.xml", "/p:presentation/p:sldIdLst/p:sldId"))
        slides.push_back(targets[id.node().attribute("r:id").value()]);
    return slides;
}

std::string AllText(WrittenPackage& doc, const std::string& part)
{
    std::string text;
    for (auto t : doc.Select(part, "//a:t"))
        text += std::string(t.node().text().get()) + "|";
    return text;
}

TEST(PagesmithPowerPointExport, PagesFromTheTemplateWithPlaceholdersFilled)
{
    PowerPointRun run(2, 2, 0);
    PGS_SettingSetTestInfoA(run.setting, "2026-12-18", "42", "drop <A&B>", "t", "p", "hidden comment");
    PGS_SettingSetTestNameVisible(run.setting, 1);
    PGS_SettingSetDateVisible(run.setting, 1);
    PGS_HANDLE exporter = PGS_BeginExportA(run.setting, run.path.c_str());
    ASSERT_NE(exporter, nullptr);
    int32_t supported = 0;
    EXPECT_EQ(PGS_OutputLayoutIsSupported(exporter, run.setting, &supported), PGS_S_OK);
    EXPECT_EQ(supported, 1);
    PGS_HANDLE other = PGS_SettingCreate();
    PGS_SettingPageSetArrangeMode(other, 5, 5, 0);
    EXPECT_EQ(PGS_OutputLayoutIsSupported(exporter, other, &supported), PGS_S_OK);
    EXPECT_EQ(supported, 0);
    PGS_SettingDelete(other);

    run.Push(exporter, 5);
    EXPECT_FALSE(std::filesystem::exists(run.path));
    ASSERT_EQ(PGS_FinishExport(exporter), PGS_S_OK);

    WrittenPackage doc(run.path);
    EXPECT_EQ(doc.Count("[Content_Types].xml",
                        "//Override[@PartName='/ppt/presentation.xml' and "
                        "@ContentType='application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml']"),
              1u);
    // The title slide and two pages; the layout slides and every section mark are gone.
    const auto slides = SlideParts(doc);
    ASSERT_EQ(slides.size(), 3u);
    EXPECT_EQ(doc.Count("ppt/presentation.xml", "//p14:sectionLst"), 0u);
    size_t slideParts = 0;
    for (const std::string& name : doc.Parts().Names())
        slideParts += name.rfind("ppt/slides/slide", 0) == 0;
    EXPECT_EQ(slideParts, 3u);

    const std::string title = AllText(doc, slides[0]);
    EXPECT_NE(title.find("Test Name drop <A&B>"), std::string::npos) << title;
    EXPECT_NE(title.find("Test Date 2026-12-18"), std::string::npos) << title;
    EXPECT_NE(title.find("3 slides"), std::string::npos) << title;
    EXPECT_EQ(title.find("hidden"), std::string::npos) << title;
    for (const std::string& slide : slides)
        EXPECT_EQ(AllText(doc, slide).find('$'), std::string::npos) << slide << ": " << AllText(doc, slide);

    EXPECT_EQ(doc.Count(slides[1], "//p:pic"), 4u);
    EXPECT_EQ(doc.Count(slides[2], "//p:pic"), 1u);
    EXPECT_EQ(doc.Count(slides[1], "//p:sp[p:nvSpPr/p:cNvPr/@name='Text 3']//a:t[.='P3']"), 1u);
    EXPECT_EQ(doc.Count(slides[2], "//p:sp[p:nvSpPr/p:cNvPr/@name='Text 0']//a:t[.='P4']"), 1u);
    // Cell 0 of the template's 2 x 2 slide is 334 x 226 points at (23, 23):
    // the picture area is 330 x 207 under a 15-point caption, and a 640 x 480
    // picture fits it 276 wide, centred.
    auto pic = doc.Select(slides[1], "(//p:pic)[1]/p:spPr/a:xfrm").first().node();
    EXPECT_EQ(pic.child("a:off").attribute("x").as_llong(), 52 * 12700);
    EXPECT_EQ(pic.child("a:off").attribute("y").as_llong(), 25 * 12700);
    EXPECT_EQ(pic.child("a:ext").attribute("cx").as_llong(), 276 * 12700);
    EXPECT_EQ(pic.child("a:ext").attribute("cy").as_llong(), 207 * 12700);
    auto caption = doc.Select(slides[1], "//p:sp[.//a:t='cam0.avi']").first().node();
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption.select_node(".//a:off").node().attribute("y").as_llong(), 232 * 12700);
    EXPECT_EQ(caption.select_node(".//a:ext").node().attribute("cy").as_llong(), 15 * 12700);
    EXPECT_STREQ(caption.select_node(".//a:rPr").node().attribute("sz").value(), "1000");
    // Every picture's media is in the package.
    for (auto rel : doc.Select(report::RelsPartOf(slides[1]), "//Relationship[contains(@Type,'/image')]")) {
        const std::string media = report::ResolveTarget(slides[1], rel.node().attribute("Target").value());
        EXPECT_TRUE(doc.Parts().Has(media)) << media;
    }
}

TEST(PagesmithPowerPointExport, EachPictureOfAFourImagePageStaysInItsOwnCell)
{
    PowerPointRun run(2, 2, 0);
    ASSERT_EQ(PGS_SettingSetLayout(run.setting, 2), PGS_S_OK);
    PGS_SettingSetMonoOrColor(run.setting, 1);
    PGS_HANDLE exporter = PGS_BeginExportA(run.setting, run.path.c_str());
    ASSERT_NE(exporter, nullptr);
    // Two pages, each of four cells of their own colours; a page's cells
    // are encoded at once, so this is where a picture could land in a
    // neighbour's place.
    for (int pageNo = 0; pageNo < 2; ++pageNo) {
        PGS_HANDLE page = PGS_LayoutCreate(run.setting);
        for (int cell = 0; cell < 4; ++cell) {
            const Bitmap image = report_test::SolidBitmap(160, 120, static_cast<uint8_t>(30 * cell + 120 * pageNo), 20,
                                                          static_cast<uint8_t>(200 - 40 * cell));
            ASSERT_EQ(PGS_LayoutWriteImage(page, cell, &image), PGS_S_OK);
        }
        ASSERT_EQ(PGS_PushLayoutA(exporter, page, "P"), PGS_S_OK);
        PGS_CloseLayout(page);
    }
    ASSERT_EQ(PGS_FinishExport(exporter), PGS_S_OK);

    WrittenPackage doc(run.path);
    const auto slides = SlideParts(doc);
    ASSERT_EQ(slides.size(), 2u);
    std::map<std::string, std::string> media;
    for (auto rel : doc.Select(report::RelsPartOf(slides[1]), "//Relationship[contains(@Type,'/image')]"))
        media[rel.node().attribute("Id").value()] =
            report::ResolveTarget(slides[1], rel.node().attribute("Target").value());
    const auto pictures = doc.Select(slides[1], "//p:pic");
    ASSERT_EQ(pictures.size(), 8u);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const int pageNo = static_cast<int>(i / 4), cell = static_cast<int>(i % 4);
        const pugi::xml_node pic = pictures[i].node();
        const std::string bytes = doc.Parts().Bytes(media[pic.select_node(".//a:blip").node().attribute("r:embed").value()]);
        const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "PNG");
        ASSERT_FALSE(image.isNull()) << i;
        const QColor colour = image.pixelColor(image.width() / 2, image.height() / 2);
        EXPECT_EQ(colour.blue(), 30 * cell + 120 * pageNo) << i;
        EXPECT_EQ(colour.red(), 200 - 40 * cell) << i;
        // Cells 0 1 / 2 3 of the page: the right ones right of the left ones,
        // the lower ones below the upper ones.
        const pugi::xml_node off = pic.select_node("p:spPr/a:xfrm/a:off").node();
        const pugi::xml_node first = pictures[i - static_cast<size_t>(cell)].node().select_node("p:spPr/a:xfrm/a:off").node();
        if (cell % 2 == 1) {
            EXPECT_GT(off.attribute("x").as_llong(), first.attribute("x").as_llong()) << i;
        }
        if (cell >= 2) {
            EXPECT_GT(off.attribute("y").as_llong(), first.attribute("y").as_llong()) << i;
        }
    }
}

TEST(PagesmithPowerPointExport, DownFirstOrderAndPlaceholdersSplitAcrossRuns)
{
    // A template whose slide count placeholder is split over two runs, as an
    // editor leaves it after a change in the middle of the word.
    testing_support::TempDir dir;
    const std::string edited = (dir / "edited.potx").string();
    {
        report::OoxmlParts parts = report::OoxmlParts::Read(report_test::DefaultTemplate());
        pugi::xml_node run = parts.Xml("ppt/slides/slide1.xml").select_node("//a:r[a:t='$SLIDE_TOTAL_COUNT$ slides']").node();
        ASSERT_TRUE(run);
        run.child("a:t").text().set("$SLIDE_TOT");
        run.parent().insert_copy_after(run, run).child("a:t").text().set("AL_COUNT$ slides & more");
        report::PackageWriter writer(edited);
        writer.Commit(parts);
    }
    PowerPointRun run(3, 2, 1, edited);
    PGS_SettingSetMsOfficePrintImageFileName(run.setting, 0);
    PGS_HANDLE exporter = PGS_BeginExportA(run.setting, run.path.c_str());
    ASSERT_NE(exporter, nullptr);
    run.Push(exporter, 6, 64, 48);
    ASSERT_EQ(PGS_FinishExport(exporter), PGS_S_OK);

    WrittenPackage doc(run.path);
    const auto slides = SlideParts(doc);
    ASSERT_EQ(slides.size(), 2u);
    EXPECT_EQ(doc.Count(slides[0], "//a:t[.='2 slides & more']"), 1u) << AllText(doc, slides[0]);
    // Down first on three columns and two rows: pushes go to cells 0, 3, 1, 4, 2, 5.
    const int cellOfPush[] = {0, 3, 1, 4, 2, 5};
    for (int push = 0; push < 6; ++push) {
        const std::string xpath = "//p:sp[p:nvSpPr/p:cNvPr/@name='Text " + std::to_string(cellOfPush[push]) +
                                  "']//a:t[.='P" + std::to_string(push) + "']";
        EXPECT_EQ(doc.Count(slides[1], xpath.c_str()), 1u) << xpath;
    }
    EXPECT_EQ(doc.Count(slides[1], "//p:sp[p:nvSpPr/p:cNvPr/@txBox='1' and not(p:nvSpPr/p:cNvPr/@name)]"), 0u);
    EXPECT_EQ(doc.Count(slides[1], "//p:sp[starts-with(p:nvSpPr/p:cNvPr/@name,'TextBox')]"), 0u)
        << "no captions without the print-file-name option";
}

TEST(PagesmithPowerPointExport, PlaceholdersInTableCellsArePlacedAndReplaced)
{
    // A template whose first image placeholders sit in the cell of a table
    // of the placeholder's own place and size.
    testing_support::TempDir dir;
    const std::string edited = (dir / "tables.potx").string();
    {
        report::OoxmlParts parts = report::OoxmlParts::Read(report_test::DefaultTemplate());
        int moved = 0;
        for (const std::string& name : parts.Names()) {
            if (name.rfind("ppt/slides/slide", 0) != 0 || name.find(".rels") != std::string::npos)
                continue;
            pugi::xml_node tree = parts.Xml(name).child("p:sld").child("p:cSld").child("p:spTree");
            pugi::xml_node sp = tree.select_node("p:sp[.//a:t='$IMAGE_LAYOUT(0)$']").node();
            pugi::xml_node xfrm = sp.child("p:spPr").child("a:xfrm");
            if (!xfrm)
                continue;
            pugi::xml_node frame = tree.insert_child_after("p:graphicFrame", sp);
            pugi::xml_node place = frame.append_child("p:xfrm");
            place.append_copy(xfrm.child("a:off"));
            place.append_copy(xfrm.child("a:ext"));
            pugi::xml_node table = frame.append_child("a:graphic").append_child("a:graphicData").append_child("a:tbl");
            table.append_child("a:tblGrid").append_child("a:gridCol").append_attribute("w") =
                xfrm.child("a:ext").attribute("cx").as_llong();
            pugi::xml_node row = table.append_child("a:tr");
            row.append_attribute("h") = xfrm.child("a:ext").attribute("cy").as_llong();
            row.append_child("a:tc").append_copy(sp.child("p:txBody")).set_name("a:txBody");
            tree.remove_child(sp);
            ++moved;
        }
        ASSERT_GT(moved, 0);
        report::PackageWriter writer(edited);
        writer.Commit(parts);
    }
    PowerPointRun run(2, 2, 0, edited);
    PGS_HANDLE exporter = PGS_BeginExportA(run.setting, run.path.c_str());
    ASSERT_NE(exporter, nullptr);
    run.Push(exporter, 4);
    ASSERT_EQ(PGS_FinishExport(exporter), PGS_S_OK);

    WrittenPackage doc(run.path);
    const auto slides = SlideParts(doc);
    ASSERT_EQ(slides.size(), 2u);
    EXPECT_EQ(doc.Count(slides[1], "//p:pic"), 4u) << "the cell's placeholder takes the first picture";
    EXPECT_EQ(doc.Count(slides[1], "//a:tc"), 1u);
    EXPECT_EQ(AllText(doc, slides[1]).find('$'), std::string::npos) << AllText(doc, slides[1]);
}

TEST(PagesmithPowerPointExport, BadTemplatesAreRefusedNamingTheFile)
{
    testing_support::TempDir dir;
    // The default template without its image placeholders.
    const std::string noShapes = (dir / "no-shapes.potx").string();
    {
        report::OoxmlParts parts = report::OoxmlParts::Read(report_test::DefaultTemplate());
        for (const std::string& name : parts.Names()) {
            if (name.rfind("ppt/slides/slide", 0) != 0)
                continue;
            for (auto t : parts.Xml(name).select_nodes("//a:t[starts-with(.,'$IMAGE_LAYOUT(')]"))
                t.node().text().set("picture");
        }
        report::PackageWriter writer(noShapes);
        writer.Commit(parts);
    }
    const auto notZip = dir.write("plain.potx", "PK but not really");
    struct Case {
        const char* name;
        std::string templatePath;
        int columns;
        const char* reason;
    } cases[] = {
        {"no section for the arrangement", report_test::DefaultTemplate(), 5, "5x5"},
        {"no image placeholder", noShapes, 2, "$IMAGE_LAYOUT(0)$"},
        {"not a zip", notZip.string(), 2, "cannot read"},
        {"missing", (dir / "missing.potx").string(), 2, "cannot read"},
    };
    for (const Case& c : cases) {
        PowerPointRun run(c.columns, c.columns, 0, c.templatePath);
        report_test::DebugMessages messages;
        EXPECT_EQ(PGS_BeginExportA(run.setting, run.path.c_str()), nullptr) << c.name;
        EXPECT_NE(messages.All().find(c.templatePath), std::string::npos) << c.name << ": " << messages.All();
        EXPECT_NE(messages.All().find(c.reason), std::string::npos) << c.name << ": " << messages.All();
        EXPECT_TRUE(std::filesystem::is_empty(run.dir.path())) << c.name;
    }
}

} // namespace
