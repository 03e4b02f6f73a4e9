#include "camera/docs/CameraDocHost.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraDocSource.h"

void CameraDocHost::RecordingSequenceEnded(CDevCtlDoc& /*doc*/)
{
    CloseRecordingSequence(CameraDocs().AllCameraDocs());
}
