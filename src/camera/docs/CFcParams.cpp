#include "camera/docs/CFcParams.h"

CFcParams::CFcParams()
{
    Options[0] = 4;
}

bool CFcParams::SetOptionByte(size_t index, uint8_t value)
{
    if (index >= Options.size())
        return false;
    Options[index] = value;
    return true;
}
