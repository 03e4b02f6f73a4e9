// The row table's search by time gives the row the list's own texts give:
// the bisection over the "% f" time texts, across rates whose sample times
// fall between microseconds, at row times, midpoints and just beside them.

#include "RowTextSearch.h"
#include "WaveSets.h"
#include "wave/WaveRowTable.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct RateCase {
    const char* name;
    uint32_t rate;
    int32_t first;
    uint32_t samples;
};

class RowLookup : public ::testing::TestWithParam<RateCase> {};

TEST_P(RowLookup, TheSameRowAsTheBisectionOnTheTimeTexts)
{
    const RateCase& c = GetParam();
    WaveSets sets;
    zwffix::Options options;
    options.channels = 1;
    options.rate = c.rate;
    options.first = c.first;
    options.samples = c.samples;
    auto set = sets.Make("lookup.zwf", options);
    ASSERT_TRUE(set);
    wave::WaveRowTable table;
    ASSERT_TRUE(table.Build({{set, 1, 0}}, {}));
    std::vector<double> times; // ms
    for (size_t r = 0; r < table.RowCount(); ++r) {
        const double ms = table.Row(r)[0] * 1000;
        const double next = r + 1 < table.RowCount() ? table.Row(r + 1)[0] * 1000 : ms + 1;
        const double middle = (ms + next) / 2;
        times.insert(times.end(), {ms, middle, middle - 1e-4, middle + 1e-4, std::nextafter(middle, 0.0)});
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<double> any(table.Row(0)[0] * 1000 - 5, table.Row(table.RowCount() - 1)[0] * 1000 + 5);
    for (int i = 0; i < 2000; ++i)
        times.push_back(any(random));
    int wrong = 0;
    for (double ms : times) {
        size_t expected = 0, actual = 0;
        double ignored;
        ASSERT_TRUE(rowsearch::FindRowByText(table, ms, expected, ignored));
        ASSERT_TRUE(table.FindRowAtTime(ms, actual, ignored));
        if (expected != actual && wrong++ < 5)
            ADD_FAILURE() << "at " << ms << " ms: row " << actual << ", the texts give " << expected;
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Rates, RowLookup,
                         ::testing::Values(RateCase{"Rate1000", 1000, 0, 300}, RateCase{"Rate3000", 3000, -500, 1000},
                                           RateCase{"Rate7", 7, -3, 50}, RateCase{"Rate96000", 96000, 10, 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
