#include "conversion/IncompleteOutput.h"

#include <filesystem>

namespace conversion {

std::string MarkOutputIncomplete(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path from(path);
    if (!fs::exists(from, error))
        return {};
    const bool folder = fs::is_directory(from, error);
    const std::string stem = folder ? from.filename().string() : from.stem().string();
    const std::string ext = folder ? std::string() : from.extension().string();
    for (int n = 1; n < 1000; ++n) {
        const std::string tail = n == 1 ? "-incomplete" : "-incomplete" + std::to_string(n);
        const fs::path to = from.parent_path() / (stem + tail + ext);
        if (fs::exists(to, error))
            continue;
        fs::rename(from, to, error);
        return error ? std::string() : to.string();
    }
    return {};
}

} // namespace conversion
