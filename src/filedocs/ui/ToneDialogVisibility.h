#pragma once

// Whether a document's tone dialog is on screen: the dialog is a widget of the
// tone library, which only the user-interface side may ask.

class CFileCtrlDoc;

// False without a tone handle or dialog.
bool IsToneDialogVisible(const CFileCtrlDoc& doc);
