// The exported "PGS_" functions: each finds its handles in the registries
// and turns any escaping exception into its failure result, so nothing
// unwinds into the caller.

#include "Pagesmith.h"
#include "formats/FrameRows.h"
#include "libs/report/ReportRegistry.h"
#include "platform/win/DebugOutput.h"

#include <cstring>
#include <string>

using namespace report;

namespace {

using Setting = std::shared_ptr<ReportEmitSetting>;

Setting FindSetting(PGS_HANDLE handle) { return Registry().Find(Registry().settings, handle); }

void Report(const std::string& text) { win::OutputDebugString("Pagesmith: " + text); }

std::string Text(const char* text) { return text == nullptr ? std::string() : std::string(text); }

template <class Work>
int32_t WithSetting(PGS_HANDLE handle, int32_t unregistered, Work work)
{
    try {
        const Setting s = FindSetting(handle);
        return s ? work(*s) : unregistered;
    } catch (const std::exception& e) {
        Report(e.what());
        return PGS_E_FAIL;
    }
}

template <class T>
int32_t SetChanged(PGS_HANDLE handle, T ReportEmitSetting::*field, T value)
{
    return WithSetting(handle, PGS_E_INVALIDARG, [&](ReportEmitSetting& s) { return StoreIfChanged(s.*field, value); });
}

// The size protocol of the text getters: a null buffer asks for the size.
template <class Field>
int32_t GetText(PGS_HANDLE handle, Field field, char* buffer, int32_t* size)
{
    if (size == nullptr)
        return PGS_E_POINTER;
    return WithSetting(handle, PGS_E_INVALIDARG, [&](ReportEmitSetting& s) {
        const std::string& text = field(s);
        if (buffer == nullptr) {
            *size = static_cast<int32_t>(text.size() + 1);
            return PGS_S_OK;
        }
        if (*size > static_cast<int32_t>(text.size())) {
            std::memcpy(buffer, text.c_str(), text.size() + 1);
            return PGS_S_OK;
        }
        if (*size > 0)
            buffer[0] = '\0';
        return PGS_E_FAIL;
    });
}

int32_t GetItemText(PGS_HANDLE handle, TestItem item, char* buffer, int32_t* size)
{
    return GetText(handle, [item](ReportEmitSetting& s) -> const std::string& { return s.Item(item).text; }, buffer,
                   size);
}

int32_t SetVisible(PGS_HANDLE handle, TestItem item, int32_t visible)
{
    return WithSetting(handle, PGS_E_POINTER, [&](ReportEmitSetting& s) {
        s.Item(item).visible = visible != 0;
        return PGS_S_OK;
    });
}

int32_t IsVisible(PGS_HANDLE handle, TestItem item)
{
    return WithSetting(handle, 0, [&](ReportEmitSetting& s) { return s.Item(item).visible ? 1 : 0; });
}

template <class Work>
int32_t WithLayout(PGS_HANDLE handle, Work work)
{
    try {
        const auto layout = Registry().Find(Registry().layouts, handle);
        return layout ? work(*layout) : PGS_E_INVALIDARG;
    } catch (const std::exception& e) {
        Report(e.what());
        return PGS_E_FAIL;
    }
}

PGS_HANDLE AddLayout(std::shared_ptr<ReportEmitSetting> setting)
{
    try {
        std::scoped_lock guard(Registry().lock);
        return Registry().Add(Registry().layouts, std::make_shared<ReportLayout>(std::move(setting)));
    } catch (const std::exception& e) {
        Report(std::string("a page cannot be made: ") + e.what());
        return nullptr;
    }
}

} // namespace

// Nothing is started: the Office files are written directly.
PGS_API int32_t PGS_Initialize() { return PGS_S_OK; }

PGS_API void PGS_Uninitialize() {}

