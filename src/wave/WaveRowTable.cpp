#include "wave/WaveRowTable.h"

#include "common/RelTime.h"
#include "platform/win/Format.h"
#include "platform/win/StagedFile.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "wave/WaveDataSet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>

namespace wave {

namespace {

std::string DataSetName(const WaveDataSet& set, const std::string& connected)
{
    const std::string path = set.GetPathName();
    return path.empty() ? connected : std::filesystem::path(path).filename().string();
}

// Seconds of sample j at the rate, in whole nanoseconds.
double SampleSeconds(int64_t j, int32_t rate)
{
    if (rate <= 0)
        return 0;
    const int64_t ns = (j * 1000000000LL + (j >= 0 ? rate / 2 : -(rate / 2))) / rate;
    return static_cast<double>(ns) / 1e9;
}

// A time as the time column shows it ("% f": whole microseconds). Scaling
// can round a time that lies near half a microsecond the other way than the
// text does; those few go through the text itself.
double RoundedToMicroseconds(double seconds)
{
    const double scaled = seconds * 1e6;
    const double fraction = scaled - std::floor(scaled);
    if (std::fabs(fraction - 0.5) > 1e-6 || !std::isfinite(scaled))
        return std::round(scaled) / 1e6;
    char text[64];
    std::snprintf(text, sizeof text, "% f", seconds);
    return std::atof(text);
}

void Join(std::string& out, const std::vector<std::string>& texts, char separator)
{
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i)
            out += separator;
        out += texts[i];
    }
}

} // namespace

HeaderNames BuildHeaderNames(const std::vector<DisplayEntry>& entries, const std::string& connected)
{
    HeaderNames names;
    if (entries.empty())
        return names;
    const bool several = entries.size() > 1;
    const bool multiBlock = std::any_of(entries.begin(), entries.end(),
                                        [](const DisplayEntry& e) { return e.set && e.set->GetChannelCount() >= 2; });
    names.lines = several ? (multiBlock ? 3 : 2) : (multiBlock ? 2 : 1);
    std::vector<std::string>* setNames = names.lines == 3 ? &names.third : names.lines == 2 && several ? &names.second : nullptr;
    std::vector<std::string>* deviceNames = multiBlock ? &names.second : nullptr;
    for (const DisplayEntry& e : entries) {
        if (!e.set)
            continue;
        bool stroke = false;
        for (int b = 0; b < e.set->GetChannelCount(); ++b) {
            const WaveChannel* block = e.set->GetChannelData(b);
            stroke = stroke || block->Stroke() == 1;
            const std::string setName = stroke ? std::string("G-S Graph") : DataSetName(*e.set, connected);
            for (uint32_t c = 0; c < block->GetChannelCount(); ++c) {
                if (setNames)
                    setNames->push_back(setName);
                if (deviceNames)
                    deviceNames->push_back(block->DeviceName());
                names.channels.push_back(block->ChannelName(c) + " [" + block->Unit(c) + "]");
            }
        }
    }
    return names;
}

std::string GetColumnName(const HeaderNames& names, int columns, int half, int n)
{
    const int halfColumns = columns / 2;
    if (names.lines == 0 || n < 0 || n >= halfColumns)
        return {};
    const size_t column = static_cast<size_t>(half == 1 ? n + halfColumns : n);
    return column < names.channels.size() ? names.channels[column] : std::string();
}

std::string GetSourceName(const HeaderNames& names, int n)
{
    return n >= 0 && static_cast<size_t>(n) < names.second.size() ? names.second[static_cast<size_t>(n)]
                                                                  : std::string();
}

void WaveRowTable::Clear()
{
    values_.clear();
    values_.shrink_to_fit();
    columns_ = 0;
    maxRate_ = 0;
    timeZeroRow_ = std::numeric_limits<int32_t>::min();
    frameTimes_.clear();
}

