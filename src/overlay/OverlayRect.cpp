#include "overlay/OverlayRect.h"

#include "foundation/PathHelpers.h"
#include "overlay/OverlayPicture.h"

#include <utility>

COverlayRect::COverlayRect(std::string name) : COverlayObject(std::move(name)) {}

COverlayRect::~COverlayRect()
{
    ReleaseImage();
}

void COverlayRect::SetImageFile(const std::string& path)
{
    if (!IsExistingFile(path))
        return;
    if (path == imagePath)
        return;
    ReleaseImage();
    image = LoadOverlayPicture(path);
    if (image)
        imageSize = {image->width(), image->height()};
    else
        ReleaseImage();
    imagePath = path;
}

void COverlayRect::ReleaseImage()
{
    image.reset();
    imagePath.clear();
    imageSize = {};
}
