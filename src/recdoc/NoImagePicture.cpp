#include "recdoc/NoImagePicture.h"

#include "overlay/SpiPainter.h"

#include <QGuiApplication>

#include <cstring>

std::shared_ptr<const Bitmap> MakeNoImagePicture(const std::string& text)
{
    auto picture = std::make_shared<Bitmap>(kNoImagePictureWidth, kNoImagePictureHeight, 24);
    std::memset(picture->bits(), 0, picture->byteSize());
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return picture;
    QImage target(picture->bits(), picture->width(), picture->height(), picture->stride(), QImage::Format_BGR888);
    {
        SpiPainter dc(target);
        // White: the black of a fresh drawing context would not show.
        dc.DrawText(text, win::RECT{0, 0, picture->width(), picture->height()}, dc.CurrentFont(), 0xFFFFFF,
                    kSpiTransparent, kSpiTextCentred);
    }
    return picture;
}
