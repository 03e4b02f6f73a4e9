#pragma once

// The wave chart without pixels: the lines of a data set grouped under Y
// axes on one x range, the visible ranges and their zoom history, the grid
// decision, the cursor, the legend texts and point picking. The drawn data
// live in an immutable ChartData built once per plot (with its min/max
// level-of-detail tables), so a snapshot of the model can be drawn on any
// thread while the user-interface thread goes on changing the model.

#include "wave/WaveChannelInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wave {

class WaveChannel;

// Inclusive edges, as the chart cells are given.
struct ChartRect {
    int32_t left = 0, top = 0, right = -1, bottom = -1;
    int32_t Width() const { return right - left + 1; }
    int32_t Height() const { return bottom - top + 1; }
    bool Contains(int32_t x, int32_t y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool operator==(const ChartRect&) const = default;
};

// One rectangle per chart cell: a grid of up to 4 x 4 cells, or one column.
std::vector<ChartRect> GraphLayout(int32_t width, int32_t height, int count, int32_t marginX, int32_t marginY,
                                   bool singleColumn);

// Min and max of a series over any sample range in a few dozen steps: levels
// of buckets of 16, 64, 256, ... samples built once. Non-finite samples are
// left out; a range without a finite sample answers false.
class MinMaxLod {
public:
    MinMaxLod() = default;
    MinMaxLod(const float* y, size_t count);
    bool Range(const float* y, size_t from, size_t to, float& lo, float& hi) const;

private:
    struct Bucket {
        float lo, hi;
    };
    void Accumulate(const float* y, int level, size_t from, size_t to, float& lo, float& hi) const;
    std::vector<std::vector<Bucket>> levels_;
};

// A line type's symbol in the legend.
int LegendSymbolCode(int lineType);

struct ChartSeries {
    std::string label;
    uint32_t colour = 0; // COLORREF
    int lineType = 1;
    int group = 0;
    std::vector<float> y;
    std::vector<float> x; // displacement mode only; else x follows from the point
    MinMaxLod lod;
};

struct ChartGroup {
    uint8_t scaleMode = 0; // 0 automatic, 1 the channels' input ranges, other: min and max
    double minimum = 0, maximum = 0;
    std::string name;
    int firstSubset = 0, lineCount = 0;
    double inputLo = 0, inputHi = 0;
    float dataMin = 0, dataMax = 0;
    bool hasData = false; // some finite sample
};

struct ChartData {
    GraphFrameSettings frame;
    std::vector<ChartGroup> groups;
    std::vector<ChartSeries> series;
    int32_t rate = 0, first = 0, last = -1;
    bool timeAxis = true;
    bool plainX = true;
    std::string defaultLabel;
    // Given x values of the points (ascending), in place of the rate's: a
    // camera-synchronised chart takes the list's row times.
    std::vector<double> pointX;

