#include "wave/WaveChartModel.h"

#include "common/RelTime.h"
#include "platform/win/Format.h"
#include "wave/WaveBlock.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace wave {

namespace {

constexpr size_t kFirstBucket = 16;
constexpr size_t kBucketFactor = 4;
constexpr float kFloatMax = std::numeric_limits<float>::max();

size_t BucketSize(int level)
{
    size_t size = kFirstBucket;
    for (int i = 0; i < level; ++i)
        size *= kBucketFactor;
    return size;
}

// Seconds of j samples at the rate, rounded to whole nanoseconds as the
// recording's times are.
double SampleSeconds(int64_t j, int32_t rate)
{
    if (rate <= 0)
        return 0;
    const int64_t ns = (j * 1000000000LL + (j >= 0 ? rate / 2 : -(rate / 2))) / rate;
    return static_cast<double>(ns) / 1e9;
}

// Milliseconds truncated to whole nanoseconds.
double TruncatedMs(double ms)
{
    const double ns = std::trunc(ms * 1e6);
    return ns / 1e6;
}

double InputRangeOf(int16_t code)
{
    switch (code) {
    case 0: return 10;
    case 1: return 5;
    case 2: return 2.5;
    default: return 1.25;
    }
}

int32_t RoundHalfAway(double v)
{
    const double r = v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5);
    if (r >= 2147483647.0)
        return 2147483647;
    if (r <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int32_t>(r);
}

} // namespace

std::vector<ChartRect> GraphLayout(int32_t width, int32_t height, int count, int32_t marginX, int32_t marginY,
                                   bool singleColumn)
{
    int columns = 1, rows = 1;
    if (count > 0) {
        if (singleColumn) {
            rows = count;
        } else {
            columns = count == 1 ? 1 : count <= 4 ? 2 : count <= 9 ? 3 : 4;
            rows = count <= 2 ? 1 : count <= 4 ? 2 : count <= 9 ? 3 : 4;
        }
    }
    const int32_t cellW = width / columns, cellH = height / rows;
    std::vector<ChartRect> cells;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int32_t left = c * cellW, top = r * cellH;
            cells.push_back({left + marginX, top + marginY, left + cellW - 1 - marginX, top + cellH - 1 - marginY});
        }
    }
    return cells;
}

MinMaxLod::MinMaxLod(const float* y, size_t count)
{
    // Level 0 from the samples, every further level from the one below.
    for (int level = 0; BucketSize(level) <= count; ++level) {
        const size_t buckets = count / BucketSize(level);
        std::vector<Bucket> out(buckets);
        for (size_t b = 0; b < buckets; ++b) {
            float lo = kFloatMax, hi = -kFloatMax;
            if (level == 0) {
                for (size_t i = b * kFirstBucket; i < (b + 1) * kFirstBucket; ++i) {
                    if (std::isfinite(y[i])) {
                        lo = std::min(lo, y[i]);
                        hi = std::max(hi, y[i]);
                    }
                }
            } else {
                const std::vector<Bucket>& below = levels_.back();
                for (size_t i = b * kBucketFactor; i < (b + 1) * kBucketFactor; ++i) {
                    lo = std::min(lo, below[i].lo);
                    hi = std::max(hi, below[i].hi);
                }
            }
            out[b] = {lo, hi};
        }
        levels_.push_back(std::move(out));
    }
}

void MinMaxLod::Accumulate(const float* y, int level, size_t from, size_t to, float& lo, float& hi) const
{
    if (from >= to)
        return;
    if (level < 0) {
        for (size_t i = from; i < to; ++i) {
            if (std::isfinite(y[i])) {
                lo = std::min(lo, y[i]);
                hi = std::max(hi, y[i]);
            }
        }
        return;
    }
    const size_t size = BucketSize(level);
    const size_t fullFrom = (from + size - 1) / size, fullTo = std::min(to / size, levels_[level].size());
    if (fullFrom >= fullTo) {
        Accumulate(y, level - 1, from, to, lo, hi);
        return;
    }
    Accumulate(y, level - 1, from, fullFrom * size, lo, hi);
    for (size_t b = fullFrom; b < fullTo; ++b) {
        lo = std::min(lo, levels_[level][b].lo);
        hi = std::max(hi, levels_[level][b].hi);
    }
    Accumulate(y, level - 1, fullTo * size, to, lo, hi);
}

