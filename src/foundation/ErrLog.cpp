#include "foundation/ErrLog.h"

#include "common/LocalTimeText.h"

#include <mutex>

bool CRUZeduErrLog::Open(const std::string& folder)
{
    std::scoped_lock guard(lock_);
    if (is_open())
        close();
    std::string path = folder;
    if (!path.empty() && path.back() != '/')
        path += '/';
    open(path + kFileName, std::ios::out | std::ios::app);
    if (is_open())
        clear();
    return is_open();
}

bool CRUZeduErrLog::Write(const std::string& text)
{
    std::scoped_lock guard(lock_);
    if (!is_open())
        return false;
    *this << LocalTimeText() << ',' << text;
    flush();
    return good();
}

void CRUZeduErrLog::Close()
{
    std::scoped_lock guard(lock_);
    if (is_open())
        close();
}
