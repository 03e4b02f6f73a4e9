// The layout's magnifier: where its box goes in the cell and what it shows.

#include "filedocs/LayoutMagnifier.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <ostream>
#include <vector>

namespace {

struct PlacementCase {
    std::string name;
    win::POINT image;  // the mouse in image pixels of a 320 x 240 image
    win::POINT cell;   // the mouse in pixels of a 400 x 300 cell
    bool shown;
    win::RECT source;
    win::RECT box;
};

std::ostream& operator<<(std::ostream& out, const PlacementCase& c) { return out << c.name; }

class MagnifierPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(MagnifierPlacement, BoxOpensInsideTheCell)
{
    const PlacementCase& c = GetParam();
    const std::optional<::MagnifierPlacement> at = PlaceMagnifier(c.image, 320, 240, c.cell, 400, 300);
    ASSERT_EQ(at.has_value(), c.shown);
    if (!at)
        return;
    EXPECT_EQ(at->source, c.source);
    EXPECT_EQ(at->box, c.box);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MagnifierPlacement,
    testing::Values(
        PlacementCase{"TopLeft", {100, 80}, {50, 40}, true, {90, 70, 111, 91}, {50, 40, 239, 229}},
        PlacementCase{"NearTheBottom", {100, 200}, {50, 111}, true, {90, 190, 111, 211}, {50, -19, 239, 170}},
        PlacementCase{"JustAboveTheBottom", {100, 200}, {50, 110}, true, {90, 190, 111, 211}, {50, 110, 239, 299}},
        PlacementCase{"NearTheRight", {300, 80}, {211, 40}, true, {290, 70, 311, 91}, {81, 40, 270, 229}},
        PlacementCase{"BottomRightCorner", {319, 239}, {390, 290}, true, {309, 229, 330, 250},
                      {260, 160, 449, 349}},
        PlacementCase{"ImageCornerHalfOutside", {0, 0}, {20, 20}, true, {-10, -10, 11, 11}, {20, 20, 209, 209}},
        PlacementCase{"LeftOfTheImage", {-1, 80}, {10, 40}, false, {}, {}},
        PlacementCase{"BelowTheImage", {100, 240}, {50, 260}, false, {}, {}}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

// Each source pixel is a 9 x 9 block; outside the image the box is black.
TEST(MagnifierDrawing, NinefoldPixelsAndBlackOutside)
{
    Bitmap image(32, 24, 24);
    for (int32_t y = 0; y < 24; ++y)
        for (int32_t x = 0; x < 32; ++x) {
            uint8_t* p = image.row(y) + 3 * x;
            p[0] = static_cast<uint8_t>(x * 7); // blue
            p[1] = static_cast<uint8_t>(y * 9); // green
            p[2] = 200;                         // red
        }
    const std::optional<::MagnifierPlacement> at = PlaceMagnifier({2, 3}, 32, 24, {0, 0}, 400, 400);
    ASSERT_TRUE(at);
    QImage cell(400, 400, QImage::Format_RGB32);
    cell.fill(Qt::white);
    {
        QPainter painter(&cell);
        DrawMagnifier(painter, image, *at);
    }
    // Source column x - 8 .. x + 12: image column 2 lies at box column 10.
    for (const auto& [boxX, boxY, imageX, imageY] :
         std::vector<std::array<int, 4>>{{10, 10, 2, 3}, {0, 7, -8, 0}, {20, 20, 12, 13}, {8, 0, 0, -7}}) {
        const QRgb shown = cell.pixel(9 * boxX + 4, 9 * boxY + 4);
        if (imageX < 0 || imageY < 0) {
            EXPECT_EQ(shown, qRgb(0, 0, 0)) << boxX << "," << boxY;
            continue;
        }
        EXPECT_EQ(shown, qRgb(200, imageY * 9, imageX * 7)) << boxX << "," << boxY;
        EXPECT_EQ(cell.pixel(9 * boxX, 9 * boxY), shown) << "the block's corner";
        EXPECT_EQ(cell.pixel(9 * boxX + 8, 9 * boxY + 8), shown) << "the block's other corner";
    }
    EXPECT_EQ(cell.pixel(189, 10), qRgb(255, 255, 255)) << "nothing beside the box";
}

} // namespace
