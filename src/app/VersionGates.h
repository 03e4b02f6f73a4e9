#pragma once

// Version tests of the outside components and the two gates that lower the
// conversion method to one the installed components support.

#include "app/ComponentVersions.h"

#include <string>

// Dotted texts compared part by part as numbers, a missing part counting as
// 0, so "1.0.1" is older than "1.0.1.1". Two empty texts pass.
bool IsVersionAtLeast(const std::string& installed, const std::string& required);

// The file's version against a four-part text; false for any other number of
// parts or a file without version information.
bool IsFileVersionAtLeast(const std::string& required, const std::string& path, const ComponentVersions& versions);

struct VersionGateResult {
    bool zadaviPassed = true;
    bool converterPassed = true;
    // The warnings to show in one box; empty when both passed.
    std::string text;
};

// The ZADavi gate ("1.3.2.0": methods 5, 6, 9 become 2) and the converter
// gate ("4.0.7.63": methods 7, 8, 10 become 4), in that order.
VersionGateResult ApplyVersionGates(int& conversionMethod, const ComponentVersions& versions);
