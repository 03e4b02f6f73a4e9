// Camera table entries with a composite picture: the [COMPOSITE_DISP] value
// and picture loading through the picture decoder.

#include "camparam/PictureDecoder.h"
#include "camparam/VeltranoKtTblCmpst.h"
#include "formats/JpegCodec.h"
#include "foundation/Dib.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing_support::TempDir;

CVeltranoKtTblCmpst Entry(const char* type, const char* cid, int32_t port)
{
    return CVeltranoKtTblCmpst(CVeltranoKttblParam("cam", type, "", cid, 1, 0, port, "", ""));
}

std::string WriteBmp(const TempDir& dir, const std::string& name, int width, int height)
{
    uint8_t* bits = nullptr;
    DibBitmapPtr dib = Create24BitDibSection(width, height, &bits);
    for (size_t i = 0; i < dib->bits.size(); ++i)
        dib->bits[i] = static_cast<uint8_t>(i * 7);
    const std::string path = (dir / name).string();
    EXPECT_EQ(SaveBitmapFile(path, *dib), 1);
    return path;
}

std::string WriteJpeg(const TempDir& dir, const std::string& name, int width, int height)
{
    std::vector<uint8_t> pixels(JpegStride(width, 3) * static_cast<size_t>(height), 0x80);
    std::vector<uint8_t> stream;
    EXPECT_EQ(CompressJpeg(pixels.data(), width, height, stream, 90, JpegDctAccurate), 0);
    return dir.write(name, std::string(stream.begin(), stream.end())).string();
}

// Stands in for a platform decoder: refuses everything, and reads TIFF files
// with a given depth through its TIFF reader.
class TiffOnlyDecoder : public PictureDecoder {
public:
    explicit TiffOnlyDecoder(uint32_t bits) : bits_(bits) {}
    std::shared_ptr<const Bitmap> Decode(const std::string&) const override { return nullptr; }
    std::shared_ptr<const Bitmap> ReadTiff(const std::string&, uint32_t& bitsPerPixel) const override
    {
        bitsPerPixel = bits_;
        return std::make_shared<const Bitmap>(4, 2, 24);
    }

private:
    uint32_t bits_;
};

class DecoderScope {
public:
    explicit DecoderScope(std::shared_ptr<const PictureDecoder> decoder) { SetPictureDecoder(std::move(decoder)); }
    ~DecoderScope() { SetPictureDecoder(nullptr); }
};

struct KeyCase {
    const char* name;
    const char* type;
    const char* cid;
    int32_t port;
    const char* key;
};

class CompositeKey : public testing::TestWithParam<KeyCase> {};

TEST_P(CompositeKey, FromTypeCidAndPort)
{
    EXPECT_EQ(Entry(GetParam().type, GetParam().cid, GetParam().port).GetCompositeKey(), GetParam().key);
}

const KeyCase kKeyCases[] = {
    {"PaddedBzCode", "bz5 ", "12", -1, "bz5_00120"},
    {"FourCharacterCodeWithPort", "jcam", "7", 3, "jcam00073"},
    {"LongCidIsNotCut", "l5  ", "123456", -1, "l5_1234560"},
    {"FourCharacterKt", "ktr5", "1", -1, "ktr500010"},
    {"ThreeCharacterKt", "kt3", "1", -1, "kt3_00010"},
    {"CidWithoutNumber", "pz1", "x", 0, "pz1_00000"},
    {"LongerCodeKeptWhole", "xjcamx", "5", -1, "xjcamx00050"},
};

