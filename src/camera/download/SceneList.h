#pragma once

// The scenes of a download, in the order they were collected; the index is
// the scene index everywhere in the download code.

#include "camera/download/SceneParam.h"

#include <vector>

class SceneList : public std::vector<SceneParam> {
public:
    using std::vector<SceneParam>::vector;

    // Appends a copy; the index of the new scene.
    int Add(const SceneParam& scene);
    // Null outside the list.
    SceneParam* GetScene(int index);
    const SceneParam* GetScene(int index) const;
    // The cameras have gone: no scene points at one any more.
    void ClearDocuments();
    // The first scene whose table line names the camera's device type and
    // head and whose number is the camera's; -1 when none. A scene with a
    // short table line is passed over.
    int FindSceneOfCamera(SceneCamera* camera) const;
    bool CopySceneOfCamera(SceneCamera* camera, SceneParam& scene) const;
    // Marks later scenes of an equal name until every name is unique.
    void MakeOutputNamesUnique();
    // The first index after start (all of them for a negative start) whose
    // normalised name equals the normalised name; -1 when none.
    int FindSameOutputName(const std::string& name, int start) const;
};
