#include "camera/bar/DownloadConvType.h"

conversion::FCTypeParam DefaultDownloadConvType(const AppSettings& settings)
{
    const VideoSaveRecord& video = settings.videoSave;
    conversion::FCTypeParam type;
    type.type = video.outputType;
    type.compStr = video.compressorName;
    type.fourcc = static_cast<uint32_t>(video.fourcc);
    type.quality = video.quality;
    type.keyFrame = video.keyFrameInterval;
    type.bitRate = video.dataRate;
    type.compState = video.compressorState;
    type.fpsScale = video.rateScale;
    type.fpsRate = video.rate;
    type.softMjpeg = video.mjpeg;
    type.convPps = video.conversionRate;
    return type;
}
