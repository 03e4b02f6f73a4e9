#pragma once

// A document's conversion command: the conversion save dialog filled from
// the document and the program's settings, then, after Save, the conversion
// of the chosen range with its progress window. A recording marked for it
// converts the same way without asking.

#include "conversion/ConvSaveSettings.h"
#include "conversion/ui/ConversionEnd.h"

class CBNLightDoc;
class CTvrsDoc;
class QWidget;

namespace conversion {

// ConvertedAndClosed: the recording's files were closed after its
// conversion, as the program is set to; its window is to close.
enum class ConvertCommandResult { Cancelled, Converted, ConvertedAndClosed, Failed };

// `settings` gives the dialog's starting values and receives what the user
// chose once the dialog saved. Before the run a recording is checked: a
// j-Cam 640 x 416 recording has no raw TIFF form, and the memory must
// suffice; `end` says what follows a run that wrote its output.
ConvertCommandResult ConvertWithDialog(CBNLightDoc& doc, ConvSaveSettings& settings, QWidget* parent,
                                           const ConversionEndOptions& end = {});

// When the recording is marked for a conversion (SetConversionPending):
// its whole range into the output it keeps (the type by the extension, its
// bit depth and colour text), with the progress window and no message box
// (what goes wrong is traced); the mark is cleared whatever the result.
// True only when the output was written. `settings` gives the room kept on
// the drive and whether recorded data is written in bursts.
bool RunPendingConversion(CTvrsDoc& doc, const ConvSaveSettings& settings, QWidget* parent);

} // namespace conversion
