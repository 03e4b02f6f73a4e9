// The still-picture readers behind image sequences: a JPEG of thousands of
// scans is refused by our decoder and by the fallback through Qt's reader
// alike, instead of costing the user many seconds per picture; TIFF files our
// reader does not take go to Qt's reader, and every reader shows a picture
// the same way.

#include "filedocs/ImageFileReaders.h"
#include "formats/RunTool.h"
#include "support/ManyScanJpeg.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageReader>

#include <string>
#include <utility>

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

namespace {

// The grey value shown at (x, y), from an 8-bit (grey palette) or 24-bit bitmap.
int GreyAt(const Bitmap& bitmap, int x, int y)
{
    return bitmap.row(y)[x * (bitmap.bitCount() / 8)];
}

// A JPEG with an Exif block stating the orientation, put right after SOI.
std::string WithExifOrientation(const std::string& jpeg, uint16_t orientation)
{
    std::string tiff = std::string("II*\0", 4) + std::string("\x08\0\0\0", 4) + std::string("\x01\0", 2) +
                       std::string("\x12\x01\x03\0\x01\0\0\0", 8);
    tiff += static_cast<char>(orientation); // the value's low byte, then the rest of its four
    tiff += std::string(3 + 4, '\0');      // and the offset of no next directory
    const std::string payload = std::string("Exif\0\0", 6) + tiff;
    const size_t length = payload.size() + 2;
    std::string app1 = "\xFF\xE1";
    app1 += static_cast<char>(length >> 8);
    app1 += static_cast<char>(length & 0xFF);
    return jpeg.substr(0, 2) + app1 + payload + jpeg.substr(2);
}

} // namespace

// Whichever reader takes a picture, it is shown alike: a grey TIFF stored
// white-is-zero (ImageMagick keeps the samples and only marks them so) shows
// its grey, not its negative, and the orientation of a
// TIFF flips and mirrors it but never turns it, as a JPEG's orientation is
// never applied: the pictures of one sequence keep the size their files state.
TEST(ImageFileReaders, EveryReaderShowsAPictureAlike)
{
    if (!testing_support::ToolAvailable("convert") || !testing_support::ToolAvailable("tiffset"))
        GTEST_SKIP() << "ImageMagick or libtiff's tools are not installed";
    if (!QImageReader::supportedImageFormats().contains("tiff"))
        GTEST_SKIP() << "Qt has no TIFF reader (qt6-image-formats-plugins)";
    testing_support::TempDir dir;
    QImage grey(12, 6, QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            grey.setPixel(x, y, qRgb(x * 20 + y, x * 20 + y, x * 20 + y));
    const std::string plain = (dir / "plain.tif").string();
    ASSERT_TRUE(grey.save(QString::fromStdString(plain), "tiff"));
    struct Case {
        const char* name;
        const char* compression;
        const char* polarity;
        int orientation;
        bool mirrored;
        bool whiteIsZero = false; // the samples stand for 255 less the grey
    };
    const Case cases[] = {
        {"black is zero, our reader", "None", "min-is-black", 1, false},
        {"black is zero, Qt's reader", "LZW", "min-is-black", 1, false},
        {"white is zero, our reader", "None", "min-is-white", 1, false, true},
        {"white is zero, Qt's reader", "LZW", "min-is-white", 1, false, true},
        {"orientation 6, our reader", "None", "min-is-black", 6, true},
        {"orientation 6, Qt's reader", "LZW", "min-is-black", 6, true},
        {"orientation 4, Qt's reader", "LZW", "min-is-black", 4, false},
    };
    for (const Case& c : cases) {
        const std::string file = (dir / (std::string(c.name) + ".tif")).string();
        ASSERT_EQ(testing_support::RunTool({"convert", plain, "-define", std::string("quantum:polarity=") + c.polarity,
                                            "-compress", c.compression, file}),
                  0)
            << c.name;
        ASSERT_EQ(testing_support::RunTool({"tiffset", "-s", "274", std::to_string(c.orientation), file}), 0) << c.name;
        uint32_t error = 0;
        const auto shown = ReadTiffImage(file, error);
        ASSERT_NE(shown, nullptr) << c.name;
        ASSERT_EQ(shown->width(), 12) << c.name;
        ASSERT_EQ(shown->height(), 6) << c.name;
        int wrong = 0;
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 12; ++x) {
                const int fileX = c.mirrored ? 11 - x : x;
                const int fileY = c.orientation == 4 ? 5 - y : y;
                const int stored = qGray(grey.pixel(fileX, fileY));
                wrong += GreyAt(*shown, x, y) != (c.whiteIsZero ? 255 - stored : stored);
            }
        }
        EXPECT_EQ(wrong, 0) << c.name << ": pixels that differ from the picture";
    }

    // Colour JPEGs go to our decoder, grey ones to Qt's reader.
    QImage colour(12, 6, QImage::Format_RGB888);
    colour.fill(QColor(200, 40, 90));
    for (const auto& [name, picture] : {std::pair{"colour", colour}, std::pair{"grey", grey}}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "jpeg", 95)) << name;
        const std::string file =
            dir.write(std::string(name) + ".jpg", WithExifOrientation(bytes.toStdString(), 6)).string();
        uint32_t error = 0;
        const auto shown = ReadJpegImage(file, error);
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_EQ(shown->width(), 12) << name;
        EXPECT_EQ(shown->height(), 6) << name;
    }
}
