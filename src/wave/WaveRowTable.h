#pragma once

// The wave list's rows: one row per sample time with one value column per
// channel of every shown data set, merged by time; the searches the graph
// and the document make in it, the texts of its cells and its export as a
// comma- or tab-separated file. Building and saving report progress and stop
// when asked, so a long one can run on a worker.

#include "wave/WaveDisplay.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace wave {

// Called with the part done (0..1); false asks the work to stop.
using Progress = std::function<bool(double)>;

constexpr double kMissing = std::numeric_limits<double>::max();

struct HeaderNames {
    std::vector<std::string> channels; // "name [unit]" per value column
    std::vector<std::string> second;   // device or data-set names (2 or 3 lines)
    std::vector<std::string> third;    // data-set names (3 lines)
    int lines = 0;                     // 0 without entries
};
// `connected` names a data set without a file (acquired live).
HeaderNames BuildHeaderNames(const std::vector<DisplayEntry>& entries, const std::string& connected);
// The macros address the value columns in two halves of C / 2 columns
// (half 1 starts at column C / 2). The channel text of column n of the half;
// empty outside the half or past the names.
std::string GetColumnName(const HeaderNames& names, int columns, int half, int n);
// Element n of the second header line; empty past it (and with one line).
std::string GetSourceName(const HeaderNames& names, int n);

class WaveRowTable {
public:
    struct BuildOptions {
        Progress progress;
    };
    // False (and the table empty) when there is nothing to show, memory ran
    // out or the build was stopped.
    bool Build(const std::vector<DisplayEntry>& entries, const BuildOptions& options);
    void Clear();

    size_t RowCount() const { return values_.size() / (columns_ + 1); }
    int Columns() const { return static_cast<int>(columns_); }
    int Kind() const { return kind_; }
    int32_t MaxRate() const { return maxRate_; }
    int32_t FirstSample() const { return firstSample_; }
    // The sample number at which kind-2 time is 0; INT32_MIN when unset.
    int32_t GetT0Row() const { return timeZeroRow_; }
    // 1 + Columns() values: the row's key (sample number or seconds), then
    // the channels, kMissing where a set has no sample at that time.
    const double* Row(size_t row) const { return values_.data() + row * (columns_ + 1); }

    // Element 0 of the row (the last row past the end) in ms.
    double GetRowTime(size_t row) const;
    // The row nearest to the time, the later of two equally near; false
    // when the table is empty.
    bool FindRowAtTime(double ms, size_t& row, double& rowMs) const;
    double GetNearestRowTime(double ms) const;
    size_t GetRowAtTime(double ms) const;

    // Kind 0 rows show the recording's frame times once they are computed.
    void SetFrameTimes(std::map<int32_t, std::string> texts) { frameTimes_ = std::move(texts); }
    std::string FormatSampleNo(size_t row) const;
    std::string FormatTime(size_t row, bool nanoseconds) const;
    std::string FormatValue(size_t row, int column) const; // column 0..Columns()-1
    // Column n of the half (any half but 1 is the first) in the row; 0.0 for
    // a missing value or when n or the row lies outside the table.
    double GetValue(int half, int n, size_t row) const;
    bool FormatRow(char separator, size_t row, bool nanoseconds, std::string& text) const;

    // Two tables merged by ascending key; empty when memory ran out.
    static std::vector<double> Merge(size_t countA, const std::vector<double>& a, size_t countB,
                                     const std::vector<double>& b);

private:
    bool BuildOne(const DisplayEntry& entry, const BuildOptions& options, std::vector<double>& table, size_t& count);

    std::vector<double> values_;
    size_t columns_ = 0;
    int kind_ = 0;
    int32_t maxRate_ = 0;
    int32_t firstSample_ = 0;
    int32_t timeZeroRow_ = std::numeric_limits<int32_t>::min();
    std::map<int32_t, std::string> frameTimes_;
};

// The minimum and maximum of every half-column over all rows (a missing
// value counts as 0), as the macros read them.
class ColumnRanges {
public:
    ColumnRanges() = default;
    explicit ColumnRanges(const WaveRowTable& table);
    // 0.0 before the ranges are computed, for n outside the half and for a
    // half other than 0 or 1.
    double GetColumnMin(int half, int n) const { return Pick(half, n, min_); }
    double GetColumnMax(int half, int n) const { return Pick(half, n, max_); }
    bool IsComputed() const { return computed_; }

private:
    double Pick(int half, int n, const std::vector<double> (&of)[2]) const;

    std::vector<double> min_[2], max_[2];
    bool computed_ = false;
};

// The header lines of the file: line1 the column titles and channels, line2
// and line3 the source names when there are that many lines.
void BuildHeaderLines(const HeaderNames& names, char separator, const std::string& sampleTitle,
                      const std::string& timeTitle, std::string& line1, std::string& line2, std::string& line3);

// The export's titles of the sample and time columns: in the user's
// language, or in English on a Japanese system when the option asks.
void ListColumnTitles(bool englishOnJapanese, std::string& sampleTitle, std::string& timeTitle);

struct ListExport {
    std::string path;
    char separator = ',';
    size_t first = 0, last = 0; // rows, inclusive
    bool nanoseconds = false;
    std::string sampleTitle = "Sample No", timeTitle = "Time[sec]";
};
// The error of a save its progress stopped.
inline constexpr const char* kSaveStopped = "stopped";
// Writes the rows under a temporary name and gives the file its name only
// when everything was written; false (nothing under the name) on a failure
// or a stop. Lines end in CR LF as the files always have.
bool SaveRows(const WaveRowTable& table, const HeaderNames& names, const ListExport& what, const Progress& progress,
              std::string* error = nullptr);
// The rows of a time range (seconds) at the list's largest rate; false
// (nothing written) when the range holds no row.
bool RowRangeOfTimes(const WaveRowTable& table, double from, double to, size_t& first, size_t& last);

} // namespace wave
