#include "foundation/FileKinds.h"

#include "foundation/PathHelpers.h"

#include <algorithm>
#include <cctype>

std::string GetFileKindExt(int kind)
{
    switch (kind) {
    case kFileKindRecordedData: return ".tvr";
    case kFileKindAvi: return ".avi";
    case kFileKindBmp: return ".bmp";
    case kFileKindJpeg: return ".jpg";
    case kFileKindTiff: return ".tif";
    case kFileKindWmv: return ".wmv";
    default: return std::string();
    }
}

bool HasFileKindExt(const std::string& path, int kind)
{
    const std::string ext = FindPathExtension(path);
    const std::string want = GetFileKindExt(kind);
    return std::equal(ext.begin(), ext.end(), want.begin(), want.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool IsRecordedDataFile(const std::string& path)
{
    return HasFileKindExt(path, kFileKindRecordedData);
}

bool IsAviFile(const std::string& path)
{
    return HasFileKindExt(path, kFileKindAvi);
}

bool IsBmpFile(const std::string& path)
{
    return HasFileKindExt(path, kFileKindBmp);
}

bool IsJpegFile(const std::string& path)
{
    return HasFileKindExt(path, kFileKindJpeg);
}

bool IsTiffFile(const std::string& path)
{
    return HasFileKindExt(path, kFileKindTiff);
}

bool IsWmvFile(const std::string& path)
{
    return HasFileKindExt(path, kFileKindWmv);
}