    int32_t GetPointCount() const { return last - first + 1 > 0 ? last - first + 1 : 0; }
    // The sample number of a point; false on a time axis or outside the points.
    bool GetSampleNumber(int32_t point, int32_t& sample) const;
    // The x of a point in the axis unit (seconds or sample numbers).
    double X(int subset, int32_t point) const;
    // The plain axis x of a point, whatever the mode.
    double PlainX(int32_t point) const;
    // The first point whose plain x is not below x (GetPointCount() past the
    // last); with evenly spaced points, as if they went on beyond the ends.
    int64_t FirstPointAtOrAfter(double x) const;
    // No line or no finite sample: the chart shows its empty frame.
    bool IsEmpty() const;
    // The title beside a group's Y axis: its name, else the default label.
    const std::string& AxisTitle(size_t group) const
    {
        return groups[group].name.empty() ? defaultLabel : groups[group].name;
    }
};

struct GroupGrid {
    int mode = 3; // 0 both, 1 horizontal lines only, 2 vertical only, 3 none
    double yInterval = 0, xInterval = 0;
    bool operator==(const GroupGrid&) const = default;
};

// What the chart shows of its data; copied whole into each snapshot.
struct ChartView {
    double x0 = 0, x1 = 1;
    std::vector<std::pair<double, double>> yRanges; // per group
    int cursorSubset = 0;
    int32_t cursorPoint = 0;
    int32_t legendPoint = 0; // the point whose values the legend shows
    int cursorStyle = 3; // 1 vertical line, 2 cross, 3 square
    // Whether the cursor's lines or square are drawn: put out of sight by
    // ClearCursorAnnotations, back once the cursor is placed again.
    bool cursorShown = true;
    bool legendOn = true;
    bool nanoseconds = false;
    bool legendTopRight = false; // the grid-division setting puts the legend at the top right
    std::vector<GroupGrid> grid;
    bool operator==(const ChartView&) const = default;
};

struct ChartSnapshot {
    std::shared_ptr<const ChartData> data;
    ChartView view;
};

struct LegendRow {
    bool blank = false;
    std::string value;  // "%+.3f" of the line at the cursor
    std::string stroke; // "%+.3f" of a displacement line's x there; empty otherwise
    int symbol = 38;
    uint32_t colour = 0; // the line's
    std::string label;
};
struct ChartLegend {
    std::vector<LegendRow> rows;
    std::string position; // the cursor's time or sample number
    int labelWidth = 0;   // characters of the widest label column
};
ChartLegend BuildLegend(const ChartSnapshot& snapshot);

// Where the parts of a chart go inside its cell: one plot area per group,
// stacked in a column, with room for axis labels and the title.
struct ChartGeometry {
    ChartRect title;
    ChartRect subtitle; // empty (bottom above top) without a subtitle
    std::vector<ChartRect> plots; // per group
    ChartRect xLabels;
};
ChartGeometry ComputeGeometry(const ChartSnapshot& snapshot, const ChartRect& cell);

struct PlotOptions {
    bool timeAxis = true;
    std::string defaultLabel;
    int cursorStyle = 3;
    bool legend = true;
    int zoomTool = 3;
    bool nanoseconds = false;
    bool legendTopRight = false;
};

class WaveChartModel {
public:
    // ---- making the chart: configure, set up, plot ----
    // A chart to plot into (drawn in its cell of the graph view), its x
    // axis in seconds or in sample numbers; a chart already there goes first.
    bool CreateChartWindow(bool timeAxis);
    // Drops the chart and what it shows; false when there was none.
    bool DestroyChart();
    bool IsChartWindow() const { return window_; }
    // The frame block and the axis groups of a configuration, each group
    // with its lines that are on (a line naming no group is dropped).
    void SetGraphConfig(const WaveChannelInfo& config);
    void ClearAxisGroups();
    // The Y axis title of a group without a name of its own.
    void SetupSubSet(const std::string& defaultLabel);
    // Cursor style, legend and time texts as the options give them; the
    // mouse tool back to "Move current frame".
    void SetupGraphFrame(const PlotOptions& options);
    // The configured groups without lines: the chart's empty frame.
    void PlotEmpty();
    // The configured lines over the blocks of one data set, the cursor at
    // the first point and no zoom. False for a chart without lines or
    // without finite samples, which shows its empty frame.
    bool PlotGraph(const std::vector<const WaveChannel*>& blocks);
    // An empty chart of the configured groups.
    bool CreateGraph(bool timeAxis, const std::string& defaultLabel);
    // The chart made, set up and plotted from the options; false without
    // blocks (nothing is made) and as PlotGraph.
    bool CreatePlotGraph2(const std::vector<const WaveChannel*>& blocks, const PlotOptions& options);

    const ChartData& Data() const { return *data_; }
    const ChartView& View() const { return view_; }
    ChartSnapshot Snapshot() const { return {data_, view_}; }
    bool IsEmpty() const { return data_->IsEmpty(); }
    int32_t GetPointCount() const { return data_->GetPointCount(); }
    int32_t FirstSample() const { return data_->first; }
    bool IsTimeAxis() const { return data_->timeAxis; }
    // The x values of the points in the axis unit (one per point; missing
    // ones repeat the last given); the x range starts over from them.
    void FillXTimes(const std::vector<double>& x);

