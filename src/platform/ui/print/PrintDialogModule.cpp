// The printing module (PrintModule.h): built as libvarir_print.so, loaded
// by the program at the first print, so that Qt's printing support is not
// loaded at start.

#include "platform/ui/PrintModule.h"

#include <QPrintDialog>
#include <QPrinter>

#include <type_traits>

extern "C" __attribute__((visibility("default"))) int VarirPrintWithDialog(QWidget* parent,
                                                                           int (*paint)(QPaintDevice*, void*),
                                                                           void* context)
{
    if (paint == nullptr)
        return 2;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return 1;
    return paint(&printer, context) != 0 ? 0 : 2;
}

// The entry's type is the one the program calls through.
static_assert(std::is_same_v<decltype(&VarirPrintWithDialog), ui::PrintWithDialogEntry>);
