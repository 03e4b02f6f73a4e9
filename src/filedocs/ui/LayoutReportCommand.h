#pragma once

// Tools > Create Report in the layout window: the Report dialog, made once
// per window and shown again by later commands. The dialog itself belongs
// to the options (a higher folder): the application installs its maker.

#include "platform/app/CommandTarget.h"

#include <functional>

class CThumbnailDoc;
class QWidget;

// What the layout window asks of its report dialog when the window closes:
// a run pins the layout, so the close waits for the run, which is asked to end.
class LayoutReportDialog {
public:
    virtual ~LayoutReportDialog() = default;
    // The running export stops after its current page; false when none runs.
    virtual bool StopRunningExport() = 0;
};

// The window's view of its report dialog's run (none before the dialog).
struct LayoutReportRun {
    std::function<bool()> stop;
    // Hides the dialog when it is shown (a layout change puts it away).
    std::function<void()> hide;
};

// Makes the report dialog of a layout, owned by `parent` (a QWidget that is
// also a LayoutReportDialog).
using LayoutReportDialogMaker = std::function<QWidget*(CThumbnailDoc& layout, QWidget* parent)>;
void SetLayoutReportDialogMaker(LayoutReportDialogMaker maker);

// Maps the command and its update rule on the frame; the dialog is a child of
// `parent`. Answers the window's view of the dialog's run.
LayoutReportRun MapLayoutReportCommand(ui::CommandTarget& frame, CThumbnailDoc& layout, QWidget* parent);
