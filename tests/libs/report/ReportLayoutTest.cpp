#include "libs/report/ReportLayout.h"

#include "Pagesmith.h"
#include "formats/Bitmap.h"
#include "formats/FrameRows.h"
#include "support/TempDir.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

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

// The columns a title's white text box takes under cell 0 of a page: from
// the first to the last column with a white pixel (the text's edges drawn
// over the background are never white).
int TitleBoxWidth(const QImage& page, int top, int bottom, int right)
{
    int first = -1, last = -1;
    for (int x = 0; x <= std::min(right, page.width() - 1); ++x)
        for (int y = top; y <= bottom; ++y)
            if (page.pixelColor(x, y) == QColor(Qt::white)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

// The rows a title's text box takes from its top down, under cell 0's
// column range.
int TitleBoxHeight(const QImage& page, int top, int right)
{
    int rows = 0;
    for (int y = top; y < page.height(); ++y, ++rows) {
        bool drawn = false;
        for (int x = 0; x <= std::min(right, page.width() - 1) && !drawn; ++x)
            drawn = page.pixelColor(x, y) != QColor(205, 205, 205);
        if (!drawn)
            break;
    }
    return rows;
}

// A title is cut only where its cell has no room for it, also when the
// image is fitted narrower than the cell (a square image in a wide cell, as
// the report's Word pages give) and the title is wider than the image.
TEST(ReportLayoutCompose, TitleIsCutOnlyWhereItsCellHasNoRoom)
{
    const char* title = "Sample_MJPEG";
    // The title's whole width and its line height in the page's own font,
    // whichever face the machine gives it: a text box as wide as the
    // title's advance rounded up holds it whole.
    const QFont font = ReportLayout(Setting(0)).TitleFont();
    const int whole = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(title)));
    const int line = QFontMetrics(font).height();
    ASSERT_GT(whole, 60);
    // A page far wider shows it so.
    {
        ReportLayout wide(Setting(0));
        wide.WriteImage(0, Solid(2000, 10, Qt::blue));
        wide.WriteTitle(0, title);
        const QImage reference = wide.Compose();
        ASSERT_EQ(reference.height(), 12 + line);
        EXPECT_EQ(TitleBoxWidth(reference, 12, reference.height() - 1, reference.width() - 1), whole);
    }

    struct Case {
        const char* what;
        int32_t layoutCode; // 0, 1, 2: one, two, four cells
        int32_t resize;     // 3 a page size, 0 the images' own size
        int room;           // the cell's width less the whole title's
        int image;          // the fitted image's width less the whole title's
        bool cut;
    };
    const Case cases[] = {
        {"four cells, room beside a narrower image", 2, 3, 20, -60, false},
        {"four cells, no room", 2, 3, -20, -60, true},
        {"four cells, an image wider than the title", 2, 3, 20, 10, false},
        {"two cells, room beside a narrower image", 1, 3, 20, -60, false},
        {"one cell, room beside a narrower image", 0, 3, 20, -60, false},
        {"one cell, no room", 0, 3, -20, -40, true},
        // Unscaled, a wider title widens the page but is cut at its image.
        {"one cell at the image's size", 0, 0, 20, -40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int cellWidth = whole + c.room, side = whole + c.image;
        auto s = Setting(c.layoutCode);
        const int rows = c.layoutCode == 2 ? 2 : 1;
        if (c.resize == 3)
            s->SetResizeCustom(c.layoutCode == 0 ? cellWidth : 2 * cellWidth + 2,
                               rows * (side + line) + 2 + (rows - 1) * 4, true, true);
        ReportLayout layout(s);
        for (int i = 0; i < layout.CellCount(); ++i) {
            // Square images fit the cell's height; the unscaled page shows
            // its image as it is.
            layout.WriteImage(i, c.resize == 3 ? Solid(512, 512, Qt::blue) : Solid(side, 10, Qt::blue));
            layout.WriteTitle(i, title);
        }
        const QImage page = layout.Compose();
        ASSERT_FALSE(page.isNull());
        const int imageHeight = c.resize == 3 ? side : 10;
        const int width = TitleBoxWidth(page, imageHeight + 2, imageHeight + 1 + line, cellWidth);
        if (c.cut) {
            EXPECT_LT(width, whole);
            EXPECT_LE(width, c.resize == 3 ? cellWidth : side);
            EXPECT_GT(width, 0);
        } else {
            EXPECT_EQ(width, whole);
        }
        // The bottom row's titles end inside the page: none loses its foot.
        if (rows == 2) {
            const int bottomTitle = line + side + 4 + side + 2;
            EXPECT_EQ(TitleBoxHeight(page, bottomTitle, cellWidth), line);
        }
    }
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

// The grid as a painter's thin pen draws the lines the setting gives over
// an area, end points left out.
void PaintGrid(QImage& canvas, const ReportEmitSetting& s, const QRect& area, QSize reference)
{
    QPainter painter(&canvas);
    painter.setPen(QPen(QColor(s.gridRed, s.gridGreen, s.gridBlue), 0));
    for (const GridLine& l : s.GetGridLines(area.x(), area.y(), area.width(), area.height(), reference.width(),
                                            reference.height())) {
        const int dx = (l.x2 > l.x1) - (l.x2 < l.x1), dy = (l.y2 > l.y1) - (l.y2 < l.y1);
        painter.drawLine(l.x1, l.y1, l.x2 - dx, l.y2 - dy);
    }
}

// The bounding box of the pixels other than the background in a quarter
// of a four-cell page: the cell's image, edges smoothed into the
// background included.
QRect CellArea(const QImage& page, int cell, QColor background)
{
    const int w = page.width() / 2, h = page.height() / 2;
    const QRect quarter(cell % 2 * w, cell / 2 * h, w, h);
    QRect area;
    for (int y = quarter.top(); y <= quarter.bottom(); ++y)
        for (int x = quarter.left(); x <= quarter.right(); ++x)
            if (page.pixelColor(x, y) != background)
                area |= QRect(x, y, 1, 1);
    return area;
}

TEST(ReportLayoutCompose, GridPixelsAreThoseOfAThinPen)
{
    struct Case {
        int32_t mode;
        uint32_t value; // a cell count or a pixel interval
        QSize image;
        int32_t resize; // 0 as recorded, 1 a half, 2 a quarter
        bool halves;    // the right-hand cells' images half as large, fitted up to the cell
    };
    const Case cases[] = {
        {1, 2, {100, 100}, 0, false}, {1, 7, {97, 61}, 0, false}, {1, 30, {640, 480}, 0, true},
        {1, 1, {50, 40}, 0, false},   {0, 100, {640, 480}, 0, false}, {0, 13, {101, 77}, 1, false},
        {0, 1, {18, 14}, 0, true},    {0, 50, {332, 248}, 2, true},
    };
    const QColor colours[] = {Qt::white, Qt::blue, Qt::green, Qt::yellow};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " value " << c.value << " image " << c.image.width()
                                        << "x" << c.image.height() << " resize " << c.resize);
        auto s = Setting(2);
        s->gridMode = c.mode;
        s->gridCount = c.value;
        s->gridInterval = c.value;
        s->resizeMode = c.resize;
        // Images of another size are fitted to the cell: their grid is
        // spaced by their own size. Halves fill the cell exactly, so their
        // area is known from the page drawn without the grid.
        const QSize half = c.halves ? c.image / 2 : c.image;
        const QSize sizes[] = {c.image, half, c.image, half};
        ReportLayout plain(s);
        for (int i = 0; i < 4; ++i)
            plain.WriteImage(i, Solid(sizes[i].width(), sizes[i].height(), colours[i]));
        QImage expected = plain.Compose();
        ASSERT_FALSE(expected.isNull());

        s->gridVisible = true;
        ReportLayout gridded(s);
        for (int i = 0; i < 4; ++i)
            gridded.WriteImage(i, Solid(sizes[i].width(), sizes[i].height(), colours[i]));
        for (int i = 0; i < 4; ++i)
            PaintGrid(expected, *s, CellArea(plain.Compose(), i, plain.Background()), sizes[i]);
        EXPECT_EQ(gridded.Compose(), expected);
        // The same cells held as bitmaps: their grid goes over their rows
        // as they are read into the page.
        ReportLayout held(s);
        for (int i = 0; i < 4; ++i) {
            const QImage bgr = Solid(sizes[i].width(), sizes[i].height(), colours[i]).convertToFormat(QImage::Format_BGR888);
            auto bitmap = std::make_shared<Bitmap>(bgr.width(), bgr.height(), 24);
            for (int y = 0; y < bgr.height(); ++y)
                std::copy(bgr.constScanLine(y), bgr.constScanLine(y) + 3 * bgr.width(), bitmap->row(y));
            held.WriteImage(i, std::shared_ptr<const Bitmap>(bitmap));
        }
        EXPECT_EQ(held.Compose(), expected) << "held bitmaps";

        QImage cell = Solid(c.image.width(), c.image.height(), Qt::white);
        PaintGrid(cell, *s, cell.rect(), cell.size());
        EXPECT_EQ(gridded.ComposeCell(0), cell);
    }
}