bool MinMaxLod::Range(const float* y, size_t from, size_t to, float& lo, float& hi) const
{
    lo = kFloatMax;
    hi = -kFloatMax;
    int level = static_cast<int>(levels_.size()) - 1;
    while (level >= 0 && BucketSize(level) > to - from)
        --level;
    Accumulate(y, level, from, to, lo, hi);
    return lo <= hi;
}

int LegendSymbolCode(int lineType)
{
    switch (lineType) {
    case 2: return 39;
    case 3: return 40;
    case 4: return 41;
    case 5: return 42;
    case 6: return 43;
    case 7: return 44;
    case 10: return 87;
    case 11: return 88;
    case 12: return 89;
    default: return 38;
    }
}

double ChartData::PlainX(int32_t point) const
{
    if (!pointX.empty())
        return pointX[static_cast<size_t>(std::clamp<int64_t>(point, 0, static_cast<int64_t>(pointX.size()) - 1))];
    const int64_t j = int64_t{first} + point;
    return timeAxis ? SampleSeconds(j, rate) : static_cast<double>(j);
}

int64_t ChartData::FirstPointAtOrAfter(double x) const
{
    if (!pointX.empty())
        return std::lower_bound(pointX.begin(), pointX.end(), x) - pointX.begin();
    const double step = GetPointCount() > 1 ? PlainX(1) - PlainX(0) : 0;
    const double clamped = std::clamp((x - PlainX(0)) / (step > 0 ? step : 1), -1e15, 1e15);
    return static_cast<int64_t>(std::ceil(clamped));
}

double ChartData::X(int subset, int32_t point) const
{
    if (!plainX && subset >= 0 && subset < static_cast<int>(series.size()) && point >= 0 &&
        point < static_cast<int32_t>(series[subset].x.size()))
        return series[subset].x[point];
    return PlainX(point);
}

bool ChartData::GetSampleNumber(int32_t point, int32_t& sample) const
{
    if (timeAxis || point < 0 || point >= GetPointCount())
        return false;
    sample = static_cast<int32_t>(PlainX(point));
    return true;
}

bool ChartData::IsEmpty() const
{
    return series.empty() || GetPointCount() == 0 ||
           std::none_of(groups.begin(), groups.end(), [](const ChartGroup& g) { return g.hasData; });
}

bool WaveChartModel::CreateChartWindow(bool timeAxis)
{
    DestroyChart();
    options_.timeAxis = timeAxis;
    window_ = true;
    return true;
}

bool WaveChartModel::DestroyChart()
{
    if (!window_)
        return false;
    window_ = false;
    data_ = std::make_shared<ChartData>();
    view_ = ChartView();
    zoomHistory_.clear();
    return true;
}

void WaveChartModel::SetGraphConfig(const WaveChannelInfo& config)
{
    frame_ = config.frame;
    ClearAxisGroups();
    for (const SubGraphAxis& axis : config.Axes()) {
        ChartGroup g;
        g.scaleMode = axis.scaleMode;
        g.minimum = axis.yMin;
        g.maximum = axis.yMax;
        g.name.assign(axis.name, strnlen(axis.name, sizeof axis.name));
        groups_.push_back(std::move(g));
    }
    lines_.resize(groups_.size());
    for (const GraphChannelLine& line : config.Lines()) {
        if (line.on && line.axis < groups_.size())
            lines_[line.axis].push_back(line);
    }
}

void WaveChartModel::ClearAxisGroups()
{
    groups_.clear();
    lines_.clear();
}

