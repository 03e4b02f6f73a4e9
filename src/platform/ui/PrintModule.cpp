#include "platform/ui/PrintModule.h"

#include "platform/win/Module.h"

#include <filesystem>
#include <mutex>

namespace ui {

namespace {

PrintWithDialogEntry ModuleEntry()
{
    static std::once_flag once;
    static PrintWithDialogEntry entry = nullptr;
    std::call_once(once, [] {
        // Beside the platform library, which is in the program folder.
        const std::filesystem::path folder =
            win::ModulePath(reinterpret_cast<const void*>(&win::ProgramFolder)).parent_path();
        if (const win::HMODULE module = win::LoadLibrary(folder / kPrintModuleFile))
            entry = reinterpret_cast<PrintWithDialogEntry>(win::GetProcAddress(module, kPrintModuleEntry));
    });
    return entry;
}

int PaintThrough(QPaintDevice* printer, void* context)
{
    const auto& paint = *static_cast<const std::function<bool(QPaintDevice&)>*>(context);
    try {
        return printer != nullptr && paint(*printer) ? 1 : 0;
    } catch (...) {
        // Nothing may unwind through the module: a page that threw is a page not printed.
        return 0;
    }
}

} // namespace

PrintOutcome PrintWithDialog(QWidget* parent, const std::function<bool(QPaintDevice&)>& paint)
{
    const PrintWithDialogEntry entry = ModuleEntry();
    if (entry == nullptr)
        return PrintOutcome::Unavailable;
    switch (entry(parent, &PaintThrough, const_cast<std::function<bool(QPaintDevice&)>*>(&paint))) {
    case 0:
        return PrintOutcome::Printed;
    case 1:
        return PrintOutcome::Cancelled;
    default:
        return PrintOutcome::Failed;
    }
}

} // namespace ui
