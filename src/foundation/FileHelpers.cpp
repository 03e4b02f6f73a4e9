#include "foundation/FileHelpers.h"

#include "platform/win/CodePage.h"
#include "platform/win/FindFile.h"
#include "platform/win/Module.h"
#include "platform/win/StagedFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool HasWildcard(const std::string& path)
{
    return path.find_first_of("*?") != std::string::npos;
}

int CauseOfErrno(int error)
{
    switch (error) {
    case ENOENT: return fileErrorNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return fileErrorBadPath;
    case EMFILE:
    case ENFILE: return fileErrorTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return fileErrorAccessDenied;
    case ENOSPC: return fileErrorDiskFull;
    default: return fileErrorGeneric;
    }
}

std::string CauseText(int cause, const std::string& path)
{
    switch (cause) {
    case fileErrorNotFound: return path + " was not found.";
    case fileErrorBadPath: return path + " contains an incorrect path.";
    case fileErrorTooManyOpenFiles: return path + " could not be opened because there are too many open files.";
    case fileErrorAccessDenied: return "Access to " + path + " was denied.";
    case fileErrorDiskFull: return "There is no space on the disk for " + path + ".";
    default: return "An unexpected error occurred while accessing " + path + ".";
    }
}

// Mount points in /proc/self/mountinfo escape blanks and a few others as \ooo.
std::string Unescape(const std::string& field)
{
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        const bool octal = field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '3' &&
                           field[i + 2] >= '0' && field[i + 2] <= '7' && field[i + 3] >= '0' && field[i + 3] <= '7';
        if (octal) {
            out += static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

} // namespace

std::string GetExeFolder()
{
    const fs::path folder = win::ProgramFolder();
    if (folder.empty())
        return {};
    std::string text = folder.string();
    if (text.back() != '/')
        text += '/';
    return text;
}

std::string GetShellLinkTarget(const std::string& linkPath)
{
    std::error_code error;
    if (linkPath.empty() || !fs::is_symlink(fs::symlink_status(linkPath, error)))
        return {};
    fs::path target = fs::read_symlink(linkPath, error);
    if (error)
        return {};
    if (target.is_relative())
        target = fs::path(linkPath).parent_path() / target;
    return target.lexically_normal().string();
}

bool CreateFolderPath(const std::string& path)
{
    if (path.empty())
        return false;
    fs::path built;
    for (const fs::path& part : fs::path(path)) {
        built /= part;
        if (part.empty() || part == "/" || part == "." || part == "..")
            continue;
        if (::mkdir(built.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    std::error_code error;
    return fs::is_directory(path, error);
}

bool DeleteFolderContents(const std::string& folder, bool removeFolder)
{
    if (folder.empty())
        return false;
    for (const win::FoundFile& entry : win::FindFiles(folder, "*")) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(entry.path, error);
        if (error)
            return false;
        if (fs::is_directory(status)) {
            if (entry.name.starts_with('.'))
                continue;
            if (!DeleteFolderContents(entry.path.string(), true))
                return false;
        } else if (!fs::remove(entry.path, error) || error) {
            return false;
        }
    }
    if (removeFolder) {
        std::error_code error;
        fs::path self = fs::path(folder);
        if (!self.has_filename())
            self = self.parent_path();
        if (!fs::remove(self, error) || error)
            return false;
    }
    return true;
}

bool IsDirectoryPath(const std::string& path)
{
    std::error_code error;
    if (!HasWildcard(path))
        return !path.empty() && fs::is_directory(path, error);
    const std::vector<win::FoundFile> found = win::FindFiles(path);
    return !found.empty() && found.front().isDirectory;
}

int TruncateFile(const std::string& path)
{
    std::error_code error;
    if (!fs::exists(path, error))
        return 0;
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return 1;
    ::close(fd);
    return 0;
}

int TryOpenFile(const std::string& path, unsigned openFlags, std::string& message)
{
    message.clear();
    // A probe never waits: opening a FIFO would block until its other end opens.
    int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    switch (openFlags & 0x3) {
    case FileOpen::modeWrite: flags |= O_WRONLY; break;
    case FileOpen::modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
    }
    if (openFlags & FileOpen::modeCreate) {
        flags |= O_CREAT;
        if (!(openFlags & FileOpen::modeNoTruncate))
            flags |= O_TRUNC;
    }
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd >= 0) {
        ::close(fd);
        return fileErrorNone;
    }
    const int cause = CauseOfErrno(errno);
    message = CauseText(cause, path).substr(0, 1023);
    return cause;
}

bool GetFileSystemName(const std::string& path, std::string& name)
{
    std::error_code error;
    const fs::path target = fs::weakly_canonical(fs::absolute(path, error), error);
    if (path.empty() || error || !fs::exists(target, error))
        return false;
    std::ifstream mounts("/proc/self/mountinfo");
    std::string line;
    size_t bestLength = 0;
    std::string bestType;
    const std::string targetText = target.string();
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string id, parent, device, root, mountPoint, field;
        fields >> id >> parent >> device >> root >> mountPoint;
        while (fields >> field && field != "-") {
        }
        std::string type;
        fields >> type;
        mountPoint = Unescape(mountPoint);
        const bool contains = targetText == mountPoint ||
                              (targetText.starts_with(mountPoint) &&
                               (mountPoint == "/" || targetText[mountPoint.size()] == '/'));
        if (contains && mountPoint.size() >= bestLength && !type.empty()) {
            bestLength = mountPoint.size();
            bestType = type;
        }
    }
    if (bestType.empty())
        return false;
    name = bestType;
    return true;
}

bool ReadTextFile(const std::string& path, std::string& text, uint64_t maxBytes)
{
    std::string raw;
    if (!ReadRegularFile(path, raw, maxBytes))
        return false;
    std::string bytes;
    bytes.reserve(raw.size() + 1);
    for (size_t pos = 0; pos < raw.size();) {
        const size_t nl = std::min(raw.find('\n', pos), raw.size());
        std::string_view line(raw.data() + pos, nl - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        bytes += line;
        bytes += '\n';
        pos = nl + 1;
    }
    text = win::TextToUtf8(bytes);
    return true;
}

bool WriteTextFile(const std::string& path, const std::string& text)
{
    if (path.empty())
        return false;
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return win::WriteFileReplacing(path, bytes);
}
