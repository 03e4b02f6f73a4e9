// Snapshots: the format from the extension, the JPEG quality from the
// setting, the dialog's first name, and files that read back as the picture
// (BMP and TIFF exactly, JPEG within the codec's loss), or nothing at all.

#include "docview/SnapshotExport.h"
#include "docview/DocTestKinds.h"
#include "docview/DocTestPorts.h"
#include "formats/Bitmap.h"
#include "formats/JpegCodec.h"
#include "obrLib/image/ZevTiffFile.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

struct FormatCase {
    const char* name;
    const char* path;
    SnapshotFormat expected;
};

class SnapshotFormatOfPath : public ::testing::TestWithParam<FormatCase> {};

TEST_P(SnapshotFormatOfPath, FollowsTheDialogsLowerCaseExtensions)
{
    EXPECT_EQ(SnapshotFormatOf(GetParam().path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SnapshotFormatOfPath,
                         ::testing::Values(FormatCase{"Bmp", "/s/a.bmp", SnapshotFormat::Bmp},
                                           FormatCase{"BmpInCapitals", "/s/a.BMP", SnapshotFormat::None},
                                           FormatCase{"Jpeg", "/s/a.jpg", SnapshotFormat::Jpeg},
                                           FormatCase{"Tiff", "/s/a.tif", SnapshotFormat::Tiff},
                                           FormatCase{"TiffInMixedCase", "/s/a.Tif", SnapshotFormat::None},
                                           FormatCase{"LongJpegName", "/s/a.jpeg", SnapshotFormat::None},
                                           FormatCase{"NoExtension", "/s.bmp/a", SnapshotFormat::None}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SnapshotSettings, JpegQualityAndFirstName)
{
    EXPECT_EQ(SnapshotJpegQuality(99), 99);
    EXPECT_EQ(SnapshotJpegQuality(100), 1); // the setting is kept x100
    EXPECT_EQ(SnapshotJpegQuality(8500), 85);
    EXPECT_EQ(SnapshotJpegQuality(101), 1);
    EXPECT_EQ(SnapshotInitialName("/shots", true, "run1"), "/shots/run1");
    EXPECT_EQ(SnapshotInitialName("/shots/", true, "run1"), "/shots/run1");
    EXPECT_EQ(SnapshotInitialName("/shots", false, "run1"), "");
}

// 641 pixels wide: rows of 1924 bytes in a BMP.
std::shared_ptr<const Bitmap> Picture()
{
    auto bitmap = std::make_shared<Bitmap>(641, 37, 24);
    for (int32_t y = 0; y < bitmap->height(); ++y)
        for (int32_t x = 0; x < 641 * 3; ++x)
            bitmap->row(y)[x] = static_cast<uint8_t>(x / 3 / 4 + y * 2 + x % 3 * 10); // smooth, below 256
    return bitmap;
}

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | b[at + static_cast<size_t>(i)];
    return v;
}

class SnapshotFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("varir_snap_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        doc.SetBitmap(Picture());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    static std::vector<uint8_t> Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    FakeSettings settings;
    TestDoc doc;
    std::filesystem::path dir;
};

TEST_F(SnapshotFiles, BmpReadsBackExactly)
{
    const std::string path = (dir / "shot.bmp").string();
    ASSERT_TRUE(doc.SaveSnapshot(path));
    const std::vector<uint8_t> file = Read(path);
    ASSERT_GE(file.size(), 54u);
    EXPECT_EQ(Le(file, 0, 2), 0x4D42u);
    EXPECT_EQ(Le(file, 2, 4), 1924u * 37 + 54);
    EXPECT_EQ(Le(file, 10, 4), 54u);
    EXPECT_EQ(Le(file, 14, 4), 40u);
    EXPECT_EQ(Le(file, 18, 4), 641u);
    EXPECT_EQ(Le(file, 22, 4), 37u);
    EXPECT_EQ(Le(file, 28, 2), 24u);
    EXPECT_EQ(Le(file, 30, 4), 0u);
    const std::vector<uint8_t> rows = Picture()->toBottomUp();
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 54, file.end()), rows);
}