PGS_API int32_t PGS_OutputFormatIsSupported(int32_t format, int32_t* supported)
{
    if (supported == nullptr)
        return PGS_E_INVALIDARG;
    *supported = format >= PGS_FORMAT_BMP && format <= PGS_FORMAT_POWERPOINT ? 1 : 0;
    return PGS_S_OK;
}

PGS_API int32_t PGS_OutputLayoutIsSupported(PGS_HANDLE exporter, PGS_HANDLE setting, int32_t* supported)
{
    try {
        const Setting s = FindSetting(setting);
        if (!s)
            return PGS_E_INVALIDARG;
        if (Registry().Find(Registry().words, exporter)) {
            if (supported != nullptr)
                *supported = 1;
            return PGS_S_OK;
        }
        const auto powerPoint = Registry().Find(Registry().powerPoints, exporter);
        if (!powerPoint)
            return PGS_E_INVALIDARG;
        if (supported != nullptr)
            *supported = powerPoint->SupportsArrangement(s->columns, s->rows) ? 1 : 0;
        return PGS_S_OK;
    } catch (const std::exception& e) {
        Report(e.what());
        return PGS_E_FAIL;
    }
}

PGS_API PGS_HANDLE PGS_SettingCreate()
{
    try {
        return Registry().Add(Registry().settings, std::make_shared<ReportEmitSetting>());
    } catch (const std::exception&) {
        return nullptr;
    }
}

PGS_API void PGS_SettingDelete(PGS_HANDLE setting) { Registry().Remove(Registry().settings, setting); }

PGS_API int32_t PGS_SettingSetLayout(PGS_HANDLE h, int32_t v) { return SetChanged(h, &ReportEmitSetting::layoutCode, v); }
PGS_API int32_t PGS_SettingSetOutputFormat(PGS_HANDLE h, int32_t v)
{
    return SetChanged(h, &ReportEmitSetting::outputFormat, v);
}
PGS_API int32_t PGS_SettingSetMonoOrColor(PGS_HANDLE h, int32_t v)
{
    return SetChanged(h, &ReportEmitSetting::colourMode, v);
}
PGS_API int32_t PGS_SettingSetResize(PGS_HANDLE h, int32_t v) { return SetChanged(h, &ReportEmitSetting::resizeMode, v); }

PGS_API int32_t PGS_SettingGetLayout(PGS_HANDLE h, int32_t* v)
{
    if (v == nullptr)
        return PGS_E_INVALIDARG;
    return WithSetting(h, PGS_E_INVALIDARG, [&](ReportEmitSetting& s) { return *v = s.layoutCode, PGS_S_OK; });
}
PGS_API int32_t PGS_SettingGetOutputFormat(PGS_HANDLE h, int32_t* v)
{
    if (v == nullptr)
        return PGS_E_INVALIDARG;
    return WithSetting(h, PGS_E_INVALIDARG, [&](ReportEmitSetting& s) { return *v = s.outputFormat, PGS_S_OK; });
}
PGS_API int32_t PGS_SettingGetMonoOrColor(PGS_HANDLE h, int32_t* v)
{
    if (v == nullptr)
        return PGS_E_POINTER;
    return WithSetting(h, PGS_E_INVALIDARG, [&](ReportEmitSetting& s) { return *v = s.colourMode, PGS_S_OK; });
}
PGS_API int32_t PGS_SettingGetResize(PGS_HANDLE h, int32_t* v)
{
    if (v == nullptr)
        return PGS_E_POINTER;
    return WithSetting(h, PGS_E_INVALIDARG, [&](ReportEmitSetting& s) { return *v = s.resizeMode, PGS_S_OK; });
}

PGS_API int32_t PGS_SettingSetMsOfficeTemplateFile(PGS_HANDLE h, const char* path)
{
    return WithSetting(h, PGS_E_INVALIDARG, [&](ReportEmitSetting& s) { return s.templateFile = Text(path), PGS_S_OK; });
}
PGS_API int32_t PGS_SettingGetMsOfficeTemplateFile(PGS_HANDLE h, char* buffer, int32_t* size)
{
    return GetText(h, [](ReportEmitSetting& s) -> const std::string& { return s.templateFile; }, buffer, size);
}

