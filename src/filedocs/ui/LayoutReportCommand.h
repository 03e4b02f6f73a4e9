#pragma once

// Tools > Create Report in the layout window: the Report dialog, made once
// per window and shown again by later commands. The dialog itself belongs
// to the options (a higher folder): the application installs its maker.

#include "platform/app/CommandTarget.h"

#include <functional>

class CThumbnailDoc;
class QWidget;

// Makes the report dialog of a layout, owned by `parent`.
using LayoutReportDialogMaker = std::function<QWidget*(CThumbnailDoc& layout, QWidget* parent)>;
void SetLayoutReportDialogMaker(LayoutReportDialogMaker maker);

// Maps the command and its update rule on the frame; the dialog is a child of `parent`.
void MapLayoutReportCommand(ui::CommandTarget& frame, CThumbnailDoc& layout, QWidget* parent);
