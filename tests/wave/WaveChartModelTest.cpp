// The chart model read as data: layout cells, lines and groups, empty
// charts, cursor, legend, zoom, grid and picking.

#include "WaveSets.h"
#include "platform/win/Format.h"
#include "wave/ChartDragThrottle.h"
#include "wave/WaveChartModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

using wave::ChartRect;
using wave::WaveChartModel;

GraphChannelLine Line(uint8_t channel, uint8_t axis, uint8_t lineType = 10, uint8_t on = 1)
{
    GraphChannelLine line;
    line.channel = channel;
    line.axis = axis;
    line.lineType = lineType;
    line.on = on;
    line.color = 0x00FF00;
    return line;
}

SubGraphAxis Axis(uint8_t scaleMode = 0, double lo = 0, double hi = 0)
{
    SubGraphAxis axis;
    axis.scaleMode = scaleMode;
    axis.yMin = lo;
    axis.yMax = hi;
    return axis;
}

class ChartModel : public ::testing::Test {
protected:
    std::shared_ptr<WaveDataSet> Set(uint32_t channels, uint32_t samples, std::function<double(uint32_t, uint32_t)> value,
                                     uint32_t rate = 1000, int32_t first = 0)
    {
        zwffix::Options options;
        options.channels = channels;
        options.samples = samples;
        options.rate = rate;
        options.first = first;
        options.value = std::move(value);
        return sets_.Make("c" + std::to_string(++made_) + ".zwf", options);
    }

    bool PlotGraph(WaveChartModel& model, const WaveDataSet& set, const WaveChannelInfo& config, bool timeAxis = true)
    {
        std::vector<const wave::WaveChannel*> blocks;
        for (int i = 0; i < set.GetChannelCount(); ++i)
            blocks.push_back(set.GetChannelData(i));
        wave::PlotOptions options;
        options.timeAxis = timeAxis;
        model.SetGraphConfig(config);
        return model.CreatePlotGraph2(blocks, options);
    }

    WaveSets sets_;
    int made_ = 0;
};

TEST(ChartLayout, CellsForEachCount)
{
    const struct {
        const char* name;
        int count;
        bool single;
        size_t cells;
        ChartRect first;
    } cases[] = {
        {"none", 0, false, 1, {3, 3, 396, 296}},
        {"one", 1, false, 1, {3, 3, 396, 296}},
        {"twoSideBySide", 2, false, 2, {3, 3, 196, 296}},
        {"threeInTwoByTwo", 3, false, 4, {3, 3, 196, 146}},
        {"fiveInThreeByThree", 5, false, 9, {3, 3, 129, 96}},
        {"tenInFourByFour", 10, false, 16, {3, 3, 96, 71}},
        {"threeStacked", 3, true, 3, {3, 3, 396, 96}},
    };
    for (const auto& c : cases) {
        const auto cells = wave::GraphLayout(400, 300, c.count, 3, 3, c.single);
        ASSERT_EQ(cells.size(), c.cells) << c.name;
        EXPECT_EQ(cells[0].left, c.first.left) << c.name;
        EXPECT_EQ(cells[0].top, c.first.top) << c.name;
        EXPECT_EQ(cells[0].right, c.first.right) << c.name;
        EXPECT_EQ(cells[0].bottom, c.first.bottom) << c.name;
    }
    // Stacked cells share the column.
    const auto stacked = wave::GraphLayout(400, 300, 3, 0, 0, true);
    EXPECT_EQ(stacked[2].left, 0);
    EXPECT_EQ(stacked[2].top, 200);
}

TEST(ChartDragThrottle, CountsAMoveOnlyAfterMoreThanTheInterval)
{
    // Each step's tick, the interval asked then, and whether the move counts;
    // a counted move restarts the wait, a skipped one does not.
    const struct {
        uint32_t now;
        int32_t interval;
        bool passes;
    } steps[] = {
        {1100, 200, false}, {1200, 200, false}, {1201, 200, true}, {1300, 200, false},
        {1300, 0, true},                                           // the interval is read at each move
        {1300, 0, false},                                          // no time passed
        {0xFFFFFFF0u, 200, true},                                  // just before the tick wraps
        {0x00000050u, 200, false},                                 // across the wrap: 0x60 ms later
        {0x000000C0u, 200, true},                                  // 0xD0 ms later
    };
    wave::ChartDragThrottle throttle;
    throttle.Start(1000);
    for (const auto& s : steps)
        EXPECT_EQ(throttle.Pass(s.now, s.interval), s.passes) << s.now << " " << s.interval;
}

