#pragma once

// What the user is told when a conversion ended short of a complete output:
// the output, why it stopped, how many of the planned frames were written
// and whether the output was removed again. A run that wrote every planned
// frame, or one that planned none, needs no such text.

#include "conversion/ConversionRun.h"

#include <string>

namespace conversion {

// Empty when there is nothing to tell.
std::string ConversionEndingText(const ConversionOutcome& outcome, const std::string& outPath);

// The source files a run could not delete after its output, one line each,
// in one box titled "Delete Failed Source File"; the list is emptied so the
// same failures are not told twice. Nothing when the list is empty.
void ShowDeleteFailures(std::string& failures);

} // namespace conversion
