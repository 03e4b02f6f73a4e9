#pragma once

// A window's picture as the bitmap helpers take it (24-bit), for joining a
// graph below a layout's image.

#include <QImage>

class QWidget;

// The window as it shows now; null without a window or for an empty one.
// The window manager's frame is not the program's to read: the picture
// holds the widget itself.
QImage CaptureWindow(QWidget* window);
