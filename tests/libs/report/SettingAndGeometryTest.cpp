#include "libs/report/PowerPointExporter.h"
#include "libs/report/ReportEmitSetting.h"
#include "libs/report/ReportLayout.h"
#include "libs/report/WordExporter.h"

#include <gtest/gtest.h>

namespace report {
namespace {

struct GridCase {
    const char* name;
    int32_t mode, value;
    int32_t x, y, width, height, refWidth, refHeight;
    std::vector<GridLine> expected;
};

TEST(ReportGridLines, FollowModeCountAndInterval)
{
    const GridCase cases[] = {
        {"count 3: two inner lines each way", 1, 3, 10, 20, 300, 150, 0, 0,
         {{10, 70, 310, 70}, {10, 120, 310, 120}, {110, 20, 110, 170}, {210, 20, 210, 170}}},
        {"count 1: no inner line", 1, 1, 0, 0, 100, 100, 0, 0, {}},
        {"count 0: no line", 1, 0, 0, 0, 100, 100, 0, 0, {}},
        {"interval in reference pixels, scaled to the drawn width", 0, 100, 0, 0, 320, 10, 640, 0,
         {{50, 0, 50, 10}, {100, 0, 100, 10}, {150, 0, 150, 10}, {200, 0, 200, 10}, {250, 0, 250, 10},
          {300, 0, 300, 10}}},
        {"interval with an offset area", 0, 50, 5, 7, 100, 100, 100, 100,
         {{5, 57, 105, 57}, {55, 7, 55, 107}}},
        {"interval 0: no line", 0, 0, 0, 0, 100, 100, 100, 100, {}},
    };
    for (const GridCase& c : cases) {
        ReportEmitSetting s;
        s.gridMode = c.mode;
        (c.mode == 1 ? s.gridCount : s.gridInterval) = static_cast<uint32_t>(c.value);
        EXPECT_EQ(s.GetGridLines(c.x, c.y, c.width, c.height, c.refWidth, c.refHeight), c.expected) << c.name;
    }
}

TEST(ReportSetting, VisibleTestInfoKeepsTheFixedOrder)
{
    ReportEmitSetting s;
    s.Item(TestItem::Type) = {"impact", true};
    s.Item(TestItem::Date) = {"2026-12-18", true};
    s.Item(TestItem::Comment) = {"hidden", false};
    const auto pairs = s.GetVisibleTestInfo();
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0], std::make_pair(std::string("Test Date:"), std::string("2026-12-18")));
    EXPECT_EQ(pairs[1], std::make_pair(std::string("Test Type:"), std::string("impact")));
}

TEST(ReportGeometry, FitRectToAspect)
{
    struct Case {
        int32_t W, H, w, h;
        QRect expected;
    } cases[] = {
        {640, 462, 200, 100, QRect(QPoint(0, 71), QSize(640, 320))}, // limited by the width
        {400, 100, 200, 100, QRect(QPoint(100, 0), QSize(200, 100))}, // limited by the height
        {200, 100, 200, 100, QRect(0, 0, 200, 100)},                  // a tie fits the height
        {0, 100, 200, 100, QRect()},
        {100, 100, 0, 100, QRect()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitRectToAspect(c.W, c.H, c.w, c.h), c.expected) << c.W << "x" << c.H << " " << c.w << "x" << c.h;
}

TEST(ReportGeometry, PictureBoxKeepsTheImageAspect)
{
    const BoxF box = FitBoxToImageAspect(BoxF{102, 52, 296, 181}, 640, 480);
    EXPECT_FLOAT_EQ(box.width, 241);
    EXPECT_FLOAT_EQ(box.height, 181);
    EXPECT_FLOAT_EQ(box.left, 102 + 27.5f);
    EXPECT_FLOAT_EQ(box.top, 52);
    const BoxF none = FitBoxToImageAspect(BoxF{10, 10, 0.5f, 100}, 640, 480);
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height, 0);
}

TEST(ReportGeometry, WordCellSizesAt96Dpi)
{
    struct Case {
        int32_t columns, rows, w, h;
        WordCellGeometry expected;
    } cases[] = {
        {2, 2, 640, 480, {245, 334, 209, 26}},
        {1, 1, 640, 480, {529, 718, 422, 26}},
        {4, 2, 640, 480, {0, 0, 0, 16}},
        {5, 1, 640, 480, {0, 0, 0, 14}},
        {6, 1, 640, 480, {0, 0, 0, 13}},
        {8, 2, 640, 480, {0, 0, 0, 11}},
    };
    for (const Case& c : cases) {
        const WordCellGeometry g = WordCellFor(c.columns, c.rows, c.w, c.h);
        if (c.expected.cellWidth != 0) {
            EXPECT_EQ(g.cellWidth, c.expected.cellWidth) << c.columns << "x" << c.rows;
            EXPECT_EQ(g.limitHeight, c.expected.limitHeight) << c.columns << "x" << c.rows;
            EXPECT_EQ(g.cellHeight, c.expected.cellHeight) << c.columns << "x" << c.rows;
        }
        EXPECT_EQ(g.captionPoints, c.expected.captionPoints) << c.columns << "x" << c.rows;
    }
}

} // namespace
} // namespace report
