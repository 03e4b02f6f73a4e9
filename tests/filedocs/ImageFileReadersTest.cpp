// The still-picture readers behind image sequences: a JPEG of thousands of
// scans is refused by our decoder and by the fallback through Qt's reader
// alike, instead of costing the user many seconds per picture; TIFF files our
// reader does not take go to Qt's reader, and every reader shows a picture
// the same way: never with pixels the file did not write, and a TIFF's depth
// answered alike whatever its compression.

#include "filedocs/ImageFileReaders.h"
#include "formats/RunTool.h"
#include "strings/StringIds.h"
#include "support/ManyScanJpeg.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageReader>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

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

namespace {

// Colour-table entry i of the files below, 0x00RRGGBB.
uint32_t Colour(int index)
{
    return 0x102030u + 0x0B1705u * static_cast<uint32_t>(index);
}

// A bitmap file of `width` x 4 pixels: the 40-byte header, `colours` table
// entries (entry i is Colour(i)) and the pixel bytes as given.
std::string BmpFile(int32_t width, uint16_t bits, uint32_t compression, int colours, const std::string& pixels,
                    uint32_t sizeImage = 0)
{
    std::string file(14 + 40 + 4 * colours, '\0');
    const auto put = [&file](size_t at, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file[at + i] = static_cast<char>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, static_cast<uint32_t>(file.size() + pixels.size()), 4);
    put(10, static_cast<uint32_t>(file.size()), 4);
    put(14, 40, 4);
    put(18, static_cast<uint32_t>(width), 4);
    put(22, 4, 4);
    put(26, 1, 2);
    put(28, bits, 2);
    put(30, compression, 4);
    put(34, sizeImage, 4);
    put(46, static_cast<uint32_t>(colours), 4);
    for (int i = 0; i < colours; ++i)
        put(54 + 4 * i, Colour(i), 4);
    return file + pixels;
}

// 0x00RRGGBB of the pixel shown at (x, y), from an 8-bit or a 24-bit bitmap.
uint32_t ShownColour(const Bitmap& bitmap, int x, int y)
{
    if (bitmap.bitCount() == 8)
        return bitmap.palette().at(bitmap.row(y)[x]) & 0xFFFFFF;
    const uint8_t* p = bitmap.row(y) + x * (bitmap.bitCount() / 8);
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16;
}

std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int v : values)
        bytes += static_cast<char>(v);
    return bytes;
}

// Runs this program again with only `test` and the allocator filling fresh
// memory with `fill` (glibc's and AddressSanitizer's); its exit code.
int RunPerturbed(const std::string& test, int fill)
{
    std::vector<std::string> environment;
    std::string asan = "ASAN_OPTIONS=";
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("ASAN_OPTIONS=", 0) == 0)
            asan = entry + ":";
        else if (entry.rfind("MALLOC_PERTURB_=", 0) != 0)
            environment.push_back(entry);
    }
    environment.push_back("MALLOC_PERTURB_=" + std::to_string(fill));
    environment.push_back(asan + "malloc_fill_byte=" + std::to_string(fill) + ":max_malloc_fill_size=1048576");
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string filter = "--gtest_filter=" + test;
    std::vector<char*> args = {const_cast<char*>(program.c_str()), const_cast<char*>(filter.c_str()), nullptr};
    std::vector<char*> env;
    for (std::string& entry : environment)
        env.push_back(entry.data());
    env.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, args.data(), env.data()) != 0)
        return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

