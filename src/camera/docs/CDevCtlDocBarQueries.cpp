#include "camera/docs/CDevCtlDoc.h"

#include "camera/docs/CameraDocHost.h"

bool CDevCtlDoc::IsOperationAllowed(int32_t /*code*/)
{
    return Host().AreAllConnectedDocsAdvanced() || IsPlayDataUnavailable();
}