// A page is written in the format of its name's extension, as the colours
// it holds, at the screen's 96 dots an inch; nothing is written for an
// extension no encoder writes or where the folder is missing.
TEST(ReportLayoutSave, FormatBySuffixAndNothingForAnUnknownOne)
{
    testing_support::TempDir dir;
    ReportLayout layout(Setting(0));
    layout.WriteImage(0, Solid(64, 48, QColor(200, 120, 20)));
    struct Case {
        const char* name;
        int32_t result;
        const char* format;
        int tolerance; // of each channel, for a lossy format
    } cases[] = {{"page.bmp", PGS_S_OK, "bmp", 0},        {"page.JPG", PGS_S_OK, "jpeg", 6},
                 {"page.jpeg", PGS_S_OK, "jpeg", 6},      {"page.xyz", PGS_E_FAIL, nullptr, 0},
                 {"page", PGS_E_FAIL, nullptr, 0},        {"missing/page.bmp", PGS_E_FAIL, nullptr, 0},
                 {"missing/page.jpg", PGS_E_FAIL, nullptr, 0}};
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
        const QImage read = reader.read();
        EXPECT_EQ(std::lround(read.dotsPerMeterX() * 0.0254), 96) << c.name;
        const QColor centre = read.pixelColor(32, 24);
        EXPECT_LE(std::abs(centre.red() - 200), c.tolerance) << c.name;
        EXPECT_LE(std::abs(centre.green() - 120), c.tolerance) << c.name;
        EXPECT_LE(std::abs(centre.blue() - 20), c.tolerance) << c.name;
    }
    const auto left = std::distance(std::filesystem::directory_iterator(dir.path()), {});
    EXPECT_EQ(left, 3) << "no file but the pages written";
}

