#pragma once

// The conversion type a download takes from the application's settings
// ([CONVERSION] FCSAVE_*): its output type, codec and codec values.

#include "app/AppSettings.h"
#include "conversion/JobRecords.h"

conversion::FCTypeParam DownloadDefaultConvType(const AppSettings& settings);