void WaveChartModel::SetupSubSet(const std::string& defaultLabel)
{
    options_.defaultLabel = defaultLabel;
    option3652_ = 1;
}

void WaveChartModel::SetupGraphFrame(const PlotOptions& options)
{
    options_.cursorStyle = options.cursorStyle;
    options_.legend = options.legend;
    options_.nanoseconds = options.nanoseconds;
    options_.legendTopRight = options.legendTopRight;
    zoomTool_ = 3;
}

void WaveChartModel::PlotEmpty()
{
    auto data = std::make_shared<ChartData>();
    data->frame = frame_;
    data->timeAxis = options_.timeAxis;
    data->defaultLabel = options_.defaultLabel;
    data->groups = groups_;
    data_ = std::move(data);
    zoomHistory_.clear();
    view_ = ChartView();
    view_.cursorStyle = options_.cursorStyle;
    view_.nanoseconds = options_.nanoseconds;
    ResetRanges();
    InitChLegend(options_.legend);
}

bool WaveChartModel::CreateGraph(bool timeAxis, const std::string& defaultLabel)
{
    CreateChartWindow(timeAxis);
    SetupSubSet(defaultLabel);
    SetupGraphFrame(options_);
    PlotEmpty();
    return true;
}

bool WaveChartModel::CreatePlotGraph2(const std::vector<const WaveChannel*>& blocks, const PlotOptions& options)
{
    if (blocks.empty())
        return false;
    CreateChartWindow(options.timeAxis);
    SetupSubSet(options.defaultLabel);
    SetupGraphFrame(options);
    SetZoomStyle(options.zoomTool);
    return PlotGraph(blocks);
}