TEST(ReportLayoutSave, ACellImageIsSavedAtItsOwnSizeWithoutTitle)
{
    testing_support::TempDir dir;
    auto s = Setting(1);
    s->gridVisible = true;
    s->gridMode = 1;
    s->gridCount = 2;
    ReportLayout layout(s);
    layout.WriteImage(0, Solid(64, 48, Qt::white));
    layout.WriteTitle(0, "a title the cell's file leaves out");
    struct Case {
        const char* name;
        int32_t index;
        int32_t result;
    } cases[] = {{"cell.png", 0, PGS_S_OK}, {"empty.png", 1, PGS_E_UNEXPECTED}, {"outside.png", 2, PGS_E_UNEXPECTED},
                 {"cell.xyz", 0, PGS_E_FAIL}};
    for (const Case& c : cases) {
        const std::string path = (dir / c.name).string();
        EXPECT_EQ(layout.SaveCellImage(c.index, path), c.result) << c.name;
        EXPECT_EQ(std::filesystem::exists(path), c.result == PGS_S_OK) << c.name;
    }
    const QImage saved(QString::fromStdString((dir / "cell.png").string()));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB888), layout.ComposeCell(0).convertToFormat(QImage::Format_RGB888))
        << "the cell with its grid, nothing else";
}

// Cells shown at their own size are their pixels exactly, at their
// places, beside a cell the page scales: the page is the one a painter
// draws of the same cells, whatever the page's resize.
TEST(ReportLayoutCompose, CellsAtTheirOwnSizeAreThePaintersPage)
{
    const auto pattern = [](int w, int h, int seed) {
        QImage image(w, h, QImage::Format_RGB888);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixelColor(x, y, QColor((x * 7 + seed) % 256, (y * 11 + seed) % 256, (x * y + seed) % 256));
        return image;
    };
    struct Case {
        const char* name;
        QSize last; // the fourth cell's size; the others are 40 x 30
        int32_t resize;
    };
    for (const Case c : {Case{"all at their own size", {40, 30}, 0}, Case{"one scaled up beside them", {20, 15}, 0},
                         Case{"one narrower, centred", {30, 30}, 0}, Case{"all halved", {40, 30}, 1}}) {
        auto s = Setting(2);
        s->resizeMode = c.resize;
        ReportLayout layout(s);
        std::vector<QImage> cells;
        for (int i = 0; i < 4; ++i) {
            cells.push_back(pattern(i == 3 ? c.last.width() : 40, i == 3 ? c.last.height() : 30, 40 * i));
            layout.WriteImage(i, cells.back());
        }
        const QImage page = layout.Compose();
        const int w = c.resize == 1 ? 20 : 40, h = c.resize == 1 ? 15 : 30;
        ASSERT_EQ(page.size(), QSize(2 * w + 2, 2 * h + 6)) << c.name;
        QImage expected(page.size(), QImage::Format_RGB888);
        expected.fill(QColor(205, 205, 205));
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const QPoint at[4] = {{0, 0}, {w + 2, 0}, {0, h + 4}, {w + 2, h + 4}};
            for (int i = 0; i < 4; ++i)
                painter.drawImage(FitRectToAspect(w, h, cells[i].width(), cells[i].height()).translated(at[i]),
                                  cells[i]);
        }
        EXPECT_EQ(page, expected) << c.name;
        if (c.resize == 0)
            EXPECT_EQ(page.copy(w + 2, h + 4, 40, 30) == cells[3], c.last == QSize(40, 30)) << c.name;
    }
}