PGS_API int32_t PGS_SettingSetMsOfficeLockAspectRatio(PGS_HANDLE h, int32_t flag)
{
    return WithSetting(h, PGS_E_INVALIDARG, [&](ReportEmitSetting& s) { return s.lockAspectRatio = flag == 1, PGS_S_OK; });
}
PGS_API int32_t PGS_SettingGetMsOfficeLockAspectRatio(PGS_HANDLE h, int32_t* flag)
{
    if (flag == nullptr)
        return PGS_E_POINTER;
    return WithSetting(h, PGS_E_INVALIDARG, [&](ReportEmitSetting& s) { return *flag = s.lockAspectRatio, PGS_S_OK; });
}
PGS_API int32_t PGS_SettingSetMsOfficePrintImageFileName(PGS_HANDLE h, int32_t flag)
{
    return WithSetting(h, PGS_E_INVALIDARG,
                       [&](ReportEmitSetting& s) { return s.printImageFileName = flag == 1, PGS_S_OK; });
}
PGS_API int32_t PGS_SettingGetMsOfficePrintImageFileName(PGS_HANDLE h, int32_t* flag)
{
    if (flag == nullptr)
        return PGS_E_POINTER;
    return WithSetting(h, PGS_E_INVALIDARG,
                       [&](ReportEmitSetting& s) { return *flag = s.printImageFileName, PGS_S_OK; });
}

PGS_API int32_t PGS_SettingSetTestInfoA(PGS_HANDLE h, const char* date, const char* number, const char* name,
                                        const char* type, const char* project, const char* comment)
{
    return WithSetting(h, PGS_E_INVALIDARG, [&](ReportEmitSetting& s) {
        s.Item(TestItem::Date).text = Text(date);
        s.Item(TestItem::Number).text = Text(number);
        s.Item(TestItem::Name).text = Text(name);
        s.Item(TestItem::Type).text = Text(type);
        s.Item(TestItem::Project).text = Text(project);
        s.Item(TestItem::Comment).text = Text(comment);
        return PGS_S_OK;
    });
}
PGS_API int32_t PGS_SettingGetDateA(PGS_HANDLE h, char* b, int32_t* n) { return GetItemText(h, TestItem::Date, b, n); }
PGS_API int32_t PGS_SettingGetTestNoA(PGS_HANDLE h, char* b, int32_t* n) { return GetItemText(h, TestItem::Number, b, n); }
PGS_API int32_t PGS_SettingGetTestNameA(PGS_HANDLE h, char* b, int32_t* n) { return GetItemText(h, TestItem::Name, b, n); }
PGS_API int32_t PGS_SettingGetTestTypeA(PGS_HANDLE h, char* b, int32_t* n) { return GetItemText(h, TestItem::Type, b, n); }
PGS_API int32_t PGS_SettingGetProjectA(PGS_HANDLE h, char* b, int32_t* n) { return GetItemText(h, TestItem::Project, b, n); }
PGS_API int32_t PGS_SettingGetCommentA(PGS_HANDLE h, char* b, int32_t* n) { return GetItemText(h, TestItem::Comment, b, n); }