TEST(ChartLod, MinMaxOfAnyRangeMatchesAPlainScan)
{
    std::mt19937 random(7);
    std::vector<float> y(100000);
    for (float& v : y)
        v = std::uniform_real_distribution<float>(-5, 5)(random);
    y[500] = std::numeric_limits<float>::quiet_NaN();
    y[70000] = std::numeric_limits<float>::infinity();
    const wave::MinMaxLod lod(y.data(), y.size());
    for (int k = 0; k < 300; ++k) {
        size_t a = random() % y.size(), b = random() % y.size();
        if (a > b)
            std::swap(a, b);
        ++b;
        float lo = std::numeric_limits<float>::max(), hi = -lo;
        for (size_t i = a; i < b; ++i) {
            if (std::isfinite(y[i])) {
                lo = std::min(lo, y[i]);
                hi = std::max(hi, y[i]);
            }
        }
        float gotLo, gotHi;
        ASSERT_TRUE(lod.Range(y.data(), a, b, gotLo, gotHi)) << a << ".." << b;
        ASSERT_EQ(gotLo, lo) << a << ".." << b;
        ASSERT_EQ(gotHi, hi) << a << ".." << b;
    }
    std::vector<float> nan(40, std::numeric_limits<float>::quiet_NaN());
    float lo, hi;
    EXPECT_FALSE(wave::MinMaxLod(nan.data(), nan.size()).Range(nan.data(), 0, nan.size(), lo, hi));
}

TEST_F(ChartModel, LinesGroupedUnderTheirAxesAndBadLinesDropped)
{
    auto set = Set(3, 100, [](uint32_t c, uint32_t j) { return c + j * 0.001; });
    ASSERT_TRUE(set);
    WaveChannelInfo config;
    config.AddAxis(Axis());
    config.AddAxis(Axis());
    config.AddLine(Line(0, 1));
    config.AddLine(Line(1, 0));
    config.AddLine(Line(2, 2));        // axis == group count: dropped
    config.AddLine(Line(2, 0, 10, 0)); // off
    config.AddLine(Line(7, 0));        // no such channel
    WaveChartModel model;
    ASSERT_TRUE(PlotGraph(model, *set, config));
    const wave::ChartData& d = model.Data();
    ASSERT_EQ(d.series.size(), 2u);
    EXPECT_EQ(d.groups[0].lineCount, 1);
    EXPECT_EQ(d.groups[1].firstSubset, 1);
    EXPECT_FLOAT_EQ(d.series[0].y[5], 1.005f); // group 0's line is channel 1
    EXPECT_FLOAT_EQ(d.series[1].y[5], 0.005f);
}

TEST_F(ChartModel, NothingToDrawGivesAnEmptyChart)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        double value;
        bool allOff;
        bool noBlocks;
    } cases[] = {
        {"nanSamples", nan, false, false},
        {"infiniteSamples", inf, false, false},
        {"allLinesOff", 1.0, true, false},
        {"noBlocks", 1.0, false, true},
    };
    for (const auto& c : cases) {
        auto set = Set(2, 50, [&](uint32_t, uint32_t) { return c.value; });
        ASSERT_TRUE(set);
        WaveChannelInfo config;
        config.AddAxis(Axis());
        config.AddLine(Line(0, 0, 10, c.allOff ? 0 : 1));
        config.AddLine(Line(1, 0, 10, c.allOff ? 0 : 1));
        WaveChartModel model;
        wave::PlotOptions options;
        std::vector<const wave::WaveChannel*> blocks;
        if (!c.noBlocks)
            blocks.push_back(set->GetChannelData(0));
        model.SetGraphConfig(config);
        EXPECT_EQ(model.CreatePlotGraph2(blocks, options), false) << c.name;
        if (c.noBlocks) {
            EXPECT_FALSE(model.IsChartWindow()) << "no chart is made without blocks";
            ASSERT_TRUE(model.CreateChartWindow(true));
            EXPECT_FALSE(model.PlotGraph(blocks)) << c.name;
        }
        EXPECT_TRUE(model.IsEmpty()) << c.name;
        model.PESetCurIdex(3, false);
        wave::BuildLegend(model.Snapshot()); // no crash on an empty chart
        EXPECT_EQ(model.View().yRanges.size(), 1u) << c.name;
        EXPECT_LT(model.View().yRanges[0].first, model.View().yRanges[0].second) << c.name;
    }
}

