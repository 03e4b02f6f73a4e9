#pragma once

// The luminance table's file commands of a recorded-data window: the save
// dialog, the question before an existing file is replaced, the open
// dialog, and the messages of a refused file.

class CTvrsDoc;
class QWidget;

// The table of the file at the current position into a file the user
// names; false when cancelled, declined or failed (the reason shown).
bool SaveLutTableWithDialog(CTvrsDoc& doc, QWidget* parent = nullptr);
// A table file the user picks into the converter; false when cancelled or
// refused (the reason shown, the converter's table unchanged).
bool LoadLutTableWithDialog(CTvrsDoc& doc, QWidget* parent = nullptr);
