// The scene of the bar's download list that the camera's current segment
// writes: the SDK-v5 family asks the bar's BZ lookup.

#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/CameraDocHost.h"

// The bar's scene for the node and current segment of a BZ camera.
std::optional<DownloadScene> CSarnV5Doc::FindSceneParam()
{
    return Host().FindFamilyScene(CameraDocHost::SceneFamily::Bz, GetNodeNumber(), GetCurrentSegment());
}
