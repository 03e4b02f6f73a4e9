#include "foundation/FileKinds.h"

#include "foundation/PathHelpers.h"
#include "platform/win/AsciiText.h"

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
    return win::EqualsNoCase(FindPathExtension(path), GetFileKindExt(kind));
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

bool IsWaveFile(const std::string& path)
{
    return win::EqualsNoCase(FindPathExtension(path), ".zwf");
}
