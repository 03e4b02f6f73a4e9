#include "platform/win/Module.h"

#include "platform/win/AsciiText.h"

#include <dlfcn.h>
#include <link.h>

#include <system_error>

namespace win {

namespace {

thread_local std::string lastError;
thread_local long lastErrorCode = 0;

} // namespace

std::filesystem::path ProgramPath()
{
    static const std::filesystem::path path = [] {
        std::error_code ec;
        auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
        return ec ? std::filesystem::path() : p;
    }();
    return path;
}

std::filesystem::path ProgramFolder()
{
    return ProgramPath().parent_path();
}

std::filesystem::path ModulePath(const void* addressInModule)
{
    struct Search {
        uintptr_t address = 0;
        bool found = false;
        std::string name;
    } search;
    search.address = reinterpret_cast<uintptr_t>(addressInModule);
    // dladdr reports the main program by the name it was started with, which
    // may be relative to another folder; walking the loaded objects tells the
    // main program (empty name) apart.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) -> int {
            auto* s = static_cast<Search*>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                if (ph.p_type != PT_LOAD)
                    continue;
                const uintptr_t begin = info->dlpi_addr + ph.p_vaddr;
                if (s->address >= begin && s->address < begin + ph.p_memsz) {
                    s->found = true;
                    s->name = info->dlpi_name != nullptr ? info->dlpi_name : "";
                    return 1;
                }
            }
            return 0;
        },
        &search);
    if (!search.found || addressInModule == nullptr)
        return {};
    if (search.name.empty())
        return ProgramPath();
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(search.name, ec);
    return ec ? std::filesystem::path(search.name) : canonical;
}

std::filesystem::path LibraryPathFor(std::string_view name)
{
    std::filesystem::path p(name);
    if (p.empty())
        return {};
    if (p.is_relative())
        p = ProgramFolder() / p;
    std::string file = p.filename().string();
    if (!p.has_extension())
        file += ".dll";
    const std::string ext = std::filesystem::path(file).extension().string();
    if (EqualsNoCase(ext, ".dll"))
        file = "lib" + file.substr(0, file.size() - ext.size()) + ".so";
    return p.parent_path() / file;
}

HMODULE LoadLibrary(const std::filesystem::path& file)
{
    if (file.empty() || file.is_relative()) {
        lastError = "not an absolute path: " + file.string();
        lastErrorCode = ERROR_MOD_NOT_FOUND;
        return nullptr;
    }
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* err = dlerror();
        lastError = err != nullptr ? err : "cannot open " + file.string();
        std::error_code ec;
        lastErrorCode = std::filesystem::exists(file, ec) ? ERROR_BAD_EXE_FORMAT : ERROR_MOD_NOT_FOUND;
    }
    return handle;
}

HMODULE LoadLibrary(const char* name)
{
    if (name == nullptr) {
        lastError = "no library name";
        lastErrorCode = ERROR_MOD_NOT_FOUND;
        return nullptr;
    }
    return LoadLibrary(LibraryPathFor(name));
}

FARPROC GetProcAddress(HMODULE module, const char* name)
{
    if (module == nullptr || name == nullptr)
        return nullptr;
    dlerror();
    void* sym = dlsym(module, name);
    if (sym == nullptr) {
        const char* err = dlerror();
        lastError = err != nullptr ? err : std::string("no symbol ") + name;
    }
    return sym;
}

BOOL FreeLibrary(HMODULE module)
{
    if (module == nullptr)
        return FALSE;
    return dlclose(module) == 0 ? TRUE : FALSE;
}

std::string LastLibraryError()
{
    return lastError;
}

long LastLibraryErrorCode()
{
    return lastErrorCode;
}

Library::~Library()
{
    Free();
}

Library::Library(Library&& other) noexcept : module_(other.module_)
{
    other.module_ = nullptr;
}

Library& Library::operator=(Library&& other) noexcept
{
    if (this != &other) {
        Free();
        module_ = other.module_;
        other.module_ = nullptr;
    }
    return *this;
}

void Library::Free()
{
    if (module_ != nullptr) {
        FreeLibrary(module_);
        module_ = nullptr;
    }
}

} // namespace win
