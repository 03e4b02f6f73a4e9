#pragma once

// The tree of registry keys and typed values, and the parser of ".reg" text
// files that fills it. Names compare without letter case. Sub-keys are kept
// sorted by name without case (the order Win32 enumerates them in), values in
// the order they were set. The file is text anyone can edit: a parse costs time
// in proportion to the file however many siblings a key has, and neither
// loading nor freeing a tree recurses, however deep its keys are nested.

#include "platform/win/Types.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace win {

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_MULTI_SZ = 7;
inline constexpr DWORD REG_QWORD = 11;

struct RegistryValue {
    std::string name; // "" is the key's default value
    DWORD type = REG_NONE;
    // The bytes RegQueryValueEx returns: strings in UTF-8 with their NUL (a
    // multi-string's list ends with a second NUL), numbers little-endian.
    std::vector<BYTE> data;
};

struct RegistryKey {
    RegistryKey() = default;
    RegistryKey(RegistryKey&&) noexcept = default;
    RegistryKey& operator=(RegistryKey&&) noexcept = default;
    ~RegistryKey(); // frees the keys below one by one, not by recursion

    std::string name;
    std::vector<std::unique_ptr<RegistryKey>> subKeys;
    std::vector<RegistryValue> values;

    RegistryKey* findSubKey(std::string_view keyName) const;
    RegistryKey& subKey(std::string_view keyName); // created when missing
    const RegistryValue* findValue(std::string_view valueName) const;
    void setValue(RegistryValue value); // replaces a value of the same name

private:
    friend class RegistryStore;

    // A key of many entries finds them by folded name instead of a scan:
    // positions in `subKeys` and `values`.
    struct Index {
        std::unordered_map<std::string, size_t> keys;
        std::unordered_map<std::string, size_t> values;
    };

    // While a file is parsed, new sub-keys are appended unsorted and removed
    // sub-keys and values leave empty places; `settle` sorts and closes them.
    RegistryKey& addSubKey(std::string_view keyName, bool parsing);
    void dropSubKey(std::string_view keyName, bool parsing);
    void dropValue(std::string_view valueName, bool parsing);
    void settle();
    std::optional<size_t> subKeyAt(std::string_view keyName) const;
    std::optional<size_t> valueAt(std::string_view valueName) const;
    void reindex();
    bool removedValue(size_t i) const { return i < removedValues_.size() && removedValues_[i]; }

    std::unique_ptr<Index> index_;
    std::vector<bool> removedValues_; // parallel to `values` while unsettled
    bool unsettled_ = false;
};

struct RegistryParseError {
    int line = 0; // 1-based number of the (first) line of the entry
    std::string message;
};

struct RegistryParseResult {
    bool opened = false; // the file could be read (a missing header is only reported)
    std::vector<RegistryParseError> errors;
};

// Root keys by name: HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, HKEY_CLASSES_ROOT,
// HKEY_USERS, HKEY_CURRENT_CONFIG; paths are "ROOT\\sub\\key".
class RegistryStore {
public:
    RegistryStore(); // with every root key, empty

    // Adds the .reg text's keys and values (a "[-key]" line or a "name"=-
    // value deletes). Entries that cannot be parsed are skipped and listed.
    // `programFolder` replaces "%PROGRAM_FOLDER%" in string values.
    RegistryParseResult parse(std::string_view text, std::string_view programFolder = {});

    RegistryKey* find(std::string_view path) const;
    // nullptr when the path's root is not a known root.
    RegistryKey* create(std::string_view path);
    void remove(std::string_view path);

    static bool isRootName(std::string_view name);

private:
    RegistryKey* create(std::string_view path, bool parsing);
    void remove(std::string_view path, bool parsing);

    RegistryKey roots_; // its sub-keys are the roots
};

} // namespace win
