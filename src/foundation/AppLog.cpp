#include "foundation/AppLog.h"

#include "foundation/FileHelpers.h"
#include "foundation/PathHelpers.h"
#include "foundation/StringSplit.h"
#include "platform/win/Profile.h"
#include "platform/win/RegularFile.h"

#include <filesystem>
#include <cerrno>
#include <mutex>

namespace {

std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

CAppLog::CAppLog(const char* baseName, const char* tag) : CLogWFilePipe(baseName, tag, 0, kNoIndex, "log")
{
    std::error_code ec;
    const std::string current = std::filesystem::current_path(ec).string();
    if (!ec && !current.empty()) {
        folder_ = WithSlash(current);
        enabled_ = true;
    }
}

bool CAppLog::Open(const char* folder)
{
    if (folder) {
        const std::string trimmed = TrimText(folder);
        // The root is never taken as the log's folder.
        if (!TrimTrailingBackslashes(trimmed).empty())
            folder_ = WithSlash(trimmed);
    }
    CreateFolderPath(folder_);
    if (!enabled_)
        return false;
    return OpenLogFile(folder_, std::ios::app);
}

bool CAppLog::WriteLine(const std::string& text)
{
    if (!enabled_)
        return false;
    std::scoped_lock guard(lock_);
    if (!is_open())
        return false;
    *this << text << '\n';
    return good();
}

bool CAppLog::AppendTextFile(const std::string& path)
{
    if (!enabled_ || !IsExistingFile(path))
        return false;
    // Only settings and version files are copied in; one past the settings
    // bound would fill the log with what is not settings. One read, bounded
    // by its size before and while it reads, so a file that grows between a
    // check and the copy is still refused.
    std::string bytes;
    if (!win::ReadRegularFile(path, bytes, win::kMaxProfileFileBytes)) {
        if (errno == EFBIG)
            WriteLine(win::FileTooLargeText(path, win::kMaxProfileFileBytes, "settings file"));
        return false;
    }
    std::scoped_lock guard(lock_);
    if (!is_open())
        return false;
    write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return good();
}
