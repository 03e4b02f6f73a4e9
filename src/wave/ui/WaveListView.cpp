#include "wave/ui/WaveListView.h"

#include "docview/BNLightDoc.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "wave/WaveDataSet.h"
#include "wave/WaveListValues.h"
#include "wave/ui/MWaveTabView.h"
#include "wave/ui/WorkerProgress.h"

#include <QAbstractTableModel>
#include <QHeaderView>

#include <algorithm>

namespace wave {

// The table's texts, made when the view asks for them.
class WaveRowModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void Reset(std::shared_ptr<const WaveRowTable> table, const HeaderNames* names)
    {
        beginResetModel();
        table_ = std::move(table);
        names_ = names;
        endResetModel();
    }
    void SetNanoseconds(bool on)
    {
        nanoseconds_ = on;
        TimesChanged();
    }
    void TimesChanged()
    {
        if (rowCount() > 0)
            emit dataChanged(index(0, 1), index(rowCount() - 1, 1));
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || !table_ ? 0 : static_cast<int>(std::min<size_t>(table_->RowCount(), INT32_MAX));
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || !table_ || table_->Columns() == 0 ? 0 : table_->Columns() + 2;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !table_ || !index.isValid())
            return {};
        const size_t row = static_cast<size_t>(index.row());
        switch (index.column()) {
        case 0:
            return QString::fromStdString(table_->Kind() == 2 ? std::to_string(row + table_->FirstSample())
                                                              : table_->FormatSampleNo(row));
        case 1: return QString::fromStdString(table_->FormatTime(row, nanoseconds_));
        default: return QString::fromStdString(table_->FormatValue(row, index.column() - 2));
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return {};
        if (section == 0)
            return QString::fromStdString(win::LoadStringText(wave::IDS_SAMPLE_NO));
        if (section == 1)
            return QString::fromStdString(win::LoadStringText(wave::IDS_TIME_SEC));
        const size_t n = static_cast<size_t>(section - 2);
        if (!names_ || n >= names_->channels.size())
            return {};
        std::string text;
        if (names_->lines >= 3 && n < names_->third.size())
            text += names_->third[n] + "\n";
        if (names_->lines >= 2 && n < names_->second.size())
            text += names_->second[n] + "\n";
        return QString::fromStdString(text + names_->channels[n]);
    }

private:
    std::shared_ptr<const WaveRowTable> table_;
    const HeaderNames* names_ = nullptr;
    bool nanoseconds_ = false;
};

WaveListView::WaveListView(QWidget* parent)
    : QTableView(parent), table_(std::make_shared<WaveRowTable>()), model_(new WaveRowModel(this))
{
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setDefaultSectionSize(100);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { OnCurrentChanged(current); });
}

WaveListView::~WaveListView() = default;

bool WaveListView::SetEntries(const std::vector<DisplayEntry>& entries)
{
    if (entries.empty())
        return false;
    entries_ = entries;
    return RebuildRows();
}

bool WaveListView::RebuildRows()
{
    auto table = std::make_shared<WaveRowTable>();
    const std::vector<DisplayEntry> entries = entries_;
    const bool built = RunWithProgress(this, QString::fromStdString(win::LoadStringText(wave::IDS_TAB_LIST)),
                                       [&](const Progress& progress) {
                                           return table->Build(entries, {progress});
                                       });
    if (!built)
        table->Clear();
    table_ = table;
    // Ranges once asked for follow the rows, never showing another table's.
    if (ranges_.IsComputed())
        ComputeColumnRanges();
    names_ = BuildHeaderNames(entries_, win::LoadStringText(wave::IDS_CONNECTED));
    model_->Reset(table_, &names_);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setColumnWidth(0, 100);
    setColumnWidth(1, 110);
    return built;
}

std::shared_ptr<const WaveListValues> WaveListView::Values() const
{
    if (entries_.empty() || table_->RowCount() == 0)
        return nullptr;
    return std::make_shared<const WaveListValues>(table_, names_, ranges_);
}

void WaveListView::SetNanoseconds(bool on)
{
    nanoseconds_ = on;
    model_->SetNanoseconds(on);
}

void WaveListView::SetFrameTimes(std::map<int32_t, std::string> texts)
{
    table_->SetFrameTimes(std::move(texts));
    model_->TimesChanged();
}

void WaveListView::SelectRow(int64_t row)
{
    const size_t count = table_->RowCount();
    if (count == 0)
        return;
    // A position before the first sample or after the last shows the
    // nearest end row.
    row = std::clamp<int64_t>(row, 0, static_cast<int64_t>(count) - 1);
    suppress_ = true;
    const QModelIndex index = model_->index(static_cast<int>(row), 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
    suppress_ = false;
}

void WaveListView::SyncToTime(double ms)
{
    size_t row;
    double rowMs;
    if (table_->FindRowAtTime(ms, row, rowMs))
        SelectRow(static_cast<int64_t>(row));
}

void WaveListView::SetSample(int32_t sample)
{
    SelectRow(int64_t{sample} - table_->FirstSample());
}

void WaveListView::SetPositionIfDocument(const BlockFrame& position)
{
    const CBNLightDoc* doc = owner_ ? owner_->Document() : nullptr;
    if (!doc)
        return;
    if (table_->Kind() == 0)
        SetSample(position.frame);
    else
        SyncToTime(GetFrameTime(position, *doc));
}

void WaveListView::OnCurrentChanged(const QModelIndex& current)
{
    if (suppress_ || !current.isValid())
        return;
    const size_t row = static_cast<size_t>(current.row());
    emit RowChosen(row, table_->GetRowTime(row));
}

bool WaveListView::Save(const std::string& path, char separator, size_t first, size_t last)
{
    error_.clear();
    if (table_->RowCount() == 0)
        return false;
    ListExport what;
    what.path = path;
    what.separator = separator;
    what.first = first;
    what.last = last;
    what.nanoseconds = nanoseconds_;
    ListColumnTitles(CBNLightDoc::AppSettings().GetWaveViewSettings().englishList, what.sampleTitle, what.timeTitle);
    const std::shared_ptr<const WaveRowTable> table = table_;
    const HeaderNames names = names_;
    std::string error;
    const bool saved = RunWithProgress(this, QString::fromStdString(path), [&](const Progress& progress) {
        return SaveRows(*table, names, what, progress, &error);
    });
    error_ = error;
    return saved;
}

bool WaveListView::SaveList(const std::string& path, char separator)
{
    error_.clear();
    return table_->RowCount() > 0 && Save(path, separator, 0, table_->RowCount() - 1);
}

bool WaveListView::SaveTimeRange(const std::string& path, char separator, double from, double to)
{
    error_.clear();
    size_t first, last;
    return RowRangeOfTimes(*table_, from, to, first, last) && Save(path, separator, first, last);
}

} // namespace wave
