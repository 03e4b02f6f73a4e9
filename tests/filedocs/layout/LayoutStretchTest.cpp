// The layout's stretch against the plain per-pixel formula: every pixel of
// the destination, nothing outside it, in whole and in bands.

#include "filedocs/LayoutStretch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr uint8_t kUntouched = 0x5A;

Bitmap NoisePicture(int32_t width, int32_t height)
{
    Bitmap picture(width, height, 24);
    uint32_t state = 12345;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < 3 * width; ++x) {
            state = state * 1664525u + 1013904223u;
            picture.row(y)[x] = static_cast<uint8_t>(state >> 24);
        }
    return picture;
}

Bitmap Untouched(int32_t width, int32_t height, int32_t bits = 24)
{
    Bitmap picture(width, height, bits);
    for (int32_t y = 0; y < height; ++y)
        std::fill_n(picture.row(y), bits / 8 * width, kUntouched);
    return picture;
}

// The source pixel at or before a destination pixel's centre and the weight
// of the next one, as the layout's scaling has always placed them.
void Tap(int32_t d, int32_t from, int32_t count, int32_t to, bool smooth, int32_t& index, int32_t& next,
         int32_t& weight)
{
    const double scale = static_cast<double>(count) / to;
    const double centre = std::clamp(smooth ? (d + 0.5) * scale - 0.5 : d * scale, 0.0, count - 1.0);
    const auto base = static_cast<int32_t>(centre);
    weight = smooth && base + 1 < count ? static_cast<int32_t>((centre - base) * 256.0 + 0.5) : 0;
    index = from + base;
    next = weight ? index + 1 : index;
}

// The expected picture: `dest` (relative to origin) drawn from `src` by the
// formula, inside the clip; everything else untouched.
Bitmap Expected(const Bitmap& source, int32_t width, int32_t height, const PixelRect& dest, const PixelRect& src,
                win::POINT origin, const win::RECT& clip, bool smooth)
{
    Bitmap out = Untouched(width, height);
    const int32_t sw = std::min(src.Width(), source.width() - src.left);
    const int32_t sh = std::min(src.Height(), source.height() - src.top);
    for (int32_t y = 0; y < dest.Height(); ++y) {
        const int32_t py = origin.y + dest.top + y;
        if (py < std::max(0, static_cast<int32_t>(clip.top)) || py >= std::min(height, static_cast<int32_t>(clip.bottom)))
            continue;
        int32_t r0 = 0, r1 = 0, wy = 0;
        Tap(y, src.top, sh, dest.Height(), smooth, r0, r1, wy);
        for (int32_t x = 0; x < dest.Width(); ++x) {
            const int32_t px = origin.x + dest.left + x;
            if (px < std::max(0, static_cast<int32_t>(clip.left)) || px >= std::min(width, static_cast<int32_t>(clip.right)))
                continue;
            int32_t c0 = 0, c1 = 0, wx = 0;
            Tap(x, src.left, sw, dest.Width(), smooth, c0, c1, wx);
            for (int c = 0; c < 3; ++c) {
                const int32_t top = source.row(r0)[3 * c0 + c] * (256 - wx) + source.row(r0)[3 * c1 + c] * wx;
                const int32_t bottom = source.row(r1)[3 * c0 + c] * (256 - wx) + source.row(r1)[3 * c1 + c] * wx;
                out.row(py)[3 * px + c] = static_cast<uint8_t>((top * (256 - wy) + bottom * wy + (1 << 15)) >> 16);
            }
        }
    }
    return out;
}

// The first differing pixel of two pictures of one size and depth, or an
// empty text.
std::string FirstDifference(const Bitmap& a, const Bitmap& b)
{
    const int32_t bytes = a.bitCount() / 8;
    for (int32_t y = 0; y < a.height(); ++y)
        for (int32_t x = 0; x < bytes * a.width(); ++x)
            if (a.row(y)[x] != b.row(y)[x])
                return "pixel (" + std::to_string(x / bytes) + ", " + std::to_string(y) + ") byte " +
                       std::to_string(x % bytes) + ": " + std::to_string(a.row(y)[x]) + " vs " +
                       std::to_string(b.row(y)[x]);
    return {};
}

