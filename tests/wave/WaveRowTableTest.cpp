// The list's rows: merging sets by time, searches, cell texts, header names
// and the text export.

#include "WaveSets.h"
#include "platform/win/StringTable.h"
#include "wave/WaveDisplay.h"
#include "wave/WaveListValues.h"
#include "wave/WaveRowTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

using wave::DisplayEntry;
using wave::WaveRowTable;

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class RowTable : public ::testing::Test {
protected:
    std::shared_ptr<WaveDataSet> Set(const std::string& name, uint32_t channels, uint32_t samples, uint32_t rate,
                                     double base = 0)
    {
        zwffix::Options options;
        options.channels = channels;
        options.samples = samples;
        options.rate = rate;
        options.value = [base](uint32_t c, uint32_t j) { return base + c * 100 + j; };
        return sets_.Make(name, options);
    }

    WaveSets sets_;
};

TEST_F(RowTable, SetsAtDifferentRatesMergeByTimeWithEmptyCells)
{
    auto fast = Set("fast.zwf", 1, 4, 1000);
    auto slow = Set("slow.zwf", 2, 2, 500, 50);
    ASSERT_TRUE(fast && slow);
    WaveRowTable table;
    ASSERT_TRUE(table.Build({{fast, 1, 0}, {slow, 1, 0}}, {}));
    ASSERT_EQ(table.Columns(), 3);
    ASSERT_EQ(table.RowCount(), 4u); // 0, 1, 2, 3 ms; the slow set has 0 and 2 ms
    const struct {
        size_t row;
        const char* time;
        const char* fast;
        const char* slowFirst;
    } rows[] = {
        {0, " 0.000000", "0.000000", "50.000000"},
        {1, " 0.001000", "1.000000", ""},
        {2, " 0.002000", "2.000000", "51.000000"},
        {3, " 0.003000", "3.000000", ""},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(table.FormatTime(r.row, false), r.time) << r.row;
        EXPECT_EQ(table.FormatValue(r.row, 0), r.fast) << r.row;
        EXPECT_EQ(table.FormatValue(r.row, 1), r.slowFirst) << r.row;
    }
    EXPECT_EQ(table.MaxRate(), 1000);
    EXPECT_EQ(table.FormatSampleNo(3), "3");
}

TEST(RowTableMerge, RowsLeftInEitherTableAreAppended)
{
    const std::vector<double> a = {1, 10, 3, 30};      // one column
    const std::vector<double> b = {0, 5, 3, 6, 4, 7}; // one column
    const std::vector<double> merged = WaveRowTable::Merge(1, a, 1, b);
    const std::vector<double> expected = {0, wave::kMissing, 5, 1, 10, wave::kMissing, 3, 30, 6, 4, wave::kMissing, 7};
    EXPECT_EQ(merged, expected);
}

