// The scene of the bar's download list that a PZ camera's current segment
// writes: the bar's PZ lookup.

#include "camera/docs/CPZ1Doc.h"

#include "camera/docs/CameraDocHost.h"

std::optional<DownloadScene> CPZ1Doc::FindSceneParam()
{
    return Host().FindFamilyScene(CameraDocHost::SceneFamily::Pz, GetNodeNumber(), GetCurrentSegment());
}
