#include "platform/win/Profile.h"

#include "platform/win/Format.h"
#include "platform/win/IniText.h"
#include "platform/win/RegularFile.h"
#include "platform/win/StagedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace win {

namespace {

struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

FileStamp stampOf(const struct stat& st)
{
    FileStamp s;
    if (!S_ISREG(st.st_mode))
        return s;
    s.exists = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modified = st.st_mtim;
    return s;
}

FileStamp stampOf(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? stampOf(st) : FileStamp{};
}

// Only a regular file within the bound is read: a FIFO named like a settings
// file, or a huge one, fails at once.
bool readAll(const std::string& path, std::string& out)
{
    return ReadBoundedFile(path, out, kMaxProfileFileBytes, "settings file");
}

// The mode a new file gets: 0666 less the process's umask, read without
// changing it (umask() cannot be read without setting it, which would race
// with other threads creating files).
mode_t newFileMode()
{
    std::string status;
    mode_t mask = 022;
    // The kernel's status text is a few kilobytes.
    if (ReadRegularFile("/proc/self/status", status, 64 * 1024)) {
        const size_t at = status.find("Umask:");
        if (at != std::string::npos)
            mask = static_cast<mode_t>(std::strtoul(status.c_str() + at + 6, nullptr, 8));
    }
    return 0666 & ~mask;
}

// Readers see either the old or the new file, never a part of it.
bool replaceFile(const std::string& path, const std::string& bytes, mode_t mode, FileStamp& stamp)
{
    StagedFile file(path, mode);
    struct stat st {};
    if (!file.Write(bytes.data(), bytes.size()) || !file.Status(st))
        return false;
    stamp = stampOf(st);
    return file.Commit();
}

// Parsed files by path, checked against the file's stamp on every use.
class ProfileCache {
public:
    // The parsed file, or nullptr when it does not exist or cannot be read.
    std::shared_ptr<const IniText> get(const std::string& path)
    {
        const FileStamp stamp = stampOf(path);
        std::lock_guard lock(mutex_);
        if (!stamp.exists) {
            entries_.erase(path);
            return nullptr;
        }
        const auto it = entries_.find(path);
        if (it != entries_.end() && it->second.stamp == stamp)
            return it->second.text;
        std::string bytes;
        if (!readAll(path, bytes)) {
            // A file refused for its size is not tried (nor named) again until it changes.
            if (errno == EFBIG)
                entries_[path] = Entry{stamp, nullptr};
            else
                entries_.erase(path);
            return nullptr;
        }
        auto text = std::make_shared<const IniText>(bytes);
        // A file that changed while it was read is parsed again next time.
        if (stampOf(path) == stamp)
            entries_[path] = Entry{stamp, text};
        else
            entries_.erase(path);
        return text;
    }

    void put(const std::string& path, const FileStamp& stamp, std::shared_ptr<const IniText> text)
    {
        std::lock_guard lock(mutex_);
        entries_[path] = Entry{stamp, std::move(text)};
    }

    void forget(const std::string& path)
    {
        std::lock_guard lock(mutex_);
        entries_.erase(path);
    }

    void clear()
    {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    struct Entry {
        FileStamp stamp;
        std::shared_ptr<const IniText> text;
    };
    std::mutex mutex_;
    std::map<std::string, Entry> entries_;
};

ProfileCache& cache()
{
    static ProfileCache c;
    return c;
}

// Serialises the read-edit-replace of writers in this process.
std::mutex& writeMutex()
{
    static std::mutex m;
    return m;
}

DWORD copyText(const std::string& text, char* buf, DWORD size)
{
    if (buf == nullptr || size == 0)
        return 0;
    const DWORD n = static_cast<DWORD>(std::min<size_t>(text.size(), size - 1));
    std::memcpy(buf, text.data(), n);
    buf[n] = '\0';
    return n;
}

// The double-NUL list as Win32 fills it: an entry that does not fit is cut,
// the list still ends with two NULs, and the result is then size - 2.
DWORD copyList(const std::vector<std::string>& items, char* buf, DWORD size)
{
    if (buf == nullptr || size == 0)
        return 0;
    if (size == 1) {
        buf[0] = '\0';
        return 0;
    }
    size_t room = size - 1;
    char* out = buf;
    for (const std::string& item : items) {
        const size_t need = item.size() + 1;
        if (need >= room) {
            if (room > 0) {
                std::memcpy(out, item.data(), room - 1);
                out += room - 1;
                *out++ = '\0';
            }
            *out = '\0';
            return size - 2;
        }
        std::memcpy(out, item.c_str(), need);
        out += need;
        room -= need;
    }
    *out = '\0';
    return static_cast<DWORD>(out - buf);
}

std::string trimmedDefault(const char* def)
{
    // Win32 drops trailing blanks of the default.
    std::string d = def != nullptr ? def : "";
    while (!d.empty() && d.back() == ' ')
        d.pop_back();
    return d;
}

bool holdsLineBreak(const char* s)
{
    return s != nullptr && std::strpbrk(s, "\r\n") != nullptr;
}

// A key whose line would read back as something else is not written.
bool isWritableKey(const char* key)
{
    const char* first = key + std::strspn(key, " \t");
    return std::strchr(key, '=') == nullptr && *first != '[' && *first != ';';
}

// The file a path names after following symbolic links, so that a write
// replaces the target and keeps the link.
std::string resolvedPath(const std::string& path)
{
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr)
        return path;
    std::string out(real);
    std::free(real);
    return out;
}

} // namespace

