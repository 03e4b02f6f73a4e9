#pragma once

// Folder and file helpers. Failures are results (false, an empty text, a
// cause code); none throws or shows a message.

#include "platform/win/RegularFile.h"

#include <cstdint>
#include <string>
#include <vector>

// The executable's folder with a trailing '/'; empty when unknown.
std::string GetExeFolder();
// The target of a shortcut (a symbolic link; a relative target is taken from
// the link's folder); empty when the path is not one.
std::string GetShellLinkTarget(const std::string& linkPath);
// Creates every missing folder of the path; true when all of them exist.
// False for an empty path or when a level cannot be created.
bool CreateFolderPath(const std::string& path);
// Deletes the files of the folder and, recursively, its subfolders whose
// names do not begin with '.'; a symbolic link is deleted, never followed.
// With removeFolder the folder itself goes too. Stops at the first failure.
// An empty path is refused.
bool DeleteFolderContents(const std::string& folder, bool removeFolder);
// Whether the path (or the first match of a wildcard pattern) is a folder.
bool IsDirectoryPath(const std::string& path);
// 0 when the file does not exist or is now empty; 1 when it exists but
// cannot be opened for writing.
int TruncateFile(const std::string& path);

// Open flags and failure causes of TryOpenFile (the file class values that
// settings and callers use). Sharing flags are accepted; files are not locked
// against other processes here.
namespace FileOpen {
inline constexpr unsigned modeRead = 0x0000;
inline constexpr unsigned modeWrite = 0x0001;
inline constexpr unsigned modeReadWrite = 0x0002;
inline constexpr unsigned shareExclusive = 0x0010;
inline constexpr unsigned shareDenyWrite = 0x0020;
inline constexpr unsigned shareDenyRead = 0x0030;
inline constexpr unsigned shareDenyNone = 0x0040;
inline constexpr unsigned modeCreate = 0x1000;
inline constexpr unsigned modeNoTruncate = 0x2000;
} // namespace FileOpen

enum FileErrorCause : int {
    fileErrorNone = 0,
    fileErrorGeneric = 1,
    fileErrorNotFound = 2,
    fileErrorBadPath = 3,
    fileErrorTooManyOpenFiles = 4,
    fileErrorAccessDenied = 5,
    fileErrorInvalidFile = 6,
    fileErrorDiskFull = 13,
};

// Opens and closes the file with the flags; 0 on success, else the cause with
// a text about it (at most 1023 characters) in message.
int TryOpenFile(const std::string& path, unsigned openFlags, std::string& message);
// Regular files only, never blocking on a FIFO (platform/win/RegularFile.h).
using win::OpenRegularFileForReading;
using win::ReadRegularFile;
// The type of the file system holding the path ("ext4", "tmpfs", ...).
bool GetFileSystemName(const std::string& path, std::string& name);
// Every line of the file followed by "\n" (a CR before a line feed is
// dropped; text that is not UTF-8 is read as CP932). False when the file
// cannot be opened or read, or (errno EFBIG) when it holds more than maxBytes.
bool ReadTextFile(const std::string& path, std::string& text, uint64_t maxBytes);
// Writes the text with each "\n" stored as CR LF, through a temporary file
// renamed over any existing one. False when it cannot be written.
bool WriteTextFile(const std::string& path, const std::string& text);
