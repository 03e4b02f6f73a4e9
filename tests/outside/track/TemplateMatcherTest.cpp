#include "outside/track/TemplateMatcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// A textured picture from a fixed generator, so every window differs.
QImage Texture(int w, int h, uint32_t seed)
{
    QImage image(w, h, QImage::Format_BGR888);
    uint32_t s = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            const int v = static_cast<int>(s >> 24);
            image.setPixelColor(x, y, QColor(v, (v * 3) & 255, 255 - v));
        }
    return image;
}

// Zero-mean normalised cross-correlation at every position, the best
// first in row order: what the matcher must agree with.
track::MatchResult NaiveMatch(const track::Template& t, const QImage& frame, const QRect& search)
{
    track::MatchResult best;
    best.corr = -2.0;
    const QRect area = search.intersected(frame.rect());
    for (int y = area.top(); y + t.height - 1 <= area.bottom(); ++y)
        for (int x = area.left(); x + t.width - 1 <= area.right(); ++x) {
            double mean = 0.0;
            for (int j = 0; j < t.height; ++j)
                for (int i = 0; i < t.width; ++i) {
                    const QColor c = frame.pixelColor(x + i, y + j);
                    mean += track::GreyOf(c.red(), c.green(), c.blue());
                }
            mean /= t.width * t.height;
            double num = 0.0, ss = 0.0, tt = 0.0;
            for (int j = 0; j < t.height; ++j)
                for (int i = 0; i < t.width; ++i) {
                    const QColor c = frame.pixelColor(x + i, y + j);
                    const double f = track::GreyOf(c.red(), c.green(), c.blue()) - mean;
                    const double g = t.grey[static_cast<size_t>(j * t.width + i)] - t.mean;
                    num += f * g;
                    ss += f * f;
                    tt += g * g;
                }
            const double corr = ss > 0 && tt > 0 ? num / std::sqrt(ss * tt) : 0.0;
            if (corr > best.corr) {
                best = {track::kMatchFound, double(x), double(y), corr};
            }
        }
    if (best.corr < -1.5)
        best = {};
    return best;
}

struct MatchCase {
    std::string name;
    QSize frame;
    QRect templ;    // cut from the first frame
    QPoint shift;   // the second frame is the first moved by this
    QRect search;   // searched in the second frame
    int status;
    QPoint expected; // top-left found, for a found match
};

