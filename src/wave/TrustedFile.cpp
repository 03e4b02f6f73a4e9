#include "wave/TrustedFile.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace addin {

namespace {

// A group of one: the owner's own group by the usual naming (the group named
// as the owner, the owner's primary group), with no other member listed.
// Writable by such a group is writable by the owner alone.
bool IsOwnersPrivateGroup(uid_t owner, gid_t group)
{
    std::vector<char> buffer(16384);
    passwd user{};
    passwd* userFound = nullptr;
    if (getpwuid_r(owner, &user, buffer.data(), buffer.size() / 2, &userFound) != 0 || !userFound ||
        user.pw_gid != group)
        return false;
    struct group entry{};
    struct group* groupFound = nullptr;
    char* rest = buffer.data() + buffer.size() / 2;
    if (getgrgid_r(group, &entry, rest, buffer.size() / 2, &groupFound) != 0 || !groupFound ||
        std::strcmp(entry.gr_name, user.pw_name) != 0)
        return false;
    for (char** member = entry.gr_mem; member && *member; ++member) {
        if (std::strcmp(*member, user.pw_name) != 0)
            return false;
    }
    return true;
}

std::string CheckOne(const std::filesystem::path& path, const char* what)
{
    struct stat st{};
    if (stat(path.c_str(), &st) != 0)
        return std::string(what) + " cannot be read";
    if (st.st_mode & S_IWOTH)
        return std::string(what) + " is writable by every user";
    if ((st.st_mode & S_IWGRP) && !IsOwnersPrivateGroup(st.st_uid, st.st_gid))
        return std::string(what) + " is writable by its group";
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
