#include "camera/bar/SarnBarHost.h"

#include "foundation/FileHelpers.h"

const AppSettings& SarnBarHost::Settings() const
{
    static const AppSettings defaults;
    return defaults;
}

std::string SarnBarHost::ProgramFolder() const
{
    return GetExeFolder();
}
