#include "camera/docs/SarnV5LiveInfo.h"

#include "camera/docs/SarnV5LiveFrame.h"
#include "formats/Bitmap.h"

camsdk::CLiveData SarnV5LiveInfo::Record() const { return SarnV5LiveFrame::Record(infoText_); }

LiveComposition SarnV5LiveInfo::Composition(int positionFlag) const
{
    LiveComposition how;
    how.rotation = port_.rotation();
    how.flipVertical = port_.flipTopBottom();
    how.flipHorizontal = port_.flipLeftRight();
    how.colouring = port_.colouring();
    how.positionFlag = positionFlag;
    how.drawMarkers = !port_.fullResRequested();
    how.settings = port_.markerSettings();
    how.markerPainter = port_.markerPainter();
    return how;
}

std::shared_ptr<const Bitmap> SarnV5LiveInfo::ComposeInfoImage(const Bitmap& image) const
{
    if (image.isNull())
        return nullptr;
    SpiEventInfo markers;
    return ComposeLiveImage(image, Record(), Composition(0), markers);
}
