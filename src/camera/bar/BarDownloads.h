#pragma once

// The multi-camera bar's download state: the scene list of all cameras,
// the list of the running multi-camera save and that of the automatic
// downloads, the automatic download's arming, the single-scene save and
// the documents a download is limited to or runs for, the cancel of the
// running save and the names multi-camera saves are made under. The
// lookups of a camera's scenes in the running save's list live here too;
// the bar asks its own scene cameras and hands them in.

#include "camera/download/ContDownloadParam.h"
#include "camera/download/SceneList.h"

#include <cstdint>
#include <string>
#include <vector>

class CDevCtlDoc;
class SceneCamera;

class BarDownloads {
public:
    // The running multi-camera save's list / the automatic downloads' list.
    ContDownloadParam& SaveList() { return saveList_; }
    const ContDownloadParam& SaveList() const { return saveList_; }
    ContDownloadParam& AutoList() { return autoList_; }
    const ContDownloadParam& AutoList() const { return autoList_; }
    // The scenes of all cameras, built when the cameras connect.
    SceneList& Scenes() { return scenes_; }
    const SceneList& Scenes() const { return scenes_; }
    // Every list whose scenes may point at a scene camera.
    std::vector<SceneList*> AllSceneLists() { return {&scenes_, &saveList_.m_vecScene, &autoList_.m_vecScene}; }

    // Positions the scene list has are assigned, further ones appended,
    // its extra ones kept; then the output names are made unique.
    void AssignSceneList(const SceneList& scenes);
    bool IsSaving() const { return saveList_.IsSaving() != 0; }

    // A save of the automatic download changes the scenes of the scene list
    // too: at the save's end the scene list's output names are brought up to
    // date, once. True when the save was marked so; the mark is taken.
    void SetMirrored(bool mirrored) { mirrored_ = mirrored; }
    bool TakeMirrored();

    // The automatic download armed ([SARN] AUTODLOAD as the connection read it).
    bool IsAutoArmed() const { return autoArmed_; }
    void SetAutoArmed(bool armed) { autoArmed_ = armed; }

    // The prepared save has a single scene.
    int32_t IsSingleDownload() const { return SingleDownload; }
    void SetSingleDownload(int32_t single) { SingleDownload = single; }
    // The document the next download command is limited to (null: all
    // cameras) / the document whose download runs.
    CDevCtlDoc* SingleDownloadDoc() const { return singleDownloadDoc_; }
    void SetSingleDownloadDoc(CDevCtlDoc* doc) { singleDownloadDoc_ = doc; }
    CDevCtlDoc* DownloadDoc() const { return downloadDoc_; }
    void SetDownloadDoc(CDevCtlDoc* doc) { downloadDoc_ = doc; }
    // No download runs any longer: neither single scene nor document.
    void ClearRunning();

    // No further scene of the running save starts: its checked scenes not
    // begun read "Save Cancel" and leave the save. A new save or connection
    // takes the cancel back.
    void Cancel();
    bool IsCancelled() const { return DownloadCancel; }
    void ResetCancel() { DownloadCancel = false; }

    // Base name and extension of multi-camera saves.
    std::string& SaveBaseName() { return saveBaseName_; }
    const std::string& SaveBaseName() const { return saveBaseName_; }
    std::string& SaveExtension() { return saveExtension_; }
    const std::string& SaveExtension() const { return saveExtension_; }

    // The camera's scene being saved in the running save's list; before the
    // save has marked one, the first of its checked scenes still unsaved.
    SceneParam* FindDownloadingScene(const SceneCamera* camera);
    // The last scene of the camera's segment; -1 when none.
    int32_t FindSceneIndex(const SceneCamera* camera, int32_t segment) const;
    // The last scene whose camera has the node and passes the family test,
    // on the segment; null when none.
    SceneParam* FindLastScene(int32_t node, int32_t segment, bool (*familyTest)(SceneCamera&));
    // Clears the check of the camera's first scene; 0 when it has none.
    int32_t UncheckFirstSceneOf(const SceneCamera* camera);

private:
    ContDownloadParam autoList_{std::string(), 1};
    ContDownloadParam saveList_{std::string(), 1};
    SceneList scenes_;
    bool mirrored_ = false;
    bool autoArmed_ = false;
    int32_t SingleDownload = 0;
    CDevCtlDoc* singleDownloadDoc_ = nullptr;
    CDevCtlDoc* downloadDoc_ = nullptr;
    bool DownloadCancel = false;
    std::string saveBaseName_;
    std::string saveExtension_;
};
