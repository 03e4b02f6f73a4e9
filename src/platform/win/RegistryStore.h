#pragma once

// The tree of registry keys and typed values, and the parser of ".reg" text
// files that fills it. Names compare without letter case; order of keys and
// values is the file's.

#include "platform/win/Types.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace win {

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_MULTI_SZ = 7;

struct RegistryValue {
    std::string name; // "" is the key's default value
    DWORD type = REG_NONE;
    // The value's bytes as RegQueryValueEx returns them: strings in UTF-8
    // with their NUL (a multi-string's list ends with a second NUL), a dword
    // little-endian.
    std::vector<BYTE> data;
};

struct RegistryKey {
    std::string name;
    std::vector<std::unique_ptr<RegistryKey>> subKeys;
    std::vector<RegistryValue> values;

    RegistryKey* findSubKey(std::string_view name) const;
    RegistryKey& subKey(std::string_view name); // creates it when missing
    const RegistryValue* findValue(std::string_view name) const;
    void setValue(RegistryValue value);
};

struct RegistryParseError {
    int line = 0; // 1-based line number in the file
    std::string message;
};

struct RegistryParseResult {
    bool opened = false; // the file was read and had the version header
    std::vector<RegistryParseError> errors;
};

// Root keys by name ("HKEY_LOCAL_MACHINE", ...); each path is below one.
class RegistryStore {
public:
    // Parses .reg text into the store (adding to what is there). Lines that
    // cannot be parsed are skipped and listed. `programFolder` replaces the
    // "%PROGRAM_FOLDER%" placeholder in string values.
    RegistryParseResult parse(std::string_view text, std::string_view programFolder = {});

    // "HKEY_LOCAL_MACHINE\\SOFTWARE\\x" style paths.
    RegistryKey* find(std::string_view path) const;
    RegistryKey& create(std::string_view path);
    RegistryKey* root(std::string_view rootName) const;

private:
    std::vector<std::unique_ptr<RegistryKey>> roots_;
};

} // namespace win