TEST_F(ChartModel, CursorPointsAreClampedAndTimesConverted)
{
    auto set = Set(1, 1000, [](uint32_t, uint32_t j) { return j; }, 1000, -100);
    ASSERT_TRUE(set);
    WaveChannelInfo config;
    config.AddAxis(Axis());
    config.AddLine(Line(0, 0));
    WaveChartModel model;
    ASSERT_TRUE(PlotGraph(model, *set, config));
    EXPECT_EQ(model.TimeToPoint(0), 100);
    EXPECT_EQ(model.TimeToPoint(12.5), 113); // half away from zero
    model.PESetCurIdex(-5, false);
    EXPECT_EQ(model.View().cursorPoint, 0);
    model.PESetCurIdex(model.GetPointCount(), false);
    EXPECT_EQ(model.View().cursorPoint, 999);
    model.PESetCurIdexAt(250, false);
    double ms;
    ASSERT_TRUE(model.GetCursorTime(ms));
    EXPECT_DOUBLE_EQ(ms, 250);
    model.SaveCursor();
    model.PESetCurIdex(3, false);
    ASSERT_TRUE(model.RestoreCursor());
    EXPECT_EQ(model.View().cursorPoint, 350);
}

TEST_F(ChartModel, TheChartIsMadeStepByStep)
{
    auto set = Set(2, 100, [](uint32_t c, uint32_t j) { return c * 10 + j * 0.5; }, 1000, 20);
    ASSERT_TRUE(set);
    WaveChannelInfo config;
    SubGraphAxis named = Axis();
    std::strncpy(named.name, "g", sizeof named.name);
    config.AddAxis(Axis());
    config.AddAxis(named);
    config.AddLine(Line(0, 0));
    config.AddLine(Line(1, 1));
    WaveChartModel model;
    EXPECT_FALSE(model.IsChartWindow());
    EXPECT_FALSE(model.DestroyChart()) << "no chart yet";

    // An empty chart of the configured groups, the default title on the
    // group without a name.
    model.SetGraphConfig(config);
    ASSERT_TRUE(model.CreateGraph(false, "Volt"));
    EXPECT_TRUE(model.IsChartWindow());
    EXPECT_TRUE(model.IsEmpty());
    ASSERT_EQ(model.Data().groups.size(), 2u);
    EXPECT_EQ(model.Data().AxisTitle(0), "Volt");
    EXPECT_EQ(model.Data().AxisTitle(1), "g");
    EXPECT_FALSE(model.IsTimeAxis());

    // Plotted over the blocks on the sample axis.
    ASSERT_TRUE(model.PlotGraph({set->GetChannelData(0)}));
    ASSERT_EQ(model.Data().series.size(), 2u);
    int32_t sample = 0;
    ASSERT_TRUE(model.Data().GetSampleNumber(5, sample));
    EXPECT_EQ(sample, 25);
    EXPECT_FALSE(model.Data().GetSampleNumber(100, sample)) << "past the points";

    const struct {
        const char* name;
        std::function<void(WaveChartModel&)> step;
        int subset;
        int32_t cursor, legend;
        bool cursorShown = true;
    } steps[] = {
        // Placing the cursor leaves the legend; the legend operations leave
        // the cursor. Both clamp to the points (20 .. 119 ms).
        {"CursorFrame", [](WaveChartModel& m) { m.SetCursorFrame(50); }, 0, 30, 0},
        {"LegendText", [](WaveChartModel& m) { EXPECT_TRUE(m.PESetLegendText(40)); }, 0, 30, 40},
        {"LegendTextPastTheEnd", [](WaveChartModel& m) { EXPECT_TRUE(m.PESetLegendTextAt(1e6)); }, 0, 30, 99},
        {"LegendTextAtATime", [](WaveChartModel& m) { EXPECT_TRUE(m.PESetLegendTextAt(60)); }, 0, 30, 40},
        {"SubsetAndPoint", [](WaveChartModel& m) { EXPECT_TRUE(m.PESetCurSubsetPoint(1, 40)); }, 1, 40, 40},
        {"SubsetAndPointPastTheEnd", [](WaveChartModel& m) { EXPECT_TRUE(m.PESetCurSubsetPoint(1, 500)); }, 1, 99,
         40},
        {"NoSuchLine", [](WaveChartModel& m) { EXPECT_FALSE(m.PESetCurSubsetPoint(2, 10)); }, 1, 99, 40},
        {"IndexWithoutLegend", [](WaveChartModel& m) { EXPECT_TRUE(m.PESetCurIdex(60, true)); }, 1, 60, 40},
        {"IndexBeforeTheFirst", [](WaveChartModel& m) { EXPECT_TRUE(m.PESetCurIdex(-5, false)); }, 1, 0, 0},
        {"IndexAtATime", [](WaveChartModel& m) { EXPECT_TRUE(m.PESetCurIdexAt(45, false)); }, 1, 25, 25},
        {"IndexAtATimeWithoutLegend", [](WaveChartModel& m) { EXPECT_TRUE(m.PESetCurIdexAt(1e6, true)); }, 1, 99,
         25},
        {"CursorPosBeforeTheFirst", [](WaveChartModel& m) { EXPECT_TRUE(m.PESetCursorPos(-1000)); }, 1, 0, 25},
        {"CursorAtATimeOnly", [](WaveChartModel& m) { EXPECT_TRUE(m.RedrawAndSetCursorPos(70)); }, 1, 50, 25},
        {"LegendAtAPoint", [](WaveChartModel& m) { m.SetCurChLegend(500); }, 1, 50, 99},
        {"LegendOffStaysPut", [](WaveChartModel& m) { m.SetLegendVisible(false); m.SetCurChLegend(3); }, 1, 50, 99},
        {"RefreshWithLegendOff", [](WaveChartModel& m) { m.RefreshLegend(); }, 1, 50, 99},
        {"LegendOnFollowsTheCursor", [](WaveChartModel& m) { m.InitChLegend(true); }, 1, 50, 50},
        // The cursor's lines and square out of sight, kept or placed again.
        {"CursorAnnotationsKept", [](WaveChartModel& m) { EXPECT_TRUE(m.ClearCursorAnnotations(true)); }, 1, 50, 50},
        {"CursorAnnotationsCleared", [](WaveChartModel& m) { EXPECT_TRUE(m.ClearCursorAnnotations(false)); }, 1, 50,
         50, false},
        {"ClearedTwice", [](WaveChartModel& m) { m.ClearCursorAnnotations(false); }, 1, 50, 50, false},
        {"LegendAloneKeepsThemCleared", [](WaveChartModel& m) { m.SetCurChLegend(20); }, 1, 50, 20, false},
        {"ACursorAtATimeShowsThem", [](WaveChartModel& m) { m.RedrawAndSetCursorPos(70); }, 1, 50, 20},
        // The legend goes back to the saved point with the cursor.
        {"RestoredCursorShowsThem",
         [](WaveChartModel& m) {
             m.SaveCursor();
             m.ClearCursorAnnotations(false);
             EXPECT_TRUE(m.RestoreCursor());
         },
         1, 50, 50},
        {"APickShowsThem",
         [](WaveChartModel& m) {
             m.ClearCursorAnnotations(false);
             m.PESetCurSubsetPoint(1, 50);
         },
         1, 50, 50},
    };
    for (const auto& s : steps) {
        s.step(model);
        int subset;
        int32_t point;
        model.GetCursor(subset, point);
        EXPECT_EQ(subset, s.subset) << s.name;
        EXPECT_EQ(point, s.cursor) << s.name;
        EXPECT_EQ(model.View().legendPoint, s.legend) << s.name;
        EXPECT_EQ(model.View().cursorShown, s.cursorShown) << s.name;
    }

    // A pick reports its time and value; the legend follows unless told not to.
    int32_t reported = -1;
    double ms = 0, value = 0;
    ASSERT_TRUE(model.ReportPoint(1, 10, reported, ms, value, true));
    EXPECT_EQ(reported, 10);
    EXPECT_DOUBLE_EQ(ms, 30);
    EXPECT_DOUBLE_EQ(value, 10 + 10 * 0.5);
    EXPECT_EQ(model.View().legendPoint, 50);
    ASSERT_TRUE(model.ReportPoint(1, 10, reported, ms, value, false));
    EXPECT_EQ(model.View().legendPoint, 10);
    EXPECT_FALSE(model.ReportPoint(2, 10, reported, ms, value, false)) << "no such line";

    // Without groups the chart plots nothing and its legend has no rows.
    model.ClearAxisGroups();
    EXPECT_FALSE(model.PlotGraph({set->GetChannelData(0)}));
    EXPECT_TRUE(model.Data().groups.empty());
    EXPECT_FALSE(model.SetCurChLegend(0));
    EXPECT_TRUE(model.DestroyChart());
    EXPECT_FALSE(model.IsChartWindow());
}