INSTANTIATE_TEST_SUITE_P(Entries, CompositeKey, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

struct ValueCase {
    const char* name;
    const char* value;
    bool taken;
    bool fitByHeight;
    const char* path;
};

class CompositeValue : public testing::TestWithParam<ValueCase> {};

TEST_P(CompositeValue, ReadsPathAndScaling)
{
    TempDir dir;
    const std::string ini =
        dir.write("p.ini", std::string("[COMPOSITE_DISP]\nbz5_00120=") + GetParam().value + "\n").string();
    CVeltranoKtTblCmpst entry = Entry("bz5 ", "12", -1);
    entry.ImagePath = "before";
    EXPECT_EQ(entry.ReadCompositeEntry(ini), GetParam().taken);
    EXPECT_EQ(entry.FitByHeight, GetParam().fitByHeight);
    EXPECT_EQ(entry.ImagePath, GetParam().path);
}

const ValueCase kValueCases[] = {
    {"Height", "/pics/a.bmp,Height", true, true, "/pics/a.bmp"},
    {"Width", "/pics/a.bmp,Width", true, false, "/pics/a.bmp"},
    {"WordIsCaseSensitive", "/pics/a.bmp,height", false, false, "before"},
    {"OnePiece", "/pics/a.bmp", false, false, "before"},
    {"ThreePieces", "a,b,Width", false, false, "before"},
    {"ShortPath", "ab,Width", false, false, "before"},
    {"RunOfCommasIsOneSeparator", "/pics/a.bmp,,Width", true, false, "/pics/a.bmp"},
    {"EmptyValue", "", false, false, "before"},
};

INSTANTIATE_TEST_SUITE_P(Values, CompositeValue, testing::ValuesIn(kValueCases),
                         [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST(CompositeEntry, WriteAndReadBack)
{
    TempDir dir;
    const std::string ini = dir.write("p.ini", "[COMPOSITE_DISP]\nbz5_00120=/old.bmp,Width\n").string();
    CVeltranoKtTblCmpst entry = Entry("bz5 ", "12", -1);
    EXPECT_TRUE(entry.WriteCompositeEntry(ini));
    EXPECT_EQ(TempDir::read(ini), "[COMPOSITE_DISP]\nbz5_00120=/old.bmp,Width\n") << "no path: nothing written";

    entry.ImagePath = "/pics/new.jpg";
    entry.FitByHeight = true;
    EXPECT_TRUE(entry.WriteCompositeEntry(ini));
    CVeltranoKtTblCmpst back = Entry("bz5 ", "12", -1);
    ASSERT_TRUE(back.ReadCompositeEntry(ini));
    EXPECT_EQ(back.ImagePath, "/pics/new.jpg");
    EXPECT_TRUE(back.FitByHeight);
    EXPECT_FALSE(entry.WriteCompositeEntry((dir / "missing" / "p.ini").string()));
}

TEST(CompositeEntry, LoadsBmpAndJpegPicturesAndRefusesOtherEndings)
{
    TempDir dir;
    CVeltranoKtTblCmpst entry;
    ASSERT_TRUE(entry.LoadImage(WriteBmp(dir, "a.BMP", 5, 3)));
    ASSERT_NE(entry.GetBitmap(), nullptr);
    EXPECT_EQ(entry.GetBitmap()->width(), 5);
    EXPECT_EQ(entry.GetBitmap()->height(), 3);
    const std::shared_ptr<const Bitmap> bmp = entry.GetBitmap();

    EXPECT_FALSE(entry.LoadImage(WriteBmp(dir, "x.jpeg", 2, 2))) << "only bmp, jpg and tif endings";
    EXPECT_FALSE(entry.LoadImage((dir / "missing.bmp").string()));
    EXPECT_FALSE(entry.LoadImage(dir.write("broken.jpg", "\xff\xd8 not a picture").string()));
    EXPECT_FALSE(entry.LoadImage(""));
    EXPECT_EQ(entry.GetBitmap(), bmp) << "failed loads keep the picture";

    ASSERT_TRUE(entry.LoadImage(WriteJpeg(dir, "b.jpg", 16, 8)));
    EXPECT_EQ(entry.GetBitmap()->width(), 16);
    EXPECT_EQ(entry.GetBitmap()->bitCount(), 24);
}

TEST(CompositeEntry, TiffFallbackTakesOnly24BitImages)
{
    TempDir dir;
    const std::string tif = dir.write("x.TIF", "II*\0 not decoded by the platform loader").string();
    {
        DecoderScope scope(std::make_shared<TiffOnlyDecoder>(8));
        CVeltranoKtTblCmpst entry;
        EXPECT_FALSE(entry.LoadImage(tif));
        EXPECT_EQ(entry.GetBitmap(), nullptr);
    }
    {
        DecoderScope scope(std::make_shared<TiffOnlyDecoder>(24));
        CVeltranoKtTblCmpst entry;
        EXPECT_TRUE(entry.LoadImage(tif));
        EXPECT_NE(entry.GetBitmap(), nullptr);
        EXPECT_FALSE(entry.LoadImage(dir.write("y.bmp", "BM").string())) << "the fallback is for TIFF files only";
    }
    CVeltranoKtTblCmpst entry;
    EXPECT_FALSE(entry.LoadImage(tif)) << "the default decoder has no TIFF reader";
}

TEST(CompositeEntry, CopiesLoadTheirOwnPicture)
{
    TempDir dir;
    CVeltranoKtTblCmpst entry = Entry("bz8 ", "3", -1);
    entry.ImagePath = WriteBmp(dir, "p.bmp", 4, 4);
    entry.CompositeOn = true;
    ASSERT_TRUE(entry.LoadImage(entry.ImagePath));

    CVeltranoKtTblCmpst copy(entry);
    ASSERT_NE(copy.GetBitmap(), nullptr);
    EXPECT_NE(copy.GetBitmap(), entry.GetBitmap()) << "copies never share a picture";
    EXPECT_EQ(*copy.GetBitmap(), *entry.GetBitmap());
    EXPECT_TRUE(copy.CompositeOn);
    EXPECT_FALSE(copy == entry) << "equality asks for the same picture";
    CVeltranoKtTblCmpst same = entry;
    same = same;
    EXPECT_NE(same.GetBitmap(), nullptr);

    std::filesystem::remove(entry.ImagePath);
    CVeltranoKtTblCmpst orphan(entry);
    EXPECT_EQ(orphan.GetBitmap(), nullptr) << "the picture file was deleted since";
    copy = orphan;
    EXPECT_EQ(copy.GetBitmap(), nullptr);
    EXPECT_TRUE(copy == orphan);

    CVeltranoKtTblCmpst withoutPicture = Entry("bz8 ", "3", -1);
    withoutPicture.ImagePath = "/nowhere.bmp";
    CVeltranoKtTblCmpst copied(withoutPicture);
    EXPECT_EQ(copied.GetBitmap(), nullptr);
}

} // namespace
