#include "formats/ByteOrder.h"
#include "formats/RunTool.h"
#include "obrLib/image/ZevTiffFile.h"
#include "obrLib/utility/obrException.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using Bytes = std::vector<uint8_t>;
using testing_support::FileSizeLimit;
using testing_support::RunTool;
using testing_support::TempDir;
using testing_support::ToolAvailable;

// Samples of every byte distinct enough to catch a misplaced row or sample.
Bytes samples(size_t count)
{
    Bytes out(count);
    for (size_t i = 0; i < count; ++i)
        out[i] = static_cast<uint8_t>(i * 13 + 5);
    return out;
}

Bytes bytesOf(const TiffFile::PixelBuffer& pixels)
{
    return Bytes(pixels.begin(), pixels.end());
}

Bytes readFile(const std::filesystem::path& path)
{
    const std::string text = TempDir::read(path);
    return Bytes(text.begin(), text.end());
}

Bytes savedTiff(const TempDir& dir, int32_t w, int32_t h, int16_t channels, int16_t bits, const std::string& order = "II")
{
    ZevTiffFile tiff;
    const uint64_t sampleBytes = (bits / channels + 7) / 8;
    const Bytes pixels = samples(w * h * channels * sampleBytes);
    EXPECT_TRUE(tiff.SetImage(w, h, channels, bits, pixels.data(), pixels.size()));
    tiff.SetByteOrder(order);
    const auto path = dir / "image.tif";
    EXPECT_TRUE(tiff.Save(path.string()));
    return readFile(path);
}

