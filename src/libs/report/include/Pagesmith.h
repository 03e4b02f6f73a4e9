#pragma once

// Pagesmith, the report library: composes pages of one, two or four images
// and writes them as image files, Word documents (.docx) or PowerPoint
// presentations (.pptx) built from a template. The Office files are written
// directly as OOXML packages; no Office program is started or driven.
//
// Everything the caller holds is an opaque handle, valid until it is
// deleted through its export. Results: 0 done (or changed), 1 unchanged or
// failed, PGS_E_INVALIDARG, PGS_E_POINTER, PGS_E_FAIL. Texts are UTF-8.
// Failures of an export are described on the program's debug output,
// naming the file concerned.

#include <cstdint>
#include <memory>

class Bitmap;
struct FrameRows;

using PGS_HANDLE = void*;

inline constexpr int32_t PGS_S_OK = 0;
inline constexpr int32_t PGS_S_FALSE = 1;
inline constexpr int32_t PGS_E_INVALIDARG = static_cast<int32_t>(0x80070057u);
inline constexpr int32_t PGS_E_POINTER = static_cast<int32_t>(0x80004003u);
inline constexpr int32_t PGS_E_FAIL = static_cast<int32_t>(0x80004005u);
inline constexpr int32_t PGS_E_UNEXPECTED = static_cast<int32_t>(0x8000FFFFu);

// Output formats of a setting.
inline constexpr int32_t PGS_FORMAT_NONE = -1;
inline constexpr int32_t PGS_FORMAT_BMP = 0;
inline constexpr int32_t PGS_FORMAT_JPEG = 1;
inline constexpr int32_t PGS_FORMAT_WORD = 2;
inline constexpr int32_t PGS_FORMAT_POWERPOINT = 3;

#define PGS_API extern "C" __attribute__((visibility("default")))

// Lifecycle and capabilities.
PGS_API int32_t PGS_Initialize();
PGS_API void PGS_Uninitialize();
PGS_API int32_t PGS_OutputFormatIsSupported(int32_t format, int32_t* supported);
PGS_API int32_t PGS_OutputLayoutIsSupported(PGS_HANDLE exporter, PGS_HANDLE setting, int32_t* supported);

// The report setting.
PGS_API PGS_HANDLE PGS_SettingCreate();
PGS_API void PGS_SettingDelete(PGS_HANDLE setting);
PGS_API int32_t PGS_SettingSetLayout(PGS_HANDLE setting, int32_t code);
PGS_API int32_t PGS_SettingGetLayout(PGS_HANDLE setting, int32_t* code);
PGS_API int32_t PGS_SettingSetOutputFormat(PGS_HANDLE setting, int32_t format);
PGS_API int32_t PGS_SettingGetOutputFormat(PGS_HANDLE setting, int32_t* format);
PGS_API int32_t PGS_SettingSetMonoOrColor(PGS_HANDLE setting, int32_t mode);
PGS_API int32_t PGS_SettingGetMonoOrColor(PGS_HANDLE setting, int32_t* mode);
PGS_API int32_t PGS_SettingSetResize(PGS_HANDLE setting, int32_t mode);
PGS_API int32_t PGS_SettingGetResize(PGS_HANDLE setting, int32_t* mode);
PGS_API int32_t PGS_SettingSetMsOfficeTemplateFile(PGS_HANDLE setting, const char* path);
PGS_API int32_t PGS_SettingGetMsOfficeTemplateFile(PGS_HANDLE setting, char* buffer, int32_t* size);
PGS_API int32_t PGS_SettingSetMsOfficeLockAspectRatio(PGS_HANDLE setting, int32_t flag);
PGS_API int32_t PGS_SettingGetMsOfficeLockAspectRatio(PGS_HANDLE setting, int32_t* flag);
PGS_API int32_t PGS_SettingSetMsOfficePrintImageFileName(PGS_HANDLE setting, int32_t flag);
PGS_API int32_t PGS_SettingGetMsOfficePrintImageFileName(PGS_HANDLE setting, int32_t* flag);
PGS_API int32_t PGS_SettingSetTestInfoA(PGS_HANDLE setting, const char* date, const char* number, const char* name,
                                        const char* type, const char* project, const char* comment);
PGS_API int32_t PGS_SettingGetDateA(PGS_HANDLE setting, char* buffer, int32_t* size);
PGS_API int32_t PGS_SettingGetTestNoA(PGS_HANDLE setting, char* buffer, int32_t* size);
PGS_API int32_t PGS_SettingGetTestNameA(PGS_HANDLE setting, char* buffer, int32_t* size);
PGS_API int32_t PGS_SettingGetTestTypeA(PGS_HANDLE setting, char* buffer, int32_t* size);
PGS_API int32_t PGS_SettingGetProjectA(PGS_HANDLE setting, char* buffer, int32_t* size);
PGS_API int32_t PGS_SettingGetCommentA(PGS_HANDLE setting, char* buffer, int32_t* size);
PGS_API int32_t PGS_SettingSetDateVisible(PGS_HANDLE setting, int32_t visible);
PGS_API int32_t PGS_SettingSetTestNoVisible(PGS_HANDLE setting, int32_t visible);
PGS_API int32_t PGS_SettingSetTestNameVisible(PGS_HANDLE setting, int32_t visible);
PGS_API int32_t PGS_SettingSetTestTypeVisible(PGS_HANDLE setting, int32_t visible);
PGS_API int32_t PGS_SettingSetProjectVisible(PGS_HANDLE setting, int32_t visible);
PGS_API int32_t PGS_SettingSetCommentVisible(PGS_HANDLE setting, int32_t visible);
PGS_API int32_t PGS_SettingIsDateVisible(PGS_HANDLE setting);
PGS_API int32_t PGS_SettingIsTestNoVisible(PGS_HANDLE setting);
PGS_API int32_t PGS_SettingIsTestNameVisible(PGS_HANDLE setting);
PGS_API int32_t PGS_SettingIsTestTypeVisible(PGS_HANDLE setting);
PGS_API int32_t PGS_SettingIsProjectVisible(PGS_HANDLE setting);
PGS_API int32_t PGS_SettingIsCommentVisible(PGS_HANDLE setting);
PGS_API int32_t PGS_SettingSetResizeCustom(PGS_HANDLE setting, int32_t width, int32_t height, int32_t keepAspect,
                                           int32_t selectCustom);
