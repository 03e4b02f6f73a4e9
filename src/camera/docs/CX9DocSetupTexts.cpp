// The X9 document's trigger-mode code kept at set-up, its area answer and
// the camera-table name.

#include "camera/docs/CX9Doc.h"

void CX9Doc::SetTriggerModeText(const std::string& text) { trigMode = TriggerModeFromText(text); }

std::string CX9Doc::GetAreaTextDefault()
{
    // The camera always shows its whole picture.
    return IsConnected() ? "0 0 360 410 0 0" : "";
}

std::string CX9Doc::GetCameraTableName() const { return TableEntry().Nickname; }