bool IsProfileFileTooLarge(const std::string& file)
{
    const FileStamp stamp = stampOf(file);
    return stamp.exists && static_cast<uint64_t>(stamp.size) > kMaxProfileFileBytes;
}

DWORD GetPrivateProfileString(const char* section, const char* key, const char* def, char* buf, DWORD size,
                              const char* file)
{
    if (buf == nullptr || size == 0)
        return 0;
    const auto ini = file != nullptr ? cache().get(file) : nullptr;
    if (section == nullptr)
        return copyList(ini ? ini->sectionNames() : std::vector<std::string>{}, buf, size);
    if (key == nullptr)
        return copyList(ini ? ini->keyNames(section) : std::vector<std::string>{}, buf, size);
    std::optional<std::string> value;
    if (ini)
        value = ini->value(section, key);
    return copyText(value ? *value : trimmedDefault(def), buf, size);
}

int32_t GetPrivateProfileInt(const char* section, const char* key, int32_t def, const char* file)
{
    if (section == nullptr || key == nullptr || file == nullptr)
        return def;
    const auto ini = cache().get(file);
    const auto value = ini ? ini->value(section, key) : std::nullopt;
    if (!value || value->empty())
        return def;
    return static_cast<int32_t>(static_cast<uint32_t>(ParseLeadingInt(*value)));
}

DWORD GetPrivateProfileSectionNames(char* buf, DWORD size, const char* file)
{
    return GetPrivateProfileString(nullptr, nullptr, nullptr, buf, size, file);
}

DWORD GetPrivateProfileSection(const char* section, char* buf, DWORD size, const char* file)
{
    if (buf == nullptr || size == 0)
        return 0;
    const auto ini = (file != nullptr && section != nullptr) ? cache().get(file) : nullptr;
    return copyList(ini ? ini->sectionLines(section) : std::vector<std::string>{}, buf, size);
}

namespace {

// Applies `edit` to the file's text and writes the result in one step, under
// the write lock; `createsFile` tells whether the edit may bring a missing
// file into being (deletions never create one).
BOOL editProfile(const char* file, bool createsFile, const std::function<void(IniText&)>& edit)
{
    std::lock_guard lock(writeMutex());
    const std::string path = resolvedPath(file);
    std::string before;
    mode_t mode = 0;
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists) {
        // The rename would replace a read-only file too; honour its mode.
        if (!S_ISREG(st.st_mode) || ::access(path.c_str(), W_OK) != 0 || !readAll(path, before))
            return FALSE;
        mode = st.st_mode & 07777;
    } else if (!createsFile) {
        return TRUE;
    } else {
        mode = newFileMode();
    }

    // A few edits scan the lines; the index is built only for the cache.
    auto ini = std::make_shared<IniText>(before, IniText::Indexing::Later);
    edit(*ini);

    const std::string after = ini->bytes();
    if (exists && after == before)
        return TRUE;
    FileStamp stamp;
    const bool written = replaceFile(path, after, mode, stamp);
    cache().forget(path);
    cache().forget(file);
    if (!written)
        return FALSE;
    ini->buildIndex();
    cache().put(file, stamp, std::move(ini));
    return TRUE;
}

} // namespace

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file)
{
    if (file == nullptr || *file == '\0')
        return FALSE;
    if (section == nullptr)
        return key == nullptr && value == nullptr ? TRUE : FALSE; // a flush request: nothing is buffered
    if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value) || std::strchr(section, ']') ||
        (key != nullptr && !isWritableKey(key)))
        return FALSE;

    return editProfile(file, key != nullptr && value != nullptr, [&](IniText& ini) {
        if (key == nullptr)
            ini.removeSection(section);
        else if (value == nullptr)
            ini.removeKey(section, key);
        else
            ini.setValue(section, key, value);
    });
}

BOOL WriteProfileKeys(const std::string& section, std::span<const ProfileKey> keys, const std::string& file)
{
    if (file.empty() || holdsLineBreak(section.c_str()) || section.find(']') != std::string::npos)
        return FALSE;
    for (const ProfileKey& k : keys) {
        if (holdsLineBreak(k.key.c_str()) || holdsLineBreak(k.value.c_str()) || !isWritableKey(k.key.c_str()))
            return FALSE;
    }
    return editProfile(file.c_str(), true, [&](IniText& ini) {
        for (const ProfileKey& k : keys)
            ini.setValue(section, k.key, k.value);
    });
}

std::string GetProfileText(const std::string& section, const std::string& key, const std::string& def,
                           const std::string& file, DWORD size)
{
    // As GetPrivateProfileString with a buffer of `size`, without filling one.
    if (size == 0)
        return {};
    const auto ini = cache().get(file);
    const auto value = ini ? ini->value(section, key) : std::nullopt;
    std::string text = value ? *value : trimmedDefault(def.c_str());
    if (text.size() > size - 1)
        text.resize(size - 1);
    return text;
}

std::vector<std::string> GetProfileSectionNames(const std::string& file)
{
    const auto ini = cache().get(file);
    return ini ? ini->sectionNames() : std::vector<std::string>{};
}

std::vector<std::string> GetProfileKeyNames(const std::string& section, const std::string& file)
{
    const auto ini = cache().get(file);
    return ini ? ini->keyNames(section) : std::vector<std::string>{};
}

std::vector<std::string> GetProfileSectionLines(const std::string& section, const std::string& file)
{
    const auto ini = cache().get(file);
    return ini ? ini->sectionLines(section) : std::vector<std::string>{};
}

void FlushProfileCache()
{
    cache().clear();
}

} // namespace win
