#pragma once

// Settings (ini) files with the semantics the program's settings code relies
// on: section and key names compare without letter case, the first match wins,
// blanks around names and values are trimmed, one pair of surrounding quotes is
// removed from a value on read, and results are cut to the caller's buffer.
// Writes keep every other line byte for byte and in order, replace a key in
// place, append a new key at the end of its section and a new section at the
// end of the file. A write goes through a temporary file and a rename, so the
// file is never left half-written. Lines that are neither a section, a key nor
// a comment are skipped on read and kept on write.
//
// Values that are not valid UTF-8 are taken to be CP932 and returned as UTF-8.
// Parsed files are cached by path and validated by modification time and size.

#include "platform/win/Types.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace win {

// A settings file holds kilobytes, a few megabytes with long record texts:
// one past this bound is refused unread (its reads give their defaults and its
// writes fail), and the refusal is named in the debug output once per version
// of the file.
inline constexpr uint64_t kMaxProfileFileBytes = 16ull << 20;
// True when the file is a regular file past kMaxProfileFileBytes.
bool IsProfileFileTooLarge(const std::string& file);

// Copies the value into buf (at most size - 1 bytes and a NUL) and returns the
// number of bytes copied. A missing file, section or key gives `def` (nullptr
// is ""). With section == nullptr the buffer gets the section names, with
// key == nullptr the key names of the section, each NUL-terminated and the
// list ending with a second NUL; a list cut by the buffer returns size - 2.
DWORD GetPrivateProfileString(const char* section, const char* key, const char* def, char* buf, DWORD size,
                              const char* file);

// The value's leading sign and decimal digits (atol rules, so "12abc" is 12
// and "abc" is 0); `def` when the file, section or key is missing or the value
// is empty. Negative values come back negative.
int32_t GetPrivateProfileInt(const char* section, const char* key, int32_t def, const char* file);

// Section names in file order as a double-NUL list; returns the length
// without the final NUL (size - 2 when cut, the last name cut short).
DWORD GetPrivateProfileSectionNames(char* buf, DWORD size, const char* file);

// The section's "key=value" lines in file order (values as written, trimmed,
// quotes kept) as a double-NUL list; returns the length without the final NUL
// (size - 2 when cut).
DWORD GetPrivateProfileSection(const char* section, char* buf, DWORD size, const char* file);

// Sets a value, creating the file and section if needed. value == nullptr
// deletes the key (every line of it in the section), key == nullptr deletes
// the section (every section of that name). Returns FALSE, leaving the file
// unchanged, when the file cannot be written or when a name or value holds a
// line break (or a section name a ']', a key a '=' or a leading '[' or ';'),
// which would change other lines of the file or not read back. Deleting from a missing file succeeds without creating it.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file);

// Sets several values of one section in a single write, so that a failure
// leaves none of them written. The same refusals as above.
struct ProfileKey {
    std::string key;
    std::string value;
};
BOOL WriteProfileKeys(const std::string& section, std::span<const ProfileKey> keys, const std::string& file);

// Convenience forms. `size` is the buffer size the caller would have used
// with the Win32-style call: the value is cut to size - 1 bytes.
std::string GetProfileText(const std::string& section, const std::string& key, const std::string& def,
                           const std::string& file, DWORD size = 256);
std::vector<std::string> GetProfileSectionNames(const std::string& file);
std::vector<std::string> GetProfileKeyNames(const std::string& section, const std::string& file);
// "key=value" lines of a section in file order.
std::vector<std::string> GetProfileSectionLines(const std::string& section, const std::string& file);

// Drops every cached parse; for tests that rewrite files within one
// modification-time tick behind the cache's back.
void FlushProfileCache();

} // namespace win
