#pragma once

// The "List" pane: the rows of the shown data sets in a virtual table (texts
// made on request, so millions of rows cost no items). A user's row choice
// is reported through RowChosen; selections the tab view asks for are not.

#include "wave/WaveRowTable.h"

#include <QTableView>

#include <memory>

struct BlockFrame;

namespace wave {

class MWaveTabView;
class WaveListValues;
class WaveRowModel;

class WaveListView : public QTableView {
    Q_OBJECT
public:
    explicit WaveListView(QWidget* parent = nullptr);
    ~WaveListView() override;

    // The tab view whose document the pane follows; none for a pane alone.
    void SetTabView(MWaveTabView* owner) { owner_ = owner; }

    // Builds the rows (on a worker with progress and Cancel when it takes
    // long); false when nothing is shown.
    bool SetEntries(const std::vector<DisplayEntry>& entries);
    void ClearEntries() { entries_.clear(); }
    bool RebuildRows();
    const WaveRowTable& Table() const { return *table_; }
    std::shared_ptr<const WaveRowTable> SharedTable() const { return table_; }
    const HeaderNames& Names() const { return names_; }
    void SetNanoseconds(bool on);
    // Time texts of frame-numbered rows, by frame; kept until the rows are
    // built again.
    void SetFrameTimes(std::map<int32_t, std::string> texts);

    // What the annotation macros read: the column ranges (computed when a
    // test opens, stale until computed again), the values and the names of
    // the two halves of the value columns.
    void ComputeColumnRanges() { ranges_ = ColumnRanges(*table_); }
    double GetColumnMin(int half, int n) const { return ranges_.GetColumnMin(half, n); }
    double GetColumnMax(int half, int n) const { return ranges_.GetColumnMax(half, n); }
    double GetValue(int half, int n, size_t row) const
    {
        return entries_.empty() ? 0.0 : table_->GetValue(half, n, row);
    }
    std::string GetColumnName(int half, int n) const
    {
        return entries_.empty() ? std::string() : wave::GetColumnName(names_, table_->Columns(), half, n);
    }
    std::string GetSourceName(int n) const { return wave::GetSourceName(names_, n); }
    // All of it as one snapshot; null without rows.
    std::shared_ptr<const WaveListValues> Values() const;

    // Out-of-range rows are clamped to the first or last row.
    void SelectRow(int64_t row);
    void SyncToTime(double ms);
    void SetSample(int32_t sample);
    // The row of a document position (its sample, or the row of its time
    // for time-based rows); nothing without a document.
    void SetPositionIfDocument(const BlockFrame& position);
    // Moves another pane made: the tab view tells the document's echo of
    // them from a move of its own, so they move as any other.
    void SetPositionFromOther(int32_t sample) { SetSample(sample); }
    void SyncToTimeFromOther(double ms) { SyncToTime(ms); }

    // The rows, all or those of a time range (seconds), written to a file
    // on a worker; false on failure, Cancel, or an empty range.
    bool SaveList(const std::string& path, char separator);
    bool SaveTimeRange(const std::string& path, char separator, double from, double to);
    const std::string& LastError() const { return error_; }
    bool LastSaveStopped() const { return error_ == kSaveStopped; }

signals:
    void RowChosen(size_t row, double ms);

private:
    void OnCurrentChanged(const QModelIndex& current);
    bool Save(const std::string& path, char separator, size_t first, size_t last);

    MWaveTabView* owner_ = nullptr;
    std::vector<DisplayEntry> entries_;
    std::shared_ptr<WaveRowTable> table_;
    HeaderNames names_;
    ColumnRanges ranges_;
    WaveRowModel* model_;
    bool nanoseconds_ = false;
    bool suppress_ = false;
    std::string error_;
};

} // namespace wave
