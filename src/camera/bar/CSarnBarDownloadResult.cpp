// The end of one camera's download as its frame reports it: the scene of
// the running save takes the result, and a failure's text joins the
// messages shown once all downloads ended.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/download/SceneParam.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"

SceneParam* CSarnBar::FindDownloadingScene(const CDevCtlDoc& doc)
{
    SceneCamera* camera = sceneCameras_.CameraOf(&doc);
    if (camera == nullptr)
        return nullptr;
    // The scene being saved; before the save has marked one, the first of
    // the camera's checked scenes still to be saved.
    SceneParam* waiting = nullptr;
    for (int i = 0; i < DownloadList.GetSceneCount(); ++i) {
        SceneParam* scene = DownloadList.GetScene(i);
        if (scene->m_pDoc != camera || scene->m_bCheck == 0)
            continue;
        if (scene->m_iDlState == kDlSaving)
            return scene;
        if (waiting == nullptr && scene->m_iDlState == kDlUnsaved)
            waiting = scene;
    }
    return waiting;
}

void CSarnBar::NoteDownloadResult(CDevCtlDoc& doc, int32_t state, const std::string& message)
{
    if (SceneParam* scene = FindDownloadingScene(doc))
        scene->SetDlState(state);
    else
        win::OutputDebugString(win::FormatString("CSarnBar::NoteDownloadResult: no scene of %s for state %d\n",
                                                 doc.GetNickname().c_str(), state));
    if (!message.empty())
        AddCameraMessage(doc, message);
}
