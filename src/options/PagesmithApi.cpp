#include "options/PagesmithApi.h"

#include "platform/win/Module.h"

#include <map>
#include <mutex>

namespace {

template <class F>
bool Resolve(const win::Library& library, const char* name, F& function, std::string& missing)
{
    function = library.Function<F>(name);
    if (!function && missing.empty())
        missing = name;
    return function != nullptr;
}

} // namespace

PagesmithApi LoadPagesmith(const std::filesystem::path& file, std::string* error)
{
    // Opened on first use and kept for the process: the tables handed out
    // point into the library.
    static std::mutex mutex;
    static std::map<std::filesystem::path, win::Library> opened;
    std::lock_guard lock(mutex);
    auto it = opened.find(file);
    if (it == opened.end()) {
        win::Library library(file);
        if (!library.IsLoaded()) {
            if (error)
                *error = win::LastLibraryError();
            return {};
        }
        it = opened.emplace(file, std::move(library)).first;
    }
    const win::Library& library = it->second;
    PagesmithApi api;
    std::string missing;
#define VARIR_PGS(member) Resolve(library, "PGS_" #member, api.member, missing)
    VARIR_PGS(Initialize);
    VARIR_PGS(Uninitialize);
    VARIR_PGS(OutputFormatIsSupported);
    VARIR_PGS(OutputLayoutIsSupported);
    VARIR_PGS(SettingCreate);
    VARIR_PGS(SettingDelete);
    VARIR_PGS(SettingSetLayout);
    VARIR_PGS(SettingSetOutputFormat);
    VARIR_PGS(SettingSetMonoOrColor);
    VARIR_PGS(SettingGridSetVisible);
    VARIR_PGS(SettingGridSetColor);
    VARIR_PGS(SettingGridSetByGridInterval);
    VARIR_PGS(SettingGridSetByGridCount);
    VARIR_PGS(SettingPageSetArrangeMode);
    VARIR_PGS(SettingSetMsOfficeTemplateFile);
    VARIR_PGS(SettingSetMsOfficeLockAspectRatio);
    VARIR_PGS(SettingSetMsOfficePrintImageFileName);
    VARIR_PGS(SettingSetResizeCustom);
    VARIR_PGS(SettingSetResize);
    VARIR_PGS(SettingSetTestNameVisible);
    VARIR_PGS(SettingSetDateVisible);
    VARIR_PGS(SettingSetTestNoVisible);
    VARIR_PGS(SettingSetTestTypeVisible);
    VARIR_PGS(SettingSetProjectVisible);
    VARIR_PGS(SettingSetCommentVisible);
    VARIR_PGS(SettingSetTestInfoA);
    VARIR_PGS(LayoutCreate);
    VARIR_PGS(LayoutWriteImage);
    VARIR_PGS(LayoutWriteTitleA);
    VARIR_PGS(LayoutSaveFileA);
    VARIR_PGS(CloseLayout);
    VARIR_PGS(BeginExportA);
    VARIR_PGS(PushLayoutA);
    VARIR_PGS(FinishExport);
#undef VARIR_PGS
    api.LayoutCompose = library.Function<decltype(api.LayoutCompose)>("PGS_LayoutCompose");
    api.LayoutWriteSharedImage =
        library.Function<decltype(api.LayoutWriteSharedImage)>("PGS_LayoutWriteSharedImage");
    api.LayoutWriteSharedRows = library.Function<decltype(api.LayoutWriteSharedRows)>("PGS_LayoutWriteSharedRows");
    if (!missing.empty()) {
        if (error)
            *error = file.string() + ": " + missing + " missing";
        return {};
    }
    return api;
}

PagesmithApi ProgramPagesmith(std::string* error)
{
    // Beside the program's own shared libraries (the platform layer's is
    // one), which is the program folder for the program itself.
    const std::filesystem::path folder = win::ModulePath(reinterpret_cast<const void*>(&win::ModulePath)).parent_path();
    return LoadPagesmith(folder.empty() ? win::LibraryPathFor("libPagesmith.so") : folder / "libPagesmith.so", error);
}
