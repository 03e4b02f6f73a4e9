#pragma once

// The output-size check of a job list: every checked job whose document is
// still open becomes one planned output; whether they all fit.

#include "conversion/FileSizeChk.h"
#include "conversion/JobList.h"
#include "conversion/StartChecks.h"

namespace conversion {

// True when every checked output fits; what does not goes to the lists.
bool CheckJobOutputSizes(const ContFCParams& jobs, int32_t ratio, const CFileSizeChk& check, SizeCheckLists& lists);

} // namespace conversion