class MatchTable : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchTable, FindsTheMovedTemplateAsTheReferenceDoes)
{
    const MatchCase& c = GetParam();
    const QImage first = Texture(c.frame.width() + 40, c.frame.height() + 40, 7);
    const QImage frameA = first.copy(20, 20, c.frame.width(), c.frame.height());
    const QImage frameB = first.copy(20 - c.shift.x(), 20 - c.shift.y(), c.frame.width(), c.frame.height());
    const track::Template t = track::MoTrk_GetTemplateBrightness(frameA, c.templ);
    const track::MatchResult got = track::MoTrk_MatchTemplate2(t, frameB, c.search);
    ASSERT_EQ(got.status, c.status);
    if (c.status != track::kMatchFound)
        return;
    EXPECT_EQ(QPoint(int(got.x), int(got.y)), c.expected);
    EXPECT_NEAR(got.corr, 1.0, 1e-3);
    const track::MatchResult naive = NaiveMatch(t, frameB, c.search);
    EXPECT_EQ(QPoint(int(naive.x), int(naive.y)), c.expected);
    EXPECT_NEAR(got.corr, naive.corr, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Matcher, MatchTable,
    testing::Values(
        MatchCase{"MovedSquare", {48, 40}, {20, 15, 7, 7}, {3, -2}, {12, 8, 22, 22}, track::kMatchFound, {23, 13}},
        MatchCase{"NotMoved", {32, 32}, {10, 10, 5, 5}, {0, 0}, {5, 5, 15, 15}, track::kMatchFound, {10, 10}},
        // Search area hanging over the top-left corner: clipped, not refused.
        MatchCase{"TemplateAtTheEdge", {40, 40}, {0, 0, 6, 6}, {0, 0}, {-10, -10, 20, 20}, track::kMatchFound, {0, 0}},
        MatchCase{"SearchPastBottomRight", {40, 30}, {34, 24, 6, 6}, {0, 0}, {30, 20, 30, 30}, track::kMatchFound,
                  {34, 24}},
        // Large enough to go through OpenCV rather than the direct sum.
        MatchCase{"LargeArea", {80, 80}, {30, 30, 24, 24}, {5, -3}, {0, 0, 80, 80}, track::kMatchFound, {35, 27}},
        MatchCase{"TemplateLargerThanSearch", {40, 40}, {5, 5, 12, 12}, {0, 0}, {5, 5, 10, 20}, track::kMatchFailed, {}},
        MatchCase{"SearchOutsideTheFrame", {40, 40}, {5, 5, 6, 6}, {0, 0}, {50, 50, 20, 20}, track::kMatchFailed, {}}),
    [](const testing::TestParamInfo<MatchCase>& info) { return info.param.name; });

TEST(TemplateMatcher, FlatTemplateFailsEvenWhereItFits)
{
    QImage frame(30, 30, QImage::Format_RGB32);
    frame.fill(QColor(90, 90, 90));
    const track::Template t = track::MoTrk_GetTemplateBrightness(frame, QRect(5, 5, 6, 6));
    EXPECT_TRUE(t.IsFlat());
    EXPECT_EQ(track::MoTrk_MatchTemplate2(t, Texture(30, 30, 3), QRect(0, 0, 30, 30)).status, track::kMatchFailed);
}

TEST(TemplateMatcher, TemplateCutAcrossTheEdgeIsBlackOutside)
{
    QImage frame(10, 10, QImage::Format_Grayscale8);
    frame.fill(200);
    const track::Template t = track::MoTrk_GetTemplateBrightness(frame, QRect(-2, 0, 4, 1));
    ASSERT_EQ(t.grey.size(), 4u);
    EXPECT_EQ(t.grey[0], 0.0f);
    EXPECT_EQ(t.grey[1], 0.0f);
    EXPECT_EQ(t.grey[2], 200.0f);
    EXPECT_NEAR(t.mean, 100.0, 1e-9);
}

TEST(TemplateMatcher, ATemplateHoldsOneGreyValuePerPixelOfItsRectangle)
{
    EXPECT_EQ(track::MoTrk_GetTemplateBrightnessSize(QRect(3, 4, 7, 5)), 35u);
    EXPECT_EQ(track::MoTrk_GetTemplateBrightnessSize(QRect(3, 4, 0, 5)), 0u);
    EXPECT_EQ(track::MoTrk_GetTemplateBrightnessSize(QRect()), 0u);
    const track::Template t = track::MoTrk_GetTemplateBrightness(Texture(20, 20, 1), QRect(3, 4, 7, 5));
    EXPECT_EQ(t.grey.size(), track::MoTrk_GetTemplateBrightnessSize(QRect(3, 4, 7, 5)));
    EXPECT_TRUE(track::MoTrk_GetTemplateBrightness(Texture(20, 20, 1), QRect(3, 4, 0, 5)).IsEmpty());
}

TEST(TemplateMatcher, GreyIsTheSameForEveryPixelFormat)
{
    const QImage bgr = Texture(16, 16, 11);
    const QRect r(2, 3, 9, 7);
    const track::Template reference = track::MoTrk_GetTemplateBrightness(bgr, r);
    for (QImage::Format f : {QImage::Format_RGB888, QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied,
                             QImage::Format_RGBX8888}) {
        const track::Template other = track::MoTrk_GetTemplateBrightness(bgr.convertToFormat(f), r);
        ASSERT_EQ(other.grey.size(), reference.grey.size()) << f;
        for (size_t i = 0; i < other.grey.size(); ++i)
            ASSERT_FLOAT_EQ(other.grey[i], reference.grey[i]) << "format " << f << " value " << i;
    }
}

TEST(TemplateMatcher, AgreesWithTheReferenceOnAnImperfectMatch)
{
    // The template comes from another picture: no exact match anywhere, so
    // the best score and its position must be the reference's.
    const QImage frame = Texture(30, 26, 5);
    const track::Template t = track::MoTrk_GetTemplateBrightness(Texture(12, 12, 9), QRect(1, 1, 7, 5));
    const QRect search(3, 2, 25, 20);
    const track::MatchResult got = track::MoTrk_MatchTemplate2(t, frame, search);
    const track::MatchResult naive = NaiveMatch(t, frame, search);
    ASSERT_EQ(got.status, track::kMatchFound);
    EXPECT_EQ(got.x, naive.x);
    EXPECT_EQ(got.y, naive.y);
    EXPECT_NEAR(got.corr, naive.corr, 1e-4);
    EXPECT_LT(got.corr, 0.9);
}

// The vector paths take rows of 8 pixels and leave the rest of a row to the
// plain one: every pixel's grey must be GreyOf's very value, in rows that end
// before, at and after a block, and in an area ending at the frame's edge.
TEST(TemplateMatcher, GreyOfEveryPixelIsExactlyGreyOf)
{
    for (QImage::Format f : {QImage::Format_BGR888, QImage::Format_RGB888, QImage::Format_RGB32, QImage::Format_ARGB32})
        for (int width : {7, 8, 9, 10, 11, 17, 26}) {
            const QImage frame = Texture(width, 3, 40 + width).convertToFormat(f);
            for (const QRect& r : {frame.rect(), QRect(1, 0, width - 1, 3), QRect(-2, 1, width + 4, 2)}) {
                const track::Template t = track::MoTrk_GetTemplateBrightness(frame, r);
                for (int y = 0; y < r.height(); ++y)
                    for (int x = 0; x < r.width(); ++x) {
                        const QPoint p = r.topLeft() + QPoint(x, y);
                        const QColor c = frame.rect().contains(p) ? frame.pixelColor(p) : QColor(0, 0, 0);
                        ASSERT_EQ(t.grey[static_cast<size_t>(y * r.width() + x)],
                                  track::GreyOf(c.red(), c.green(), c.blue()))
                            << "format " << f << " width " << width << " at " << p.x() << "," << p.y();
                    }
            }
        }
}

// Imperfect matches over areas of many shapes: the position counts across
// (columns by 16, rows by up to 6 at a time) change how the positions are
// split into blocks; every best score and its place must be the reference's.
struct ShapeCase {
    QSize templ;
    QSize search;
};

class MatchShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(MatchShapes, BestOfAnImperfectMatchIsTheReferences)
{
    const ShapeCase& c = GetParam();
    const QImage frame = Texture(c.search.width() + 6, c.search.height() + 6, 17);
    const track::Template t = track::MoTrk_GetTemplateBrightness(Texture(c.templ.width() + 4, c.templ.height() + 4, 23),
                                             QRect(QPoint(2, 2), c.templ));
    const QRect search(QPoint(3, 3), c.search);
    const track::MatchResult got = track::MoTrk_MatchTemplate2(t, frame, search);
    const track::MatchResult naive = NaiveMatch(t, frame, search);
    ASSERT_EQ(got.status, track::kMatchFound);
    EXPECT_EQ(got.x, naive.x);
    EXPECT_EQ(got.y, naive.y);
    EXPECT_NEAR(got.corr, naive.corr, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Matcher, MatchShapes,
                         testing::Values(ShapeCase{{11, 11}, {11, 11}}, // one position
                                         ShapeCase{{11, 11}, {23, 23}}, // 13 x 13: rows 5 + 4 + 4
                                         ShapeCase{{5, 3}, {40, 9}},    // 36 across, 7 rows: 4 + 3
                                         ShapeCase{{3, 7}, {18, 30}},   // 16 across exactly, 24 rows
                                         ShapeCase{{9, 2}, {25, 8}},    // 17 across, 7 rows
                                         ShapeCase{{2, 9}, {40, 14}}),  // 39 across, 6 rows
                         [](const testing::TestParamInfo<ShapeCase>& info) {
                             const ShapeCase& c = info.param;
                             return "T" + std::to_string(c.templ.width()) + "x" + std::to_string(c.templ.height()) +
                                    "In" + std::to_string(c.search.width()) + "x" + std::to_string(c.search.height());
                         });

} // namespace
