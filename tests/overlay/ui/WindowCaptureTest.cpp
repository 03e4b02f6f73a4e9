#include "overlay/ui/WindowCapture.h"

#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

TEST(WindowCapture, GivesTheWindowAsItShowsAndNothingForAnEmptyOne)
{
    EXPECT_TRUE(CaptureWindow(nullptr).isNull());
    QWidget empty;
    empty.resize(0, 0);
    EXPECT_TRUE(CaptureWindow(&empty).isNull());

    QWidget window;
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::red);
    window.setPalette(palette);
    window.resize(40, 30);
    const QImage picture = CaptureWindow(&window);
    ASSERT_EQ(picture.size(), QSize(40, 30));
    EXPECT_EQ(picture.format(), QImage::Format_BGR888);
    EXPECT_EQ(picture.pixelColor(20, 15), QColor(Qt::red));
}
