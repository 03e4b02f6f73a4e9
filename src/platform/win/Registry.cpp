#include "platform/win/Registry.h"

#include "platform/win/Module.h"
#include "platform/win/RegularFile.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

namespace win {

namespace {

struct OpenKey {
    std::string path;
    REGSAM access = 0;
};

// The loaded registry and the open handles. A handle stores its key's path,
// so a reload never leaves a handle pointing at a freed key.
struct RegistryState {
    std::mutex mutex;
    bool loaded = false;
    RegistryStore store;
    std::map<uintptr_t, OpenKey> handles;
    uintptr_t nextHandle = 0x1000;
};

RegistryState& state()
{
    static RegistryState s;
    return s;
}

const char* rootName(HKEY key)
{
    if (key == HKEY_LOCAL_MACHINE)
        return "HKEY_LOCAL_MACHINE";
    if (key == HKEY_CURRENT_USER)
        return "HKEY_CURRENT_USER";
    if (key == HKEY_CLASSES_ROOT)
        return "HKEY_CLASSES_ROOT";
    return nullptr;
}

RegistryParseResult loadFileLocked(RegistryState& s, const std::filesystem::path& file)
{
    s.store = RegistryStore();
    s.loaded = true;
    // A FIFO or device given the file's name is refused, not waited on.
    std::string bytes;
    if (!ReadBoundedFile(file.string(), bytes, kMaxRegistryFileBytes, "registry file"))
        return {};
    return s.store.parse(bytes, ProgramFolder().string());
}

void ensureLoaded(RegistryState& s)
{
    if (!s.loaded)
        loadFileLocked(s, RegistryFilePath());
}

// The path of a key handle (a predefined root or an open handle); false for
// an unknown handle.
bool pathOf(RegistryState& s, HKEY key, std::string& path, REGSAM* access = nullptr)
{
    if (const char* root = rootName(key)) {
        path = root;
        if (access != nullptr)
            *access = KEY_ALL_ACCESS;
        return true;
    }
    const auto it = s.handles.find(reinterpret_cast<uintptr_t>(key));
    if (it == s.handles.end())
        return false;
    path = it->second.path;
    if (access != nullptr)
        *access = it->second.access;
    return true;
}

std::string joined(const std::string& path, const char* subKey)
{
    if (subKey == nullptr || *subKey == '\0')
        return path;
    return path + "\\" + subKey;
}

HKEY newHandle(RegistryState& s, std::string path, REGSAM access)
{
    const uintptr_t id = s.nextHandle;
    s.nextHandle += 4;
    s.handles[id] = OpenKey{std::move(path), access};
    return reinterpret_cast<HKEY>(id);
}

// Copies a value's bytes as RegQueryValueEx does.
LONG copyData(const RegistryValue& v, DWORD* type, BYTE* data, DWORD* size)
{
    if (type != nullptr)
        *type = v.type;
    const auto needed = static_cast<DWORD>(v.data.size());
    if (data == nullptr) {
        if (size != nullptr)
            *size = needed;
        return ERROR_SUCCESS;
    }
    if (size == nullptr)
        return ERROR_INVALID_PARAMETER;
    if (*size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    if (needed != 0)
        std::memcpy(data, v.data.data(), needed);
    *size = needed;
    return ERROR_SUCCESS;
}

// Copies a name into a caller's buffer of *size characters.
LONG copyName(const std::string& name, char* buf, DWORD* size)
{
    if (buf == nullptr || size == nullptr)
        return ERROR_INVALID_PARAMETER;
    if (name.size() + 1 > *size)
        return ERROR_MORE_DATA;
    std::memcpy(buf, name.c_str(), name.size() + 1);
    *size = static_cast<DWORD>(name.size());
    return ERROR_SUCCESS;
}

// Runs `body(state, path, access)` under the registry lock, with the
// registry loaded and `key` resolved to its path; ERROR_INVALID_HANDLE for a
// handle that is neither a root nor open.
template <class Body>
LONG withKeyPath(HKEY key, Body&& body)
{
    RegistryState& s = state();
    std::lock_guard lock(s.mutex);
    ensureLoaded(s);
    std::string path;
    REGSAM access = 0;
    if (!pathOf(s, key, path, &access))
        return ERROR_INVALID_HANDLE;
    return body(s, path, access);
}

// The same with the key itself, null when it has gone from the registry.
template <class Body>
LONG withKey(HKEY key, Body&& body)
{
    return withKeyPath(key, [&](RegistryState& s, const std::string& path, REGSAM) {
        return body(static_cast<const RegistryKey*>(s.store.find(path)));
    });
}

} // namespace

std::filesystem::path RegistryFilePath()
{
    const char* env = std::getenv("VARIR_REGISTRY");
    if (env != nullptr && *env != '\0')
        return env;
    return ProgramFolder() / "registry.reg";
}

RegistryParseResult LoadRegistryFile(const std::filesystem::path& file)
{
    RegistryState& s = state();
    std::lock_guard lock(s.mutex);
    return loadFileLocked(s, file);
}

RegistryParseResult LoadRegistryText(std::string_view text)
{
    RegistryState& s = state();
    std::lock_guard lock(s.mutex);
    s.store = RegistryStore();
    s.loaded = true;
    return s.store.parse(text, ProgramFolder().string());
}

RegistryParseResult ReloadRegistry()
{
    return LoadRegistryFile(RegistryFilePath());
}

LONG RegOpenKeyEx(HKEY key, const char* subKey, DWORD, REGSAM access, HKEY* result)
{
    if (result == nullptr)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    return withKeyPath(key, [&](RegistryState& s, const std::string& parent, REGSAM) {
        std::string path = joined(parent, subKey);
        if (s.store.find(path) == nullptr)
            return ERROR_FILE_NOT_FOUND;
        *result = newHandle(s, std::move(path), access);
        return ERROR_SUCCESS;
    });
}

LONG RegCreateKeyEx(HKEY key, const char* subKey, DWORD, char*, DWORD, REGSAM access, void*, HKEY* result,
                    DWORD* disposition)
{
    if (result == nullptr)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    return withKeyPath(key, [&](RegistryState& s, const std::string& parent, REGSAM parentAccess) {
        std::string path = joined(parent, subKey);
        const bool existed = s.store.find(path) != nullptr;
        if (!existed) {
            if ((parentAccess & KEY_CREATE_SUB_KEY) == 0)
                return ERROR_ACCESS_DENIED;
            if (s.store.create(path) == nullptr)
                return ERROR_FILE_NOT_FOUND;
        }
        if (disposition != nullptr)
            *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
        *result = newHandle(s, std::move(path), access);
        return ERROR_SUCCESS;
    });
}

LONG RegCloseKey(HKEY key)
{
    if (rootName(key) != nullptr)
        return ERROR_SUCCESS;
    RegistryState& s = state();
    std::lock_guard lock(s.mutex);
    return s.handles.erase(reinterpret_cast<uintptr_t>(key)) != 0 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegQueryValueEx(HKEY key, const char* valueName, DWORD*, DWORD* type, BYTE* data, DWORD* size)
{
    return withKey(key, [&](const RegistryKey* k) {
        const RegistryValue* v = k != nullptr ? k->findValue(valueName != nullptr ? valueName : "") : nullptr;
        if (v == nullptr)
            return ERROR_FILE_NOT_FOUND;
        return copyData(*v, type, data, size);
    });
}

LONG RegSetValueEx(HKEY key, const char* valueName, DWORD, DWORD type, const BYTE* data, DWORD size)
{
    if (data == nullptr && size != 0)
        return ERROR_INVALID_PARAMETER;
    return withKeyPath(key, [&](RegistryState& s, const std::string& path, REGSAM access) {
        if ((access & KEY_SET_VALUE) == 0)
            return ERROR_ACCESS_DENIED;
        RegistryKey* k = s.store.find(path);
        if (k == nullptr)
            k = s.store.create(path); // a root not mentioned by the file
        if (k == nullptr)
            return ERROR_FILE_NOT_FOUND;
        RegistryValue v;
        v.name = valueName != nullptr ? valueName : "";
        v.type = type;
        if (size != 0)
            v.data.assign(data, data + size);
        k->setValue(std::move(v));
        return ERROR_SUCCESS;
    });
}

LONG RegEnumKeyEx(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD*, char*, DWORD*, void*)
{
    return withKey(key, [&](const RegistryKey* k) {
        if (k == nullptr || index >= k->subKeys.size())
            return ERROR_NO_MORE_ITEMS;
        return copyName(k->subKeys[index]->name, name, nameSize);
    });
}

LONG RegEnumValue(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD*, DWORD* type, BYTE* data,
                  DWORD* dataSize)
{
    return withKey(key, [&](const RegistryKey* k) {
        if (k == nullptr || index >= k->values.size())
            return ERROR_NO_MORE_ITEMS;
        const RegistryValue& v = k->values[index];
        const LONG nameStatus = copyName(v.name, name, nameSize);
        if (nameStatus != ERROR_SUCCESS)
            return nameStatus;
        if (data == nullptr && dataSize == nullptr) {
            if (type != nullptr)
                *type = v.type;
            return ERROR_SUCCESS;
        }
        return copyData(v, type, data, dataSize);
    });
}

} // namespace win
