#pragma once

// The process's resident memory in bytes, as the system counts it.

#include <fstream>
#include <unistd.h>

namespace bench {

inline double ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

} // namespace bench
