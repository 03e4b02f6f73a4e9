// The still-picture readers behind image sequences: a JPEG of thousands of
// scans is refused by our decoder and by the fallback through Qt's reader
// alike, instead of costing the user many seconds per picture.

#include "filedocs/ImageFileReaders.h"
#include "support/ManyScanJpeg.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(ImageFileReaders, AJpegOfThousandsOfScansIsRefused)
{
    testing_support::TempDir dir;
    const std::string path = dir.write("many.jpg", testing_support::ManyScanJpeg()).string();
    uint32_t error = 0;
    EXPECT_EQ(ReadJpegImage(path, error), nullptr);
    EXPECT_NE(error, 0u);
    EXPECT_EQ(ReadImageWithQt(path), nullptr);

    const std::string fine = dir.write("few.jpg", testing_support::ManyScanJpeg(3)).string();
    EXPECT_NE(ReadJpegImage(fine, error), nullptr);
    EXPECT_EQ(error, 0u);
}
