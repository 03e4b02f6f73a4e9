#pragma once

// The program's own location and dynamic libraries. Libraries are opened only
// by absolute path, never through the system search path: a bare name is
// looked for in the program folder.

#include "platform/win/Types.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace win {

using HMODULE = void*;
using FARPROC = void*;

// The running executable's real path (from /proc/self/exe, not argv[0]).
std::filesystem::path ProgramPath();
// The folder holding the executable; default settings files live there.
std::filesystem::path ProgramFolder();
// The file of the executable or shared library containing the address;
// empty when unknown.
std::filesystem::path ModulePath(const void* addressInModule);

// Where LoadLibrary looks for `name`: a relative name is taken in the program
// folder; "X.dll" is "libX.so" there (a name without extension gets ".dll"
// first, as Win32 does); other names (".so", ".adm") are kept.
std::filesystem::path LibraryPathFor(std::string_view name);

// nullptr on failure; LastLibraryError() then says why.
HMODULE LoadLibrary(const char* name);
HMODULE LoadLibrary(const std::filesystem::path& file);
FARPROC GetProcAddress(HMODULE module, const char* name);
BOOL FreeLibrary(HMODULE module);
// The loader's message for the last failure on this thread.
std::string LastLibraryError();
// The last failed load on this thread as the GetLastError code LoadLibrary
// leaves: no such file, or a file that is not a library.
inline constexpr long ERROR_MOD_NOT_FOUND = 126;
inline constexpr long ERROR_BAD_EXE_FORMAT = 193;
long LastLibraryErrorCode();

// Owns a loaded library.
class Library {
public:
    Library() = default;
    explicit Library(const char* name) : module_(LoadLibrary(name)) {}
    explicit Library(const std::filesystem::path& file) : module_(LoadLibrary(file)) {}
    ~Library();
    Library(Library&& other) noexcept;
    Library& operator=(Library&& other) noexcept;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    bool IsLoaded() const { return module_ != nullptr; }
    HMODULE Handle() const { return module_; }
    FARPROC Symbol(const char* name) const { return module_ ? GetProcAddress(module_, name) : nullptr; }
    // The symbol as a function pointer of type F, nullptr when missing.
    template <class F>
    F Function(const char* name) const
    {
        return reinterpret_cast<F>(Symbol(name));
    }
    void Free();

private:
    HMODULE module_ = nullptr;
};

} // namespace win
