// What the multi-camera bar's per-family walks ask of any camera: whether
// an operation may run, the recording mode test and the V3 command-end
// record as a status.

#include "camera/docs/CDevCtlDoc.h"

#include "camera/docs/CameraDocHost.h"

#include <strings.h>

bool CDevCtlDoc::IsOperationAllowed(int32_t /*code*/)
{
    return Host().AreAllConnectedDocsAdvanced() || IsPlayDataMissing();
}

bool CDevCtlDoc::IsLinearRecMode()
{
    return strcasecmp(GetRecModeText().c_str(), "LINEAR") == 0;
}

CCommandEndStatus CDevCtlDoc::GetV3CommandEndStatus() const
{
    return {v3CommandEnd_.kind, v3CommandEnd_.status, v3CommandEnd_.value};
}

void CDevCtlDoc::SetV3CommandEndStatus(const CCommandEndStatus& status)
{
    v3CommandEnd_ = {status.active, status.ended, status.endedInReady};
}
