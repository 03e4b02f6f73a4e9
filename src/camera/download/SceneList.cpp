#include "camera/download/SceneList.h"

#include "camera/download/SceneNaming.h"
#include "foundation/StringSplit.h"

int SceneList::Add(const SceneParam& scene)
{
    push_back(scene);
    return static_cast<int>(size()) - 1;
}

SceneParam* SceneList::GetScene(int index)
{
    return index >= 0 && static_cast<size_t>(index) < size() ? &(*this)[static_cast<size_t>(index)] : nullptr;
}

const SceneParam* SceneList::GetScene(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < size() ? &(*this)[static_cast<size_t>(index)] : nullptr;
}

void SceneList::ClearDocuments()
{
    for (SceneParam& scene : *this)
        scene.m_pDoc = nullptr;
}

int SceneList::FindSceneOfCamera(SceneCamera* camera) const
{
    if (!camera)
        return -1;
    const std::string devType = camera->GetDevType();
    const std::string head = camera->GetCameraHead();
    const int32_t number = CameraNumberOf(camera->GetCameraNoText());
    for (size_t i = 0; i < size(); ++i) {
        const SceneParam& scene = (*this)[i];
        std::vector<std::string> fields;
        SplitCStringToArray(scene.m_strTblLine, ',', fields);
        // A malformed line says nothing about this scene; later ones may
        // still match.
        if (fields.size() < 4)
            continue;
        if (TrimText(fields[0]) == devType && TrimText(fields[3]) == head && scene.m_iCamNo == number)
            return static_cast<int>(i);
    }
    return -1;
}

bool SceneList::CopySceneOfCamera(SceneCamera* camera, SceneParam& scene) const
{
    const int index = FindSceneOfCamera(camera);
    if (index < 0)
        return false;
    scene = (*this)[static_cast<size_t>(index)];
    return true;
}

void SceneList::MakeOutputNamesUnique()
{
    // One pass marks only the first later twin of each name, so three equal
    // names would leave the first and the third alike: pass until none is.
    bool marked = true;
    while (marked) {
        marked = false;
        for (size_t i = 0; i < size(); ++i) {
            const int j = FindSameOutputName((*this)[i].GetOutputName(), static_cast<int>(i));
            if (j < 0)
                continue;
            SceneParam& twin = (*this)[static_cast<size_t>(j)];
            twin.SetOutputName(MakeDuplicateName(twin.GetOutputName()));
            marked = true;
        }
    }
}

int SceneList::FindSameOutputName(const std::string& name, int start) const
{
    const std::string normal = NormalizeOutputName(name);
    for (size_t i = start < 0 ? 0 : static_cast<size_t>(start); i < size(); ++i) {
        if (static_cast<int>(i) == start)
            continue;
        if (NormalizeOutputName((*this)[i].GetOutputName()) == normal)
            return static_cast<int>(i);
    }
    return -1;
}