// A bitmap (24-bit blue, green, red; 32-bit with a fourth byte; 8-bit
// through its colour table) goes into its cell, and from there into its
// page, as the same colours, every pixel, whatever the row's length (the
// rows are turned four pixels a step, the rest one by one): copied, or held
// and read straight into the page. The one cell fills the page's width, so
// its rows meet the page's edges. A copy is the bitmap as it was written.
TEST(ReportLayoutCells, ABitmapsPixelsKeepTheirColoursInTheCellAndThePage)
{
    const auto colour = [](int bits, int x, int y) {
        if (bits == 8)
            return QColor((x * 3 + y) % 256, (x * 5 + 40) % 256, (x * 7 + y * 11) % 256);
        return QColor((x * 5 + y * 70 + 3) % 256, (x * 5 + y * 70 + 2) % 256, (x * 5 + y * 70 + 1) % 256);
    };
    const auto make = [&](int bits, int width) {
        auto bitmap = std::make_shared<Bitmap>(width, 3, bits);
        if (bits == 8) {
            std::vector<uint32_t> table(256);
            for (int i = 0; i < 256; ++i) {
                const QColor c = colour(8, i % 64, i / 64);
                table[size_t(i)] = uint32_t(c.red()) << 16 | uint32_t(c.green()) << 8 | uint32_t(c.blue());
            }
            bitmap->setPalette(table);
        }
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x) {
                uint8_t* p = bitmap->row(y) + x * bits / 8;
                if (bits == 8) {
                    p[0] = static_cast<uint8_t>(y * 64 + x % 64);
                    continue;
                }
                const QColor c = colour(bits, x, y);
                p[0] = uint8_t(c.blue()), p[1] = uint8_t(c.green()), p[2] = uint8_t(c.red());
                if (bits == 32)
                    p[3] = 0x99;
            }
        return bitmap;
    };
    const auto expected = [&](int bits, int x, int y) { return bits == 8 ? colour(8, x % 64, y) : colour(bits, x, y); };
    for (const int bits : {24, 32, 8})
        for (const bool shared : {false, true})
            for (const int width : {1, 4, 5, 6, 7, 10, 13, 64, 67}) {
                SCOPED_TRACE(testing::Message() << bits << " bits, " << (shared ? "held" : "copied") << ", " << width
                                                << " wide");
                std::shared_ptr<Bitmap> bitmap = make(bits, width);
                ReportLayout layout(Setting(0));
                if (shared) {
                    layout.WriteImage(0, std::shared_ptr<const Bitmap>(bitmap));
                } else {
                    layout.WriteImage(0, bitmap.get());
                    std::fill(bitmap->bits(), bitmap->bits() + bitmap->byteSize(), uint8_t{0});
                }
                const QImage page = layout.Compose();
                ASSERT_EQ(page.size(), QSize(width, 5));
                EXPECT_EQ(page.pixelColor(0, 4), QColor(205, 205, 205));
                const QImage& cell = layout.CellImage(0);
                ASSERT_EQ(cell.size(), QSize(width, 3));
                for (int y = 0; y < 3; ++y)
                    for (int x = 0; x < width; ++x) {
                        ASSERT_EQ(page.pixelColor(x, y), expected(bits, x, y)) << "page at " << x << ", " << y;
                        ASSERT_EQ(cell.pixelColor(x, y), expected(bits, x, y)) << "cell at " << x << ", " << y;
                    }
            }
}

