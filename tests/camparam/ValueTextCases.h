#pragma once

// Text-form cases of the camera parameter values: a text goes in, the value
// is described as one text ("parse result | fields | text written back"), so
// a failing row shows all of it. The tables are shared with the run under a
// German locale.

#include <ostream>
#include <string>
#include <vector>

struct ValueTextCase {
    const char* name;
    std::string (*describe)(const std::string& input);
    std::string input;
    std::string expected;
};

inline void PrintTo(const ValueTextCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<ValueTextCase> NumericSettingCases();  // live, video, display mode, segment, copy range
std::vector<ValueTextCase> TriggerSettingCases();  // three-word family, image trigger, mode value, G-sensor
std::vector<ValueTextCase> ImageWindowCases();     // window lists, DRES points, IT custom, photo area, mode list
std::vector<ValueTextCase> ExposureLutChipCases(); // auto exposure, custom LUT, LUT block, chip selection
std::vector<ValueTextCase> ValueListCases();       // custom values, triples, pair list, save range, three ints
std::vector<ValueTextCase> StorageUnitCases();     // SB-Kor info, communication, block
