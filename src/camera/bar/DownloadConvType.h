#pragma once

// The application's conversion type for downloads ([CONVERSION] FCSAVE_*),
// as every new download scene starts with it.

#include "app/AppSettings.h"
#include "conversion/JobRecords.h"

conversion::FCTypeParam DefaultDownloadConvType(const AppSettings& settings);