TEST(ZevTiffFile, HeaderBlockIsByteExact)
{
    TempDir dir;
    const int32_t w = 5, h = 3;
    const Bytes file = savedTiff(dir, w, h, 3, 24);
    ASSERT_EQ(file.size(), 640u + w * h * 3);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 10), (Bytes {'I', 'I', 42, 0, 10, 0, 0, 0, 0, 0}));
    ASSERT_EQ(byteorder::le16(file.data() + 10), 18);

    struct Entry {
        uint16_t tag, type;
        uint32_t count, value; // value or offset
    };
    const Entry expected[] = {
        {254, 4, 1, 0}, {256, 4, 1, 5}, {257, 4, 1, 3}, {258, 3, 1, 8}, {259, 3, 1, 1}, {262, 3, 1, 2},
        {273, 4, 1, 640}, {277, 3, 1, 3}, {278, 4, 1, 3}, {279, 4, 1, 45}, {282, 5, 1, 242}, {283, 5, 1, 250},
        {284, 3, 1, 1}, {296, 3, 1, 2}, {305, 2, 6, 258}, {306, 2, 20, 264}, {30976, 3, 1, 24},
        {33432, 2, 31, 284},
    };
    for (size_t i = 0; i < 18; ++i) {
        const uint8_t* e = file.data() + 12 + 12 * i;
        EXPECT_EQ(byteorder::le16(e), expected[i].tag) << i;
        EXPECT_EQ(byteorder::le16(e + 2), expected[i].type) << expected[i].tag;
        EXPECT_EQ(byteorder::le32(e + 4), expected[i].count) << expected[i].tag;
        EXPECT_EQ(byteorder::le32(e + 8), expected[i].value) << expected[i].tag;
    }
    EXPECT_EQ(byteorder::le32(file.data() + 12 + 12 * 18), 0u); // no next directory
    EXPECT_EQ(Bytes(file.begin() + 242, file.begin() + 258), (Bytes {96, 0, 0, 0, 1, 0, 0, 0, 96, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(std::string(file.begin() + 258, file.begin() + 264), std::string("VARIR\0", 6));
    const std::string date(file.begin() + 264, file.begin() + 284);
    EXPECT_EQ(date.size(), 20u);
    EXPECT_EQ(date[4], ':');
    EXPECT_EQ(date[10], ' ');
    EXPECT_EQ(date[19], '\0');
    // Zero from the end of the values to the pixels.
    for (size_t i = 284 + 31; i < 640; ++i)
        ASSERT_EQ(file[i], 0) << i;
    // Pixels in file order right at 640.
    EXPECT_EQ(Bytes(file.begin() + 640, file.end()), samples(w * h * 3));
}

TEST(ZevTiffFile, EveryFormRoundTripsInBothByteOrders)
{
    struct Case {
        int16_t channels;
        int16_t bits;
        uint16_t storedBits; // BitsPerSample written
        int shift;           // widening of the samples
    };
    const Case cases[] = {{1, 8, 8, 0}, {1, 12, 16, 4}, {1, 16, 16, 0}, {3, 24, 8, 0}, {3, 48, 16, 0}, {3, 36, 16, 4}};
    for (const Case& c : cases) {
        for (const std::string order : {"II", "MM"}) {
            SCOPED_TRACE(std::to_string(c.bits) + " bits " + order);
            TempDir dir;
            const int32_t w = 3, h = 2;
            const size_t sampleBytes = c.storedBits / 8;
            Bytes pixels = samples(w * h * c.channels * sampleBytes);
            if (c.shift != 0) // significant bits only
                for (size_t i = 0; i + 1 < pixels.size(); i += 2)
                    pixels[i + 1] &= 0x0F;
            ZevTiffFile out;
            ASSERT_TRUE(out.SetImage(w, h, c.channels, c.bits, pixels.data(), pixels.size()));
            out.SetByteOrder(order);
            const auto path = (dir / "f.tif").string();
            ASSERT_TRUE(out.Save(path));

            ZevTiffFile in;
            ASSERT_TRUE(in.Load(path, false));
            EXPECT_EQ(in.ByteOrder(), order);
            EXPECT_EQ(in.GetImageWidth(), 3u);
            EXPECT_EQ(in.GetImageLength(), 2u);
            EXPECT_EQ(in.GetValue(TiffFile::BitsPerSample), c.storedBits);
            EXPECT_EQ(in.GetValue(TiffFile::PrivateSourceBits), static_cast<uint32_t>(c.bits));
            ASSERT_EQ(in.Pixels().size(), pixels.size());
            for (size_t i = 0; i < pixels.size(); i += sampleBytes) {
                uint32_t expected = 0, actual = 0;
                std::memcpy(&expected, pixels.data() + i, sampleBytes);
                std::memcpy(&actual, in.Pixels().data() + i, sampleBytes);
                ASSERT_EQ(actual, expected << c.shift) << "sample " << i / sampleBytes;
            }
            // Wide samples stand in the file in its byte order.
            if (sampleBytes == 2) {
                const Bytes file = readFile(path);
                uint16_t first = 0;
                std::memcpy(&first, pixels.data(), 2);
                EXPECT_EQ(byteorder::getU16(file.data() + 640, order == "MM"), first << c.shift);
            }
            uint32_t width = 0, height = 0, spp = 0, bpp = 8 * c.channels;
            const uint8_t* raw = nullptr;
            ASSERT_TRUE(in.GetRawImage(width, height, spp, bpp, raw));
            if (sampleBytes == 2) {
                uint16_t reduced = 0;
                std::memcpy(&reduced, raw, 2);
                uint16_t first = 0;
                std::memcpy(&first, pixels.data(), 2);
                EXPECT_EQ(reduced, static_cast<uint16_t>((first << c.shift) >> 8));
            }
        }
    }
}

// Reducing 32-bit samples to none, or many samples to below one bit each,
// would shift a 32-bit value by 32: the reader refuses that layout.
TEST(ZevTiffFile, RawImageRefusesAReductionOf32BitsOrMore)
{
    TempDir dir;
    const Bytes file = savedTiff(dir, 2, 2, 1, 32);
    ZevTiffFile tiff;
    ASSERT_TRUE(tiff.ParseWithPrivateTag(file.data(), file.size()));
    const TiffFile::PixelBuffer before = tiff.Pixels();
    uint32_t width = 0, height = 0, spp = 0, bits = 0;
    const uint8_t* raw = nullptr;
    EXPECT_FALSE(tiff.GetRawImage(width, height, spp, bits, raw));
    EXPECT_TRUE(tiff.Pixels() == before);
    bits = 8; // 24 bits dropped of each sample: still a picture
    EXPECT_TRUE(tiff.GetRawImage(width, height, spp, bits, raw));
}

TEST(TiffFile, SwapRgbTurnsOnlyColourSamples)
{
    TempDir dir;
    for (const auto& [channels, bits] : {std::pair<int16_t, int16_t> {3, 24}, {1, 8}}) {
        const Bytes file = savedTiff(dir, 2, 2, channels, bits);
        TiffFile tiff;
        ASSERT_TRUE(tiff.Parse(file.data(), file.size(), true, true));
        const Bytes pixels = samples(4 * channels);
        if (channels == 3) {
            EXPECT_EQ(tiff.Pixels()[0], pixels[2]);
            EXPECT_EQ(tiff.Pixels()[2], pixels[0]);
        } else {
            EXPECT_EQ(bytesOf(tiff.Pixels()), pixels);
        }
    }
}

TEST(TiffFile, BitsPerSampleCountsEverySample)
{
    TiffFile tiff;
    tiff.SetTag(TiffFile::BitsPerSample, TiffFile::SHORT, 8);
    EXPECT_EQ(tiff.GetBitsPerSample(), 8u); // no SamplesPerPixel
    tiff.SetTag(TiffFile::SamplesPerPixel, TiffFile::SHORT, 3);
    EXPECT_EQ(tiff.GetBitsPerSample(), 24u);
    tiff.SetBitsPerSample(24);
    EXPECT_EQ(tiff.Find(TiffFile::BitsPerSample)->GetCount(), 3u);
    EXPECT_EQ(tiff.GetBitsPerSample(), 24u);
    tiff.RemoveTag(TiffFile::BitsPerSample);
    EXPECT_EQ(tiff.GetBitsPerSample(), TiffFile::Missing);
}

TEST(TiffFile, TagsAreReplacedAndShortTextsStandInline)
{
    TiffFile tiff;
    tiff.SetTag(TiffFile::Orientation, TiffFile::SHORT, 1);
    tiff.SetTag(TiffFile::Orientation, TiffFile::SHORT, 4);
    size_t found = 0;
    for (const auto& e : tiff.Entries())
        found += e->GetTag() == TiffFile::Orientation;
    EXPECT_EQ(found, 1u);
    EXPECT_EQ(tiff.GetValue(TiffFile::Orientation), 4u);

    tiff.SetText(TiffFile::Make, "abc");
    uint8_t entry[12] = {};
    tiff.Find(TiffFile::Make)->WriteEntry(entry, false);
    EXPECT_EQ(Bytes(entry, entry + 12), (Bytes {0x0F, 0x01, 2, 0, 4, 0, 0, 0, 'a', 'b', 'c', 0}));
    EXPECT_EQ(tiff.GetText(TiffFile::Make), "abc");
    EXPECT_EQ(tiff.GetText(TiffFile::Model), "");
    EXPECT_EQ(tiff.GetValue(TiffFile::Compression), TiffFile::Missing);

    EXPECT_THROW(tiff.SetReferenceBlackWhite({{0, 1}}), obrException);
    EXPECT_THROW(tiff.SetYCbCrCoefficients({{0, 1}}), obrException);
    tiff.SetResolution(TiffFile::XResolution, 300, 2);
    EXPECT_EQ(tiff.GetResolutionText(TiffFile::XResolution), "300/2");
    EXPECT_EQ(tiff.GetResolutionText(TiffFile::YResolution), "");

    tiff.SetDateTime("2012:03:04 05:06:07");
    std::tm time {};
    tiff.GetDateTime(time);
    EXPECT_EQ(time.tm_year, 112);
    EXPECT_EQ(time.tm_mon, 2);
    EXPECT_EQ(time.tm_sec, 7);
}

TEST(TiffFile, GenericSettersAndDumpCoverEveryType)
{
    TiffFile tiff;
    tiff.ClearEntries();
    const uint32_t two[2] = {'x', 'y'};
    struct Case {
        uint16_t tag, type;
        uint32_t count;
        const char* dump;
    };
    const Case cases[] = {
        {0x9001, TiffFile::BYTE, 2, "  Code : 9001\n  Type : 1\n  Size : 2\n    Data[0] : x\n    Data[1] : y\n"},
        {0x9002, TiffFile::SHORT, 1, "  Code : 9002\n  Type : 3\n  Size : 1\n  Data[0] : 120\n"},
        {0x9003, TiffFile::SLONG, 2, "  Code : 9003\n  Type : 9\n  Size : 2\n  Data[0] : 120\n  Data[1] : 121\n"},
        {0x9004, TiffFile::RATIONAL, 1, "  Code : 9004\n  Type : 5\n  Size : 1\n  Data[0] : 120 / 1\n"},
        {0x9005, TiffFile::FLOAT, 1, "  Code : 9005\n  Type : 11\n  Size : 1\n  Data[0] : 120\n"},
        {0x9006, TiffFile::DOUBLE, 1, "  Code : 9006\n  Type : 12\n  Size : 1\n  Data[0] : 120\n"},
    };
    for (const Case& c : cases) {
        tiff.SetTagValues(c.tag, c.type, c.count, two);
        const TiffFile::IFDEntry* e = tiff.Find(c.tag);
        ASSERT_NE(e, nullptr) << c.tag;
        EXPECT_EQ(e->GetType(), c.type);
        std::ostringstream out;
        e->Dump(out);
        EXPECT_EQ(out.str(), c.dump);
    }
    tiff.SetText(TiffFile::Make, "ab");
    std::ostringstream text;
    tiff.Find(TiffFile::Make)->Dump(text);
    EXPECT_EQ(text.str(), "  Code : 10f\n  Type : 2\n  Size : 3\n  Data[0] : ab\n");
    EXPECT_THROW(tiff.SetTag(0x9007, TiffFile::ASCII, 1), obrException);
    EXPECT_THROW(tiff.SetTag(0x9007, 13, 1), obrException);
}

TEST(TiffFile, SavingKeepsOneStripByteCounts)
{
    TempDir dir;
    ZevTiffFile tiff;
    const Bytes pixels = samples(12);
    ASSERT_TRUE(tiff.SetImage(2, 2, 3, 24, pixels.data(), pixels.size()));
    ASSERT_TRUE(tiff.Save((dir / "a.tif").string()));
    ASSERT_TRUE(tiff.Save((dir / "b.tif").string()));
    EXPECT_EQ(tiff.Entries().size(), 18u);
    EXPECT_EQ(readFile(dir / "a.tif").size(), readFile(dir / "b.tif").size());
}

// A file whose StripByteCounts entry is gone: the length comes from the size.
TEST(TiffFile, MissingStripByteCountsIsComputed)
{
    TempDir dir;
    Bytes file = savedTiff(dir, 4, 2, 3, 24);
    for (size_t i = 0; i < 18; ++i)
        if (byteorder::le16(file.data() + 12 + 12 * i) == 279)
            byteorder::putU16(file.data() + 12 + 12 * i, 65000, false); // some other tag
    TiffFile tiff;
    ASSERT_TRUE(tiff.Parse(file.data(), file.size(), false, true));
    EXPECT_EQ(tiff.Pixels().size(), 24u);
}

// A directory behind the pixels and beyond the first read of Load: the file
// is then read whole.
TEST(TiffFile, LoadFindsDirectoryAfterLargePixelBlock)
{
    TempDir dir;
    Bytes file = savedTiff(dir, 160, 160, 3, 24);
    const size_t moved = file.size();
    file.insert(file.end(), file.begin() + 10, file.begin() + 640);
    byteorder::putU32(file.data() + 4, static_cast<uint32_t>(moved), false);
    dir.write("late.tif", std::string(file.begin(), file.end()));
    TiffFile tiff;
    ASSERT_TRUE(tiff.Load((dir / "late.tif").string(), false));
    EXPECT_EQ(tiff.IfdOffset(), moved);
    EXPECT_EQ(bytesOf(tiff.Pixels()), samples(160 * 160 * 3));
}

// Finds the directory entry of a tag in a little-endian file of ours.
size_t entryAt(const Bytes& file, uint16_t tag)
{
    const size_t count = byteorder::le16(file.data() + 10);
    for (size_t i = 0; i < count; ++i)
        if (byteorder::le16(file.data() + 12 + 12 * i) == tag)
            return 12 + 12 * i;
    ADD_FAILURE() << "no tag " << tag;
    return 0;
}

TEST(ZevTiffFile, PrivateTagOfAnotherTypeIsReadAsShortAndColourTurnsGrey)
{
    TempDir dir;
    Bytes file = savedTiff(dir, 2, 1, 3, 24);
    // Another writer's private tag: LONG 12.
    const size_t at = entryAt(file, 0x7900);
    byteorder::putU16(file.data() + at + 2, 4, false);
    byteorder::putU32(file.data() + at + 8, 12, false);
    ZevTiffFile tiff;
    ASSERT_TRUE(tiff.ParseWithPrivateTag(file.data(), file.size()));
    ASSERT_EQ(tiff.Find(0x7900)->GetType(), TiffFile::SHORT);
    EXPECT_EQ(tiff.GetValue(0x7900), 12u);

    // Colours were swapped to B, G, R: grey keeps the first sample, blue.
    const Bytes rgb = samples(6);
    ASSERT_TRUE(tiff.ConvertToGrey());
    EXPECT_EQ(bytesOf(tiff.Pixels()), (Bytes {rgb[2], rgb[5]}));
    EXPECT_EQ(tiff.GetValue(TiffFile::PhotometricInterpretation), 1u);
    EXPECT_EQ(tiff.GetBitsPerSample(), 8u);
    EXPECT_FALSE(tiff.ConvertToGrey());
}

TEST(TiffFile, MalformedFilesAreRefused)
{
    TempDir dir;
    const Bytes good = savedTiff(dir, 4, 2, 3, 24);
    const auto with = [&good](auto change) {
        Bytes file = good;
        change(file);
        return file;
    };
    const auto put32 = [](Bytes& f, size_t at, uint32_t v) { byteorder::putU32(f.data() + at, v, false); };
    const auto put16 = [](Bytes& f, size_t at, uint16_t v) { byteorder::putU16(f.data() + at, v, false); };
    const size_t strip = entryAt(good, 273), counts = entryAt(good, 279), copyright = entryAt(good, 33432);
    const size_t width = entryAt(good, 256);

    struct Case {
        const char* name;
        Bytes file;
    };
    const Case refused[] = {
        {"shorter than a header", Bytes(good.begin(), good.begin() + 7)},
        {"directory past the end", with([&](Bytes& f) { put32(f, 4, 100000); })},
        {"entries past the end", with([&](Bytes& f) { put16(f, 10, 5000); })},
        {"value offset past the end", with([&](Bytes& f) { put32(f, copyright + 8, 0xFFFFFFF0); })},
        {"value count overflows", with([&](Bytes& f) { put32(f, copyright + 4, 0xFFFFFFFF); })},
        {"pixels past the end", with([&](Bytes& f) { put32(f, counts + 8, 100000); })},
        {"strip offset past the end", with([&](Bytes& f) { put32(f, strip + 8, 0xFFFFFFFF); })},
        {"strip offset zero", with([&](Bytes& f) { put32(f, strip + 8, 0); })},
        {"width zero", with([&](Bytes& f) { put32(f, width + 8, 0); })},
        {"file cut in the pixels", Bytes(good.begin(), good.end() - 1)},
        // Two strip counts of 0xFFFFFFF0 and 32 add up past 32 bits.
        {"strip counts overflow 32 bits", [&] {
             Bytes f = good;
             f.resize(f.size() + 8, 0);
             put32(f, counts + 4, 2);
             put32(f, counts + 8, static_cast<uint32_t>(good.size()));
             put32(f, good.size(), 0xFFFFFFF0);
             put32(f, good.size() + 4, 32);
             return f;
         }()},
        // Strips that do not follow each other.
        {"scattered strips", [&] {
             Bytes f = good;
             f.resize(f.size() + 16, 0);
             put32(f, strip + 4, 2);
             put32(f, strip + 8, static_cast<uint32_t>(good.size()));
             put32(f, counts + 4, 2);
             put32(f, counts + 8, static_cast<uint32_t>(good.size() + 8));
             put32(f, good.size(), 640);
             put32(f, good.size() + 4, 700);
             put32(f, good.size() + 8, 12);
             put32(f, good.size() + 12, 12);
             return f;
         }()},
        // Many entries pointing at the same large value block.
        {"values larger than the file", [&] {
             Bytes f(8 + 2 + 12 * 600 + 4, 0);
             f[0] = f[1] = 'I';
             put16(f, 2, 42);
             put32(f, 4, 8);
             put16(f, 8, 600);
             for (size_t i = 0; i < 600; ++i) {
                 put16(f, 10 + 12 * i, static_cast<uint16_t>(1000 + i));
                 put16(f, 12 + 12 * i, 1);
                 put32(f, 14 + 12 * i, static_cast<uint32_t>(f.size() - 8));
                 put32(f, 18 + 12 * i, 8);
             }
             return f;
         }()},
    };
    for (const Case& c : refused) {
        TiffFile tiff;
        bool result = true;
        EXPECT_NO_THROW(result = tiff.Parse(c.file.data(), c.file.size(), true, true)) << c.name;
        EXPECT_FALSE(result) << c.name;
    }

    struct Thrown {
        const char* name;
        Bytes file;
        const char* text;
    };
    const Thrown thrown[] = {
        {"byte order", with([](Bytes& f) { f[0] = 'X'; }), "Invalid TIFF Order."},
        {"version", with([&](Bytes& f) { put16(f, 2, 43); }), "Invalid TIFF Version."},
        {"entry type", with([&](Bytes& f) { put16(f, copyright + 2, 13); }), "unknown IFD type."},
    };
    for (const Thrown& c : thrown) {
        TiffFile tiff;
        try {
            tiff.Parse(c.file.data(), c.file.size(), true, true);
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const obrException& e) {
            EXPECT_EQ(e.msg_, c.text) << c.name;
            EXPECT_STREQ(e.pFname_, "TiffFile");
        }
    }

    // Loaded from a FIFO of a frame's name: refused, never waited on.
    const std::string fifo = (dir / "frame.tif").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    TiffFile fromFifo;
    EXPECT_FALSE(fromFifo.Load(fifo, false));

    // A next-directory offset pointing back at the directory is never followed.
    const Bytes loop = with([&](Bytes& f) { put32(f, 12 + 12 * 18, 10); });
    TiffFile tiff;
    EXPECT_TRUE(tiff.Parse(loop.data(), loop.size(), false, true));
    // A directory at offset 0 reads the header as entries and is refused.
    const Bytes self = with([&](Bytes& f) { put32(f, 4, 0); });
    EXPECT_NO_THROW(tiff.Parse(self.data(), self.size(), false, true));
}

// One directory entry: tag, SHORT, one value inline.
Bytes shortEntry(uint16_t tag, uint16_t value)
{
    Bytes e(12, 0);
    byteorder::putU16(e.data(), tag, false);
    byteorder::putU16(e.data() + 2, TiffFile::SHORT, false);
    byteorder::putU32(e.data() + 4, 1, false);
    byteorder::putU16(e.data() + 8, value, false);
    return e;
}

// A little-endian file of ours with its directory moved to the end and the
// given entries added after its own (or, with `first`, before them).
Bytes withEntries(const Bytes& file, const std::vector<Bytes>& extra, bool first = false)
{
    const size_t count = byteorder::le16(file.data() + 10);
    Bytes own(file.begin() + 12, file.begin() + 12 + static_cast<std::ptrdiff_t>(12 * count));
    Bytes out = file;
    const size_t dir = out.size() + (out.size() & 1);
    out.resize(dir, 0);
    byteorder::putU32(out.data() + 4, static_cast<uint32_t>(dir), false);
    Bytes entries;
    for (const Bytes& e : extra)
        entries.insert(entries.end(), e.begin(), e.end());
    Bytes all = first ? entries : own;
    all.insert(all.end(), first ? own.begin() : entries.begin(), first ? own.end() : entries.end());
    Bytes n(2, 0);
    byteorder::putU16(n.data(), static_cast<uint16_t>(count + extra.size()), false);
    out.insert(out.end(), n.begin(), n.end());
    out.insert(out.end(), all.begin(), all.end());
    out.insert(out.end(), 4, 0); // no next directory
    return out;
}

// Directories built to be slow: every entry is read once, a repeated tag
// keeps its first entry (as lookups do), and the picture is the file's own.
TEST(TiffFile, LargeAndRepeatingDirectoriesReadInOnePass)
{
    TempDir dir;
    const Bytes good = savedTiff(dir, 4, 2, 3, 24);
    const size_t own = byteorder::le16(good.data() + 10);
    std::vector<Bytes> filler;
    for (uint32_t tag = 40000; filler.size() + own < 65535; ++tag)
        filler.push_back(shortEntry(static_cast<uint16_t>(tag), 1));
    const std::vector<Bytes> repeatedWidth(60000, shortEntry(TiffFile::ImageWidth, 1));
    struct Case {
        const char* name;
        Bytes file;
        bool resaves; // a full directory has no room for the tags saving adds
    };
    const Case cases[] = {
        {"FullDirectory", withEntries(good, filler), false},
        {"WidthRepeatedAfterwards", withEntries(good, repeatedWidth), true},
        {"OneTagRepeatedBefore", withEntries(good, {shortEntry(40000, 1), shortEntry(40000, 2)}, true), true},
    };
    for (const Case& c : cases) {
        TiffFile tiff;
        ASSERT_TRUE(tiff.Parse(c.file.data(), c.file.size(), false, true)) << c.name;
        EXPECT_EQ(tiff.GetImageWidth(), 4u) << c.name;
        EXPECT_EQ(tiff.GetImageLength(), 2u) << c.name;
        EXPECT_EQ(bytesOf(tiff.Pixels()), samples(4 * 2 * 3)) << c.name;
        if (tiff.Find(40000) != nullptr) {
            EXPECT_EQ(tiff.GetValue(40000), 1u) << c.name;
        }
        if (!c.resaves)
            continue;
        // Written again, each tag appears once.
        const Bytes saved = [&] {
            const auto path = dir / "again.tif";
            EXPECT_TRUE(tiff.Save(path.string())) << c.name;
            return readFile(path);
        }();
        TiffFile again;
        ASSERT_TRUE(again.Parse(saved.data(), saved.size(), false, true)) << c.name;
        EXPECT_EQ(again.GetImageWidth(), 4u) << c.name;
    }
    // Loaded from a file, whose directory lies past the first block read.
    const auto path = dir / "full.tif";
    {
        std::ofstream out(path, std::ios::binary);
        const Bytes file = withEntries(good, filler);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    TiffFile loaded;
    ASSERT_TRUE(loaded.Load(path.string(), false));
    EXPECT_EQ(bytesOf(loaded.Pixels()), samples(4 * 2 * 3));
}

// Palette pictures (photometric 3 with a colour map) give a picture of their
// indices at 8 bits and no picture at depths the bitmap cannot show.
TEST(TiffFile, PalettePicturesGiveAPictureOrNone)
{
    TempDir dir;
    const Bytes grey = savedTiff(dir, 4, 2, 1, 8);
    const auto palette = [&](uint16_t bits) {
        Bytes file = grey;
        byteorder::putU16(file.data() + entryAt(file, TiffFile::PhotometricInterpretation) + 8, 3, false);
        byteorder::putU16(file.data() + entryAt(file, TiffFile::BitsPerSample) + 8, bits, false);
        // The colour map, 3 x 2^bits SHORTs, after the moved directory.
        const uint32_t entries = 3u << bits;
        const size_t count = byteorder::le16(file.data() + 10);
        const size_t dir = file.size() + (file.size() & 1);
        Bytes map(12, 0);
        byteorder::putU16(map.data(), 320, false);
        byteorder::putU16(map.data() + 2, TiffFile::SHORT, false);
        byteorder::putU32(map.data() + 4, entries, false);
        byteorder::putU32(map.data() + 8, static_cast<uint32_t>(dir + 2 + 12 * (count + 1) + 4), false);
        Bytes out = withEntries(file, {map});
        out.resize(out.size() + 2 * entries, 0x80);
        return out;
    };
    struct Case {
        const char* name;
        uint16_t bits;
        bool picture;
    };
    for (const Case c : {Case{"EightBit", 8, true}, Case{"FourBit", 4, false}, Case{"OneBit", 1, false}}) {
        const Bytes file = palette(c.bits);
        TiffFile tiff;
        bool parsed = false;
        EXPECT_NO_THROW(parsed = tiff.Parse(file.data(), file.size(), false, true)) << c.name;
        ASSERT_TRUE(parsed) << c.name;
        ASSERT_NE(tiff.Find(320), nullptr) << c.name;
        const Bitmap image = tiff.GetImage();
        EXPECT_EQ(!image.isNull(), c.picture) << c.name;
        if (c.picture) {
            EXPECT_EQ(image.width(), 4) << c.name;
            EXPECT_EQ(image.bitCount(), 8) << c.name;
        }
    }
}

TEST(TiffFile, FailedSaveLeavesNoFileUnderTheName)
{
    TempDir dir;
    ZevTiffFile tiff;
    const Bytes pixels = samples(64 * 64 * 3);
    ASSERT_TRUE(tiff.SetImage(64, 64, 3, 24, pixels.data(), pixels.size()));
    const auto blocker = dir.write("file", "x");
    EXPECT_FALSE(tiff.Save((blocker / "a.tif").string()));

    const auto target = dir.write("old.tif", "previous");
    {
        FileSizeLimit full(2000);
        EXPECT_FALSE(tiff.Save(target.string()));
    }
    EXPECT_EQ(TempDir::read(target), "previous");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);

    // A pixel buffer shorter than the counts it states is not written.
    tiff.SetStripByteCounts(64 * 64 * 3 + 1);
    EXPECT_FALSE(tiff.Save((dir / "short.tif").string()));
    EXPECT_FALSE(std::filesystem::exists(dir / "short.tif"));
}

TEST(TiffFile, GetImageFollowsOrientationAndDepth)
{
    TempDir dir;
    // 2x2, rows top-down R,G,B.
    const Bytes rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    ZevTiffFile out;
    ASSERT_TRUE(out.SetImage(2, 2, 3, 24, rgb.data(), rgb.size()));
    ASSERT_TRUE(out.Save((dir / "c.tif").string()));
    out.SetTag(TiffFile::Orientation, TiffFile::SHORT, 4);
    ASSERT_TRUE(out.Save((dir / "c4.tif").string()));

    TiffFile top;
    ASSERT_TRUE(top.Load((dir / "c.tif").string(), true));
    const Bitmap a = top.GetImage();
    ASSERT_EQ(a.bitCount(), 24);
    EXPECT_EQ(Bytes(a.row(0), a.row(0) + 6), (Bytes {3, 2, 1, 6, 5, 4}));
    TiffFile bottom;
    ASSERT_TRUE(bottom.Load((dir / "c4.tif").string(), true));
    const Bitmap b = bottom.GetImage();
    EXPECT_EQ(Bytes(b.row(1), b.row(1) + 6), (Bytes {3, 2, 1, 6, 5, 4}));

    const Bytes grey = {10, 20, 30};
    ZevTiffFile g;
    ASSERT_TRUE(g.SetImage(3, 1, 1, 8, grey.data(), grey.size()));
    TiffFile gi;
    ASSERT_TRUE(g.Save((dir / "g.tif").string()));
    ASSERT_TRUE(gi.Load((dir / "g.tif").string(), true));
    const Bitmap gb = gi.GetImage();
    EXPECT_EQ(gb.bitCount(), 8);
    EXPECT_EQ(gb.palette().size(), 256u);
    EXPECT_EQ(gb.row(0)[2], 30);

    // Pixels fewer than the size asks for: nothing shown, nothing read past them.
    Bytes shortFile = readFile(dir / "c.tif");
    byteorder::putU32(shortFile.data() + entryAt(shortFile, 279) + 8, 11, false);
    TiffFile shortPixels;
    ASSERT_TRUE(shortPixels.Parse(shortFile.data(), shortFile.size(), true, true));
    EXPECT_TRUE(shortPixels.GetImage().isNull());

    const Bytes wide = samples(2 * 2 * 3 * 2);
    ZevTiffFile w;
    ASSERT_TRUE(w.SetImage(2, 2, 3, 48, wide.data(), wide.size()));
    EXPECT_TRUE(w.GetImage().isNull()); // 48 bits are not shown
}

TEST(ZevTiffFile, DibInputBecomesTopDownRgbRows)
{
    // A 2x2 bottom-up 24-bit DIB: bottom row first.
    const Bytes dib = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
    DibHeader header;
    header.biWidth = 2;
    header.biHeight = 2;
    header.biBitCount = 24;
    ZevTiffFile tiff;
    ASSERT_TRUE(tiff.SetImageFromDib(header, dib.data(), dib.size()));
    EXPECT_EQ(bytesOf(tiff.Pixels()), (Bytes {9, 8, 7, 12, 11, 10, 3, 2, 1, 6, 5, 4}));
    EXPECT_FALSE(tiff.SetImageFromDib(header, dib.data(), dib.size() - 1));

    const Bitmap bitmap = Bitmap::fromBottomUp(dib.data(), dib.size(), 2, 2, 24);
    ZevTiffFile fromBitmap;
    ASSERT_TRUE(fromBitmap.SetImageFromBitmap(bitmap));
    EXPECT_EQ(bytesOf(fromBitmap.Pixels()), bytesOf(tiff.Pixels()));

    ZevTiffFile grey;
    ASSERT_TRUE(grey.SetGreyFromDib(header, dib.data(), dib.size()));
    EXPECT_EQ(bytesOf(grey.Pixels()), (Bytes {7, 10, 1, 4}));
    // 8-bit rows are turned top-down too.
    const Bytes indexed = {1, 2, 0, 0, 3, 4, 0, 0};
    DibHeader h8 = header;
    h8.biBitCount = 8;
    ASSERT_TRUE(grey.SetGreyFromDib(h8, indexed.data(), indexed.size()));
    EXPECT_EQ(bytesOf(grey.Pixels()), (Bytes {3, 4, 1, 2}));
    EXPECT_EQ(grey.GetValue(TiffFile::PhotometricInterpretation), 1u);
}

// Widths whose DIB rows carry 1, 3 and 1 padding bytes: a bitmap saved as TIFF
// and loaded again comes back as the same bitmap.
TEST(ZevTiffFile, BitmapsOfOddWidthsRoundTrip)
{
    TempDir dir;
    for (const int32_t width : {1, 3, 5}) {
        for (const int32_t bits : {24, 8}) {
            SCOPED_TRACE(std::to_string(width) + " pixels, " + std::to_string(bits) + " bits");
            const int32_t height = 3;
            Bitmap bitmap(width, height, bits);
            for (int32_t y = 0; y < height; ++y)
                for (int32_t i = 0; i < width * bits / 8; ++i)
                    bitmap.row(y)[i] = static_cast<uint8_t>(y * 50 + i * 7 + 1);
            if (bits == 8)
                bitmap.setGreyPalette();
            ZevTiffFile out;
            ASSERT_TRUE(bits == 24 ? out.SetImageFromBitmap(bitmap) : out.SetGreyFromBitmap(bitmap));
            const auto path = (dir / "odd.tif").string();
            ASSERT_TRUE(out.Save(path));
            ZevTiffFile in;
            ASSERT_TRUE(in.Load(path, true));
            EXPECT_EQ(in.Pixels().size(), static_cast<size_t>(width * height * bits / 8));
            EXPECT_EQ(in.GetImage(), bitmap);
        }
    }
}

bool hasLine(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(TiffInterop, LibtiffToolsListOurTags)
{
    if (!ToolAvailable("tiffinfo") || !ToolAvailable("tiffdump"))
        GTEST_SKIP() << "libtiff-tools are not installed";
    TempDir dir;
    for (const std::string order : {"II", "MM"}) {
        savedTiff(dir, 7, 5, 3, 48, order);
        std::string info;
        ASSERT_EQ(RunTool({"tiffinfo", (dir / "image.tif").string()}, &info), 0) << info;
        EXPECT_TRUE(hasLine(info, "Image Width: 7 Image Length: 5")) << info;
        EXPECT_TRUE(hasLine(info, "Bits/Sample: 16")) << info;
        EXPECT_TRUE(hasLine(info, "Samples/Pixel: 3")) << info;
        EXPECT_TRUE(hasLine(info, "RGB color")) << info;
        EXPECT_TRUE(hasLine(info, "Software: VARIR")) << info;
        std::string dump;
        ASSERT_EQ(RunTool({"tiffdump", (dir / "image.tif").string()}, &dump), 0);
        EXPECT_TRUE(hasLine(dump, "30976 (0x7900) SHORT (3) 1<48>")) << dump;
        EXPECT_TRUE(hasLine(dump, "StripOffsets (273) LONG (4) 1<640>")) << dump;
    }
}

TEST(TiffInterop, ImageMagickReadsOurPixels)
{
    if (!ToolAvailable("convert"))
        GTEST_SKIP() << "ImageMagick is not installed";
    TempDir dir;
    struct Case {
        int16_t channels;
        int16_t bits;
        const char* order;
        const char* output; // raw samples, 8 bits each
    };
    for (const Case c : {Case {3, 24, "II", "rgb:-"}, Case {3, 24, "MM", "rgb:-"}, Case {1, 8, "II", "gray:-"}}) {
        savedTiff(dir, 5, 3, c.channels, c.bits, c.order);
        std::string raw;
        ASSERT_EQ(RunTool({"convert", (dir / "image.tif").string(), "-depth", "8", c.output}, &raw), 0);
        EXPECT_EQ(Bytes(raw.begin(), raw.end()), samples(5 * 3 * c.channels)) << c.bits << " " << c.order;
    }
}

// Writes a binary PPM (P6) or PGM (P5) of the given samples (8 or 16 bits).
std::string netpbm(int32_t w, int32_t h, int channels, int bits, const Bytes& big)
{
    std::string text = (channels == 3 ? "P6\n" : "P5\n") + std::to_string(w) + " " + std::to_string(h) + "\n"
                       + (bits == 16 ? "65535\n" : "255\n");
    text.append(big.begin(), big.end());
    return text;
}

TEST(TiffInterop, WeReadWhatOtherToolsWrite)
{
    if (!ToolAvailable("convert") || !ToolAvailable("tiffcp"))
        GTEST_SKIP() << "ImageMagick or libtiff-tools are not installed";
    TempDir dir;
    const int32_t w = 5, h = 3;
    struct Case {
        int channels;
        int bits; // per sample
        std::vector<std::string> options;
    };
    const Case cases[] = {
        {1, 8, {}}, {3, 8, {}}, {1, 16, {}}, {3, 16, {}}, {3, 8, {"-endian", "MSB"}}, {3, 16, {"-endian", "MSB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + "x" + std::to_string(c.bits) + (c.options.empty() ? "" : " MSB"));
        // Netpbm samples are big-endian; our buffer holds machine order.
        const Bytes big = samples(static_cast<size_t>(w) * h * c.channels * c.bits / 8);
        dir.write("in.pnm", netpbm(w, h, c.channels, c.bits, big));
        std::vector<std::string> args = {"convert", (dir / "in.pnm").string(), "-compress", "none"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back((dir / "magick.tif").string());
        ASSERT_EQ(RunTool(args), 0);
        ASSERT_EQ(RunTool({"tiffcp", "-c", "none", "-B", (dir / "magick.tif").string(), (dir / "cp.tif").string()}), 0);
        for (const char* name : {"magick.tif", "cp.tif"}) {
            TiffFile tiff;
            ASSERT_TRUE(tiff.Load((dir / name).string(), false)) << name;
            EXPECT_EQ(tiff.GetImageWidth(), static_cast<uint32_t>(w)) << name;
            EXPECT_EQ(tiff.GetBitsPerSample(), static_cast<uint32_t>(c.channels * c.bits)) << name;
            ASSERT_EQ(tiff.Pixels().size(), big.size()) << name;
            for (size_t i = 0; i < big.size(); i += c.bits / 8) {
                const uint32_t expected = c.bits == 16 ? byteorder::getU16(big.data() + i, true) : big[i];
                uint32_t actual = 0;
                std::memcpy(&actual, tiff.Pixels().data() + i, c.bits / 8);
                ASSERT_EQ(actual, expected) << name << " sample " << i;
            }
        }
    }
}

} // namespace