TEST_F(SnapshotFiles, TiffReadsBackExactly)
{
    const std::string path = (dir / "shot.tif").string();
    ASSERT_TRUE(doc.SaveSnapshot(path));
    ZevTiffFile tiff;
    ASSERT_TRUE(tiff.Load(path, true));
    const Bitmap back = tiff.GetImage();
    ASSERT_EQ(back.width(), 641);
    ASSERT_EQ(back.height(), 37);
    EXPECT_EQ(back.toBottomUp(), Picture()->toBottomUp());
}

TEST_F(SnapshotFiles, JpegReadsBackWithinTheCodecsLoss)
{
    settings.jpegQuality = 9500;
    const std::string path = (dir / "shot.jpg").string();
    ASSERT_TRUE(doc.SaveSnapshot(path));
    const std::vector<uint8_t> file = Read(path);
    JpegHeader header;
    ASSERT_EQ(ReadJpegHeader(file.data(), file.size(), header), 0);
    ASSERT_EQ(header.width, 641);
    ASSERT_EQ(header.height, 37);
    std::vector<uint8_t> decoded(header.imageSize());
    ASSERT_EQ(DecodeJpegToBuffer(file.data(), file.size(), decoded.data(), decoded.size(), 0), 0);
    const std::vector<uint8_t> rows = Picture()->toBottomUp();
    ASSERT_EQ(decoded.size(), rows.size());
    long total = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        total += std::abs(int(decoded[i]) - int(rows[i]));
    EXPECT_LT(double(total) / double(rows.size()), 2.0);
}

TEST_F(SnapshotFiles, EightBitPicturesAreWrittenAsTwentyFourBits)
{
    auto grey = std::make_shared<Bitmap>(5, 3, 8);
    grey->setGreyPalette();
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x)
            grey->row(y)[x] = static_cast<uint8_t>(40 * x + y);
    doc.SetBitmap(grey);
    const std::string path = (dir / "grey.tif").string();
    ASSERT_TRUE(doc.SaveSnapshot(path));
    ZevTiffFile tiff;
    ASSERT_TRUE(tiff.Load(path, true));
    const Bitmap back = tiff.GetImage();
    ASSERT_EQ(back.bitCount(), 24);
    EXPECT_EQ(back.row(2)[3 * 4 + 1], 40 * 4 + 2);
}

struct FailCase {
    const char* name;
    const char* file;
};

class SnapshotFailure : public SnapshotFiles, public ::testing::WithParamInterface<FailCase> {};

TEST_P(SnapshotFailure, WritesNothingAndTellsTheUser)
{
    ui::MessageBoxAnswers boxes;
    const std::filesystem::path path = dir / "missing" / GetParam().file;
    EXPECT_FALSE(doc.SaveSnapshot(path.string()));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    // BMP failures reach the frame window as a posted notice; the others ask.
    if (SnapshotFormatOf(path.string()) != SnapshotFormat::Bmp) {
        EXPECT_EQ(boxes.Asked().size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SnapshotFailure,
                         ::testing::Values(FailCase{"Bmp", "a.bmp"}, FailCase{"Jpeg", "a.jpg"},
                                           FailCase{"Tiff", "a.tif"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SnapshotFiles, AnotherExtensionWritesNothingAndTellsTheUser)
{
    for (const char* name : {"a.png", "a.BMP"}) {
        ui::MessageBoxAnswers boxes;
        const std::filesystem::path path = dir / name;
        EXPECT_FALSE(doc.SaveSnapshot(path.string())) << name;
        EXPECT_FALSE(std::filesystem::exists(path)) << name;
        ASSERT_EQ(boxes.Asked().size(), 1u) << name;
        EXPECT_EQ(boxes.Asked()[0].text, "Save Failed") << name;
    }
}

} // namespace
