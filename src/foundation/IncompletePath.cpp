#include "foundation/IncompletePath.h"

#include <filesystem>

std::string FreeIncompletePath(const std::string& path, bool folder)
{
    namespace fs = std::filesystem;
    const fs::path from(path);
    const std::string stem = folder ? from.filename().string() : from.stem().string();
    const std::string ext = folder ? std::string() : from.extension().string();
    std::error_code error;
    for (int n = 1; n < 1000; ++n) {
        const std::string tail = n == 1 ? "-incomplete" : "-incomplete" + std::to_string(n);
        const fs::path to = from.parent_path() / (stem + tail + ext);
        if (!fs::exists(to, error))
            return to.string();
    }
    return {};
}
