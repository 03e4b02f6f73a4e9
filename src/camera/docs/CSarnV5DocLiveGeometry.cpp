#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/SarnV5LiveFrame.h"

// Where the recording frame lies on the live image.

// The live record placed the way the document shows its images.
SarnV5LiveFrame CSarnV5Doc::LiveFrame(const camsdk::CLiveData& live)
{
    return SarnV5LiveFrame(live, {GetRotationAngle(), flipLeftRight != 0, flipTopBottom != 0});
}

// Half the difference between the live image's size and the recording
// frame's.
win::POINT CSarnV5Doc::GetImageCentreOffset(const camsdk::CLiveData& live)
{
    return LiveFrame(live).CentreOffset(GetRecFrameSizeStr());
}

// The recording frame as a W x H display shows it, turned and mirrored
// as the document shows images; false, out unchanged, for a record or a
// size that does not allow it.
bool CSarnV5Doc::MapFrameToLive(const camsdk::CLiveData& live, int32_t W, int32_t H, win::RECT& out)
{
    return LiveFrame(live).MapFrame(GetRecFrameSizeStr(), IsTableModelOver9999(), W, H, out);
}