TEST(ChartCursor, TimeToPointWithoutRateIsMinusFirst)
{
    WaveChartModel model;
    EXPECT_EQ(model.TimeToPoint(1234), 0);
    // An empty chart has no point.
    EXPECT_FALSE(model.PESetCurIdex(4, false));
    EXPECT_FALSE(model.PESetCurIdexAt(4, true));
    EXPECT_FALSE(model.PESetCursorPos(4));
    EXPECT_FALSE(model.PESetCurSubsetPoint(0, 4));
}

TEST_F(ChartModel, LegendRowsAndColumnWidths)
{
    const struct {
        const char* name;
        int groups;
        size_t rows;
    } cases[] = {{"oneGroup", 1, 3}, {"threeGroups", 3, 5}};
    for (const auto& c : cases) {
        auto set = Set(3, 20, [](uint32_t ch, uint32_t) { return ch - 1.0; });
        ASSERT_TRUE(set);
        WaveChannelInfo config;
        for (int g = 0; g < c.groups; ++g)
            config.AddAxis(Axis());
        for (uint8_t ch = 0; ch < 3; ++ch)
            config.AddLine(Line(ch, static_cast<uint8_t>(c.groups == 1 ? 0 : ch), ch == 0 ? 2 : 99));
        WaveChartModel model;
        ASSERT_TRUE(PlotGraph(model, *set, config));
        const wave::ChartLegend legend = wave::BuildLegend(model.Snapshot());
        ASSERT_EQ(legend.rows.size(), c.rows) << c.name;
        EXPECT_EQ(legend.rows[0].value, "-1.000") << c.name;
        EXPECT_EQ(legend.rows[0].symbol, 39) << c.name;
        EXPECT_EQ(legend.rows.back().symbol, 38) << c.name;
        EXPECT_EQ(legend.rows[0].label, "CH1") << c.name;
        EXPECT_EQ(legend.rows[0].stroke, "") << c.name; // a time chart has no stroke
        EXPECT_EQ(legend.labelWidth, 3) << c.name; // "CH1": three characters stay three
        EXPECT_EQ(legend.position, "+0.000000") << c.name;
    }
    wave::ChartSnapshot snap;
    auto data = std::make_shared<wave::ChartData>();
    data->series.resize(1);
    data->series[0].label = "0123456789";
    snap.data = data;
    EXPECT_EQ(wave::BuildLegend(snap).labelWidth, 8);
}

