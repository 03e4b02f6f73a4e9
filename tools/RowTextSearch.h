#pragma once

// The wave list's row search as the list's own texts give it: a bisection
// over the time column's "% f" texts, each probe formatted and read back,
// with the nearest of three neighbours taken (the later of equally near
// ones). Tests and benchmarks hold the row table's search against it.

#include "wave/WaveRowTable.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rowsearch {

inline double TextValue(const wave::WaveRowTable& table, size_t row)
{
    return std::atof(table.FormatTime(row, false).c_str());
}

// False for an empty table.
inline bool FindRowByText(const wave::WaveRowTable& table, double ms, size_t& row, double& rowMs)
{
    const size_t rows = table.RowCount();
    if (rows == 0)
        return false;
    char text[64];
    std::snprintf(text, sizeof text, "% f", ms / 1000);
    const double c = std::atof(text);
    const double last = TextValue(table, rows - 1);
    size_t lo = 0, hi = rows - 1;
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (c > TextValue(table, mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    const double d = TextValue(table, lo);
    row = lo;
    if (d != c && d != last) {
        double best = -1;
        for (size_t k : {lo + 1, lo, lo - 1}) {
            if ((k == lo + 1 && k >= rows) || (k == lo - 1 && lo == 0))
                continue;
            const double distance = std::fabs(TextValue(table, k) - ms / 1000);
            if (best < 0 || distance < best) {
                best = distance;
                row = k;
            }
        }
    }
    rowMs = TextValue(table, row) * 1000;
    return true;
}

} // namespace rowsearch
