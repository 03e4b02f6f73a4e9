#pragma once

// What the job list shows of each job: the texts of its nine columns, the
// colour of a range cell, and the bytes all checked jobs will write.

#include "conversion/JobRecords.h"
#include "platform/win/Types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace conversion {

inline constexpr int kFcColumns = 9;
enum FcColumn : int {
    kColName = 0,
    kColTop,
    kColBottom,
    kColStart,
    kColEnd,
    kColType,
    kColFileName,
    kColFolder,
    kColStatus,
};

struct FcTimeStyle {
    bool timeDisplay = true; // seconds; frame numbers when false
    bool fine100ns = false;  // seconds to the 100 ns
};

// The cell texts of a job's row.
std::array<std::string, kFcColumns> JobRowTexts(const FCParam& job, const FcTimeStyle& style);
// The conversion start or end as its cell shows it.
std::string RangeCellText(double value, const FcTimeStyle& style);

// The text colour of a checked job's cell for a range state: 1 orange, 2
// red; false for the list's own colour.
bool RangeStateColour(int32_t state, win::COLORREF& colour);

// Bytes of the outputs of the checked jobs, each estimated by its source.
int64_t EstimateCheckedBytes(const std::vector<FCParam>& jobs, int32_t ratio);
// "%.1lf" of the bytes in MB, 0 when there are none.
std::string TotalSizeText(int64_t bytes);

} // namespace conversion
