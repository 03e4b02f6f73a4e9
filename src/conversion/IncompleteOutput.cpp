#include "conversion/IncompleteOutput.h"

#include "foundation/IncompletePath.h"

#include <filesystem>

namespace conversion {

std::string MarkOutputIncomplete(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path from(path);
    if (!fs::exists(from, error))
        return {};
    const std::string to = FreeIncompletePath(path, fs::is_directory(from, error));
    if (to.empty())
        return {};
    fs::rename(from, to, error);
    return error ? std::string() : to;
}

} // namespace conversion
