// The bar buttons' pictures are the style's standard ones, drawn alike at
// every size and state, though the style is asked only when one is drawn.

#include "docview/ui/BarControls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyle>

namespace {

TEST(BarIcon, EachButtonShowsTheStylesPictureAtEverySizeAndState)
{
    struct Case {
        int id;
        QStyle::StandardPixmap picture;
    };
    const Case cases[] = {
        {203, QStyle::SP_MediaSkipBackward}, {189, QStyle::SP_MediaSeekBackward}, {198, QStyle::SP_MediaStop},
        {199, QStyle::SP_MediaPlay},         {209, QStyle::SP_ArrowBack},         {197, QStyle::SP_MediaSeekForward},
        {194, QStyle::SP_MediaSkipForward},  {205, QStyle::SP_ArrowDown},         {211, QStyle::SP_ArrowRight},
        {210, QStyle::SP_ArrowLeft},         {407, QStyle::SP_TitleBarMaxButton}, {12345, QStyle::SP_FileDialogDetailedView},
    };
    for (const Case& c : cases) {
        const QIcon icon = BarIcon(c.id);
        const QIcon expected = QApplication::style()->standardIcon(c.picture);
        EXPECT_FALSE(icon.isNull()) << c.id;
        for (int side : {16, 24, 32}) {
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                const QImage got = icon.pixmap(side, side, mode).toImage();
                EXPECT_FALSE(got.isNull()) << c.id << " at " << side;
                EXPECT_EQ(got, expected.pixmap(side, side, mode).toImage()) << c.id << " at " << side;
            }
        }
        // A copy draws the same picture.
        const QIcon copy = icon;
        EXPECT_EQ(copy.pixmap(16, 16).toImage(), expected.pixmap(16, 16).toImage()) << c.id;
    }
}

} // namespace