bool WaveChartModel::PlotGraph(const std::vector<const WaveChannel*>& blocks)
{
    auto data = std::make_shared<ChartData>();
    data->frame = frame_;
    data->timeAxis = options_.timeAxis;
    data->defaultLabel = options_.defaultLabel;
    data->groups = groups_;
    for (ChartGroup& g : data->groups) {
        g.inputLo = std::numeric_limits<double>::max();
        g.inputHi = -std::numeric_limits<double>::max();
    }
    // Lines by group, in list order within a group.
    struct Line {
        GraphChannelLine entry;
        const WaveChannel* block;
    };
    std::vector<std::vector<Line>> byGroup(data->groups.size());
    for (size_t gi = 0; gi < lines_.size(); ++gi) {
        for (const GraphChannelLine& line : lines_[gi]) {
            // A line naming a block or channel the set does not have is dropped.
            if (line.device >= blocks.size() || !blocks[line.device] ||
                line.channel >= blocks[line.device]->GetChannelCount())
                continue;
            byGroup[gi].push_back({line, blocks[line.device]});
        }
    }
    if (std::all_of(byGroup.begin(), byGroup.end(), [](const std::vector<Line>& g) { return g.empty(); })) {
        PlotEmpty();
        return false;
    }
    const int32_t reference = frame_.referenceChannel;
    for (size_t gi = 0; gi < byGroup.size(); ++gi) {
        ChartGroup& group = data->groups[gi];
        group.firstSubset = static_cast<int>(data->series.size());
        group.lineCount = static_cast<int>(byGroup[gi].size());
        group.dataMin = kFloatMax;
        group.dataMax = -kFloatMax;
        for (const Line& line : byGroup[gi]) {
            const WaveChannel& block = *line.block;
            data->first = block.HeldFirst();
            data->last = block.HeldLast();
            data->rate = block.GetSampleRate();
            data->plainX = block.Stroke() != 1;
            const double range = InputRangeOf(block.RangeCode(line.entry.channel));
            group.inputLo = std::min(group.inputLo, -range);
            group.inputHi = std::max(group.inputHi, range);

            ChartSeries s;
            s.colour = line.entry.color;
            s.lineType = line.entry.lineType;
            s.group = static_cast<int>(gi);
            s.label = blocks.size() >= 2 ? block.DeviceName() + " " + block.ChannelName(line.entry.channel)
                                         : block.ChannelName(line.entry.channel);
            const uint32_t channels = block.GetChannelCount();
            const int64_t count = block.HeldCount();
            const double* samples = block.Samples();
            double gradient = 0, intercept = 0;
            if (line.entry.linear == 1)
                block.Scaling(line.entry.channel, gradient, intercept);
            s.y.resize(static_cast<size_t>(count));
            for (int64_t i = 0; i < count; ++i) {
                float y = static_cast<float>(samples[i * channels + line.entry.channel]);
                if (gradient != 0)
                    y = y * static_cast<float>(gradient) + static_cast<float>(intercept);
                s.y[i] = y;
                if (std::isfinite(y)) {
                    group.dataMin = std::min(group.dataMin, y);
                    group.dataMax = std::max(group.dataMax, y);
                    group.hasData = true;
                }
            }
            if (!data->plainX) {
                // Trapezoidal double integration of the difference to the
                // reference channel: accelerations become a displacement.
                s.x.resize(s.y.size());
                double v = 0, d = 0;
                const bool hasRef = reference >= 1 && static_cast<uint32_t>(reference - 1) < channels;
                const auto a = [&](int64_t i) {
                    const double value = samples[i * channels + line.entry.channel];
                    return hasRef ? value - samples[i * channels + (reference - 1)] : value;
                };
                for (int64_t i = 0; i < count; ++i) {
                    const int64_t j = int64_t{block.HeldFirst()} + i;
                    if (i == 0) {
                        s.x[0] = 0;
                        continue;
                    }
                    const double dt = SampleSeconds(j, data->rate) - SampleSeconds(j - 1, data->rate);
                    const double vNew = (a(i - 1) + a(i)) * dt * 0.5 + v;
                    d = (vNew + v) * dt * 0.5 + d;
                    v = vNew;
                    s.x[i] = j == 0 ? 0.0f : static_cast<float>(d);
                }
            }
            s.lod = MinMaxLod(s.y.data(), s.y.size());
            data->series.push_back(std::move(s));
        }
    }
    for (ChartSeries& s : data->series) {
        // Every line of a chart is drawn over the chart's points.
        s.y.resize(static_cast<size_t>(data->GetPointCount()), std::numeric_limits<float>::quiet_NaN());
    }
    data_ = std::move(data);
    zoomHistory_.clear();
    view_ = ChartView();
    view_.cursorStyle = options_.cursorStyle;
    view_.nanoseconds = options_.nanoseconds;
    ResetRanges();
    InitChLegend(options_.legend);
    return !data_->IsEmpty();
}

void WaveChartModel::FillXTimes(const std::vector<double>& x)
{
    const int32_t points = data_->GetPointCount();
    if (points == 0 || x.empty())
        return;
    // A snapshot being drawn keeps the data it has.
    auto data = std::make_shared<ChartData>(*data_);
    data->pointX.resize(static_cast<size_t>(points));
    for (int32_t i = 0; i < points; ++i)
        data->pointX[i] = x[std::min<size_t>(static_cast<size_t>(i), x.size() - 1)];
    data_ = std::move(data);
    zoomHistory_.clear();
    ResetRanges();
}

std::pair<double, double> WaveChartModel::FullYRange(int group) const
{
    const ChartGroup& g = data_->groups[group];
    double lo, hi;
    if (g.scaleMode == 0) {
        if (!g.hasData)
            return {-1, 1};
        lo = g.dataMin;
        hi = g.dataMax;
        const double pad = (hi - lo) * 0.05;
        lo -= pad;
        hi += pad;
    } else if (g.scaleMode == 1) {
        if (g.lineCount == 0)
            return {-1, 1};
        lo = g.inputLo;
        hi = g.inputHi;
    } else {
        lo = g.minimum;
        hi = g.maximum;
    }
    if (!(hi > lo) || !std::isfinite(lo) || !std::isfinite(hi)) {
        const double mid = std::isfinite(lo) ? lo : 0;
        return {mid - 1, mid + 1};
    }
    return {lo, hi};
}