// No picture shows memory the file did not write: pixels a run-length stream
// skips (a delta, an end of line, a stream that ends before its end of
// picture) show colour 0 of the table, and a file whose rows end before the
// height its header states is refused, whichever reader the file reaches.
// The same with fresh memory filled with other bytes, in a child process.
TEST(ImageFileReaders, BmpPixelsTheFileDoesNotWriteShowColourZeroOrAreRefused)
{
    struct Case {
        const char* name;
        std::string file;
        // Colour index of each pixel, the file's first row first (the picture's
        // bottom row); empty for a file that is refused.
        std::vector<std::string> rows;
    };
    const std::string zeros(16, '0');
    const Case cases[] = {
        {"8 bits whole", BmpFile(16, 8, 0, 16, std::string(64, '\x03')),
         {"3333333333333333", "3333333333333333", "3333333333333333", "3333333333333333"}},
        {"run length 8 ended after its first row", BmpFile(16, 8, 1, 16, Bytes({16, 5}), 2),
         {"5555555555555555", zeros, zeros, zeros}},
        {"run length 8 with a delta", BmpFile(16, 8, 1, 16, Bytes({4, 7, 0, 2, 3, 1, 2, 9, 0, 1}), 10),
         {"7777000000000000", "0000000990000000", zeros, zeros}},
        {"run length 8 with ends of line", BmpFile(16, 8, 1, 16, Bytes({3, 6, 0, 0, 5, 8, 0, 1})),
         {"6660000000000000", "8888800000000000", zeros, zeros}},
        {"run length 4 ended early", BmpFile(16, 4, 2, 16, Bytes({6, 0x3A}), 2),
         {"3a3a3a0000000000", zeros, zeros, zeros}},
        {"24 bits cut", BmpFile(16, 24, 0, 0, std::string(100, '\x44')), {}},
        {"8 bits cut", BmpFile(16, 8, 0, 16, std::string(40, '\x03')), {}},
    };
    testing_support::TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.write(std::string(c.name) + ".bmp", c.file).string();
        uint32_t error = 0;
        const auto shown = ReadBmpImage(path, error);
        if (c.rows.empty()) {
            EXPECT_EQ(shown, nullptr) << c.name;
            EXPECT_EQ(error, static_cast<uint32_t>(IDS_BMP_DEPTH)) << c.name;
            continue;
        }
        ASSERT_NE(shown, nullptr) << c.name;
        ASSERT_EQ(shown->width(), 16) << c.name;
        ASSERT_EQ(shown->height(), 4) << c.name;
        int wrong = 0;
        for (int fileRow = 0; fileRow < 4; ++fileRow)
            for (int x = 0; x < 16; ++x) {
                const int index = std::stoi(std::string(1, c.rows[fileRow][x]), nullptr, 16);
                wrong += ShownColour(*shown, x, 3 - fileRow) != Colour(index);
            }
        EXPECT_EQ(wrong, 0) << c.name << ": pixels other than the file's or colour 0";
    }
    if (std::getenv("MALLOC_PERTURB_") == nullptr) {
        for (const int fill : {0x55, 0xA5, 0xFF})
            EXPECT_EQ(RunPerturbed("ImageFileReaders.BmpPixelsTheFileDoesNotWriteShowColourZeroOrAreRefused", fill), 0)
                << "fresh memory filled with " << fill;
    }
}

namespace {

// A TIFF of 8 x 4 pixels written by libtiff, every sample 0x5A.
bool WriteTiff(const std::string& path, uint16_t bitsPerSample, uint16_t samples, uint16_t photometric,
               uint16_t compression)
{
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    if (tiff == nullptr)
        return false;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, 8);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 4);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, bitsPerSample);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, compression);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 4);
    if (samples == 4) {
        const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    const tmsize_t rowBytes = (8 * bitsPerSample * samples + 7) / 8;
    std::vector<uint8_t> row(static_cast<size_t>(rowBytes), 0x5A);
    bool written = true;
    for (uint32_t y = 0; y < 4; ++y)
        written = written && TIFFWriteScanline(tiff, row.data(), y, 0) == 1;
    TIFFClose(tiff);
    return written;
}

} // namespace

// A TIFF's depth is its picture's, whatever its compression: the depths the
// program does not show are refused with the depth message when stored
// uncompressed (our reader) and LZW (Qt's reader) alike, as the depths it
// shows are shown both ways.
TEST(ImageFileReaders, ATiffDepthGetsOneAnswerWhateverItsCompression)
{
    if (!QImageReader::supportedImageFormats().contains("tiff"))
        GTEST_SKIP() << "Qt has no TIFF reader (qt6-image-formats-plugins)";
    struct Case {
        const char* name;
        uint16_t bits;
        uint16_t samples;
        uint16_t photometric;
        bool shown;
    };
    const Case cases[] = {
        {"16-bit grey", 16, 1, PHOTOMETRIC_MINISBLACK, false},
        {"16-bit RGB", 16, 3, PHOTOMETRIC_RGB, false},
        {"1-bit", 1, 1, PHOTOMETRIC_MINISBLACK, false},
        {"4-bit grey", 4, 1, PHOTOMETRIC_MINISBLACK, false},
        {"8-bit RGBA", 8, 4, PHOTOMETRIC_RGB, false},
        {"8-bit grey", 8, 1, PHOTOMETRIC_MINISBLACK, true},
        {"8-bit RGB", 8, 3, PHOTOMETRIC_RGB, true},
    };
    testing_support::TempDir dir;
    for (const Case& c : cases) {
        for (const auto& [stored, compression] : {std::pair{"uncompressed", COMPRESSION_NONE}, std::pair{"LZW", COMPRESSION_LZW}}) {
            const std::string name = std::string(c.name) + ", " + stored;
            const std::string path = (dir / (name + ".tif")).string();
            ASSERT_TRUE(WriteTiff(path, c.bits, c.samples, c.photometric, compression)) << name;
            uint32_t error = 0;
            const auto shown = ReadTiffImage(path, error);
            EXPECT_EQ(shown != nullptr, c.shown) << name;
            EXPECT_EQ(error, c.shown ? 0u : static_cast<uint32_t>(IDS_TIFF_DEPTH)) << name;
        }
    }
}
