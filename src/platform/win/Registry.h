#pragma once

// The registry stand-in: keys and typed values read from a ".reg" text file
// ("Windows Registry Editor Version 5.00" syntax). The file is the one named
// by the VARIR_REGISTRY environment variable, else "registry.reg" in the
// program folder; it is loaded on first use. The program never writes the
// file: RegSetValueEx and RegCreateKeyEx change only the loaded copy.
//
// In string values (REG_SZ, REG_EXPAND_SZ, REG_MULTI_SZ) the placeholder
// "%PROGRAM_FOLDER%" is replaced on load by the program folder (without a
// trailing slash), so the default file shipped beside the program can point
// at files installed with it wherever that folder is.
//
// Key and value names compare without letter case. Status codes are Win32's.

#include "platform/win/RegistryStore.h"
#include "platform/win/Types.h"

#include <filesystem>

namespace win {

struct HKEY__;
using HKEY = HKEY__*;
using REGSAM = DWORD;

inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000000u));
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000001u));
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000002u));

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr LONG ERROR_NO_MORE_ITEMS = 259;

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_WOW64_64KEY = 0x0100;
inline constexpr REGSAM KEY_WOW64_32KEY = 0x0200;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

LONG RegOpenKeyEx(HKEY key, const char* subKey, DWORD options, REGSAM access, HKEY* result);
LONG RegCreateKeyEx(HKEY key, const char* subKey, DWORD reserved, char* className, DWORD options, REGSAM access,
                    void* security, HKEY* result, DWORD* disposition);
LONG RegCloseKey(HKEY key);

// With data == nullptr, *size receives the size needed. Otherwise *size is
// the caller's buffer size on entry and the bytes written on return;
// ERROR_MORE_DATA (with *size set to the needed size) when it is too small.
// Strings are counted with their terminating NUL.
LONG RegQueryValueEx(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
LONG RegSetValueEx(HKEY key, const char* valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD size);

// Sub-keys by index in name order (without case, as Win32 enumerates them),
// values in the order they were set; ERROR_NO_MORE_ITEMS past the end.
// *nameSize is the buffer size in characters on entry and the name length
// without the NUL on return (ERROR_MORE_DATA when the name does not fit).
// className and lastWriteTime are unused.
LONG RegEnumKeyEx(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD* reserved, char* className,
                  DWORD* classSize, void* lastWriteTime);
LONG RegEnumValue(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD* reserved, DWORD* type, BYTE* data,
                  DWORD* dataSize);

// Where the registry file is looked for: VARIR_REGISTRY, else registry.reg in
// the program folder.
std::filesystem::path RegistryFilePath();

// The registry file holds the program's few hundred values; one past this
// bound is not read.
inline constexpr uint64_t kMaxRegistryFileBytes = uint64_t{4} << 20;

// Replaces the loaded registry with the file's (or the text's) content.
// Malformed lines are skipped and reported; a missing file, or one larger
// than kMaxRegistryFileBytes, leaves the registry empty with opened == false.
RegistryParseResult LoadRegistryFile(const std::filesystem::path& file);
RegistryParseResult LoadRegistryText(std::string_view text);
// Reloads from RegistryFilePath().
RegistryParseResult ReloadRegistry();

} // namespace win