void WaveChartModel::ResetRanges()
{
    const ChartData& d = *data_;
    if (d.plainX) {
        view_.x0 = d.PlainX(0);
        view_.x1 = d.PlainX(std::max(d.GetPointCount() - 1, 0));
    } else {
        float lo = kFloatMax, hi = -kFloatMax;
        for (const ChartSeries& s : d.series) {
            for (float x : s.x) {
                if (std::isfinite(x)) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
            }
        }
        view_.x0 = lo <= hi ? lo : 0;
        view_.x1 = lo <= hi ? hi : 1;
    }
    if (!(view_.x1 > view_.x0))
        view_.x1 = view_.x0 + 1;
    view_.yRanges.clear();
    for (size_t g = 0; g < d.groups.size(); ++g)
        view_.yRanges.push_back(FullYRange(static_cast<int>(g)));
    view_.grid.assign(d.groups.size(), GroupGrid());
}

int32_t WaveChartModel::TimeToPoint(double ms) const
{
    const ChartData& d = *data_;
    if (d.rate == 0)
        return -d.first;
    return RoundHalfAway(d.rate * ms / 1000.0) - d.first;
}

bool WaveChartModel::PESetCurIdex(int32_t point, bool noLegend)
{
    if (busy_ || data_->GetPointCount() == 0)
        return false;
    busy_ = true;
    point = std::clamp(point, 0, data_->GetPointCount() - 1);
    if (!noLegend)
        SetCurChLegend(point);
    view_.cursorPoint = point;
    view_.cursorShown = true;
    busy_ = false;
    return true;
}

bool WaveChartModel::PESetCursorPos(double ms)
{
    if (busy_ || data_->GetPointCount() == 0)
        return false;
    busy_ = true;
    view_.cursorPoint = std::clamp(TimeToPoint(ms), 0, data_->GetPointCount() - 1);
    view_.cursorShown = true;
    busy_ = false;
    return true;
}

bool WaveChartModel::PESetCurSubsetPoint(int subset, int32_t point)
{
    if (subset < 0 || subset >= static_cast<int>(data_->series.size()) || data_->GetPointCount() == 0)
        return false;
    view_.cursorSubset = subset;
    view_.cursorPoint = std::clamp(point, 0, data_->GetPointCount() - 1);
    view_.cursorShown = true;
    return true;
}

bool WaveChartModel::GetPointValue(int subset, int32_t point, double& ms, double& value) const
{
    const ChartData& d = *data_;
    if (subset < 0 || subset >= static_cast<int>(d.series.size()) || point < 0 || point >= d.GetPointCount())
        return false;
    // A displacement chart's x is no time: its points keep their samples' times.
    const double x = d.plainX ? d.X(subset, point) : d.PlainX(point);
    ms = d.timeAxis ? x * 1000 : SampleSeconds(static_cast<int64_t>(x), d.rate) * 1000;
    value = d.series[subset].y[point];
    return true;
}

bool WaveChartModel::GetCursorTime(double& ms) const
{
    double x, y;
    if (!GetPointValue(view_.cursorSubset, view_.cursorPoint, x, y))
        return false;
    ms = TruncatedMs(x);
    return true;
}

bool WaveChartModel::ReportPoint(int subset, int32_t point, int32_t& reported, double& ms, double& value,
                                 bool noLegend)
{
    double x;
    if (!GetPointValue(subset, point, x, value))
        return false;
    ms = TruncatedMs(x);
    reported = point;
    if (!noLegend)
        SetCurChLegend(point);
    return true;
}

void WaveChartModel::SaveCursor()
{
    savedSubset_ = view_.cursorSubset;
    savedPoint_ = view_.cursorPoint;
}

