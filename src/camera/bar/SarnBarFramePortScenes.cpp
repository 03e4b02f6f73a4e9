// A frame's download asks which scene of the running save it writes.

#include "camera/bar/SarnBarFramePort.h"

#include "camera/bar/CSarnBar.h"
#include "camera/download/SceneJob.h"

std::optional<FrameDownloadScene> SarnBarFramePort::FindSceneOfDoc(const CDevCtlDoc& doc) const
{
    const SceneParam* scene = bar_.FindSceneOfDoc(&doc);
    if (scene == nullptr)
        return std::nullopt;
    FrameDownloadScene out;
    out.conversionType = scene->m_ConvType.type;
    out.outputFolder = scene->m_strOutFolder;
    out.firstOutputFile = scene->GetFirstOutputFile();
    out.overwrite = scene->m_bOverwrite != 0;
    return out;
}

bool SarnBarFramePort::FillSceneJob(const CDevCtlDoc& doc, conversion::FCParam& job) const
{
    const SceneParam* scene = bar_.FindSceneOfDoc(&doc);
    if (scene == nullptr)
        return false;
    FillFromScene(job, *scene, scene->m_ConvType, scene->m_strOutFolder);
    return true;
}

bool SarnBarFramePort::GetDocDownloadRange(CDevCtlDoc& doc, BlockFrame& start, BlockFrame& end) const
{
    const SceneParam* scene = bar_.FindSceneOfDoc(&doc);
    if (scene == nullptr)
        return false;
    bar_.GetDownloadRange(doc, *scene, start, end);
    return true;
}

int32_t SarnBarFramePort::SavingIndexOf(const CDevCtlDoc& doc) const { return bar_.GetSavingIdx(&doc); }