// A page's memory is that of pages before it, whatever they held: a page
// shows none of it, where its cells leave background (an empty cell, a
// narrower one centred, a scaled one) or in its titles' strip.
TEST(ReportLayoutCompose, APageInReusedMemoryShowsNothingOfAnEarlierPage)
{
    const auto filled = [](int w, int h, uint8_t level) {
        auto bitmap = std::make_shared<Bitmap>(w, h, 24);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < 3 * w; ++x)
                bitmap->row(y)[x] = static_cast<uint8_t>(level + x % 3 * 40);
        return std::shared_ptr<const Bitmap>(bitmap);
    };
    struct Case {
        const char* name;
        QSize last; // the fourth cell; the others are 48 x 32
        bool secondEmpty;
    };
    for (const Case c : {Case{"an empty cell", {48, 32}, true}, Case{"a narrower cell", {30, 32}, false},
                         Case{"a cell scaled up", {24, 16}, false}}) {
        const auto compose = [&] {
            ReportLayout layout(Setting(2));
            for (int i = 0; i < 4; ++i) {
                if (i == 1 && c.secondEmpty)
                    continue;
                layout.WriteImage(i, i == 3 ? filled(c.last.width(), c.last.height(), 30) : filled(48, 32, 10));
                layout.WriteTitle(i, "pane");
            }
            return layout.Compose();
        };
        const QImage expected = compose().copy();
        // Memory of the page's size, as an earlier page may have left it.
        {
            std::shared_ptr<Bitmap> earlier = ReportPagePixels()->AcquireOrAllocate(expected.width(), expected.height());
            ASSERT_TRUE(earlier);
            std::fill(earlier->bits(), earlier->bits() + earlier->byteSize(), uint8_t{0x5A});
        }
        EXPECT_EQ(compose(), expected) << c.name;
    }
}