bool WaveChartModel::RestoreCursor()
{
    if (savedSubset_ < 0 || savedPoint_ < 0)
        return false;
    return PESetCurSubsetPoint(savedSubset_, savedPoint_) && PESetLegendText(savedPoint_);
}

bool WaveChartModel::ClearCursorAnnotations(bool keep)
{
    if (!keep)
        view_.cursorShown = false;
    return true;
}

void WaveChartModel::InitChLegend(bool show)
{
    view_.legendTopRight = options_.legendTopRight;
    SetLegendVisible(show);
}

void WaveChartModel::SetLegendVisible(bool on)
{
    SetLegendOn(on);
    ApplyLegendVisibility();
}

void WaveChartModel::ApplyLegendVisibility()
{
    // A displacement chart keeps its legend: its rows read the stroke
    // beside the value, which the chart shows nowhere else.
    view_.legendOn = legendOn_;
    SetCurChLegend(view_.cursorPoint);
}

void WaveChartModel::RefreshLegend()
{
    if (legendOn_)
        ApplyLegendVisibility();
}

bool WaveChartModel::SetCurChLegend(int32_t point)
{
    if (!legendOn_)
        return true;
    if (data_->groups.empty())
        return false;
    view_.legendPoint = std::clamp(point, 0, std::max(data_->GetPointCount() - 1, 0));
    return true;
}

bool WaveChartModel::PESetLegendText(int32_t point)
{
    // The legend clamps the point to the chart's.
    busy_ = true;
    const bool set = SetCurChLegend(point);
    busy_ = false;
    return set;
}

bool WaveChartModel::SetZoomStyle(int tool)
{
    if (tool < 1 || tool > 3)
        return false;
    zoomTool_ = tool;
    return true;
}

bool WaveChartModel::PERangeZoom(double minimumSeconds, double maximumSeconds)
{
    if (!(minimumSeconds < maximumSeconds))
        return false;
    option3652_ = 1;
    if (data_->timeAxis)
        return ZoomTo(minimumSeconds, maximumSeconds);
    return ZoomTo(SecondsToFrames(minimumSeconds, data_->rate), SecondsToFrames(maximumSeconds, data_->rate));
}

bool WaveChartModel::SetOption3652(int value)
{
    option3652_ = value;
    return true;
}

bool WaveChartModel::ZoomTo(double x0, double x1, int group, double y0, double y1)
{
    if (!(x0 < x1) || !std::isfinite(x0) || !std::isfinite(x1))
        return false;
    zoomHistory_.push_back(view_);
    view_.x0 = x0;
    view_.x1 = x1;
    if (group >= 0 && group < static_cast<int>(view_.yRanges.size()) && y0 != y1)
        view_.yRanges[group] = {std::min(y0, y1), std::max(y0, y1)};
    return true;
}

bool WaveChartModel::UndoZoom()
{
    if (zoomHistory_.empty())
        return false;
    const ChartView previous = zoomHistory_.back();
    zoomHistory_.pop_back();
    view_.x0 = previous.x0;
    view_.x1 = previous.x1;
    view_.yRanges = previous.yRanges;
    return true;
}

void WaveChartModel::ResetZoom()
{
    if (zoomHistory_.empty())
        return;
    const ChartView first = zoomHistory_.front();
    zoomHistory_.clear();
    view_.x0 = first.x0;
    view_.x1 = first.x1;
    view_.yRanges = first.yRanges;
}

