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
    const track::Template t = track::prepare(frameA, c.templ);
    const track::MatchResult got = track::match(t, frameB, c.search);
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
    const track::Template t = track::prepare(frame, QRect(5, 5, 6, 6));
    EXPECT_TRUE(t.IsFlat());
    EXPECT_EQ(track::match(t, Texture(30, 30, 3), QRect(0, 0, 30, 30)).status, track::kMatchFailed);
}

TEST(TemplateMatcher, TemplateCutAcrossTheEdgeIsBlackOutside)
{
    QImage frame(10, 10, QImage::Format_Grayscale8);
    frame.fill(200);
    const track::Template t = track::prepare(frame, QRect(-2, 0, 4, 1));
    ASSERT_EQ(t.grey.size(), 4u);
    EXPECT_EQ(t.grey[0], 0.0f);
    EXPECT_EQ(t.grey[1], 0.0f);
    EXPECT_EQ(t.grey[2], 200.0f);
    EXPECT_NEAR(t.mean, 100.0, 1e-9);
}

TEST(TemplateMatcher, GreyIsTheSameForEveryPixelFormat)
{
    const QImage bgr = Texture(16, 16, 11);
    const QRect r(2, 3, 9, 7);
    const track::Template reference = track::prepare(bgr, r);
    for (QImage::Format f : {QImage::Format_RGB888, QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied,
                             QImage::Format_RGBX8888}) {
        const track::Template other = track::prepare(bgr.convertToFormat(f), r);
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
    const track::Template t = track::prepare(Texture(12, 12, 9), QRect(1, 1, 7, 5));
    const QRect search(3, 2, 25, 20);
    const track::MatchResult got = track::match(t, frame, search);
    const track::MatchResult naive = NaiveMatch(t, frame, search);
    ASSERT_EQ(got.status, track::kMatchFound);
    EXPECT_EQ(got.x, naive.x);
    EXPECT_EQ(got.y, naive.y);
    EXPECT_NEAR(got.corr, naive.corr, 1e-4);
    EXPECT_LT(got.corr, 0.9);
}

} // namespace