// The pages of one setting reuse their pixels as they close; a page or
// cell kept after its layout is gone (on the clipboard, in a document)
// keeps its own, however many pages come after it.
TEST(ReportLayoutCells, APageKeptAfterItsLayoutIsGoneKeepsItsPixels)
{
    const auto filled = [](uint8_t level) {
        Bitmap bitmap(48, 32, 24);
        for (int y = 0; y < 32; ++y)
            std::fill(bitmap.row(y), bitmap.row(y) + 3 * 48, level);
        return bitmap;
    };
    auto s = Setting(2);
    QImage keptPage, keptCell;
    {
        ReportLayout first(s);
        const Bitmap bitmap = filled(40);
        for (int i = 0; i < 4; ++i)
            first.WriteImage(i, &bitmap);
        keptPage = first.Compose();
        keptCell = first.CellImage(0);
    }
    const QImage page = keptPage.copy(), cell = keptCell.copy();
    for (int n = 0; n < 40; ++n) {
        ReportLayout later(s);
        const Bitmap bitmap = filled(static_cast<uint8_t>(100 + n));
        for (int i = 0; i < 4; ++i)
            later.WriteImage(i, &bitmap);
        ASSERT_EQ(later.Compose().pixelColor(1, 1), QColor(100 + n, 100 + n, 100 + n));
    }
    EXPECT_EQ(keptPage, page);
    EXPECT_EQ(keptCell, cell);
}

// A page composed ahead of its save is the page composed at the save; a
// change made after it (an image, a title, the exporter's sizes) is in the
// page the save writes, and an empty page still saves nothing.
TEST(ReportLayoutCompose, APageComposedAheadIsThePageAsItIsWhenSaved)
{
    const auto fill = [](ReportLayout& layout) {
        layout.WriteImage(0, Solid(64, 48, Qt::blue));
        layout.WriteImage(1, Solid(32, 48, Qt::red));
        layout.WriteTitle(0, "left");
        layout.WriteTitle(1, "right");
    };
    struct Case {
        const char* name;
        void (*change)(ReportLayout&);
    };
    const Case cases[] = {
        {"nothing changed", [](ReportLayout&) {}},
        {"an image written again", [](ReportLayout& l) { l.WriteImage(1, Solid(32, 48, Qt::green)); }},
        {"a cell emptied", [](ReportLayout& l) { l.WriteImage(0, QImage()); }},
        {"a title written again", [](ReportLayout& l) { l.WriteTitle(0, "a much longer title than before"); }},
        {"the exporter's size", [](ReportLayout& l) { l.SetCustomSize(300, 120); }},
        {"the exporter's caption size", [](ReportLayout& l) { l.SetCaptionFontSize(40); }},
    };
    for (const Case& c : cases) {
        ReportLayout ahead(Setting(1));
        fill(ahead);
        ahead.ComposeAhead();
        c.change(ahead);
        ReportLayout plain(Setting(1));
        fill(plain);
        c.change(plain);
        EXPECT_EQ(ahead.Compose(), plain.Compose()) << c.name;
    }
    // A held bitmap goes back to its owner as the page is composed ahead;
    // the page keeps it, and a cell written again is in the page after it.
    {
        auto bitmap = std::make_shared<Bitmap>(64, 48, 24);
        std::fill(bitmap->bits(), bitmap->bits() + bitmap->byteSize(), uint8_t{200});
        std::weak_ptr<const Bitmap> watched = bitmap;
        ReportLayout ahead(Setting(1));
        fill(ahead);
        ahead.WriteImage(0, std::shared_ptr<const Bitmap>(std::move(bitmap)));
        ReportLayout plain(Setting(1));
        fill(plain);
        plain.WriteImage(0, Solid(64, 48, QColor(200, 200, 200)));
        ahead.ComposeAhead();
        EXPECT_TRUE(watched.expired()) << "the page let go of the bitmap";
        EXPECT_EQ(ahead.Compose(), plain.Compose());
        ahead.WriteImage(1, Solid(32, 48, Qt::green));
        plain.WriteImage(1, Solid(32, 48, Qt::green));
        plain.WriteImage(0, QImage());
        EXPECT_EQ(ahead.Compose(), plain.Compose()) << "composed again, the let-go cell is empty";
    }
    testing_support::TempDir dir;
    ReportLayout empty(Setting(0));
    empty.ComposeAhead();
    EXPECT_EQ(empty.SaveToFile((dir / "empty.bmp").string()), PGS_E_UNEXPECTED);
    EXPECT_FALSE(std::filesystem::exists(dir / "empty.bmp"));
}