TEST_F(ChartModel, LegendPositionWithNanosecondsAndOnASampleAxis)
{
    auto set = Set(1, 20, [](uint32_t, uint32_t j) { return j; }, 3);
    ASSERT_TRUE(set);
    WaveChannelInfo config;
    config.AddAxis(Axis());
    config.AddLine(Line(0, 0));
    WaveChartModel model;
    ASSERT_TRUE(PlotGraph(model, *set, config));
    model.PESetCurIdex(1, false);
    model.SetNanoseconds(true);
    EXPECT_EQ(wave::BuildLegend(model.Snapshot()).position, "+0.333333333");
    WaveChartModel samples;
    ASSERT_TRUE(PlotGraph(samples, *set, config, false));
    samples.PESetCurIdex(7, false);
    EXPECT_EQ(wave::BuildLegend(samples.Snapshot()).position, "7");
}

TEST_F(ChartModel, ZoomRangesUndoAndReset)
{
    auto set = Set(1, 5000, [](uint32_t, uint32_t j) { return std::sin(j * 0.01); });
    ASSERT_TRUE(set);
    WaveChannelInfo config;
    config.AddAxis(Axis());
    config.AddLine(Line(0, 0));
    WaveChartModel model;
    ASSERT_TRUE(PlotGraph(model, *set, config));
    const wave::ChartView full = model.View();
    EXPECT_DOUBLE_EQ(full.x0, 0);
    EXPECT_DOUBLE_EQ(full.x1, 4.999);
    EXPECT_FALSE(model.PERangeZoom(2.0, 2.0));
    EXPECT_FALSE(model.IsZoomed());
    ASSERT_TRUE(model.PERangeZoom(1.0, 2.0));
    ASSERT_TRUE(model.ZoomTo(1.2, 1.5, 0, -0.5, 0.5));
    EXPECT_DOUBLE_EQ(model.View().yRanges[0].second, 0.5);
    ASSERT_TRUE(model.UndoZoom());
    EXPECT_DOUBLE_EQ(model.View().x0, 1.0);
    model.ResetZoom();
    EXPECT_DOUBLE_EQ(model.View().x0, full.x0);
    EXPECT_DOUBLE_EQ(model.View().x1, full.x1);
    EXPECT_FALSE(model.UndoZoom());
    EXPECT_FALSE(model.SetZoomStyle(4));
    EXPECT_EQ(model.ZoomTool(), 3);
}

