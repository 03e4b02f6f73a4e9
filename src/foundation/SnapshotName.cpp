#include "foundation/SnapshotName.h"

#include "foundation/PathHelpers.h"
#include "platform/win/Format.h"

#include <stdexcept>

std::string GetSnapshotExt(int kind)
{
    switch (kind) {
    case 0: return ".bmp";
    case 1: return ".jpg";
    case 2: return ".tif";
    case 3: return ".png";
    default: return std::string();
    }
}

std::string FormatTimeT(std::time_t time, const char* format)
{
    if (!format)
        return std::string();
    std::tm local{};
    if (!localtime_r(&time, &local))
        throw std::invalid_argument("FormatTimeT: no local time");
    char buffer[128];
    const size_t n = std::strftime(buffer, sizeof buffer, format, &local);
    return std::string(buffer, n);
}

std::string GetNowFileStamp()
{
    return FormatTimeT(std::time(nullptr), "%Y%m%d_%H%M%S");
}

std::string MakeSnapshotFileName(const std::string& folder, int kind, std::time_t now)
{
    if (!IsExistingFolder(folder))
        return std::string();
    const std::string stamp = FormatTimeT(now, "%Y%m%d_%H%M%S");
    const std::string ext = GetSnapshotExt(kind);
    std::string path = CombinePath(folder, stamp + ext);
    for (int counter = 1; IsExistingFile(path); ++counter)
        path = CombinePath(folder, win::FormatString("%s_%d%s", stamp.c_str(), counter, ext.c_str()));
    return path;
}

bool SaveSnapshotToFolder(const SnapshotWriter& writer, const std::string& folder, int kind, std::time_t now)
{
    const std::string path = MakeSnapshotFileName(folder, kind, now);
    if (path.empty() || !writer)
        return false;
    return writer(path);
}