PGS_API int32_t PGS_SettingSetDateVisible(PGS_HANDLE h, int32_t v) { return SetVisible(h, TestItem::Date, v); }
PGS_API int32_t PGS_SettingSetTestNoVisible(PGS_HANDLE h, int32_t v) { return SetVisible(h, TestItem::Number, v); }
PGS_API int32_t PGS_SettingSetTestNameVisible(PGS_HANDLE h, int32_t v) { return SetVisible(h, TestItem::Name, v); }
PGS_API int32_t PGS_SettingSetTestTypeVisible(PGS_HANDLE h, int32_t v) { return SetVisible(h, TestItem::Type, v); }
PGS_API int32_t PGS_SettingSetProjectVisible(PGS_HANDLE h, int32_t v) { return SetVisible(h, TestItem::Project, v); }
PGS_API int32_t PGS_SettingSetCommentVisible(PGS_HANDLE h, int32_t v) { return SetVisible(h, TestItem::Comment, v); }
PGS_API int32_t PGS_SettingIsDateVisible(PGS_HANDLE h) { return IsVisible(h, TestItem::Date); }
PGS_API int32_t PGS_SettingIsTestNoVisible(PGS_HANDLE h) { return IsVisible(h, TestItem::Number); }
PGS_API int32_t PGS_SettingIsTestNameVisible(PGS_HANDLE h) { return IsVisible(h, TestItem::Name); }
PGS_API int32_t PGS_SettingIsTestTypeVisible(PGS_HANDLE h) { return IsVisible(h, TestItem::Type); }
PGS_API int32_t PGS_SettingIsProjectVisible(PGS_HANDLE h) { return IsVisible(h, TestItem::Project); }
PGS_API int32_t PGS_SettingIsCommentVisible(PGS_HANDLE h) { return IsVisible(h, TestItem::Comment); }

PGS_API int32_t PGS_SettingSetResizeCustom(PGS_HANDLE h, int32_t width, int32_t height, int32_t keepAspect,
                                           int32_t selectCustom)
{
    return WithSetting(h, PGS_E_INVALIDARG, [&](ReportEmitSetting& s) {
        return s.SetResizeCustom(width, height, keepAspect != 0, selectCustom != 0);
    });
}
PGS_API int32_t PGS_SettingGetResizeCustom(PGS_HANDLE h, int32_t* width, int32_t* height, int32_t* keepAspect)
{
    if (width == nullptr || height == nullptr || keepAspect == nullptr)
        return PGS_E_POINTER;
    return WithSetting(h, PGS_E_INVALIDARG, [&](ReportEmitSetting& s) {
        *width = s.customWidth;
        *height = s.customHeight;
        *keepAspect = s.customKeepsAspect ? 1 : 0;
        return PGS_S_OK;
    });
}

PGS_API int32_t PGS_SettingGridSetVisible(PGS_HANDLE h, int32_t visible)
{
    return SetChanged(h, &ReportEmitSetting::gridVisible, visible != 0);
}
PGS_API int32_t PGS_SettingGridGetVisible(PGS_HANDLE h, int32_t* visible)
{
    if (visible == nullptr)
        return PGS_E_POINTER;
    return WithSetting(h, PGS_E_INVALIDARG, [&](ReportEmitSetting& s) { return *visible = s.gridVisible, PGS_S_OK; });
}
PGS_API int32_t PGS_SettingGridSetByGridInterval(PGS_HANDLE h, int32_t interval)
{
    return WithSetting(h, PGS_E_INVALIDARG, [&](ReportEmitSetting& s) {
        s.gridMode = 0;
        s.gridInterval = static_cast<uint32_t>(interval);
        return PGS_S_OK;
    });
}
PGS_API int32_t PGS_SettingGridSetByGridCount(PGS_HANDLE h, int32_t count)
{
    return WithSetting(h, PGS_E_INVALIDARG, [&](ReportEmitSetting& s) {
        s.gridMode = 1;
        s.gridCount = static_cast<uint32_t>(count);
        return PGS_S_OK;
    });
}
PGS_API int32_t PGS_SettingGridSetColor(PGS_HANDLE h, int32_t red, int32_t green, int32_t blue, float alpha)
{
    return WithSetting(h, PGS_E_INVALIDARG, [&](ReportEmitSetting& s) { return s.SetGridColor(red, green, blue, alpha); });
}
PGS_API int32_t PGS_SettingGridGetColor(PGS_HANDLE h, unsigned char* red, unsigned char* green, unsigned char* blue,
                                        float* alpha)
{
    if (red == nullptr || green == nullptr || blue == nullptr)
        return PGS_E_POINTER;
    return WithSetting(h, PGS_E_INVALIDARG, [&](ReportEmitSetting& s) {
        *red = s.gridRed;
        *green = s.gridGreen;
        *blue = s.gridBlue;
        if (alpha != nullptr)
            *alpha = s.gridAlpha;
        return PGS_S_OK;
    });
}

