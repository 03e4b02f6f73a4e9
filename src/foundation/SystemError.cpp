#include "foundation/SystemError.h"

#include <cerrno>

namespace {

struct SystemText {
    win::DWORD code;
    const char* text;
};

constexpr SystemText kTexts[] = {
    {0, "The operation completed successfully."},
    {1, "Incorrect function."},
    {2, "The system cannot find the file specified."},
    {3, "The system cannot find the path specified."},
    {4, "The system cannot open the file."},
    {5, "Access is denied."},
    {6, "The handle is invalid."},
    {8, "Not enough memory resources are available to process this command."},
    {14, "Not enough memory resources are available to complete this operation."},
    {15, "The system cannot find the drive specified."},
    {16, "The directory cannot be removed."},
    {18, "There are no more files."},
    {21, "The device is not ready."},
    {31, "A device attached to the system is not functioning."},
    {32, "The process cannot access the file because it is being used by another process."},
    {33, "The process cannot access the file because another process has locked a portion of the file."},
    {38, "Reached the end of the file."},
    {50, "The request is not supported."},
    {80, "The file exists."},
    {87, "The parameter is incorrect."},
    {112, "There is not enough space on the disk."},
    {123, "The filename, directory name, or volume label syntax is incorrect."},
    {145, "The directory is not empty."},
    {183, "Cannot create a file when that file already exists."},
    {206, "The filename or extension is too long."},
    {234, "More data is available."},
    {258, "The wait operation timed out."},
    {259, "No more data is available."},
    {267, "The directory name is invalid."},
    {1168, "Element not found."},
};

} // namespace

bool FormatSystemError(win::DWORD code, std::string& text)
{
    for (const SystemText& entry : kTexts) {
        if (entry.code == code) {
            text = std::string(entry.text) + "\r\n";
            return true;
        }
    }
    return false;
}

win::DWORD Win32ErrorFromErrno(int errorNumber)
{
    switch (errorNumber) {
    case 0: return 0;
    case ENOENT: return 2;
    case ENOTDIR: return 3;
    case EACCES:
    case EPERM:
    case EROFS: return 5;
    case EBADF: return 6;
    case ENOMEM: return 8;
    case EBUSY:
    case ETXTBSY: return 32;
    case EEXIST: return 80;
    case EINVAL: return 87;
    case ENOSPC: return 112;
    case ENOTEMPTY: return 145;
    case ENAMETOOLONG: return 206;
    case EISDIR: return 267;
    case ENOSYS:
    case EOPNOTSUPP: return 50;
    default: return 31;
    }
}

void GetLastErrorText(std::string& text)
{
    FormatSystemError(Win32ErrorFromErrno(errno), text);
}

void GetExceptionText(const std::exception& error, std::string& text)
{
    text = "Can't open\n";
    const std::string message = error.what() ? error.what() : "";
    if (!message.empty())
        text = message.substr(0, 254) + "\n";
}
