#pragma once

// How the date and time values report an invalid value: one line in the
// debug log naming this module, a line number and a code, then the throw.
// The line numbers are fixed so that the log reads the same in every build.

#include "common/SdbgLog.h"

#include <cstdint>

namespace datetime_errors {

struct Site {
    int line;
    uint32_t code;
};

inline constexpr Site kYmdAssign{214, 0x30001};
inline constexpr Site kYmdCopy{229, 0x30002};
inline constexpr Site kPlusFramesBase{398, 0x30003};
inline constexpr Site kFromText{471, 0x30004};
inline constexpr Site kFromParts{538, 0x30004};
inline constexpr Site kFromFracText{624, 0x30004};
inline constexpr Site kAbsAssign{547, 0x30006};
inline constexpr Site kAbsSet{564, 0x30007};

template <class Exception>
[[noreturn]] void Fail(Site site)
{
    ReportDebugError("datetime.cpp", site.line, site.code);
    throw Exception();
}

} // namespace datetime_errors