TEST_F(RowTable, SearchesPickTheNearestAndTheLaterOfTwo)
{
    auto set = Set("s.zwf", 1, 10, 1000);
    ASSERT_TRUE(set);
    WaveRowTable table;
    ASSERT_TRUE(table.Build({{set, 1, 0}}, {}));
    const struct {
        double ms;
        size_t row;
    } cases[] = {{-5, 0}, {0, 0}, {2.4, 2}, {2.5, 3}, {2.6, 3}, {99, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(table.GetRowAtTime(c.ms), c.row) << c.ms;
    EXPECT_DOUBLE_EQ(table.GetNearestRowTime(4.4), 4);
    EXPECT_DOUBLE_EQ(table.GetRowTime(50), 9); // past the end: the last row
    WaveRowTable empty;
    size_t row;
    double ms;
    EXPECT_FALSE(empty.FindRowAtTime(1, row, ms));
    EXPECT_EQ(empty.GetNearestRowTime(1), wave::kMissing);
}

TEST_F(RowTable, KindZeroRowsAreSampleNumbersWithFrameTimesOnceComputed)
{
    auto set = Set("k0.zwf", 1, 3, 1000);
    ASSERT_TRUE(set);
    WaveRowTable table;
    ASSERT_TRUE(table.Build({{set, 0, 0}}, {}));
    EXPECT_EQ(table.FormatSampleNo(2), "2");
    EXPECT_EQ(table.FormatTime(1, false), "");
    table.SetFrameTimes({{1, "0.001"}, {2, "---"}});
    EXPECT_EQ(table.FormatTime(1, false), "0.001");
    EXPECT_EQ(table.FormatTime(2, false), "---");
}

TEST_F(RowTable, HeaderNamesByNumberOfSetsAndBlocks)
{
    auto a = Set("a.zwf", 2, 3, 1000);
    auto b = Set("b.zwf", 1, 3, 1000);
    ASSERT_TRUE(a && b);
    const wave::HeaderNames one = wave::BuildHeaderNames({{a, 1, 0}}, "Connected");
    EXPECT_EQ(one.lines, 1);
    EXPECT_EQ(one.channels, (std::vector<std::string>{"CH1 [V]", "CH2 [V]"}));
    EXPECT_TRUE(one.second.empty());
    const wave::HeaderNames two = wave::BuildHeaderNames({{a, 1, 0}, {b, 1, 0}}, "Connected");
    EXPECT_EQ(two.lines, 2);
    EXPECT_EQ(two.second, (std::vector<std::string>{"a.zwf", "a.zwf", "b.zwf"}));
    EXPECT_EQ(wave::BuildHeaderNames({}, "Connected").lines, 0);
}

TEST_F(RowTable, ExportsHeadersAndRowsByTheSeparator)
{
    auto a = Set("a.zwf", 2, 3, 1000);
    auto b = Set("b.zwf", 1, 3, 1000);
    ASSERT_TRUE(a && b);
    const struct {
        const char* name;
        std::vector<DisplayEntry> entries;
        char separator;
        bool nanoseconds;
        std::string start;
        std::string firstRow;
    } cases[] = {
        {"csvOneSet", {{a, 1, 0}}, ',', false, "Sample No,Time[sec],CH1 [V],CH2 [V]\r\n",
         "0, 0.000000,0.000000,100.000000\r\n"},
        {"csvTwoSets", {{a, 1, 0}, {b, 1, 0}}, ',', false, ",,a.zwf,a.zwf,b.zwf\r\nSample No,Time[sec],CH1 [V],CH2 [V],CH1 [V]\r\n",
         "0, 0.000000,0.000000,100.000000,0.000000\r\n"},
        {"tabWithNanoseconds", {{a, 1, 0}}, '\t', true, "Sample No\tTime[sec]\tCH1 [V]\tCH2 [V]\r\n",
         "0\t 0.000000000\t0.000000\t100.000000\r\n"},
    };
    for (const auto& c : cases) {
        WaveRowTable table;
        ASSERT_TRUE(table.Build(c.entries, {})) << c.name;
        const wave::HeaderNames names = wave::BuildHeaderNames(c.entries, "Connected");
        wave::ListExport what;
        what.path = (sets_.Folder() / (std::string(c.name) + ".out")).string();
        what.separator = c.separator;
        what.first = 0;
        what.last = table.RowCount() - 1;
        what.nanoseconds = c.nanoseconds;
        ASSERT_TRUE(wave::SaveRows(table, names, what, {})) << c.name;
        const std::string text = ReadAll(what.path);
        EXPECT_EQ(text.substr(0, c.start.size() + c.firstRow.size()), c.start + c.firstRow) << c.name;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(names.lines + 3)) << c.name;
    }
}

TEST_F(RowTable, AFailedOrStoppedExportLeavesNothingUnderTheName)
{
    auto a = Set("a.zwf", 1, 200000, 1000);
    ASSERT_TRUE(a);
    WaveRowTable table;
    ASSERT_TRUE(table.Build({{a, 1, 0}}, {}));
    const wave::HeaderNames names = wave::BuildHeaderNames({{a, 1, 0}}, "Connected");
    wave::ListExport what;
    what.last = table.RowCount() - 1;
    what.path = (sets_.Folder() / "no-such-folder" / "x.csv").string();
    std::string error;
    EXPECT_FALSE(wave::SaveRows(table, names, what, {}, &error));
    EXPECT_FALSE(error.empty());
    what.path = (sets_.Folder() / "stopped.csv").string();
    EXPECT_FALSE(wave::SaveRows(table, names, what, [](double) { return false; }));
    EXPECT_FALSE(std::filesystem::exists(what.path));
}

TEST_F(RowTable, TimeRangesToRows)
{
    auto set = Set("r.zwf", 1, 100, 1000);
    ASSERT_TRUE(set);
    WaveRowTable table;
    ASSERT_TRUE(table.Build({{set, 1, 0}}, {}));
    size_t first = 0, last = 0;
    ASSERT_TRUE(wave::RowRangeOfTimes(table, 0.010, 0.020, first, last));
    EXPECT_EQ(first, 10u);
    EXPECT_EQ(last, 20u);
    ASSERT_TRUE(wave::RowRangeOfTimes(table, -1, 5, first, last));
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(last, 99u);
    EXPECT_FALSE(wave::RowRangeOfTimes(table, 1, 2, first, last)); // after the data
}

TEST_F(RowTable, ExternallyClockedDataMovesOnceOntoTheDocumentsTime)
{
    const struct {
        const char* name;
        int32_t kind;       // of the first entry
        bool changedBefore; // the user has moved the data already
        double seconds;     // the document's answer
        int32_t first;      // held first sample afterwards
        double firstRowMs;  // the list's first row
    } cases[] = {
        {"earlierByTheOffset", 3, false, 0.1, -100, -100},
        {"laterForANegativeOffset", 3, false, -0.0254, 25, 25},
        {"nearestSampleNotOneShort", 3, false, 0.0996, -100, -100},
        {"unknownOffsetMovesNothing", 3, false, -10, 0, 0},
        {"userOffsetKept", 3, true, 0.1, 7, 7},
        {"timeAxisDataNotMoved", 1, false, 0.1, 0, 0},
    };
    for (const auto& c : cases) {
        auto set = Set(std::string(c.name) + ".zwf", 1, 300, 1000);
        ASSERT_TRUE(set) << c.name;
        wave::Put<uint16_t>(set->GetChannelData(0)->Block() + wave::kPrmExternalClock, 2);
        if (c.changedBefore)
            set->SetOffset(7);
        const std::vector<DisplayEntry> entries{{set, c.kind, 0}};
        std::vector<int32_t> asked;
        const auto offset = [&](int32_t rate) {
            asked.push_back(rate);
            return c.seconds;
        };
        wave::PlaceExternallyClocked(entries, offset);
        EXPECT_EQ(set->GetChannelData(0)->HeldFirst(), c.first) << c.name;
        WaveRowTable table;
        ASSERT_TRUE(table.Build(entries, {})) << c.name;
        EXPECT_DOUBLE_EQ(table.GetRowTime(0), c.firstRowMs) << c.name;
        // Once placed, a second build leaves it where it is.
        wave::PlaceExternallyClocked(entries, offset);
        EXPECT_EQ(set->GetChannelData(0)->HeldFirst(), c.first) << c.name;
        EXPECT_LE(asked.size(), 1u) << c.name;
        if (!asked.empty()) {
            EXPECT_EQ(asked.front(), 1000) << c.name;
        }
        EXPECT_EQ(set->IsModified(), c.changedBefore) << c.name; // placing is no change of the data
    }
}

TEST(WaveDisplay, FollowingTheDocument)
{
    using wave::FollowState;
    const struct {
        const char* name;
        FollowState state;
        bool playing;
        bool follows;
    } cases[] = {
        {"noDocument", {}, false, false},
        {"layoutNeverPlaying", {true, 2, false, false}, false, false},
        {"layoutPlaying", {true, 2, false, false}, true, false},
        {"recording", {true, 5, false, false}, true, true},
        {"cameraReady", {true, 9, true, false}, false, true},
        {"cameraIdle", {true, 9, false, false}, false, false},
        {"multiCameraPlaying", {true, 18, false, false}, true, false},
        {"multiCameraInPlay", {true, 18, false, true}, false, false},
        {"multiCameraStill", {true, 18, false, false}, false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wave::FollowsDocumentPosition(c.state, c.playing), c.follows) << c.name;
}

TEST_F(RowTable, MacroValuesByHalfColumnAndRow)
{
    // Four columns: halves of two. Column 2 is negative everywhere.
    zwffix::Options options;
    options.channels = 4;
    options.samples = 3;
    options.rate = 1000;
    options.value = [](uint32_t c, uint32_t j) {
        const double values[4] = {double(j), 10.0 + j, -5.0 - j, 100.0 * j};
        return values[c];
    };
    auto set = sets_.Make("halves.zwf", options);
    ASSERT_TRUE(set);
    WaveRowTable table;
    ASSERT_TRUE(table.Build({{set, 1, 0}}, {}));
    const struct {
        int half, n;
        size_t row;
        double value;
    } cases[] = {
        {0, 0, 1, 1},    {0, 1, 2, 12},  {1, 0, 0, -5},  {1, 1, 2, 200},
        {2, 1, 1, 11},   // any half but 1 is the first
        {-1, 0, 2, 2},   {0, 2, 0, 0},   // n past the half
        {1, -1, 0, 0},   {0, 0, 3, 0},   // row past the table
        {1, 1, 99, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(table.GetValue(c.half, c.n, c.row), c.value) << c.half << "," << c.n << "," << c.row;

    const wave::ColumnRanges none;
    EXPECT_DOUBLE_EQ(none.GetColumnMax(0, 0), 0);
    const wave::ColumnRanges ranges(table);
    EXPECT_DOUBLE_EQ(ranges.GetColumnMin(0, 1), 10);
    EXPECT_DOUBLE_EQ(ranges.GetColumnMax(0, 1), 12);
    EXPECT_DOUBLE_EQ(ranges.GetColumnMax(1, 0), -5); // all negative: a negative maximum
    EXPECT_DOUBLE_EQ(ranges.GetColumnMin(1, 0), -7);
    EXPECT_DOUBLE_EQ(ranges.GetColumnMax(1, 1), 200);
    EXPECT_DOUBLE_EQ(ranges.GetColumnMax(2, 0), 0); // no such half
    EXPECT_DOUBLE_EQ(ranges.GetColumnMax(0, 2), 0);

    const wave::HeaderNames names = wave::BuildHeaderNames({{set, 1, 0}}, "Connected");
    EXPECT_EQ(wave::GetColumnName(names, table.Columns(), 0, 1), "CH2 [V]");
    EXPECT_EQ(wave::GetColumnName(names, table.Columns(), 1, 1), "CH4 [V]");
    EXPECT_EQ(wave::GetColumnName(names, table.Columns(), 1, 2), "");
    EXPECT_EQ(wave::GetColumnName(names, table.Columns(), 0, -1), "");
    EXPECT_EQ(wave::GetSourceName(names, 0), ""); // one header line: no sources

    // The snapshot the painters read: the row nearest a time.
    const wave::WaveListValues values(std::make_shared<WaveRowTable>(table), names, ranges);
    EXPECT_DOUBLE_EQ(values.GetValueAtTime(1, 1, 1.6), 200);
    EXPECT_DOUBLE_EQ(values.GetValueAtTime(0, 0, -50), 0);
    EXPECT_DOUBLE_EQ(values.GetColumnMin(1, 0), -7);
    EXPECT_EQ(values.GetColumnName(0, 0), "CH1 [V]");
}

TEST_F(RowTable, MissingValuesCountAsZeroInTheRangesAndSourcesNameTheSets)
{
    auto fast = Set("fast.zwf", 1, 4, 1000, 20);
    auto slow = Set("slow.zwf", 1, 2, 500, 50);
    ASSERT_TRUE(fast && slow);
    WaveRowTable table;
    ASSERT_TRUE(table.Build({{fast, 1, 0}, {slow, 1, 0}}, {}));
    ASSERT_EQ(table.Columns(), 2);
    const wave::ColumnRanges ranges(table);
    EXPECT_DOUBLE_EQ(ranges.GetColumnMin(0, 0), 20);
    EXPECT_DOUBLE_EQ(ranges.GetColumnMin(1, 0), 0); // the slow set has no sample at 1 and 3 ms
    EXPECT_DOUBLE_EQ(ranges.GetColumnMax(1, 0), 51);
    EXPECT_DOUBLE_EQ(table.GetValue(1, 0, 1), 0);
    const wave::HeaderNames names = wave::BuildHeaderNames({{fast, 1, 0}, {slow, 1, 0}}, "Connected");
    EXPECT_EQ(wave::GetSourceName(names, 1), "slow.zwf");
    EXPECT_EQ(wave::GetSourceName(names, 2), "");
}

TEST_F(RowTable, StrokeDataShowsItsDoubleIntegral)
{
    // A constant 2 at 10 samples a second: the double integral is t * t.
    zwffix::Options options;
    options.channels = 1;
    options.samples = 11;
    options.rate = 10;
    options.value = [](uint32_t, uint32_t) { return 2.0; };
    auto set = sets_.Make("stroke.zwf", options, true);
    ASSERT_TRUE(set);
    WaveRowTable table;
    ASSERT_TRUE(table.Build({{set, 1, 0}}, {}));
    for (size_t row : {0, 1, 5, 10}) {
        const double t = row / 10.0;
        EXPECT_NEAR(table.Row(row)[1], t * t, 1e-6) << row;
    }
}

TEST_F(RowTable, CameraPulsesCountFramesIntoTimes)
{
    // 5 kHz samples, a camera at 400 frames a second pulsing every 10
    // samples (the pulse at phase 0), 20 samples before the trigger.
    const struct {
        const char* name;
        std::map<uint32_t, double> pulse; // by phase; 0 elsewhere
        int32_t zero;                     // the sample at time 0
    } cases[] = {
        {"sharpEdge", {{0, 5}}, 9},
        {"riseThroughTheMiddle", {{9, 2}, {0, 5}}, 9},
        // Counted from the middle at once; the high sample after it does
        // not count again.
        {"middleThenHigh", {{8, 2}, {9, 4.5}, {0, 5}}, 8},
    };
    for (const auto& c : cases) {
        zwffix::Options options;
        options.channels = 2;
        options.samples = 200;
        options.rate = 5000;
        options.first = -20;
        options.cameraRate = 400;
        options.value = [&](uint32_t channel, uint32_t j) {
            if (channel == 1)
                return 0.5 * j;
            const auto it = c.pulse.find(j % 10);
            return it == c.pulse.end() ? 0.0 : it->second;
        };
        auto set = sets_.Make(std::string(c.name) + ".zwf", options);
        ASSERT_TRUE(set);
        std::vector<int32_t> kinds;
        ASSERT_TRUE(wave::ComputeDisplayKinds({set}, kinds));
        ASSERT_EQ(kinds.front(), 2) << c.name;
        WaveRowTable table;
        ASSERT_TRUE(table.Build({{set, 2, 0}}, {}));
        EXPECT_EQ(table.GetT0Row(), c.zero) << c.name;
        for (int32_t sample : {0, 58, 100, 171}) {
            const size_t row = static_cast<size_t>(sample - options.first);
            EXPECT_NEAR(table.GetRowTime(row), (sample - c.zero) / 4.0, 1e-9) << c.name << " " << sample;
        }
        EXPECT_DOUBLE_EQ(table.GetValue(1, 0, 20), options.value(1, 20)); // the signal beside the pulses
    }
}

TEST(ListExportTitles, EnglishOnAJapaneseSystemOnlyWhenTheOptionAsks)
{
    const win::WORD before = win::GetStringLanguage();
    const struct {
        win::WORD language;
        bool english;
        const char* sample;
        const char* time;
    } cases[] = {
        {win::LANG_ENGLISH_US, false, "Sample No", "Time[sec]"},
        {win::LANG_ENGLISH_US, true, "Sample No", "Time[sec]"},
        {win::LANG_JAPANESE, false, "\xE3\x82\xB5\xE3\x83\xB3\xE3\x83\x97\xE3\x83\xAB\xE7\x95\xAA\xE5\x8F\xB7",
         "\xE6\x99\x82\xE5\x88\xBB[sec]"},
        {win::LANG_JAPANESE, true, "Sample No", "Time[sec]"},
    };
    for (const auto& c : cases) {
        win::SetStringLanguage(c.language);
        std::string sample, time;
        wave::ListColumnTitles(c.english, sample, time);
        EXPECT_EQ(sample, c.sample) << c.language << c.english;
        EXPECT_EQ(time, c.time) << c.language << c.english;
    }
    win::SetStringLanguage(before);
}

} // namespace