// Pictures with rows that differ, so a row out of place shows in the file.
QImage Gradient(int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelColor(x, y, QColor((x * 3 + seed) % 256, (y * 5 + seed) % 256, (x + y + seed) % 256));
    return image;
}

std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A page saved on another thread from the moment its composition begins is
// the file of the page composed whole and saved after: its rows come band
// by band, the titles and grid lines across the bands' edges included, as
// a JPEG (encoded as the rows come) and as a BMP (written once all are).
TEST(ReportLayoutCompose, APageSavedWhileItIsComposedIsThePageComposedWhole)
{
    struct Case {
        const char* name;
        bool grid;
        int32_t colourMode;
        const char* file;
    };
    for (const Case c : {Case{"colour JPEG", false, 1, "page.jpg"}, Case{"grid, grey JPEG", true, 0, "page.jpg"},
                         Case{"grid BMP", true, 1, "page.bmp"}}) {
        const auto setting = [&] {
            auto s = Setting(2, PGS_FORMAT_JPEG);
            s->gridVisible = c.grid;
            s->gridMode = 1;
            s->gridCount = 7;
            s->colourMode = c.colourMode;
            return s;
        };
        const auto fill = [](ReportLayout& layout) {
            for (int i = 0; i < 4; ++i) {
                layout.WriteImage(i, Gradient(300, 157, i * 40));
                layout.WriteTitle(i, i % 2 == 0 ? "a title under the picture" : "right");
            }
        };
        testing_support::TempDir dir;
        ReportLayout whole(setting());
        fill(whole);
        std::filesystem::create_directories(dir / "whole");
        ASSERT_EQ(whole.SaveToFile((dir / "whole" / c.file).string()), PGS_S_OK) << c.name;

        ReportLayout ahead(setting());
        fill(ahead);
        std::filesystem::create_directories(dir / "ahead");
        std::thread save;
        int32_t saved = PGS_E_FAIL;
        ahead.ComposeAhead([&] { save = std::thread([&] { saved = ahead.SaveToFile((dir / "ahead" / c.file).string()); }); });
        ASSERT_TRUE(save.joinable()) << c.name;
        save.join();
        EXPECT_EQ(saved, PGS_S_OK) << c.name;
        EXPECT_EQ(FileBytes(dir / "ahead" / c.file), FileBytes(dir / "whole" / c.file)) << c.name;
    }
}

} // namespace
} // namespace report

namespace report {
namespace {

// A frame's bottom-up 24-bit rows in a file of their own, `offset` bytes in
// (as a recording holds them), mapped; with the same frame as a bitmap.
struct MappedFrame {
    testing_support::TempDir dir;
    std::shared_ptr<const FrameRows> rows;
    std::shared_ptr<const Bitmap> bitmap;