PGS_API int32_t PGS_SettingPageSetArrangeMode(PGS_HANDLE h, int32_t columns, int32_t rows, int32_t order)
{
    return WithSetting(h, PGS_E_INVALIDARG, [&](ReportEmitSetting& s) {
        int32_t result = PGS_E_INVALIDARG;
        return s.SetArrangeMode(columns, rows, order, result) ? result : PGS_E_INVALIDARG;
    });
}
PGS_API int32_t PGS_SettingPageGetArrangeMode(PGS_HANDLE h, int32_t* columns, int32_t* rows, int32_t* order)
{
    const Setting s = FindSetting(h);
    const auto put = [](int32_t* out, int32_t value) {
        if (out != nullptr)
            *out = value;
    };
    put(columns, s ? s->columns : 0);
    put(rows, s ? s->rows : 0);
    put(order, s ? s->arrangeOrder : 0);
    return s ? PGS_S_OK : PGS_E_INVALIDARG;
}

PGS_API PGS_HANDLE PGS_LayoutCreate(PGS_HANDLE setting)
{
    std::scoped_lock guard(Registry().lock);
    const Setting s = FindSetting(setting);
    return s ? AddLayout(s) : nullptr;
}

PGS_API int32_t PGS_LayoutGetLayoutCount(PGS_HANDLE layout)
{
    const int32_t result = WithLayout(layout, [](ReportLayout& l) { return LayoutKindOfCellCount(l.CellCount()); });
    return result < 0 ? 0 : result;
}

PGS_API int32_t PGS_LayoutWriteImage(PGS_HANDLE layout, int32_t cell, const Bitmap* image)
{
    return WithLayout(layout, [&](ReportLayout& l) { return l.WriteImage(cell, image), PGS_S_OK; });
}

PGS_API int32_t PGS_LayoutWriteSharedImage(PGS_HANDLE layout, int32_t cell, const std::shared_ptr<const Bitmap>* image)
{
    return WithLayout(layout, [&](ReportLayout& l) {
        return l.WriteImage(cell, image == nullptr ? nullptr : *image), PGS_S_OK;
    });
}

PGS_API int32_t PGS_LayoutWriteSharedRows(PGS_HANDLE layout, int32_t cell,
                                          const std::shared_ptr<const FrameRows>* rows)
{
    return WithLayout(layout, [&](ReportLayout& l) {
        return l.WriteRows(cell, rows == nullptr ? nullptr : *rows), PGS_S_OK;
    });
}

PGS_API int32_t PGS_LayoutWriteTitleA(PGS_HANDLE layout, int32_t cell, const char* title)
{
    return WithLayout(layout, [&](ReportLayout& l) { return l.WriteTitle(cell, title), PGS_S_OK; });
}

PGS_API int32_t PGS_LayoutSaveFileA(PGS_HANDLE layout, const char* path)
{
    return WithLayout(layout, [&](ReportLayout& l) {
        const int32_t result = l.SaveToFile(Text(path));
        if (result == PGS_E_UNEXPECTED)
            Report("\"" + Text(path) + "\" not written: the page has no image");
        else if (result != PGS_S_OK)
            Report("cannot write \"" + Text(path) + "\" (unknown image type, or the folder is not writable)");
        return result;
    });
}

