#include "camera/download/SceneJob.h"

#include "camera/download/SceneParam.h"

void FillFromScene(conversion::FCParam& job, const SceneParam& scene, const conversion::FCTypeParam& type,
                   const std::string& folder)
{
    job.source.reset();
    job.SetSrcFile(scene.GetOutputBase());
    job.recRate = scene.m_iRecRate;
    job.blocks = scene.GetBlockList();
    int32_t start = 0, end = 0;
    scene.GetSaveFrameRange(start, end);
    if (job.blocks.IsValid()) {
        job.SetFirstFrame(start);
        job.SetLastFrame(end);
        job.SetBeginFrame(start);
        job.SetEndFrame(end);
    } else {
        job.firstTime = conversion::kNoBeginTime;
        job.lastTime = conversion::kNoEndTime;
        job.SetBeginTime(scene.m_dSaveStart, 0);
        job.SetEndTime(scene.m_dSaveEnd, 0);
        if (scene.m_dSaveStart != conversion::kNoBeginTime)
            job.SetBeginFrame(start);
        if (scene.m_dSaveEnd != conversion::kNoEndTime)
            job.SetEndFrame(end);
    }
    job.typeParam = type;
    job.SetDstFolder(folder);
    job.dstName = conversion::MakeDefaultOutputName(job.srcName, job.dstFolder, type.GetFileExt());
    SceneCamera* camera = scene.m_pDoc;
    job.cameraHead = camera != nullptr ? camera->GetCameraHead() : std::string();
    job.cameraNumber = camera != nullptr ? camera->GetHeadNumberText() : std::string();
    job.recModeText = camera != nullptr ? camera->GetRecModeText() : std::string();
    job.segment = scene.m_iSegNo;
}
