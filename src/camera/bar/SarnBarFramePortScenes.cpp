// The scene a camera's frame downloads, as the bar's running save holds it:
// what the frame's progress dialog and its output checks read.

#include "camera/bar/SarnBarFramePort.h"

#include "camera/bar/CSarnBar.h"

std::optional<FrameDownloadScene> SarnBarFramePort::FindSceneOfDoc(const CDevCtlDoc& doc) const
{
    const SceneParam* scene = bar_.FindSceneOfDoc(&doc);
    if (scene == nullptr)
        return std::nullopt;
    FrameDownloadScene found;
    found.conversionType = scene->m_ConvType.type;
    found.outputFolder = scene->m_strOutFolder;
    found.firstOutputFile = scene->GetFirstOutputFile();
    return found;
}

int32_t SarnBarFramePort::SavingIndexOf(const CDevCtlDoc& doc) const
{
    return bar_.GetSavingIdx(&doc);
}
