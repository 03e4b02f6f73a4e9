#pragma once

// Printing asks the user for a printer in Qt's print dialog. Qt's printing
// support (and the print system it talks to) lives in a module of its own,
// libvarir_print.so in the program folder, that the program loads at the
// first print: a start without one never loads it.

#include <functional>

class QPaintDevice;
class QWidget;

namespace ui {

enum class PrintOutcome {
    Printed,
    Cancelled,   // the user closed the dialog without printing
    Failed,      // the page could not be drawn or written
    Unavailable, // the printing module could not be loaded
};

// The module's entry: runs the dialog over `parent`, then calls `paint` with
// the chosen printer (non-zero when the page was drawn and written).
// Returns 0 printed, 1 cancelled, 2 failed.
using PrintWithDialogEntry = int (*)(QWidget* parent, int (*paint)(QPaintDevice* printer, void* context),
                                     void* context);
inline constexpr const char* kPrintModuleFile = "libvarir_print.so";
inline constexpr const char* kPrintModuleEntry = "VarirPrintWithDialog";

// One page: the dialog, then `paint` (true when it drew and wrote the page)
// onto the printer the user chose.
PrintOutcome PrintWithDialog(QWidget* parent, const std::function<bool(QPaintDevice&)>& paint);

} // namespace ui
