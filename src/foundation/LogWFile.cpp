#include "foundation/LogWFile.h"

#include "platform/win/Format.h"
#include "platform/win/Tick.h"

#include <mutex>

obrLogWFile::obrLogWFile(const char* baseName, uint16_t index, const char* extension)
    : baseName_(baseName ? baseName : ""), index_(index), extension_(extension ? extension : "")
{
}

std::string obrLogWFile::LogFilePath(const std::string& folder) const
{
    std::string path = folder;
    if (!path.empty() && path.back() != '/')
        path += '/';
    if (index_ == kNoIndex)
        return path + win::FormatString("%s.%s", baseName_.c_str(), extension_.c_str());
    return path + win::FormatString("%s%u.%s", baseName_.c_str(), static_cast<unsigned>(index_), extension_.c_str());
}

bool obrLogWFile::OpenLogFile(const std::string& folder, std::ios::openmode mode)
{
    std::scoped_lock guard(lock_);
    if (is_open())
        close();
    currentPath_ = LogFilePath(folder);
    open(currentPath_, mode | std::ios::out);
    if (is_open())
        clear();
    return is_open();
}

bool obrLogWFile::WriteStampedLine(const std::string& text)
{
    return Write(text, true);
}

bool obrLogWFile::WriteStamped(const std::string& text)
{
    return Write(text, false);
}

bool obrLogWFile::Write(const std::string& text, bool asLine)
{
    // The tick count is unsigned: it passes 2^31 after 24.8 days.
    const std::string stamp = win::FormatString("%lu : ", static_cast<unsigned long>(win::GetTickCount()));
    std::scoped_lock guard(lock_);
    if (!is_open())
        return false;
    *this << stamp << text;
    if (asLine && (text.empty() || text.back() != '\n'))
        *this << '\n';
    flush();
    return good();
}