// Option 3652: 1 from the set-up, as given by SetOption3652, 1 again with
// each range zoom that zooms; a refused zoom leaves it.
TEST_F(ChartModel, Option3652FollowsTheSetUpTheSetterAndRangeZooms)
{
    auto set = Set(1, 5000, [](uint32_t, uint32_t j) { return std::sin(j * 0.01); });
    ASSERT_TRUE(set);
    WaveChannelInfo config;
    config.AddAxis(Axis());
    config.AddLine(Line(0, 0));
    WaveChartModel model;
    EXPECT_EQ(model.Option3652(), 0);
    ASSERT_TRUE(PlotGraph(model, *set, config));
    const struct {
        const char* name;
        std::function<void(WaveChartModel&)> step;
        int option;
    } steps[] = {
        {"SetUp", [](WaveChartModel& m) { m.SetupSubSet("V"); }, 1},
        {"SetToZero", [](WaveChartModel& m) { EXPECT_TRUE(m.SetOption3652(0)); }, 0},
        {"RefusedRangeZoom", [](WaveChartModel& m) { EXPECT_FALSE(m.PERangeZoom(2.0, 1.0)); }, 0},
        {"RangeZoom", [](WaveChartModel& m) { EXPECT_TRUE(m.PERangeZoom(1.0, 2.0)); }, 1},
        {"SetToSeven", [](WaveChartModel& m) { EXPECT_TRUE(m.SetOption3652(7)); }, 7},
        {"OtherZoomsLeaveIt", [](WaveChartModel& m) { m.ZoomTo(1.2, 1.5); m.UndoZoom(); m.ResetZoom(); }, 7},
        {"SecondRangeZoom", [](WaveChartModel& m) { m.PERangeZoom(0.5, 1.5); }, 1},
    };
    for (const auto& s : steps) {
        s.step(model);
        EXPECT_EQ(model.Option3652(), s.option) << s.name;
    }
}