// `expected` in the views' format where the stretch writes (the destination
// inside the clip); the rest untouched.
Bitmap ExpectedPaint(const Bitmap& expected, const PixelRect& dest, win::POINT origin, const win::RECT& clip)
{
    Bitmap out(expected.width(), expected.height(), 32);
    for (int32_t y = 0; y < expected.height(); ++y)
        for (int32_t x = 0; x < expected.width(); ++x) {
            const bool written = x >= origin.x + dest.left && x <= origin.x + dest.right && y >= origin.y + dest.top &&
                                 y <= origin.y + dest.bottom && x >= clip.left && x < clip.right && y >= clip.top &&
                                 y < clip.bottom;
            const uint8_t* p = expected.row(y) + 3 * x;
            uint8_t* q = out.row(y) + 4 * x;
            for (int c = 0; c < 4; ++c)
                q[c] = !written ? kUntouched : c < 3 ? p[c] : 255;
        }
    return out;
}

struct StretchCase {
    const char* name;
    int32_t sourceWidth;
    int32_t sourceHeight;
    PixelRect src;
    PixelRect dest;
    win::POINT origin;
    win::RECT clip;
    bool smooth;
};

class StretchCases : public testing::TestWithParam<StretchCase> {};

TEST_P(StretchCases, EveryPixelFollowsTheFormulaAndNothingOutsideIsWritten)
{
    const StretchCase& c = GetParam();
    constexpr int32_t kWidth = 160;
    constexpr int32_t kHeight = 120;
    const Bitmap source = NoisePicture(c.sourceWidth, c.sourceHeight);
    const Bitmap expected = Expected(source, kWidth, kHeight, c.dest, c.src, c.origin, c.clip, c.smooth);
    const StretchPlan plan(c.dest, c.src, c.sourceWidth, c.sourceHeight, c.smooth);

    Bitmap whole = Untouched(kWidth, kHeight);
    plan.Draw(source, whole, c.origin, c.clip, 0, kHeight);
    EXPECT_EQ(FirstDifference(whole, expected), "");

    // Bands of uneven heights give the same picture, and the same pixels in
    // the views' format into a picture of that format.
    Bitmap banded = Untouched(kWidth, kHeight);
    Bitmap paint = Untouched(kWidth, kHeight, 32);
    for (int32_t top = 0, step = 1; top < kHeight; top += step, step = step % 13 + 3) {
        plan.Draw(source, banded, c.origin, c.clip, top, std::min(kHeight, top + step));
        plan.Draw(source, paint, c.origin, c.clip, top, std::min(kHeight, top + step));
    }
    EXPECT_EQ(FirstDifference(banded, expected), "");
    EXPECT_EQ(FirstDifference(paint, ExpectedPaint(expected, c.dest, c.origin, c.clip)), "");
}

const win::RECT kAll{0, 0, 160, 120};

