#include "camera/docs/CameraSavePorts.h"

#include "camera/docs/CDevCtlDoc.h"
#include "controls/BusyOperation.h"

int BusyDialogPort::RunSave(CDevCtlDoc& doc, const std::string& /*text*/)
{
    return doc.SaveStart();
}

int BusyDialogPort::RunSaveRange(CDevCtlDoc& doc, const std::string& /*text*/, const BlockFrame& start,
                                 const BlockFrame& end)
{
    return doc.SaveRange(start, end);
}

int BusyDialogPort::RunSavePZ(CDevCtlDoc& doc, const std::string& /*text*/, const BlockFrame& start,
                              const BlockFrame& end)
{
    BusyRequest request;
    request.mode = kBusySavePZ;
    request.doc = &doc.Port();
    request.rangeStart = start;
    request.rangeEnd = end;
    return RunBusyOperation(request, nullptr);
}

void SaveBarPort::ChooseSaveTimes(CDevCtlDoc& doc, const SaveScene& scene, double& start, double& end)
{
    start = scene.startTime;
    end = scene.endTime;
    if (!IsOneShotControl())
        return;
    if (OneShotFlag()) {
        start = 0;
        end = 0;
    } else if (AllRange()) {
        start = scene.allStartTime;
        end = scene.allEndTime;
    } else {
        LookupCameraTableTimes(doc, start, end);
    }
}
