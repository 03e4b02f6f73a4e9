#pragma once

// The document kinds and their extensions; letter case is ignored, so
// "A.AVI" is an AVI movie.

#include <string>

enum FileKind {
    kFileKindRecordedData = 0, // ".tvr"
    kFileKindAvi = 1,          // ".avi"
    kFileKindLayout = 2,       // thumbnail layout, no extension
    kFileKindBmp = 3,          // ".bmp"
    kFileKindJpeg = 4,         // ".jpg"
    kFileKindTiff = 5,         // ".tif"
    kFileKindWmv = 6,          // ".wmv"
};

// "" for kinds without an extension (and any other number).
std::string GetFileKindExt(int kind);
// The path's extension equals the kind's; a kind without extension matches
// only a path without one.
bool HasFileKindExt(const std::string& path, int kind);

bool IsRecordedDataFile(const std::string& path);
bool IsAviFile(const std::string& path);
bool IsBmpFile(const std::string& path);
bool IsJpegFile(const std::string& path);
bool IsTiffFile(const std::string& path);
bool IsWmvFile(const std::string& path);
// ".zwf": a wave file, which opens in a wave window of its own.
bool IsWaveFile(const std::string& path);
