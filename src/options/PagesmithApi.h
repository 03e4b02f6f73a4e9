#pragma once

// The report library's exports that the report run calls, as a table, so
// that tests can put a fake library in its place and the program opens the
// library only when a report is made.

#include "Pagesmith.h"

#include <filesystem>
#include <memory>
#include <string>

struct PagesmithApi {
    int32_t (*Initialize)() = nullptr;
    void (*Uninitialize)() = nullptr;
    int32_t (*OutputFormatIsSupported)(int32_t, int32_t*) = nullptr;
    int32_t (*OutputLayoutIsSupported)(PGS_HANDLE, PGS_HANDLE, int32_t*) = nullptr;
    PGS_HANDLE (*SettingCreate)() = nullptr;
    void (*SettingDelete)(PGS_HANDLE) = nullptr;
    int32_t (*SettingSetLayout)(PGS_HANDLE, int32_t) = nullptr;
    int32_t (*SettingSetOutputFormat)(PGS_HANDLE, int32_t) = nullptr;
    int32_t (*SettingSetMonoOrColor)(PGS_HANDLE, int32_t) = nullptr;
    int32_t (*SettingGridSetVisible)(PGS_HANDLE, int32_t) = nullptr;
    int32_t (*SettingGridSetColor)(PGS_HANDLE, int32_t, int32_t, int32_t, float) = nullptr;
    int32_t (*SettingGridSetByGridInterval)(PGS_HANDLE, int32_t) = nullptr;
    int32_t (*SettingGridSetByGridCount)(PGS_HANDLE, int32_t) = nullptr;
    int32_t (*SettingPageSetArrangeMode)(PGS_HANDLE, int32_t, int32_t, int32_t) = nullptr;
    int32_t (*SettingSetMsOfficeTemplateFile)(PGS_HANDLE, const char*) = nullptr;
    int32_t (*SettingSetMsOfficeLockAspectRatio)(PGS_HANDLE, int32_t) = nullptr;
    int32_t (*SettingSetMsOfficePrintImageFileName)(PGS_HANDLE, int32_t) = nullptr;
    int32_t (*SettingSetResizeCustom)(PGS_HANDLE, int32_t, int32_t, int32_t, int32_t) = nullptr;
    int32_t (*SettingSetResize)(PGS_HANDLE, int32_t) = nullptr;
    int32_t (*SettingSetTestNameVisible)(PGS_HANDLE, int32_t) = nullptr;
    int32_t (*SettingSetDateVisible)(PGS_HANDLE, int32_t) = nullptr;
    int32_t (*SettingSetTestNoVisible)(PGS_HANDLE, int32_t) = nullptr;
    int32_t (*SettingSetTestTypeVisible)(PGS_HANDLE, int32_t) = nullptr;
    int32_t (*SettingSetProjectVisible)(PGS_HANDLE, int32_t) = nullptr;
    int32_t (*SettingSetCommentVisible)(PGS_HANDLE, int32_t) = nullptr;
    int32_t (*SettingSetTestInfoA)(PGS_HANDLE, const char*, const char*, const char*, const char*, const char*,
                                   const char*) = nullptr;
    PGS_HANDLE (*LayoutCreate)(PGS_HANDLE) = nullptr;
    int32_t (*LayoutWriteImage)(PGS_HANDLE, int32_t, const Bitmap*) = nullptr;
    // Optional: a library without it takes a copy of every picture.
    int32_t (*LayoutWriteSharedImage)(PGS_HANDLE, int32_t, const std::shared_ptr<const Bitmap>*) = nullptr;
    // Optional: a library without it takes the frames of mapped recordings
    // as pictures.
    int32_t (*LayoutWriteSharedRows)(PGS_HANDLE, int32_t, const std::shared_ptr<const FrameRows>*) = nullptr;
    int32_t (*LayoutWriteTitleA)(PGS_HANDLE, int32_t, const char*) = nullptr;
    int32_t (*LayoutSaveFileA)(PGS_HANDLE, const char*) = nullptr;
    // Optional: a library without it composes each page as it saves it.
    int32_t (*LayoutCompose)(PGS_HANDLE, void (*)(void*), void*) = nullptr;
    int32_t (*CloseLayout)(PGS_HANDLE) = nullptr;
    PGS_HANDLE (*BeginExportA)(PGS_HANDLE, const char*) = nullptr;
    int32_t (*PushLayoutA)(PGS_HANDLE, PGS_HANDLE, const char*) = nullptr;
    int32_t (*FinishExport)(PGS_HANDLE) = nullptr;
};

// The report library's table, the library opened from `file` on the first
// call and kept open for the process (it brings the Office writers and
// their zip and XML libraries, which a start without a report never loads).
// An empty table (no function set) when the library cannot be opened or
// lacks one of the functions; `error` then says why.
PagesmithApi LoadPagesmith(const std::filesystem::path& file, std::string* error = nullptr);
// The program's own report library, beside its shared libraries.
PagesmithApi ProgramPagesmith(std::string* error = nullptr);
