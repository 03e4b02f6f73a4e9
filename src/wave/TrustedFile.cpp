#include "wave/TrustedFile.h"

#include <sys/stat.h>
#include <unistd.h>

namespace addin {

namespace {

std::string CheckOne(const std::filesystem::path& path, const char* what)
{
    struct stat st{};
    if (stat(path.c_str(), &st) != 0)
        return std::string(what) + " cannot be read";
    if (st.st_mode & S_IWOTH)
        return std::string(what) + " is writable by every user";
    if (st.st_uid != 0 && st.st_uid != geteuid())
        return std::string(what) + " belongs to another user";
    return {};
}

} // namespace

std::string WhyUntrusted(const std::filesystem::path& file)
{
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(file, error);
    if (error)
        return "the file cannot be found";
    std::string why = CheckOne(real.parent_path(), "its folder");
    if (why.empty())
        why = CheckOne(real, "the file");
    return why;
}

} // namespace addin
