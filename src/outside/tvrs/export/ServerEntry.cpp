// The entry points of the converter server's library: the program loads it
// from the path the class key names, registers its class through
// DllRegisterServer, and learns the version texts its own and its
// conversion library's version blocks would carry.

#include "outside/tvrs/ConverterClass.h"

#include <cstdint>
#include <cstring>

extern "C" {

__attribute__((visibility("default"))) int32_t DllRegisterServer()
{
    return tvrs::RegisterConverterClass();
}

__attribute__((visibility("default"))) int32_t DllUnregisterServer()
{
    return tvrs::UnregisterConverterClass();
}

// "server" or "conversion": the four-part version text; null for anything else.
__attribute__((visibility("default"))) const char* ServerFileVersion(const char* which)
{
    if (which && std::strcmp(which, "server") == 0)
        return tvrs::kServerVersion;
    if (which && std::strcmp(which, "conversion") == 0)
        return tvrs::kConversionLibraryVersion;
    return nullptr;
}
}
