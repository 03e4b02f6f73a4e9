#include "camera/bar/SarnBarHost.h"

const AppSettings& SarnBarHost::Settings() const
{
    static const AppSettings defaults;
    return defaults;
}
