#include "libs/report/ReportLayout.h"

#include "Pagesmith.h"
#include "support/TempDir.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>

#include <gtest/gtest.h>

#include <filesystem>

namespace report {
namespace {

QImage Solid(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

std::shared_ptr<ReportEmitSetting> Setting(int32_t layoutCode, int32_t format = PGS_FORMAT_BMP)
{
    auto s = std::make_shared<ReportEmitSetting>();
    s->layoutCode = layoutCode;
    s->outputFormat = format;
    s->gridVisible = false;
    return s;
}

TEST(ReportLayoutCompose, CustomSizeKeepsTheAspectAndPutsTheTitleUnder)
{
    auto s = Setting(0);
    s->SetResizeCustom(640, 480, true, true);
    ReportLayout layout(s);
    layout.WriteImage(0, Solid(200, 100, Qt::blue));
    layout.WriteTitle(0, "cam1.avi");
    const QImage page = layout.Compose();
    ASSERT_EQ(page.size(), QSize(640, 480));
    // The 200 x 100 image fills the width of the box over the title.
    EXPECT_EQ(page.pixelColor(320, 240), QColor(Qt::blue));
    EXPECT_EQ(page.pixelColor(320, 2), QColor(205, 205, 205));
    EXPECT_EQ(page.pixelColor(0, 240), QColor(Qt::blue));
}

TEST(ReportLayoutCompose, EmptyCellsAndBackgrounds)
{
    {
        ReportLayout two(Setting(1));
        two.WriteImage(1, Solid(100, 50, Qt::green));
        const QImage page = two.Compose();
        ASSERT_EQ(page.size(), QSize(202, 52)); // 2 pixels under the images for an empty title
        EXPECT_EQ(page.pixelColor(50, 25), QColor(205, 205, 205)); // the empty left cell
        EXPECT_EQ(page.pixelColor(150, 25), QColor(Qt::green));
    }
    {
        ReportLayout four(Setting(2));
        four.WriteImage(2, Solid(10, 10, Qt::red));
        four.WriteImage(3, Solid(10, 10, Qt::red));
        EXPECT_TRUE(four.Compose().isNull()) << "the bottom row alone makes no page";
        EXPECT_EQ(four.SaveToFile("/nonexistent/page.bmp"), PGS_E_UNEXPECTED);
    }
    for (int32_t format : {PGS_FORMAT_WORD, PGS_FORMAT_POWERPOINT}) {
        ReportLayout office(Setting(0, format));
        EXPECT_EQ(office.Background(), QColor(Qt::white));
    }
    ReportLayout other(Setting(7));
    EXPECT_EQ(other.CellCount(), 0);
    EXPECT_TRUE(other.Compose().isNull());
}

TEST(ReportLayoutCompose, WideTitleWidensTheCanvasButIsCutAtTheImage)
{
    ReportLayout layout(Setting(0));
    layout.WriteImage(0, Solid(30, 20, Qt::blue));
    const std::string title(40, 'W');
    layout.WriteTitle(0, title.c_str());
    const QImage page = layout.Compose();
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), 30);
    // Beyond the image's width the title leaves the background.
    for (int x = 31; x < page.width(); ++x)
        ASSERT_EQ(page.pixelColor(x, page.height() - 2), QColor(205, 205, 205)) << x;
}

TEST(ReportLayoutCompose, MonochromeUsesTheIntegerGreyFormula)
{
    auto s = Setting(0);
    s->colourMode = 0;
    ReportLayout layout(s);
    layout.WriteImage(0, Solid(4, 4, QColor(255, 0, 0)));
    const QImage page = layout.Compose();
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.pixelColor(1, 1), QColor(76, 76, 76));
    EXPECT_EQ(ToGrey(Solid(1, 1, QColor(10, 200, 30))).pixelColor(0, 0).red(), (306 * 10 + 601 * 200 + 117 * 30) >> 10);
}

TEST(ReportLayoutCompose, GridIsDrawnInTheGridColour)
{
    auto s = Setting(0);
    s->gridVisible = true;
    s->gridMode = 1;
    s->gridCount = 2;
    ReportLayout layout(s);
    layout.WriteImage(0, Solid(100, 100, Qt::white));
    const QImage cell = layout.ComposeCell(0);
    EXPECT_EQ(cell.pixelColor(50, 10), QColor(168, 0, 0));
    EXPECT_EQ(cell.pixelColor(10, 50), QColor(168, 0, 0));
    EXPECT_EQ(cell.pixelColor(10, 10), QColor(Qt::white));
    EXPECT_TRUE(layout.ComposeCell(1).isNull());
}

TEST(ReportLayoutSave, FormatBySuffixAndNothingForAnUnknownOne)
{
    testing_support::TempDir dir;
    ReportLayout layout(Setting(0));
    layout.WriteImage(0, Solid(64, 48, Qt::blue));
    struct Case {
        const char* name;
        int32_t result;
        const char* format;
    } cases[] = {{"page.bmp", PGS_S_OK, "bmp"}, {"page.JPG", PGS_S_OK, "jpeg"}, {"page.xyz", PGS_E_FAIL, nullptr},
                 {"page", PGS_E_FAIL, nullptr}};
    for (const Case& c : cases) {
        const std::string path = (dir / c.name).string();
        EXPECT_EQ(layout.SaveToFile(path), c.result) << c.name;
        if (c.format == nullptr) {
            EXPECT_FALSE(std::filesystem::exists(path)) << c.name;
            continue;
        }
        QImageReader reader(QString::fromStdString(path));
        EXPECT_EQ(reader.format(), QByteArray(c.format)) << c.name;
        EXPECT_EQ(reader.size(), QSize(64, 50)) << c.name;
    }
    EXPECT_EQ(layout.SaveToFile((dir / "missing" / "page.bmp").string()), PGS_E_FAIL);
}

} // namespace
} // namespace report