bool WaveRowTable::BuildOne(const DisplayEntry& entry, const BuildOptions& options, std::vector<double>& table,
                            size_t& count)
{
    const WaveDataSet& set = *entry.set;
    count = 0;
    for (int b = 0; b < set.GetChannelCount(); ++b) {
        const WaveChannel* block = set.GetChannelData(b);
        maxRate_ = std::max(maxRate_, block->GetSampleRate());
        count += block->GetChannelCount();
    }
    if (set.GetChannelCount() == 0)
        return false;
    const WaveChannel* lastBlock = set.GetChannelData(set.GetChannelCount() - 1);
    const int64_t first = lastBlock->HeldFirst(), last = lastBlock->HeldLast();
    const int64_t rows = last - first + 1;
    if (rows <= 0)
        return false;
    const size_t stride = count + 1;
    try {
        table.assign(static_cast<size_t>(rows) * stride, kMissing);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const WaveChannelInfo* info = set.GetChannelInfo(0);
    const int32_t reference = info ? info->frame.referenceChannel : 0;
    size_t column = 1;
    const int blocks = set.GetChannelCount();
    for (int b = 0; b < blocks; ++b) {
        const WaveChannel& block = *set.GetChannelData(b);
        const uint32_t channels = block.GetChannelCount();
        const int32_t rate = block.GetSampleRate();
        const double* samples = block.Samples();
        const int64_t held = std::min<int64_t>(block.HeldCount(), rows);
        for (int64_t j = 0; j < rows && b == 0; ++j)
            table[j * stride] = kind_ == 0 ? static_cast<double>(first + j)
                                : kind_ == 2 ? 0
                                             : SampleSeconds(first + j, rate);
        int64_t pulseBase = 0;
        for (uint32_t k = 0; k < channels; ++k) {
            double gradient = 0, intercept = 0;
            const GraphChannelLine* line = info ? info->FindLine(b, static_cast<int>(k)) : nullptr;
            if (line && line->linear == 1)
                block.Scaling(k, gradient, intercept);
            double i1 = 0, i2 = 0;
            int64_t counter = 0;
            bool middle = false, haveBase = false;
            for (int64_t j = 0; j < held; ++j) {
                const double raw = samples[j * channels + k];
                double value = static_cast<float>(raw);
                if (gradient != 0)
                    value = gradient * value + intercept;
                if (block.Stroke() == 1) {
                    // Stroke data shows as its double integral.
                    if (j > 0) {
                        const auto ref = [&](int64_t s) {
                            return reference >= 1 && static_cast<uint32_t>(reference - 1) < channels
                                       ? samples[s * channels + (reference - 1)]
                                       : 0.0;
                        };
                        const double dt = SampleSeconds(first + j, rate) - SampleSeconds(first + j - 1, rate);
                        const double i1New = i1 + ((samples[(j - 1) * channels + k] - ref(j - 1)) + (raw - ref(j))) * dt / 2;
                        i2 = i2 + (i1 + i1New) * dt / 2;
                        i1 = i1New;
                    }
                    value = static_cast<float>(i2);
                }
                if (kind_ == 2 && k == 0) {
                    // The camera's frame pulses: a rising edge over 4 V counts a frame.
                    if (!haveBase && first + j >= 0) {
                        pulseBase = counter;
                        haveBase = true;
                    }
                    table[j * stride] = static_cast<double>(counter);
                    if (j + 1 < held) {
                        const double next = samples[(j + 1) * channels + k];
                        const bool inMiddle = value > 0.4 && value < 4;
                        if (next > 4 && (value < 0.4 || inMiddle || (value >= 4 && middle))) {
                            ++counter;
                            middle = false;
                        } else if (inMiddle) {
                            middle = true;
                        }
                    }
                }
                table[j * stride + column + k] = value;
            }
            if (options.progress && !options.progress((b + (k + 1.0) / channels) / blocks))
                return false;
        }
        if (kind_ == 2) {
            // Counts become times: a run of A rows with count n spreads over
            // the frame before it.
            const double frameRate = Get<uint32_t>(block.Block() + kPrmCameraRate);
            int64_t i = 0;
            while (i < rows) {
                int64_t end = i;
                while (end + 1 < rows && table[(end + 1) * stride] == table[i * stride])
                    ++end;
                const double n = table[i * stride];
                const int64_t runLength = end - i + 1;
                for (int64_t m = 0; m < runLength; ++m) {
                    const int64_t r = end - m;
                    const double t = frameRate == 0 ? 0 : (n - pulseBase - static_cast<double>(m) / runLength) / frameRate;
                    table[r * stride] = t;
                    if (t == 0)
                        timeZeroRow_ = static_cast<int32_t>(first + r);
                }
                i = end + 1;
            }
        }
        column += channels;
    }
    firstSample_ = static_cast<int32_t>(first);
    return true;
}

bool WaveRowTable::Build(const std::vector<DisplayEntry>& entries, const BuildOptions& options)
{
    Clear();
    if (entries.empty())
        return false;
    kind_ = entries.front().kind;
    std::vector<double> merged;
    size_t mergedCount = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].set)
            continue;
        std::vector<double> table;
        size_t count = 0;
        BuildOptions part = options;
        if (options.progress)
            part.progress = [&](double f) { return options.progress((i + f) / entries.size()); };
        if (!BuildOne(entries[i], part, table, count)) {
            Clear();
            return false;
        }
        if (mergedCount == 0 && merged.empty()) {
            merged = std::move(table);
            mergedCount = count;
        } else {
            merged = Merge(mergedCount, merged, count, table);
            mergedCount += count;
            if (merged.empty()) {
                Clear();
                return false;
            }
        }
    }
    values_ = std::move(merged);
    columns_ = mergedCount;
    return !values_.empty();
}

