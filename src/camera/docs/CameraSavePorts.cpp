#include "camera/docs/CameraSavePorts.h"

#include "camera/docs/CDevCtlDoc.h"

int BusyDialogPort::RunSave(CDevCtlDoc& doc, const std::string& /*text*/)
{
    return doc.SaveStart();
}

int BusyDialogPort::RunSaveRange(CDevCtlDoc& doc, const std::string& /*text*/, const BlockFrame& start,
                                 const BlockFrame& end)
{
    return doc.SaveRange(start, end);
}