void WaveChartModel::UpdateGrid(const std::vector<ChartRect>& plotAreas)
{
    const ChartData& d = *data_;
    const GraphFrameSettings& f = d.frame;
    view_.grid.assign(d.groups.size(), GroupGrid());
    for (size_t g = 0; g < d.groups.size() && g < plotAreas.size(); ++g) {
        double yInterval = (f.grid == 2 || f.grid == 3) ? f.intervalH : 0;
        double xInterval = (f.grid == 1 || f.grid == 3) ? f.intervalV : 0;
        const ChartRect& area = plotAreas[g];
        const auto [lo, hi] = view_.yRanges[g];
        if (yInterval > 0) {
            const double divisions = (hi - lo) / yInterval;
            if (divisions == 0 || area.Height() / divisions < 10)
                yInterval = 0;
        }
        if (xInterval > 0) {
            const double range = d.pointX.empty() || !d.timeAxis
                                     ? SampleSeconds(d.last, d.rate) - SampleSeconds(d.first, d.rate)
                                     : d.pointX.back() - d.pointX.front();
            const double divisions = range / xInterval;
            if (divisions == 0 || area.Width() / divisions < 20)
                xInterval = 0;
        }
        GroupGrid& grid = view_.grid[g];
        grid.mode = yInterval > 0 && xInterval > 0 ? 0 : yInterval > 0 ? 1 : xInterval > 0 ? 2 : 3;
        grid.yInterval = yInterval;
        grid.xInterval = xInterval > 0 && !d.timeAxis ? SecondsToFrames(xInterval, d.rate) : xInterval;
    }
}

bool WaveChartModel::Pick(int group, double x, double y, int& subset, int32_t& point) const
{
    const ChartData& d = *data_;
    if (group < 0 || group >= static_cast<int>(d.groups.size()) || d.GetPointCount() == 0)
        return false;
    const ChartGroup& g = d.groups[group];
    if (!d.plainX) {
        // Displacement: the point nearest to (x, y) in the visible ranges' units.
        const double sx = std::max(view_.x1 - view_.x0, 1e-30);
        const double sy = std::max(view_.yRanges[group].second - view_.yRanges[group].first, 1e-30);
        double best = std::numeric_limits<double>::infinity();
        subset = -1;
        for (int n = g.firstSubset; n < g.firstSubset + g.lineCount; ++n) {
            for (int32_t i = 0; i < d.GetPointCount(); ++i) {
                const double dx = (d.X(n, i) - x) / sx, dy = (d.series[n].y[i] - y) / sy;
                const double dist = dx * dx + dy * dy;
                if (dist < best) {
                    best = dist;
                    subset = n;
                    point = i;
                }
            }
        }
        return subset >= 0;
    }
    int64_t sample;
    if (!d.pointX.empty()) {
        // The nearer of the two points around x.
        const int64_t after = std::clamp<int64_t>(d.FirstPointAtOrAfter(x), 0, d.GetPointCount() - 1);
        const int64_t before = std::max<int64_t>(after - 1, 0);
        sample = d.first + (std::fabs(d.PlainX(static_cast<int32_t>(before)) - x) <
                                    std::fabs(d.PlainX(static_cast<int32_t>(after)) - x)
                                ? before
                                : after);
    } else if (d.timeAxis) {
        sample = d.rate == 0 ? 0 : RoundHalfAway(x * d.rate);
    } else {
        sample = static_cast<int64_t>(x);
    }
    sample = std::clamp<int64_t>(sample, d.first, d.last);
    point = static_cast<int32_t>(sample - d.first);
    subset = -1;
    double best = std::numeric_limits<double>::infinity();
    for (int n = g.firstSubset; n < g.firstSubset + g.lineCount; ++n) {
        const double diff = std::fabs(d.series[n].y[point] - y);
        if (diff < best) { // the first wins a tie
            best = diff;
            subset = n;
        }
    }
    return subset >= 0;
}

double WaveChartModel::PixelToX(const ChartView& view, const ChartRect& plot, int32_t px)
{
    const double span = std::max(plot.Width() - 1, 1);
    return view.x0 + (px - plot.left) * (view.x1 - view.x0) / span;
}