std::vector<double> WaveRowTable::Merge(size_t countA, const std::vector<double>& a, size_t countB,
                                        const std::vector<double>& b)
{
    const size_t sa = countA + 1, sb = countB + 1, so = 1 + countA + countB;
    const size_t rowsA = a.size() / sa, rowsB = b.size() / sb;
    std::vector<double> out;
    try {
        out.reserve((rowsA + rowsB) * so);
    } catch (const std::bad_alloc&) {
        return {};
    }
    size_t i = 0, j = 0;
    const auto put = [&](const double* ra, const double* rb, double key) {
        out.push_back(key);
        for (size_t c = 1; c < sa; ++c)
            out.push_back(ra ? ra[c] : kMissing);
        for (size_t c = 1; c < sb; ++c)
            out.push_back(rb ? rb[c] : kMissing);
    };
    while (i < rowsA && j < rowsB) {
        const double* ra = &a[i * sa];
        const double* rb = &b[j * sb];
        if (ra[0] <= rb[0]) {
            const bool same = ra[0] == rb[0];
            put(ra, same ? rb : nullptr, ra[0]);
            ++i;
            j += same;
        } else {
            put(nullptr, rb, rb[0]);
            ++j;
        }
    }
    for (; i < rowsA; ++i)
        put(&a[i * sa], nullptr, a[i * sa]);
    for (; j < rowsB; ++j)
        put(nullptr, &b[j * sb], b[j * sb]);
    return out;
}

double WaveRowTable::GetRowTime(size_t row) const
{
    const size_t rows = RowCount();
    if (rows == 0)
        return kMissing;
    return Row(std::min(row, rows - 1))[0] * 1000;
}

namespace {

// The first row whose value is not below the target, the last row when every
// one is: a bisection would give the same. The rows mostly come at an even
// pace, so the search starts where the target would lie at that pace and
// widens its steps from there; it reads a few rows instead of twenty far
// apart ones.
template <class Value>
size_t FirstRowNotBefore(size_t rows, double target, const Value& value)
{
    const double first = value(0), last = value(rows - 1);
    if (!(target > first))
        return 0;
    if (!(target <= last))
        return rows - 1;
    const double share = (target - first) / (last - first);
    const size_t guess = std::min(rows - 1, static_cast<size_t>(share * static_cast<double>(rows - 1)));
    // value(lo) < target <= value(hi)
    size_t lo = 0, hi = rows - 1;
    if (value(guess) < target) {
        lo = guess;
        for (size_t step = 1;; step *= 2) {
            hi = std::min(rows - 1, lo + step);
            if (value(hi) >= target)
                break;
            lo = hi;
        }
    } else {
        hi = guess;
        for (size_t step = 1;; step *= 2) {
            lo = hi >= step ? hi - step : 0;
            if (value(lo) < target)
                break;
            hi = lo;
        }
    }
    while (hi - lo > 1) {
        const size_t mid = lo + (hi - lo) / 2;
        if (value(mid) < target)
            lo = mid;
        else
            hi = mid;
    }
    return hi;
}

} // namespace

