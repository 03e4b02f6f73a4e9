// A stand-in of the converter server's library reporting the version in
// FAKE_SERVER_VERSION, for the GPU bridge's tests.

#include <cstdlib>
#include <cstring>

extern "C" const char* ServerFileVersion(const char* which)
{
    if (which == nullptr || std::strcmp(which, "server") != 0)
        return nullptr;
    return std::getenv("FAKE_SERVER_VERSION");
}
