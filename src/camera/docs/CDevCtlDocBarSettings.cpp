// What the multi-camera bar's per-family walks read of any camera: the
// recording mode test, the V3 command-end record as a status, and the
// storage unit's error state of a camera without one.

#include "camera/docs/CDevCtlDoc.h"

#include <strings.h>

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

int32_t CDevCtlDoc::GetStorageErrorState(int32_t& segment, std::string& available, std::string& saving)
{
    segment = GetCurrentSegment();
    available.clear();
    saving.clear();
    return 0;
}
