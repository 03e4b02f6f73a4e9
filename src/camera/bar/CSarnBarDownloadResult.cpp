// The end of one camera's download as its frame reports it: the scene of
// the running save takes the result, and a failure's text joins the
// messages shown once all downloads ended.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/download/SceneParam.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"

// The scene of doc that the running save is at takes the state (2 saved,
// 3 failed); a non-empty message joins the camera messages.
void CSarnBar::NoteDownloadResult(CDevCtlDoc& doc, int32_t state, const std::string& message)
{
    if (SceneParam* scene = downloads_.FindDownloadingScene(sceneCameras_.CameraOf(&doc)))
        scene->SetDlState(state);
    else
        win::OutputDebugString(win::FormatString("CSarnBar::NoteDownloadResult: no scene of %s for state %d\n",
                                                 doc.GetNickname().c_str(), state));
    if (!message.empty())
        AddCameraMessage(doc, message);
}