bool WaveChartModel::PickPixel(const ChartRect& cell, int32_t px, int32_t py, int& subset, int32_t& point) const
{
    const ChartSnapshot snap = Snapshot();
    const ChartGeometry geometry = ComputeGeometry(snap, cell);
    for (size_t g = 0; g < geometry.plots.size(); ++g) {
        const ChartRect& plot = geometry.plots[g];
        // Strictly inside: the frame itself picks nothing.
        if (px <= plot.left || px >= plot.right || py <= plot.top || py >= plot.bottom)
            continue;
        const auto [lo, hi] = view_.yRanges[g];
        const double y = hi - (py - plot.top) * (hi - lo) / std::max(plot.Height() - 1, 1);
        return Pick(static_cast<int>(g), PixelToX(view_, plot, px), y, subset, point);
    }
    return false;
}

ChartLegend BuildLegend(const ChartSnapshot& snapshot)
{
    ChartLegend legend;
    const ChartData& d = *snapshot.data;
    const ChartView& v = snapshot.view;
    for (const ChartSeries& s : d.series) {
        int len = static_cast<int>(s.label.size());
        legend.labelWidth = std::max(legend.labelWidth, len > 3 ? len - 2 : len);
    }
    const int32_t point = std::clamp(v.legendPoint, 0, std::max(d.GetPointCount() - 1, 0));
    for (size_t g = 0; g < d.groups.size(); ++g) {
        const ChartGroup& group = d.groups[g];
        for (int n = group.firstSubset; n < group.firstSubset + group.lineCount; ++n) {
            const ChartSeries& s = d.series[n];
            LegendRow row;
            if (d.GetPointCount()) {
                row.value = win::FormatString("%+.3f", static_cast<double>(s.y[point]));
                // A displacement line reads its stroke beside its value.
                if (!d.plainX)
                    row.stroke = win::FormatString("%+.3f", d.X(n, point));
            }
            row.symbol = LegendSymbolCode(s.lineType);
            row.colour = s.colour;
            row.label = s.label;
            legend.rows.push_back(std::move(row));
        }
        if (g + 1 < d.groups.size())
            legend.rows.push_back(LegendRow{.blank = true, .value = {}, .stroke = {}, .symbol = 38, .colour = 0, .label = {}});
    }
    if (d.GetPointCount() == 0)
        return legend;
    if (d.timeAxis) {
        // The sample's time, also where the x axis is a displacement.
        const double seconds = TruncatedMs(d.PlainX(point) * 1000) / 1000;
        legend.position = win::FormatString(v.nanoseconds ? "%+.9f" : "%+.6f", seconds);
    } else {
        int32_t sample = 0;
        d.GetSampleNumber(point, sample);
        legend.position = win::FormatString("%d", sample);
    }
    return legend;
}

ChartGeometry ComputeGeometry(const ChartSnapshot& snapshot, const ChartRect& cell)
{
    constexpr int32_t kLeft = 64, kRight = 8, kTitle = 18, kSubtitle = 14, kXLabels = 22, kGap = 6;
    ChartGeometry g;
    const ChartData& d = *snapshot.data;
    const bool hasTitle = d.frame.title[0] != '\0';
    const bool hasSubtitle = d.frame.subtitle[0] != '\0';
    const int32_t titleBottom = cell.top + (hasTitle ? kTitle : 0);
    const int32_t top = titleBottom + (hasSubtitle ? kSubtitle : 0) + (hasTitle || hasSubtitle ? 0 : 6);
    g.title = {cell.left, cell.top, cell.right, titleBottom - 1};
    g.subtitle = {cell.left, titleBottom, cell.right, hasSubtitle ? titleBottom + kSubtitle - 1 : titleBottom - 1};
    const int32_t bottom = cell.bottom - kXLabels;
    g.xLabels = {cell.left + kLeft, bottom + 1, cell.right - kRight, cell.bottom};
    const int groups = std::max(static_cast<int>(d.groups.size()), 1);
    const int32_t total = bottom - top + 1 - kGap * (groups - 1);
    const int32_t each = total / groups;
    for (int i = 0; i < static_cast<int>(d.groups.size()); ++i) {
        const int32_t t = top + i * (each + kGap);
        g.plots.push_back({cell.left + kLeft, t, cell.right - kRight, t + each - 1});
    }
    return g;
}

} // namespace wave