PGS_API int32_t PGS_LayoutCompose(PGS_HANDLE layout, void (*begun)(void* context), void* context)
{
    return WithLayout(layout, [&](ReportLayout& l) {
        l.ComposeAhead([&] {
            if (begun != nullptr)
                begun(context);
        });
        return PGS_S_OK;
    });
}

PGS_API int32_t PGS_LayoutToClipboard(PGS_HANDLE layout)
{
    return WithLayout(layout, [](ReportLayout& l) { return l.CopyToClipboard(); });
}

PGS_API int32_t PGS_CloseLayout(PGS_HANDLE layout)
{
    Registry().Remove(Registry().layouts, layout);
    return PGS_S_OK;
}

PGS_API PGS_HANDLE PGS_BeginExportA(PGS_HANDLE setting, const char* path)
{
    const std::string target = Text(path);
    try {
        const Setting s = FindSetting(setting);
        if (!s)
            return nullptr;
        if (s->outputFormat == PGS_FORMAT_WORD) {
            auto exporter = std::make_shared<WordExporter>(s);
            exporter->Begin(target);
            return Registry().Add(Registry().words, std::move(exporter));
        }
        if (s->outputFormat == PGS_FORMAT_POWERPOINT) {
            auto exporter = std::make_shared<PowerPointExporter>(s);
            exporter->Begin(target);
            return Registry().Add(Registry().powerPoints, std::move(exporter));
        }
        return nullptr;
    } catch (const std::exception& e) {
        Report("the report \"" + target + "\" cannot be made: " + e.what());
        return nullptr;
    }
}

PGS_API int32_t PGS_PushLayoutA(PGS_HANDLE exporter, PGS_HANDLE layout, const char* text)
{
    try {
        const auto page = Registry().Find(Registry().layouts, layout);
        if (!page)
            return PGS_E_INVALIDARG;
        if (const auto word = Registry().Find(Registry().words, exporter))
            return word->PushLayout(page.get(), Text(text)) ? PGS_S_OK : PGS_S_FALSE;
        if (const auto powerPoint = Registry().Find(Registry().powerPoints, exporter))
            return powerPoint->PushLayout(Text(text), page.get()) ? PGS_S_OK : PGS_S_FALSE;
        return PGS_E_INVALIDARG;
    } catch (const std::exception& e) {
        Report(std::string("a page was not added: ") + e.what());
        return PGS_S_FALSE;
    }
}

PGS_API int32_t PGS_FinishExport(PGS_HANDLE exporter)
{
    // The exporter leaves the registry whether or not its file is written;
    // a failed write leaves no file under the report's name.
    try {
        for (const auto& word : Registry().Remove(Registry().words, exporter))
            word->Finish();
        for (const auto& powerPoint : Registry().Remove(Registry().powerPoints, exporter))
            powerPoint->Finish();
        return PGS_S_OK;
    } catch (const std::exception& e) {
        Report(e.what());
        return PGS_E_FAIL;
    }
}

PGS_API int32_t PGS_TEST_WriteImage(PGS_HANDLE layout, int32_t cell, const Bitmap* image)
{
    return PGS_LayoutWriteImage(layout, cell, image);
}
PGS_API int32_t PGS_TEST_WriteTitleA(PGS_HANDLE layout, int32_t cell, const char* title)
{
    return PGS_LayoutWriteTitleA(layout, cell, title);
}
PGS_API int32_t PGS_TEST_LayoutSaveFileA(PGS_HANDLE layout, const char* path)
{
    return PGS_LayoutSaveFileA(layout, path);
}

PGS_API PGS_HANDLE PGS_TEST_LayoutCreate(int32_t count)
{
    if (count <= 0)
        return nullptr;
    try {
        return AddLayout(std::make_shared<ReportEmitSetting>());
    } catch (const std::exception&) {
        return nullptr;
    }
}

PGS_API void PGS_TEST_LayoutDelete(PGS_HANDLE layout) { PGS_CloseLayout(layout); }