PGS_API int32_t PGS_SettingGetResizeCustom(PGS_HANDLE setting, int32_t* width, int32_t* height, int32_t* keepAspect);
PGS_API int32_t PGS_SettingGridSetVisible(PGS_HANDLE setting, int32_t visible);
PGS_API int32_t PGS_SettingGridGetVisible(PGS_HANDLE setting, int32_t* visible);
PGS_API int32_t PGS_SettingGridSetByGridInterval(PGS_HANDLE setting, int32_t interval);
PGS_API int32_t PGS_SettingGridSetByGridCount(PGS_HANDLE setting, int32_t count);
PGS_API int32_t PGS_SettingGridSetColor(PGS_HANDLE setting, int32_t red, int32_t green, int32_t blue, float alpha);
PGS_API int32_t PGS_SettingGridGetColor(PGS_HANDLE setting, unsigned char* red, unsigned char* green,
                                        unsigned char* blue, float* alpha);
PGS_API int32_t PGS_SettingPageSetArrangeMode(PGS_HANDLE setting, int32_t columns, int32_t rows, int32_t order);
PGS_API int32_t PGS_SettingPageGetArrangeMode(PGS_HANDLE setting, int32_t* columns, int32_t* rows, int32_t* order);

// Pages. An image is the caller's bitmap, copied into the cell.
PGS_API PGS_HANDLE PGS_LayoutCreate(PGS_HANDLE setting);
PGS_API int32_t PGS_LayoutGetLayoutCount(PGS_HANDLE layout);
PGS_API int32_t PGS_LayoutWriteImage(PGS_HANDLE layout, int32_t cell, const Bitmap* image);
// The same for a bitmap its holders no longer change: the page holds it
// instead of a copy, and reads it only where the page needs its pixels,
// until it is composed ahead (PGS_LayoutCompose) or closed.
PGS_API int32_t PGS_LayoutWriteSharedImage(PGS_HANDLE layout, int32_t cell, const std::shared_ptr<const Bitmap>* image);
// The same for a frame of a mapped recording (FrameRows): a page whose
// frame was cut short in its file under the mapping fails to compose.
PGS_API int32_t PGS_LayoutWriteSharedRows(PGS_HANDLE layout, int32_t cell,
                                          const std::shared_ptr<const FrameRows>* rows);
PGS_API int32_t PGS_LayoutWriteTitleA(PGS_HANDLE layout, int32_t cell, const char* title);
PGS_API int32_t PGS_LayoutSaveFileA(PGS_HANDLE layout, const char* path);
// Composes the page now, on the calling thread, for the save or export that
// follows: a caller composes a page while the one before is encoded. A
// change to the page after it composes it again. The bitmaps written with
// PGS_LayoutWriteSharedImage are let go here: their cells are empty from
// then on. `begun` (may be null) is called with `context` once the page's
// memory is there and before its first row: from then on the page may be
// saved (PGS_LayoutSaveFileA) on another thread, which writes a JPEG
// page's rows as they are composed; nothing else may use the page until
// this returns.
PGS_API int32_t PGS_LayoutCompose(PGS_HANDLE layout, void (*begun)(void* context), void* context);
PGS_API int32_t PGS_LayoutToClipboard(PGS_HANDLE layout);
PGS_API int32_t PGS_CloseLayout(PGS_HANDLE layout);

// Documents. The file appears under its name only at PGS_FinishExport, and
// only when the whole report could be written: PGS_FinishExport returns
// PGS_E_FAIL (and leaves no file) when it could not. A page that cannot be
// composed fails its PGS_PushLayoutA with 1; the report goes on without it.
PGS_API PGS_HANDLE PGS_BeginExportA(PGS_HANDLE setting, const char* path);
PGS_API int32_t PGS_PushLayoutA(PGS_HANDLE exporter, PGS_HANDLE layout, const char* text);
PGS_API int32_t PGS_FinishExport(PGS_HANDLE exporter);

// Second names for tests, and a layout over a setting of its own.
PGS_API int32_t PGS_TEST_WriteImage(PGS_HANDLE layout, int32_t cell, const Bitmap* image);
PGS_API int32_t PGS_TEST_WriteTitleA(PGS_HANDLE layout, int32_t cell, const char* title);
PGS_API int32_t PGS_TEST_LayoutSaveFileA(PGS_HANDLE layout, const char* path);
PGS_API PGS_HANDLE PGS_TEST_LayoutCreate(int32_t count);
PGS_API void PGS_TEST_LayoutDelete(PGS_HANDLE layout);
