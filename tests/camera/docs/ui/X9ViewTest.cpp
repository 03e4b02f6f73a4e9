// The X9 camera view: a picture of no size is no picture, and a stream of
// pictures of one size keeps the user's scroll position; a new size puts
// it back at the picture's corner.

#include "camera/docs/CX9Doc.h"
#include "camera/docs/ui/CX9View.h"
#include "formats/Bitmap.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// An X9 document whose picture the test hands it.
class PictureDoc : public CX9Doc {
public:
    std::shared_ptr<const Bitmap> GetBitmap() const override { return picture; }
    win::BOOL GetImageSize(int32_t& width, int32_t& height) const override
    {
        if (!picture)
            return win::FALSE;
        width = picture->width();
        height = picture->height();
        return win::TRUE;
    }
    std::shared_ptr<const Bitmap> picture;
};

TEST(X9View, OnlyANewPictureSizeResetsTheScrollOrigin)
{
    PictureDoc doc;
    CX9View view(&doc, nullptr);
    view.resize(120, 90);

    // No picture size: nothing happens.
    view.OnUpdate(nullptr, 0, nullptr);
    EXPECT_FALSE(view.Control().hasBitmap);

    doc.picture = std::make_shared<Bitmap>(0, 0, 24);
    view.OnUpdate(nullptr, 0, nullptr);
    EXPECT_FALSE(view.Control().hasBitmap) << "a bitmap of no size";

    struct Step {
        const char* name;
        int width, height;
        int16_t laidOutWidth, laidOutHeight;
        long originX, originY; // after the update, with the view scrolled to (40, 30) before it
    };
    const Step steps[] = {
        {"the first picture", 400, 300, 400, 300, 0, 0},
        {"the same size again", 400, 300, 400, 300, 40, 30},
        {"a new size", 500, 360, 500, 360, 0, 0},
    };
    for (const Step& s : steps) {
        view.UpdateScrollOrigin(40, 30, true);
        doc.picture = std::make_shared<Bitmap>(s.width, s.height, 24);
        view.OnUpdate(nullptr, 0, nullptr);
        EXPECT_TRUE(view.Control().hasBitmap) << s.name;
        EXPECT_EQ(view.LaidOutWidth(), s.laidOutWidth) << s.name;
        EXPECT_EQ(view.LaidOutHeight(), s.laidOutHeight) << s.name;
        EXPECT_EQ(view.Control().imageOrigin.x, s.originX) << s.name;
        EXPECT_EQ(view.Control().imageOrigin.y, s.originY) << s.name;
    }
}

} // namespace