bool WaveRowTable::FindRowAtTime(double ms, size_t& row, double& rowMs) const
{
    const size_t rows = RowCount();
    if (rows == 0)
        return false;
    // The rows as the time column reads; the target rounded the same way for
    // the search, but the nearest row measured from the time itself.
    const auto value = [this](size_t r) { return RoundedToMicroseconds(Row(r)[0]); };
    const double target = RoundedToMicroseconds(ms / 1000);
    const size_t lo = FirstRowNotBefore(rows, target, value);
    row = lo;
    const double found = value(lo);
    if (found != target && found != value(rows - 1)) {
        // Of equally near rows the later one.
        double best = -1;
        for (size_t k = lo + 2; k-- > lo - (lo > 0 ? 1 : 0);) {
            if (k >= rows)
                continue;
            const double distance = std::fabs(value(k) - ms / 1000);
            if (best < 0 || distance < best) {
                best = distance;
                row = k;
            }
        }
    }
    rowMs = Row(row)[0] * 1000;
    return true;
}

double WaveRowTable::GetNearestRowTime(double ms) const
{
    size_t row;
    double rowMs;
    return FindRowAtTime(ms, row, rowMs) ? rowMs : kMissing;
}

size_t WaveRowTable::GetRowAtTime(double ms) const
{
    size_t row = 0;
    double rowMs;
    return FindRowAtTime(ms, row, rowMs) ? row : 0;
}

std::string WaveRowTable::FormatSampleNo(size_t row) const
{
    const double key = Row(row)[0];
    if (kind_ == 0)
        return win::FormatString("%d", static_cast<int>(key));
    return win::FormatString("%d", SecondsToFrames(key, maxRate_));
}

std::string WaveRowTable::FormatTime(size_t row, bool nanoseconds) const
{
    const double key = Row(row)[0];
    if (kind_ == 0) {
        const auto it = frameTimes_.find(static_cast<int32_t>(key));
        return it == frameTimes_.end() ? std::string() : it->second;
    }
    return win::FormatString(nanoseconds ? "% .9f" : "% f", key);
}

std::string WaveRowTable::FormatValue(size_t row, int column) const
{
    const double v = Row(row)[1 + column];
    return v == kMissing ? std::string() : win::FormatString("%f", v);
}

double WaveRowTable::GetValue(int half, int n, size_t row) const
{
    const int halfColumns = Columns() / 2;
    if (n < 0 || n >= halfColumns || row >= RowCount())
        return 0.0;
    const double v = Row(row)[1 + (half == 1 ? n + halfColumns : n)];
    return v == kMissing ? 0.0 : v;
}

ColumnRanges::ColumnRanges(const WaveRowTable& table)
{
    const int halfColumns = table.Columns() / 2;
    if (halfColumns == 0)
        return;
    for (int h = 0; h < 2; ++h) {
        min_[h].assign(static_cast<size_t>(halfColumns), std::numeric_limits<double>::max());
        max_[h].assign(static_cast<size_t>(halfColumns), std::numeric_limits<double>::lowest());
    }
    for (size_t row = 0; row < table.RowCount(); ++row) {
        for (int h = 0; h < 2; ++h) {
            for (int n = 0; n < halfColumns; ++n) {
                const double v = table.GetValue(h, n, row);
                min_[h][n] = std::min(min_[h][n], v);
                max_[h][n] = std::max(max_[h][n], v);
            }
        }
    }
    computed_ = true;
}