TEST_F(ChartModel, GridDropsIntervalsTooDenseToRead)
{
    auto set = Set(1, 1000, [](uint32_t, uint32_t j) { return (j % 100) / 10.0; }); // 0 .. 9.9 V, 1 s
    ASSERT_TRUE(set);
    const struct {
        const char* name;
        uint8_t grid;
        float h, v;
        int height, width;
        int mode;
    } cases[] = {
        {"both", 3, 1.0f, 0.1f, 200, 400, 0},
        {"horizontalOnly", 2, 1.0f, 0.1f, 200, 400, 1},
        {"verticalOnly", 1, 1.0f, 0.1f, 200, 400, 2},
        {"yTooDense", 3, 0.01f, 0.1f, 200, 400, 2},
        {"xTooDense", 3, 1.0f, 0.001f, 200, 400, 1},
        {"none", 0, 1.0f, 0.1f, 200, 400, 3},
    };
    for (const auto& c : cases) {
        WaveChannelInfo config;
        config.frame.grid = c.grid;
        config.frame.intervalH = c.h;
        config.frame.intervalV = c.v;
        config.AddAxis(Axis(2, 0, 10));
        config.AddLine(Line(0, 0));
        WaveChartModel model;
        ASSERT_TRUE(PlotGraph(model, *set, config));
        model.UpdateGrid({{0, 0, c.width - 1, c.height - 1}});
        EXPECT_EQ(model.View().grid[0].mode, c.mode) << c.name;
    }
}

TEST_F(ChartModel, PicksTheNearestLineOfTheAxisUnderTheMouse)
{
    auto set = Set(3, 1000, [](uint32_t c, uint32_t) { return c == 0 ? -5.0 : c == 1 ? 5.0 : 0.0; });
    ASSERT_TRUE(set);
    WaveChannelInfo config;
    config.AddAxis(Axis(2, -10, 10));
    config.AddAxis(Axis(2, -10, 10));
    config.AddLine(Line(0, 0));
    config.AddLine(Line(1, 0));
    config.AddLine(Line(2, 1));
    WaveChartModel model;
    ASSERT_TRUE(PlotGraph(model, *set, config));
    int subset;
    int32_t point;
    ASSERT_TRUE(model.Pick(0, 0.2504, 9.0, subset, point)); // far above every line
    EXPECT_EQ(subset, 1);
    EXPECT_EQ(point, 250);
    ASSERT_TRUE(model.Pick(0, 99.0, -1.0, subset, point)); // beyond the end: clamped
    EXPECT_EQ(subset, 0);
    EXPECT_EQ(point, 999);
    ASSERT_TRUE(model.Pick(1, 0.5, 100.0, subset, point));
    EXPECT_EQ(subset, 2);
    const ChartRect cell{0, 0, 399, 299};
    const wave::ChartGeometry g = wave::ComputeGeometry(model.Snapshot(), cell);
    const ChartRect& top = g.plots[0];
    ASSERT_TRUE(model.PickPixel(cell, top.left + top.Width() / 2, top.top + 2, subset, point));
    EXPECT_EQ(subset, 1);
    EXPECT_NEAR(point, 500, 3);
    EXPECT_FALSE(model.PickPixel(cell, 1, 1, subset, point)); // outside the plot areas
}

