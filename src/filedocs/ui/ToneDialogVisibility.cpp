#include "filedocs/ui/ToneDialogVisibility.h"

#include "filedocs/FileCtrlDoc.h"

#include <QWidget>

bool IsToneDialogVisible(const CFileCtrlDoc& doc)
{
    const TONIX_HANDLE handle = doc.GetToneHandle();
    if (handle == nullptr)
        return false;
    const QWidget* dialog = TONIX_GetAllGUIHandle(handle);
    return dialog != nullptr && dialog->isVisible();
}
