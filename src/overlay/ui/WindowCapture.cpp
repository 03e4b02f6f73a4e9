#include "overlay/ui/WindowCapture.h"

#include <QPixmap>
#include <QWidget>

QImage CaptureWindow(QWidget* window)
{
    if (!window || window->width() <= 0 || window->height() <= 0)
        return {};
    return window->grab().toImage().convertToFormat(QImage::Format_BGR888);
}
