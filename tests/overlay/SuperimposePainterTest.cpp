#include "overlay/SpiPainter.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <thread>
#include <vector>

namespace {

constexpr QRgb kGrey = qRgb(128, 128, 128);

QImage Canvas(int width = 40, int height = 30)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kGrey);
    return image;
}

// Columns and rows holding any pixel that is not the background.
QRect InkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kGrey)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(SpiPainter, FillRectLeavesRightAndBottomEdgesOut)
{
    QImage image = Canvas();
    {
        SpiPainter dc(image);
        dc.FillRect({5, 6, 10, 9}, 0x0000FF); // red as 0x00BBGGRR
    }
    EXPECT_EQ(InkBounds(image), QRect(5, 6, 5, 3));
    EXPECT_EQ(image.pixel(5, 6), qRgb(255, 0, 0));
}

TEST(SpiPainter, FillsOfFrameFormatsKeepTheirColourAndClip)
{
    for (QImage::Format format : {QImage::Format_BGR888, QImage::Format_RGB32, QImage::Format_RGB888}) {
        QImage image(12, 10, format);
        image.fill(kGrey);
        {
            SpiPainter dc(image);
            dc.FillRect({-5, -5, 3, 2}, win::RGB(255, 0, 0));
            dc.FillRect({10, 8, 40, 40}, win::RGB(0, 0, 255));
            dc.SetAlpha(128);
            dc.FillRect({5, 5, 6, 6}, win::RGB(255, 255, 255));
        }
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0)) << format;
        EXPECT_EQ(image.pixel(2, 1), qRgb(255, 0, 0)) << format;
        EXPECT_EQ(image.pixel(3, 1), kGrey) << format;
        EXPECT_EQ(image.pixel(11, 9), qRgb(0, 0, 255)) << format;
        EXPECT_EQ(image.pixel(9, 9), kGrey) << format;
        EXPECT_NEAR(qRed(image.pixel(5, 5)), 192, 2) << format;
    }
}

