#include "common/ScanInts.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

struct ScanCase {
    const char* text;
    const char* format;
    int stored;
    std::vector<int> values; // the first `stored` values
};

TEST(ScanInts, ReadsLikeScanfForTheUsedFormats)
{
    const ScanCase cases[] = {
        {"26/01/15 10:20:30 123 456 789", "%2d/%2d/%2d %d:%d:%d %d %d %d", 9, {26, 1, 15, 10, 20, 30, 123, 456, 789}},
        {"123456789", "%3d%3d%3d", 3, {123, 456, 789}},
        {"20240105 235959", "%4d%2d%2d %2d%2d%2d", 6, {2024, 1, 5, 23, 59, 59}},
        // Blanks in the format match any run, also none; %d skips blanks.
        {"1:   2", "%d: %d", 2, {1, 2}},
        {"1:2", "%d : %d", 2, {1, 2}},
        // The width counts the sign.
        {"-12", "%2d%d", 2, {-1, 2}},
        // Stops at the first mismatch; later fields are not touched.
        {"26/01-15", "%2d/%2d/%2d", 2, {26, 1}},
        {"2024010x 235959", "%4d%2d%2d %2d%2d%2d", 3, {2024, 1, 0}},
        {"", "%d", 0, {}},
        {"abc", "%d", 0, {}},
        {"99999999999", "%d", 1, {INT_MAX}},
        {"-99999999999", "%d", 1, {INT_MIN}},
        {"50%", "%d%%", 1, {50}},
    };
    for (const ScanCase& c : cases) {
        int v[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
        const int stored = ScanInts(c.text, c.format, {&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]});
        EXPECT_EQ(stored, c.stored) << c.text << " with " << c.format;
        for (size_t i = 0; i < c.values.size() && i < 9; ++i)
            EXPECT_EQ(v[i], c.values[i]) << c.text << " field " << i;
    }
}

TEST(ScanInts, NeverWritesMoreTargetsThanGiven)
{
    int a = 0;
    EXPECT_EQ(ScanInts("1 2 3", "%d %d %d", {&a}), 1);
    EXPECT_EQ(a, 1);
}

} // namespace
