#pragma once

// A document's conversion command: the conversion save dialog filled from
// the document and the program's settings, then, after Save, the conversion
// of the chosen range with its progress window.

#include "conversion/ConvSaveSettings.h"

class CBNLightDoc;
class QWidget;

namespace conversion {

enum class ConvertCommandResult { Cancelled, Converted, Failed };

// `settings` gives the dialog's starting values and receives what the user
// chose once the dialog saved.
ConvertCommandResult RunDocumentConversion(CBNLightDoc& doc, ConvSaveSettings& settings, QWidget* parent);

} // namespace conversion