double ColumnRanges::Pick(int half, int n, const std::vector<double> (&of)[2]) const
{
    if (!computed_ || (half != 0 && half != 1) || n < 0 || static_cast<size_t>(n) >= of[half].size())
        return 0.0;
    return of[half][static_cast<size_t>(n)];
}

bool WaveRowTable::FormatRow(char separator, size_t row, bool nanoseconds, std::string& text) const
{
    if (row >= RowCount())
        return false;
    text = FormatSampleNo(row);
    text += separator;
    text += FormatTime(row, nanoseconds);
    for (size_t c = 0; c < columns_; ++c) {
        text += separator;
        text += FormatValue(row, static_cast<int>(c));
    }
    return true;
}

void BuildHeaderLines(const HeaderNames& names, char separator, const std::string& sampleTitle,
                      const std::string& timeTitle, std::string& line1, std::string& line2, std::string& line3)
{
    line1.clear();
    line2.clear();
    line3.clear();
    std::vector<std::string> channels{sampleTitle, timeTitle};
    channels.insert(channels.end(), names.channels.begin(), names.channels.end());
    Join(line1, channels, separator);
    if (names.lines >= 2) {
        std::vector<std::string> second{"", ""};
        second.insert(second.end(), names.second.begin(), names.second.end());
        Join(line2, second, separator);
    }
    if (names.lines >= 3) {
        std::vector<std::string> third{"", ""};
        third.insert(third.end(), names.third.begin(), names.third.end());
        Join(line3, third, separator);
    }
}

void ListColumnTitles(bool englishOnJapanese, std::string& sampleTitle, std::string& timeTitle)
{
    const bool english = englishOnJapanese && win::GetStringLanguage() == win::LANG_JAPANESE;
    const win::WORD language = english ? win::LANG_ENGLISH_US : win::GetStringLanguage();
    win::LoadStringText(language, wave::IDS_SAMPLE_NO, sampleTitle);
    win::LoadStringText(language, wave::IDS_TIME_SEC, timeTitle);
}

bool SaveRows(const WaveRowTable& table, const HeaderNames& names, const ListExport& what, const Progress& progress,
              std::string* error)
{
    const auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    win::StagedFile file(what.path);
    if (!file.IsOpen())
        return fail("cannot create " + what.path);
    std::string line1, line2, line3;
    BuildHeaderLines(names, what.separator, what.sampleTitle, what.timeTitle, line1, line2, line3);
    std::string buffer;
    for (const std::string* line : {&line3, &line2, &line1}) {
        if (!line->empty())
            buffer += *line + "\r\n";
    }
    const size_t rows = table.RowCount();
    const size_t last = std::min(what.last, rows ? rows - 1 : 0);
    std::string text;
    for (size_t r = what.first; rows && r <= last; ++r) {
        table.FormatRow(what.separator, r, what.nanoseconds, text);
        buffer += text;
        buffer += "\r\n";
        if (buffer.size() >= (1u << 20)) {
            if (!file.Write(buffer.data(), buffer.size()))
                return fail("cannot write " + what.path);
            buffer.clear();
            if (progress && !progress(static_cast<double>(r - what.first + 1) / (last - what.first + 1)))
                return fail(kSaveStopped);
        }
    }
    if (!file.Write(buffer.data(), buffer.size()) || !file.Commit())
        return fail("cannot write " + what.path);
    return true;
}

bool RowRangeOfTimes(const WaveRowTable& table, double from, double to, size_t& first, size_t& last)
{
    const size_t rows = table.RowCount();
    if (rows == 0)
        return false;
    const int32_t rate = table.MaxRate();
    const auto count = [rate](double seconds) { return RelTime::RelTimeFromSeconds(rate, seconds).GetFrameCount(); };
    const int64_t t0 = count(table.Row(0)[0]);
    const int64_t a = std::max<int64_t>(count(from) - t0, 0);
    const int64_t b = std::min<int64_t>(count(to) - t0, static_cast<int64_t>(rows) - 1);
    if (b < a)
        return false;
    first = static_cast<size_t>(a);
    last = static_cast<size_t>(b);
    return true;
}

} // namespace wave