INSTANTIATE_TEST_SUITE_P(
    LayoutStretch, StretchCases,
    testing::Values(
        StretchCase{"ShrunkSmoothly", 300, 200, {0, 0, 299, 199}, {0, 0, 107, 71}, {10, 20}, kAll, true},
        StretchCase{"ShrunkToTheNearestPixel", 300, 200, {0, 0, 299, 199}, {0, 0, 107, 71}, {10, 20}, kAll, false},
        StretchCase{"EnlargedSmoothly", 37, 29, {0, 0, 36, 28}, {0, 0, 140, 99}, {3, 5}, kAll, true},
        StretchCase{"EnlargedToTheNearestPixel", 37, 29, {0, 0, 36, 28}, {0, 0, 140, 99}, {3, 5}, kAll, false},
        StretchCase{"OddWidthsLeaveARestAfterTheGroupsOfEight", 53, 41, {0, 0, 52, 40}, {0, 0, 20, 33}, {1, 1}, kAll,
                    true},
        StretchCase{"APartOfTheSourceFromTheRightEdge", 200, 150, {120, 60, 199, 149}, {0, 0, 130, 100}, {0, 0}, kAll,
                    true},
        StretchCase{"SourceRectangleBeyondThePictureIsCut", 64, 48, {10, 8, 99, 99}, {0, 0, 90, 70}, {5, 5}, kAll,
                    true},
        StretchCase{"DestinationStartingLeftOfAndAboveTheClip", 120, 90, {0, 0, 119, 89}, {-30, -25, 129, 99},
                    {20, 10}, {20, 10, 150, 110}, true},
        StretchCase{"DestinationReachingPastTheClipAndPicture", 120, 90, {0, 0, 119, 89}, {0, 0, 199, 149}, {30, 40},
                    {0, 0, 140, 200}, true},
        StretchCase{"ClipNarrowerThanAGroup", 300, 200, {0, 0, 299, 199}, {0, 0, 99, 79}, {0, 0}, {40, 0, 49, 120},
                    true},
        StretchCase{"SameSizeIsACopy", 90, 70, {0, 0, 89, 69}, {0, 0, 89, 69}, {7, 9}, kAll, true},
        StretchCase{"OnePixelWideSource", 1, 40, {0, 0, 0, 39}, {0, 0, 50, 60}, {0, 0}, kAll, true},
        // Destination rows that take the same two source rows with the same
        // weight share one blend of them: every row of one source row, and
        // the rows past the source's last one's centre.
        StretchCase{"OneRowSourceEnlarged", 70, 1, {0, 0, 69, 0}, {0, 0, 150, 40}, {2, 3}, kAll, true},
        StretchCase{"RowsPastTheLastCentreRepeatIt", 60, 6, {0, 0, 59, 5}, {0, 0, 33, 90}, {0, 0}, kAll, true},
        StretchCase{"ShrunkToOneRow", 90, 70, {0, 0, 89, 69}, {0, 0, 40, 0}, {5, 5}, kAll, true},
        // The nearest pixel is fetched four bytes at a time: the source row's
        // last pixels, the run's last column and a clip cutting the run must
        // each take their own three bytes.
        StretchCase{"NearestFromTheRightEdgeOfTheSource", 200, 150, {150, 60, 199, 149}, {0, 0, 130, 100}, {0, 0},
                    kAll, false},
        StretchCase{"NearestOnePixelWideSource", 1, 40, {0, 0, 0, 39}, {0, 0, 50, 60}, {0, 0}, kAll, false},
        StretchCase{"NearestClippedOnBothSides", 300, 200, {0, 0, 299, 199}, {-20, 0, 149, 79}, {10, 0},
                    {41, 3, 97, 90}, false},
        StretchCase{"NearestReachingPastThePicture", 120, 90, {0, 0, 119, 89}, {0, 0, 199, 149}, {30, 40},
                    {0, 0, 200, 200}, false}),
    [](const testing::TestParamInfo<StretchCase>& info) { return std::string(info.param.name); });

TEST(LayoutStretchTest, EmptyOrMisplacedRectanglesDrawNothing)
{
    const Bitmap source = NoisePicture(40, 30);
    const struct {
        PixelRect src;
        PixelRect dest;
    } cases[] = {
        {{0, 0, 39, 29}, {5, 5, 4, 20}},   // no destination width
        {{-1, 0, 39, 29}, {0, 0, 20, 20}}, // source starting outside
        {{40, 0, 60, 29}, {0, 0, 20, 20}}, // source right of the picture
    };
    for (const auto& c : cases) {
        const StretchPlan plan(c.dest, c.src, 40, 30, true);
        EXPECT_TRUE(plan.IsEmpty());
        Bitmap picture = Untouched(50, 50);
        plan.Draw(source, picture, {0, 0}, {0, 0, 50, 50}, 0, 50);
        EXPECT_EQ(FirstDifference(picture, Untouched(50, 50)), "");
    }
}

} // namespace
