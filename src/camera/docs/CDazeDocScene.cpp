// The scene of the bar's download list that a DAze camera's current segment
// writes: the bar's lookup of the L models.

#include "camera/docs/CDazeDoc.h"

#include "camera/docs/CameraDocHost.h"

std::optional<DownloadScene> CLCamBaseDoc::FindSceneParam()
{
    return Host().FindFamilyScene(CameraDocHost::SceneFamily::DAze, GetNodeNumber(), GetCurrentSegment());
}