TEST_F(ChartModel, TheSubtitleSitsUnderTheTitleAndIsDrawn)
{
    auto set = Set(1, 10, [](uint32_t, uint32_t j) { return j; });
    ASSERT_TRUE(set);
    WaveChannelInfo config;
    config.AddAxis(Axis());
    config.AddLine(Line(0, 0));
    std::strcpy(config.frame.title, "Title");
    WaveChartModel plain, withSubtitle;
    ASSERT_TRUE(PlotGraph(plain, *set, config));
    std::strcpy(config.frame.subtitle, "Run 7");
    ASSERT_TRUE(PlotGraph(withSubtitle, *set, config));
    const ChartRect cell{0, 0, 399, 299};
    const wave::ChartGeometry a = wave::ComputeGeometry(plain.Snapshot(), cell);
    const wave::ChartGeometry b = wave::ComputeGeometry(withSubtitle.Snapshot(), cell);
    EXPECT_EQ(b.subtitle.top, b.title.bottom + 1);
    EXPECT_EQ(b.plots[0].top, a.plots[0].top + b.subtitle.Height());
    EXPECT_GT(b.subtitle.Height(), 0);
    EXPECT_LE(a.subtitle.Height(), 0);
}

TEST_F(ChartModel, ConversionSwitchWithoutGradientPlotsRawValues)
{
    auto set = Set(1, 10, [](uint32_t, uint32_t j) { return j; });
    ASSERT_TRUE(set);
    WaveChannelInfo config;
    config.AddAxis(Axis());
    GraphChannelLine line = Line(0, 0);
    line.linear = 1; // the channel has no scaling: gradient 0
    config.AddLine(line);
    WaveChartModel model;
    ASSERT_TRUE(PlotGraph(model, *set, config));
    EXPECT_FLOAT_EQ(model.Data().series[0].y[7], 7.0f);
}

TEST_F(ChartModel, DisplacementChartsIntegrateAgainstTheReferenceAndKeepSampleTimes)
{
    zwffix::Options options;
    options.channels = 2;
    options.samples = 100;
    options.rate = 1000;
    options.value = [](uint32_t c, uint32_t j) { return c == 0 ? 2.0 : 2.0 + j * 0.01; };
    auto set = sets_.Make("stroke.zwf", options, true);
    ASSERT_TRUE(set);
    ASSERT_EQ(set->GetChannelData(0)->Stroke(), 1);
    WaveChannelInfo config;
    config.frame.referenceChannel = 1; // channel 0: equal to itself, so no displacement
    config.AddAxis(Axis());
    config.AddLine(Line(0, 0));
    config.AddLine(Line(1, 0));
    WaveChartModel model;
    wave::PlotOptions plot;
    plot.legend = true;
    model.SetGraphConfig(config);
    ASSERT_TRUE(model.CreatePlotGraph2({set->GetChannelData(0)}, plot));
    const wave::ChartData& d = model.Data();
    EXPECT_FALSE(d.plainX);
    // The legend reads each line's value and stroke at the cursor, and the
    // sample's time, not the displacement the x axis shows.
    ASSERT_TRUE(model.IsLegendOn());
    ASSERT_TRUE(model.PESetCurSubsetPoint(1, 99));
    ASSERT_TRUE(model.PESetLegendText(99));
    const wave::ChartLegend legend = wave::BuildLegend(model.Snapshot());
    ASSERT_EQ(legend.rows.size(), 2u);
    EXPECT_EQ(legend.rows[0].value, "+2.000");
    EXPECT_EQ(legend.rows[0].stroke, "+0.000");
    EXPECT_EQ(legend.rows[1].stroke, win::FormatString("%+.3f", d.X(1, 99)));
    EXPECT_NE(legend.rows[1].stroke, "+0.000");
    EXPECT_EQ(legend.position, "+0.099000");
    model.SetLegendVisible(false);
    EXPECT_FALSE(model.IsLegendOn());
    for (int32_t i : {0, 50, 99})
        EXPECT_EQ(d.X(0, i), 0.0f) << i;
    EXPECT_EQ(d.X(1, 0), 0.0f);
    EXPECT_GT(d.X(1, 99), 0.0f);
    double ms, value;
    ASSERT_TRUE(model.GetPointValue(1, 40, ms, value));
    EXPECT_DOUBLE_EQ(ms, 40); // the sample's time, not its displacement
    int subset;
    int32_t point;
    ASSERT_TRUE(model.Pick(0, d.X(1, 70), d.series[1].y[70], subset, point));
    EXPECT_EQ(subset, 1);
    EXPECT_EQ(point, 70);
}

} // namespace
