#include "foundation/ProcessMemory.h"

#include <fstream>
#include <sstream>
#include <string>

size_t GetProcessPagefileUsage()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    size_t kib = 0;
    bool found = false;
    while (std::getline(status, line)) {
        if (line.starts_with("RssAnon:") || line.starts_with("VmSwap:")) {
            std::istringstream fields(line.substr(line.find(':') + 1));
            size_t value = 0;
            if (fields >> value) {
                kib += value;
                found = true;
            }
        }
    }
    return found ? kib * 1024 : 0;
}