    MappedFrame(int32_t width, int32_t height, size_t offset = 4096 + 200)
    {
        const size_t stride = size_t(Bitmap::strideFor(width, 24));
        std::string bytes(offset + stride * size_t(height), '\x5A');
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < 3 * width; ++x)
                bytes[offset + size_t(y) * stride + size_t(x)] = static_cast<char>(x * 7 + y * 13 + 1);
        auto file = win::MappedFile::Open(dir.write("frames.avi", bytes).string());
        if (!file)
            return;
        bitmap = std::make_shared<Bitmap>(Bitmap::fromBottomUp(file->Data() + offset, file->Size() - offset, width,
                                                               height, 24));
        auto made = std::make_shared<FrameRows>();
        made->width = width;
        made->height = height;
        made->bottom = file->Data() + offset;
        made->stride = stride;
        made->file = std::move(file);
        rows = std::move(made);
    }
    void CutFile(size_t bytes) { std::filesystem::resize_file(dir / "frames.avi", bytes); }
};

// A cell of a mapped frame is the page the same frame makes as a bitmap:
// copied straight where shown at its own size, scaled by the painter
// otherwise, in colour and grey, under a grid, and as the cell's own image.
TEST(ReportLayoutCells, AMappedFramesRowsMakeThePageItsBitmapMakes)
{
    struct Case {
        const char* what;
        int32_t layoutCode;
        int32_t width, height;
        void (*set)(ReportEmitSetting&, ReportLayout&);
    };
    const Case cases[] = {
        {"one cell at its own size", 0, 37, 9, [](ReportEmitSetting&, ReportLayout&) {}},
        {"four cells, odd widths", 2, 13, 7, [](ReportEmitSetting&, ReportLayout&) {}},
        {"scaled", 0, 37, 9, [](ReportEmitSetting&, ReportLayout& l) { l.SetCustomSize(90, 40); }},
        {"grey", 1, 16, 5, [](ReportEmitSetting& s, ReportLayout&) { s.colourMode = 0; }},
        {"under a grid", 0, 40, 20,
         [](ReportEmitSetting& s, ReportLayout&) {
             s.gridVisible = true;
             s.gridMode = 1;
             s.gridCount = 3;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MappedFrame frame(c.width, c.height);
        ASSERT_TRUE(frame.rows);
        const auto page = [&](bool mapped) {
            auto setting = Setting(c.layoutCode);
            ReportLayout layout(setting);
            c.set(*setting, layout);
            for (int32_t cell = 0; cell < layout.CellCount(); ++cell) {
                if (mapped)
                    layout.WriteRows(cell, frame.rows);
                else
                    layout.WriteImage(cell, frame.bitmap);
                layout.WriteTitle(cell, "pane");
            }
            return std::make_pair(layout.Compose(), layout.CellImage(0).copy());
        };
        const auto [mappedPage, mappedCell] = page(true);
        const auto [bitmapPage, bitmapCell] = page(false);
        ASSERT_FALSE(bitmapPage.isNull());
        EXPECT_EQ(mappedPage, bitmapPage);
        EXPECT_EQ(mappedCell, bitmapCell);
    }
}

// The recording is cut short under the mapping: a page whose frame lost
// its rows is not made, whether composed as it is saved or ahead of its
// save, and no file is left under its name; the next page, of a frame still
// in the file, is made.
TEST(ReportLayoutCells, APageOfAFrameCutFromItsFileFailsAndLeavesNoFile)
{
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "composed ahead" : "composed as saved");
        MappedFrame frame(600, 40);
        ASSERT_TRUE(frame.rows);
        frame.CutFile(4096 + 200 + 600 * 3 * 10);
        ReportLayout layout(Setting(0));
        layout.WriteRows(0, frame.rows);
        if (ahead)
            layout.ComposeAhead();
        const std::filesystem::path target = frame.dir / "page.bmp";
        EXPECT_NE(layout.SaveToFile(target.string()), PGS_S_OK);
        EXPECT_FALSE(std::filesystem::exists(target));

        MappedFrame whole(600, 40);
        ASSERT_TRUE(whole.rows);
        layout.WriteRows(0, whole.rows);
        if (ahead)
            layout.ComposeAhead();
        EXPECT_EQ(layout.SaveToFile(target.string()), PGS_S_OK);
        EXPECT_TRUE(std::filesystem::exists(target));
    }
}

} // namespace
} // namespace report
