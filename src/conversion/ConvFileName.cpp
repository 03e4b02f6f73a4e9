#include "conversion/ConvFileName.h"

#include <strings.h>

namespace conversion {

bool IsNotReservedName(const std::string& name)
{
    static const char* const fixed[] = {"CON", "AUX", "PRN", "CLOCK$", "NUL"};
    for (const char* reserved : fixed)
        if (strcasecmp(name.c_str(), reserved) == 0)
            return false;
    if (name.size() == 4 && name[3] >= '1' && name[3] <= '9'
        && (strncasecmp(name.c_str(), "LPT", 3) == 0 || strncasecmp(name.c_str(), "COM", 3) == 0))
        return false;
    return true;
}

bool IsValidConvFileName(const std::string& name)
{
    if (name.empty() || name.find_first_of("?.,;*:<>\\/|\"") != std::string::npos)
        return false;
    return IsNotReservedName(name);
}

} // namespace conversion