TEST(SpiPainter, TextBoxesLookTheSameOnEveryFrameFormat)
{
    // Boxes inside, across the left and top edges, and across the bottom-right corner.
    const win::RECT boxes[] = {{10, 10, 70, 26}, {-20, -5, 40, 11}, {60, 40, 130, 60}};
    auto draw = [&](QImage::Format format) {
        QImage image(100, 50, format);
        image.fill(kGrey);
        {
            SpiPainter dc(image);
            for (const win::RECT& box : boxes)
                dc.FillTextBox(box, 0x000000, "Trigger Time", SiFont{.height = 14}, 0xFFFF80,
                               kSpiTextCentred | kSpiTextEndEllipsis);
        }
        return image.convertToFormat(QImage::Format_RGB32);
    };
    const QImage reference = draw(QImage::Format_ARGB32); // drawn by QPainter in place
    EXPECT_EQ(draw(QImage::Format_RGB32), reference);
    EXPECT_EQ(draw(QImage::Format_BGR888), reference);
    EXPECT_EQ(reference.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(reference.pixel(61, 40), qRgb(0, 0, 0));
    EXPECT_EQ(reference.pixel(9, 25), kGrey);
}

// What one thread measured and drew once serves the others: threads new to
// the fonts (a conversion's workers), drawing at once, draw and measure what
// one thread alone does.
TEST(SpiPainter, TextsOnManyThreadsAtOnceLookAsOnOne)
{
    const auto draw = [](const std::string& value) {
        QImage image(160, 60, QImage::Format_BGR888);
        image.fill(kGrey);
        {
            SpiPainter dc(image);
            dc.FillTextBox({4, 4, 120, 22}, 0x000000, "Frame rate", SiFont{.height = 15}, 0xFFFFFF,
                           kSpiTextCentred | kSpiTextEndEllipsis);
            dc.FillTextBox({4, 24, 120, 40}, 0x202020, value, SiFont{.height = 13, .weight = 700}, 0x80FFFF, 0);
            dc.DrawText("Shutter " + value, {4, 42, 60, 58}, SiFont{.height = -12}, 0xFFFFFF, kSpiTransparent,
                        kSpiTextEndEllipsis);
        }
        return image;
    };
    const auto measure = [](const std::string& value) {
        return SpiPainter::MeasureText("Shutter " + value, SiFont{.height = -12}).cx;
    };
    constexpr int kThreads = 8;
    std::vector<QImage> drawn(2 * kThreads);
    std::vector<int> widths(2 * kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // A value every thread draws, and one of its own.
            for (int k = 0; k < 2; ++k) {
                const std::string value = k == 0 ? "1/1000" : "1/" + std::to_string(2000 + t);
                drawn[static_cast<size_t>(2 * t + k)] = draw(value);
                widths[static_cast<size_t>(2 * t + k)] = measure(value);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        for (int k = 0; k < 2; ++k) {
            const std::string value = k == 0 ? "1/1000" : "1/" + std::to_string(2000 + t);
            EXPECT_EQ(drawn[static_cast<size_t>(2 * t + k)], draw(value)) << value;
            EXPECT_EQ(widths[static_cast<size_t>(2 * t + k)], measure(value)) << value;
        }
    EXPECT_NE(drawn[0], drawn[1]);
}

TEST(SpiPainter, TransparentColourAndEmptyRectsPaintNothing)
{
    QImage image = Canvas();
    {
        SpiPainter dc(image);
        dc.FillRect({0, 0, 20, 20}, kSpiTransparent);
        dc.FillRect({10, 10, 10, 20}, 0);
        dc.FillRect({10, 10, 5, 20}, 0);
        dc.DrawEllipse({0, 0, 20, 20}, kSpiTransparent, kSpiTransparent);
    }
    EXPECT_TRUE(InkBounds(image).isNull());
}

TEST(SpiPainter, LinesExcludeTheirEndPointInEveryDirection)
{
    struct Case {
        win::POINT from, to;
        QRect pixels;
    };
    const Case cases[] = {
        {{2, 3}, {7, 3}, QRect(2, 3, 5, 1)},  // rightwards: 2..6
        {{7, 3}, {2, 3}, QRect(3, 3, 5, 1)},  // leftwards: 7..3
        {{4, 1}, {4, 6}, QRect(4, 1, 1, 5)},  // downwards: 1..5
        {{4, 6}, {4, 1}, QRect(4, 2, 1, 5)},  // upwards: 6..2
    };
    for (const Case& c : cases) {
        QImage image = Canvas();
        {
            SpiPainter dc(image);
            dc.DrawLine(c.from, c.to, 0xFFFFFF);
        }
        EXPECT_EQ(InkBounds(image), c.pixels) << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
    }
}

TEST(SpiPainter, AlphaBlendsWithWhatIsBelow)
{
    QImage image = Canvas();
    {
        SpiPainter dc(image);
        dc.FillRect({0, 0, 10, 10}, 0x000000);
        dc.SetAlpha(128);
        dc.FillRect({0, 0, 10, 10}, 0xFFFFFF);
    }
    const int value = qRed(image.pixel(5, 5));
    EXPECT_NEAR(value, 128, 2);
    EXPECT_EQ(image.pixel(10, 5), kGrey);
}

TEST(SpiPainter, EllipseStaysInsideItsExclusiveBox)
{
    QImage image = Canvas();
    {
        SpiPainter dc(image);
        dc.DrawEllipse({4, 4, 20, 20}, 0x000000, 0x00FFFF);
    }
    EXPECT_EQ(InkBounds(image), QRect(4, 4, 16, 16));
    EXPECT_EQ(image.pixel(12, 12), qRgb(255, 255, 0)); // the fill: yellow
    EXPECT_EQ(image.pixel(4, 4), kGrey);               // the corner lies outside the curve
}

TEST(SpiPainter, CanvasThatCannotBePaintedDrawsNothing)
{
    QImage indexed(8, 8, QImage::Format_Indexed8);
    SpiPainter dc(indexed);
    EXPECT_FALSE(dc.IsValid());
    dc.FillRect({0, 0, 8, 8}, 0); // must not crash
    QImage null;
    EXPECT_FALSE(SpiPainter(null).IsValid());
}

TEST(SpiPainter, PositiveHeightIsTheCellAndNegativeTheCharacter)
{
    const win::SIZE cell = SpiPainter::MeasureText("Hg", SiFont{.height = 16});
    EXPECT_NEAR(cell.cy, 16, 1);
    const win::SIZE character = SpiPainter::MeasureText("Hg", SiFont{.height = -16});
    EXPECT_GT(character.cy, cell.cy);
    EXPECT_GT(SpiPainter::MeasureText("Hg", SiFont{.height = 16, .weight = 700}).cx, 0);
}

TEST(SpiPainter, TooWideLineEndsInDotsInsteadOfWrapping)
{
    const SiFont font{.height = 16};
    const int width = SpiPainter::MeasureText("AB...", font).cx;
    ASSERT_LT(width, SpiPainter::MeasureText("ABC...", font).cx);
    const win::RECT box{0, 0, width, 20};
    QImage elided = Canvas();
    QImage expected = Canvas();
    {
        SpiPainter dc(elided);
        dc.DrawText("ABCDEFGH", box, font, 0xFFFFFF, 0, kSpiTextCentred | kSpiTextEndEllipsis);
    }
    {
        SpiPainter dc(expected);
        dc.DrawText("AB...", box, font, 0xFFFFFF, 0, kSpiTextCentred);
    }
    EXPECT_EQ(elided, expected);
}

TEST(SpiPainter, TextStaysInsideItsBox)
{
    QImage image = Canvas(80, 40);
    {
        SpiPainter dc(image);
        dc.DrawText("WWWWWWWWWWWW", {10, 10, 30, 26}, SiFont{.height = 16}, 0xFFFFFF, kSpiTransparent,
                    kSpiTextCentred);
    }
    QRect ink = InkBounds(image);
    ASSERT_FALSE(ink.isNull());
    EXPECT_TRUE(QRect(10, 10, 20, 16).contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                                                       << ink.height();
}

TEST(SpiPainter, WordBreakPutsWordsOnFurtherLines)
{
    const SiFont font{.height = 16};
    const int oneWord = SpiPainter::MeasureText("word", font).cx;
    QImage image = Canvas(80, 60);
    {
        SpiPainter dc(image);
        dc.DrawText("word word word", {0, 0, oneWord + 4, 60}, font, 0xFFFFFF, kSpiTransparent, kSpiTextWordBreak);
    }
    QRect ink = InkBounds(image);
    EXPECT_GE(ink.height(), 2 * 16);
    EXPECT_LE(ink.right(), oneWord + 3);
}

} // namespace
