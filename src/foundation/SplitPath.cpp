#include "foundation/SplitPath.h"

namespace {

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

} // namespace

void SplitPath(const std::string& path, std::string& drive, std::string& folder, std::string& name,
               std::string& extension)
{
    drive.clear();
    std::string rest = path;
    if (rest.size() >= 2 && rest[1] == ':') {
        drive = rest.substr(0, 2);
        rest.erase(0, 2);
    }

    const size_t lastSeparator = rest.find_last_of("/\\");
    const size_t nameStart = lastSeparator == std::string::npos ? 0 : lastSeparator + 1;
    folder = rest.substr(0, nameStart);
    const std::string fileName = rest.substr(nameStart);
    const size_t dot = fileName.rfind('.');
    name = dot == std::string::npos ? fileName : fileName.substr(0, dot);
    extension = dot == std::string::npos ? std::string() : fileName.substr(dot);

    // Only a folder that begins with two separators names a server; a plain
    // rooted folder ("/home/...") keeps its first component.
    if (drive.empty() && folder.size() >= 2 && IsSeparator(folder[0]) && IsSeparator(folder[1])) {
        size_t serverStart = 0;
        while (serverStart < folder.size() && IsSeparator(folder[serverStart]))
            ++serverStart;
        const size_t serverEnd = folder.find_first_of("/\\", serverStart);
        if (serverEnd == std::string::npos) {
            drive = folder;
            folder.clear();
        } else {
            drive = folder.substr(0, serverEnd);
            folder.erase(0, serverEnd);
        }
    }
}
