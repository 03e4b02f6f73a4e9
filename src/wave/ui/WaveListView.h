#pragma once

// The "List" pane: the rows of the shown data sets in a virtual table (texts
// made on request, so millions of rows cost no items). A user's row choice
// is reported through RowChosen; selections the tab view asks for are not.

#include "wave/WaveRowTable.h"

#include <QTableView>

#include <memory>

namespace wave {

class WaveRowModel;

class WaveListView : public QTableView {
    Q_OBJECT
public:
    explicit WaveListView(QWidget* parent = nullptr);
    ~WaveListView() override;

    // Builds the rows (on a worker with progress and Cancel when it takes
    // long); false when nothing is shown.
    bool SetEntries(const std::vector<DisplayEntry>& entries);
    void ClearEntries() { entries_.clear(); }
    bool RebuildRows();
    const WaveRowTable& Table() const { return *table_; }
    const HeaderNames& Names() const { return names_; }
    void SetNanoseconds(bool on);
    // Time texts of frame-numbered rows, by frame; kept until the rows are
    // built again.
    void SetFrameTimes(std::map<int32_t, std::string> texts);

    void SelectRow(size_t row);
    void SyncToTime(double ms);
    void SetSample(int32_t sample);

    // The rows, all or those of a time range (seconds), written to a file
    // on a worker; false on failure, Cancel, or an empty range.
    bool SaveList(const std::string& path, char separator);
    bool SaveListRange(const std::string& path, char separator, double from, double to);
    const std::string& LastError() const { return error_; }

signals:
    void RowChosen(size_t row, double ms);

private:
    void OnCurrentChanged(const QModelIndex& current);
    bool Save(const std::string& path, char separator, size_t first, size_t last);

    std::vector<DisplayEntry> entries_;
    std::shared_ptr<WaveRowTable> table_;
    HeaderNames names_;
    WaveRowModel* model_;
    bool nanoseconds_ = false;
    bool suppress_ = false;
    std::string error_;
};

} // namespace wave
