// The still-picture readers behind image sequences: a JPEG of thousands of
// scans is refused by our decoder and by the fallback through Qt's reader
// alike, instead of costing the user many seconds per picture; TIFF files our
// reader does not take go to Qt's reader.

#include "filedocs/ImageFileReaders.h"
#include "formats/RunTool.h"
#include "support/ManyScanJpeg.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QImageReader>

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

// TIFF layouts our reader does not take (a BigTIFF, which it refuses by
// throwing; a palette; planes stored one after the other, which it would
// take for grey) reach Qt's reader and show exactly what that reader decodes.
TEST(ImageFileReaders, TiffLayoutsOurReaderDoesNotTakeShowAsQtReadsThem)
{
    if (!testing_support::ToolAvailable("tiffcp") || !testing_support::ToolAvailable("convert"))
        GTEST_SKIP() << "tiffcp or ImageMagick is not installed";
    if (!QImageReader::supportedImageFormats().contains("tiff"))
        GTEST_SKIP() << "Qt has no TIFF reader (qt6-image-formats-plugins)";
    testing_support::TempDir dir;
    QImage source(12, 6, QImage::Format_RGB888);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixelColor(x, y, QColor(x * 20, y * 40, (x + y) % 2 ? 255 : 0));
    const std::string plain = (dir / "plain.tif").string();
    ASSERT_TRUE(source.save(QString::fromStdString(plain), "tiff"));
    struct Case {
        const char* name;
        std::vector<std::string> make; // the command that writes `file` from plain.tif
        std::string file;
    };
    const std::string big = (dir / "big.tif").string();
    const std::string planar = (dir / "planar.tif").string();
    const std::string palette = (dir / "palette.tif").string();
    const Case cases[] = {
        {"BigTIFF", {"tiffcp", "-8", "-c", "none", plain, big}, big},
        {"planes apart", {"tiffcp", "-p", "separate", "-c", "none", plain, planar}, planar},
        {"palette", {"convert", plain, "-type", "Palette", "-compress", "None", palette}, palette},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(testing_support::RunTool(c.make), 0) << c.name;
        const QImage expected = QImage(QString::fromStdString(c.file)).convertToFormat(QImage::Format_RGB888);
        ASSERT_FALSE(expected.isNull()) << c.name;
        uint32_t error = 0;
        const auto shown = ReadTiffImage(c.file, error);
        ASSERT_NE(shown, nullptr) << c.name;
        EXPECT_EQ(error, 0u) << c.name;
        ASSERT_EQ(shown->width(), expected.width()) << c.name;
        ASSERT_EQ(shown->height(), expected.height()) << c.name;
        // Colour pictures: read as grey they would come out 8 bits deep.
        ASSERT_GE(shown->bitCount(), 24) << c.name;
        const int step = shown->bitCount() / 8;
        int wrong = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QColor want = expected.pixelColor(x, y);
                const uint8_t* p = shown->row(y) + x * step;
                wrong += p[2] != want.red() || p[1] != want.green() || p[0] != want.blue();
            }
        }
        EXPECT_EQ(wrong, 0) << c.name << ": pixels that differ from Qt's decode";
    }
}
