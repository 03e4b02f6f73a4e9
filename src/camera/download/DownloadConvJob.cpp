#include "camera/download/DownloadConvJob.h"

#include "camparam/CameraTypeTables.h"

void ApplyConvType(DownloadConvJob& job, const conversion::FCTypeParam& type)
{
    job.motionJpeg = type.softMjpeg != 0 ? 1 : 0;
    job.fourcc = job.motionJpeg ? kMotionJpegFourcc : type.fourcc;
    job.quality = type.quality;
    job.keyFrame = type.keyFrame;
    job.bitRate = type.bitRate;
    job.fpsScale = type.fpsScale;
    job.fpsRate = type.fpsRate;
    job.convPps = type.convPps;
    job.avi2 = type.avi2;
    job.waveComposite = type.waveComposite;
    job.recRateAvi = type.recRateAvi;
    job.codecText = type.compStr;
    job.compState = type.compState;
    job.saveFormat = OutputTypeToSaveFormat(type.type);
    job.settingsApplied = 1;
}

void ApplyDefaultConvType(DownloadConvJob& job, const DownloadConvDefaults& defaults)
{
    ApplyConvType(job, defaults.type);
    job.displayValues = defaults.displayValues;
    job.displayFlags = defaults.displayFlags;
    for (int i = 0; i < CSpiParam::kItemCount; ++i)
        job.superimpose[static_cast<size_t>(i)] = defaults.superimpose.GetItem(i) != 0 ? 1 : 0;
    job.furtherValues = defaults.furtherValues;
}