    // Cursor. The operations that move the cursor or the legend do nothing
    // (false) while another of them runs.
    int32_t TimeToPoint(double ms) const;
    // The cursor to a point clamped to the points, the legend to it unless
    // `noLegend` (a playing document moves the cursor alone); false for an
    // empty chart.
    bool PESetCurIdex(int32_t point, bool noLegend);
    bool PESetCurIdexAt(double ms, bool noLegend) { return PESetCurIdex(TimeToPoint(ms), noLegend); }
    // The cursor to a line and a point (clamped); the legend stays where it
    // was. False for a line the chart does not have.
    bool PESetCurSubsetPoint(int subset, int32_t point);
    void GetCursor(int& subset, int32_t& point) const
    {
        subset = view_.cursorSubset;
        point = view_.cursorPoint;
    }
    // The cursor to a sample number on the first line.
    bool SetCursorFrame(int32_t sample) { return PESetCurSubsetPoint(0, sample - data_->first); }
    // The cursor to the point of a time (clamped); the legend stays where it
    // was. False for an empty chart.
    bool PESetCursorPos(double ms);
    // The chart keeps no picture: the view repaints what the cursor changed.
    bool RedrawAndSetCursorPos(double ms) { return PESetCursorPos(ms); }
    void SetCursorMode(int style) { view_.cursorStyle = style; }
    // x of the point in ms (time axis: the x itself; sample axis: the time
    // of that many samples) and its value.
    bool GetPointValue(int subset, int32_t point, double& ms, double& value) const;
    bool GetCursorTime(double& ms) const;
    // The point as a user's pick reports it: its time (ms, whole
    // nanoseconds) and value; the legend follows unless `noLegend`.
    bool ReportPoint(int subset, int32_t point, int32_t& reported, double& ms, double& value, bool noLegend);
    void SaveCursor();
    bool RestoreCursor();
    // Unless `keep`, the cursor's lines and square are no longer drawn until
    // the cursor is placed again (RestoreCursor, a pick, a move). True.
    bool ClearCursorAnnotations(bool keep);

    // Legend. The switch, and what the chart shows of it.
    void InitChLegend(bool show);
    // The switch alone; ApplyLegendVisibility shows the legend as it stands.
    void SetLegendOn(bool on) { legendOn_ = on; }
    void SetLegendVisible(bool on);
    void ApplyLegendVisibility();
    // With the legend on, shown again as the switches stand.
    void RefreshLegend();
    // The legend to the values at a point (clamped); false for a chart
    // without groups; nothing while the legend is off.
    bool SetCurChLegend(int32_t point);
    // SetCurChLegend, as one of the cursor operations.
    bool PESetLegendText(int32_t point);
    bool PESetLegendTextAt(double ms) { return PESetLegendText(TimeToPoint(ms)); }
    bool IsLegendOn() const { return legendOn_; }
    void SetNanoseconds(bool on) { view_.nanoseconds = on; }

    // Zoom. Tool 1 band zoom, 2 rectangle zoom, 3 moves the cursor.
    bool SetZoomStyle(int tool);
    int ZoomTool() const { return zoomTool_; }
    void EnableZoom(bool on) { zoomEnabled_ = on; }
    bool IsZoomEnabled() const { return zoomEnabled_; }
    // The x axis alone, in seconds; false when minimum >= maximum. Sets
    // option 3652 first.
    bool PERangeZoom(double minimumSeconds, double maximumSeconds);
    // An option of the chart that the set-up (SetupSubSet) and each range
    // zoom set to 1. Kept as given; nothing that the chart draws or answers
    // depends on it.
    bool SetOption3652(int value);
    int Option3652() const { return option3652_; }
    // In axis units; a group's y range only for the rectangle tool.
    bool ZoomTo(double x0, double x1, int group = -1, double y0 = 0, double y1 = 0);
    bool UndoZoom();
    void ResetZoom();
    bool IsZoomed() const { return !zoomHistory_.empty(); }

    // The grid of every group for its plot area (pixels): intervals too
    // dense to read are dropped.
    void UpdateGrid(const std::vector<ChartRect>& plotAreas);

    // The line of a group nearest to y at the sample nearest to x (axis
    // units); false when the group has no line.
    bool Pick(int group, double x, double y, int& subset, int32_t& point) const;
    // The same for a pixel of the chart's cell; false outside every plot area.
    bool PickPixel(const ChartRect& cell, int32_t px, int32_t py, int& subset, int32_t& point) const;
    // Pixel x inside a plot area to the axis x.
    static double PixelToX(const ChartView& view, const ChartRect& plot, int32_t px);

private:
    void ResetRanges();
    std::pair<double, double> FullYRange(int group) const;

    std::shared_ptr<const ChartData> data_ = std::make_shared<ChartData>();
    ChartView view_;
    // What the next plot is made of.
    GraphFrameSettings frame_;
    std::vector<ChartGroup> groups_;
    std::vector<std::vector<GraphChannelLine>> lines_; // per group
    PlotOptions options_;
    bool window_ = false;
    bool legendOn_ = true;
    int zoomTool_ = 3;
    bool zoomEnabled_ = true;
    std::vector<ChartView> zoomHistory_; // views before each zoom
    int savedSubset_ = -1;
    int32_t savedPoint_ = -1;
    int option3652_ = 0;
    // A cursor or legend operation runs.
    bool busy_ = false;
};

} // namespace wave
