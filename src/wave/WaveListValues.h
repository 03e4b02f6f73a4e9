#pragma once

// The wave list's values as one immutable snapshot: the rows, their header
// names and the column ranges at the moment the list published them. The
// annotation painters read it on their workers while the list goes on.

#include "docview/WaveValues.h"
#include "wave/WaveRowTable.h"

#include <memory>

namespace wave {

class WaveListValues : public WaveValuesPort {
public:
    WaveListValues(std::shared_ptr<const WaveRowTable> table, HeaderNames names, ColumnRanges ranges)
        : table_(std::move(table)), names_(std::move(names)), ranges_(std::move(ranges))
    {
    }

    std::string GetColumnName(int half, int n) const override
    {
        return wave::GetColumnName(names_, table_->Columns(), half, n);
    }
    std::string GetSourceName(int n) const override { return wave::GetSourceName(names_, n); }
    double GetColumnMin(int half, int n) const override { return ranges_.GetColumnMin(half, n); }
    double GetColumnMax(int half, int n) const override { return ranges_.GetColumnMax(half, n); }
    double GetValueAtTime(int half, int n, double ms) const override
    {
        return table_->GetValue(half, n, table_->GetRowAtTime(ms));
    }

private:
    std::shared_ptr<const WaveRowTable> table_;
    HeaderNames names_;
    ColumnRanges ranges_;
};

} // namespace wave
