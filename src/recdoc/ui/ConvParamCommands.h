#pragma once

// The conversion parameter file commands of a recorded-data window: the
// image settings saved into a ".fcv" file the user names, and a file the
// user picks applied to the recording.

class CTvrsDoc;
class QWidget;

// False when cancelled or failed (a failed write is told).
bool SaveConvParamWithDialog(CTvrsDoc& doc, QWidget* parent = nullptr);
// False when cancelled or the file cannot be read (told; nothing changed).
// A file whose range selects no frame is applied and the user told.
bool LoadConvParamWithDialog(CTvrsDoc& doc, QWidget* parent = nullptr);
