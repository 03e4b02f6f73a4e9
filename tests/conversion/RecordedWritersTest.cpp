// The writers that go through the recorded-data converter: a new recorded-
// data file written by the converter in one call, and 16/48-bit TIFF files
// of the converter's sample forms, over the converter server's stand-in.

#include "PlanFixtures.h"
#include "TvrsFixtures.h"
#include "conversion/DeepTiffRun.h"
#include "conversion/RecordedFileWriter.h"
#include "conversion/SequenceWriters.h"
#include "conversion/TvrsConverterPort.h"
#include "formats/RunTool.h"
#include "obrLib/utility/obrException.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/win/StringTable.h"
#include "recfile/TvrsConverter.h"
#include "strings/StringIds.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

using namespace conversion;
using namespace conversion_test;

namespace {

class FixedDiskWatch : public DiskWatch {
public:
    explicit FixedDiskWatch(bool full) : full_(full) {}
    bool IsFull() override { return full_; }

private:
    bool full_;
};

// A recording of the stand-in as a conversion reads it: its blocks, all selected.
class TvrsSource : public ConversionSource {
public:
    explicit TvrsSource(CTvrsConverter& c)
    {
        list_.Parse(2, c.GetBlockInfoText(), 1);
        rate_ = c.GetRecordRate();
    }
    int32_t GetRecordRate() const override { return rate_; }
    SBILIST GetBlockList() const override { return list_; }
    BlockRangeList GetSelectedRanges() const override { return SelectAll(list_); }
    std::shared_ptr<const Bitmap> ReadFrame(const BlockFrame&) const override { return nullptr; }
    std::string GetFilePath() const override { return "rec.tvr"; }

    SBILIST list_;
    int32_t rate_ = 0;
};

struct Recorded {
    std::vector<std::string> messages;
    std::vector<std::pair<std::string, unsigned>> notes;
    ConversionCallbacks Callbacks()
    {
        ConversionCallbacks c;
        c.message = [this](const std::string& t) { messages.push_back(t); };
        c.status = [this](const std::string& t, unsigned id) { notes.emplace_back(t, id); };
        return c;
    }
};

class OnTheConverter : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), 0); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    void Open(const tvrsfix::Options& options)
    {
        options_ = options;
        const std::string path = (dir_ / "rec.tvr").string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path, options).empty());
        ASSERT_TRUE(driver_.CreateConverter());
        driver_.Open(path);
    }

    testing_support::TempDir dir_;
    tvrsfix::Options options_;
    CTvrsConverter driver_;
};

// ---- Recorded-data files ----

TEST_F(OnTheConverter, ARangeAcrossBlocksBecomesANewRecording)
{
    Open(tvrsfix::Options {});
    TvrsConverterPort port(driver_);
    SBILIST list;
    ASSERT_TRUE(list.Parse(2, driver_.GetBlockInfoText(), 1));
    RecordedFileRequest request;
    request.outPath = (dir_ / "cut.tvr").string();
    request.start = BlockFrame(0, 0);
    request.end = BlockFrame(1, 0);
    Recorded seen;
    const ConversionOutcome outcome = WriteRecordedFile(port, list, request, nullptr, seen.Callbacks());
    ASSERT_TRUE(outcome.result);
    EXPECT_TRUE(seen.messages.empty());
    CTvrsConverter back;
    ASSERT_TRUE(back.CreateConverter());
    back.Open(request.outPath);
    EXPECT_EQ(back.GetValue23(), 19) << "frames 0..9 of block 0 and -8..0 of block 1";
}

TEST_F(OnTheConverter, TheConvertersReasonIsShownWhenItFails)
{
    Open(tvrsfix::Options {});
    TvrsConverterPort port(driver_);
    SBILIST list;
    ASSERT_TRUE(list.Parse(2, driver_.GetBlockInfoText(), 1));
    RecordedFileRequest request;
    request.outPath = (dir_ / "cut.tvr").string();
    request.start = BlockFrame(0, 500); // beyond the recording
    request.end = BlockFrame(1, 0);
    Recorded seen;
    const ConversionOutcome outcome = WriteRecordedFile(port, list, request, nullptr, seen.Callbacks());
    EXPECT_FALSE(outcome.result);
    ASSERT_EQ(seen.messages.size(), 1u);
    EXPECT_EQ(seen.messages[0], request.outPath + " : the range is not in the file\n");
    EXPECT_FALSE(std::filesystem::exists(request.outPath));
}

// Records the converter calls; throws what it is given.
class FakeConverter : public ConverterPort {
public:
    void ConvertToFile(const std::string& path, int16_t sb, int32_t sf, int16_t eb, int32_t ef) override
    {
        ++calls;
        args = {sb, sf, eb, ef};
        lastPath = path;
        if (throwErrno != 0)
            throw obrException("converter", 0, 7, throwErrno, "cannot write");
    }
    int32_t FrameDataSize(int16_t) override { return 0; }
    void SelectFrame(int16_t, int32_t) override {}
    void ReadFrameData(int16_t, uint8_t*, int32_t) override {}
    bool HasBinning() override { return false; }
    int32_t GetBinning() override { return 0; }
    void SetBinning(int32_t) override {}
    int16_t GetChroma() override { return 0; }
    void SetChroma(int16_t) override {}
    int16_t GetRotation() override { return 0; }
    void SetRotation(int16_t) override {}
    void SetCutout(const CutoutRect&) override {}

    int calls = 0;
    std::vector<int32_t> args;
    std::string lastPath;
    int throwErrno = 0;
};

struct RecordedCase {
    const char* name;
    int32_t mode;
    bool burstAllowed;
    bool diskFull;
    int throwErrno;
    // Expected.
    bool called;
    bool result;
    win::UINT refusal; // string shown, 0 none
    bool diskFullNote;
};

class RecordedFileRules : public testing::TestWithParam<RecordedCase> {};

TEST_P(RecordedFileRules, RefuseOrCallTheConverterOnce)
{
    const RecordedCase& c = GetParam();
    SBILIST list = MakeList(c.mode, {{0, 999}, {0, 999}, {0, 999}, {1000, 1200}});
    list.blocks[3].frameOffset = 1000; // block 3 renumbered from 1000
    FakeConverter converter;
    converter.throwErrno = c.throwErrno;
    FixedDiskWatch watch(c.diskFull);
    RecordedFileRequest request;
    request.outPath = "/out/cut.tvr";
    request.start = BlockFrame(3, 1005);
    request.end = BlockFrame(3, 1100);
    request.burstWriteAllowed = c.burstAllowed;
    Recorded seen;
    const ConversionOutcome outcome = WriteRecordedFile(converter, list, request, &watch, seen.Callbacks());
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(converter.calls, c.called ? 1 : 0);
    if (c.called) {
        EXPECT_EQ(converter.args, (std::vector<int32_t> {3, 5, 3, 100})) << "offsets are removed";
    }
    if (c.refusal != 0) {
        ASSERT_EQ(seen.messages.size(), 1u);
        EXPECT_EQ(seen.messages[0], win::LoadStringText(c.refusal));
    }
    EXPECT_EQ(outcome.outputLimitHit, c.diskFullNote);
    if (c.diskFullNote) {
        ASSERT_EQ(seen.notes.size(), 1u);
        EXPECT_EQ(seen.notes[0].first, "/out/cut.tvr " + win::LoadStringText(IDS_CAUSE_DISK_FULL));
        EXPECT_EQ(seen.notes[0].second, IDS_CONVERSION_ABORTED);
    } else {
        EXPECT_TRUE(seen.notes.empty());
    }
    if (c.throwErrno != 0 && !c.diskFullNote) {
        ASSERT_EQ(seen.messages.size(), 1u);
        EXPECT_EQ(seen.messages[0], "/out/cut.tvr : cannot write\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Writers, RecordedFileRules,
    testing::Values(RecordedCase {"multi trigger recording", 2, false, false, 0, true, true, 0, false},
                    RecordedCase {"burst recording refused", 1, false, false, 0, false, false, IDS_NO_CUT_BURST, false},
                    RecordedCase {"linear recording refused", 3, false, false, 0, false, false, IDS_NO_CUT_LINEAR,
                                  false},
                    RecordedCase {"burst recording when the setting allows it", 1, true, false, 0, true, true, 0,
                                  false},
                    RecordedCase {"full drive before the call", 2, false, true, 0, false, false, 0, true},
                    RecordedCase {"drive fills during the call", 2, false, false, ENOSPC, true, false, 0, true},
                    RecordedCase {"converter failure", 2, false, false, EIO, true, false, 0, false}),
    [](const testing::TestParamInfo<RecordedCase>& info) { return testing_support::CaseName(info.param.name); });

// ---- 16 and 48-bit TIFF files ----

using TiffPtr = std::unique_ptr<TIFF, decltype(&TIFFClose)>;

struct DeepCase {
    const char* name;
    tvrs::PixelFormat format;
    int32_t depth;
    const char* colorType;
    uint16_t samples;
};

class DeepTiff : public OnTheConverter, public testing::WithParamInterface<DeepCase> {};

TEST_P(DeepTiff, StoresTheConvertersSamplesUnchangedAndPutsItsStateBack)
{
    const DeepCase& c = GetParam();
    tvrsfix::Options options;
    options.format = c.format;
    options.width = 24;
    options.height = 10;
    options.blockFrames = {3, 2};
    Open(options);
    driver_.SetConvertAngle(90);
    driver_.SetCutoutRect(2, 2, 13, 7);
    TvrsConverterPort port(driver_);
    TvrsSource source(driver_);
    DeepTiffSettings settings;
    settings.outPath = (dir_ / "deep.tif").string();
    settings.bitDepth = c.depth;
    settings.colorType = c.colorType;
    settings.imageWidth = 24;
    settings.imageHeight = 10;
    settings.cutoutOn = true;
    settings.cutout = {2, 2, 13, 7};
    DeepTiffRun run(source, port, nullptr, settings, {});
    const ConversionOutcome outcome = run.Write();
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ(outcome.framesWritten, 5);
    EXPECT_EQ(driver_.GetConvertAngle(), 90) << "the rotation is back";
    int16_t l = 0, t = 0, r = 0, b = 0;
    driver_.GetCutoutRect(&l, &t, &r, &b);
    EXPECT_EQ((std::vector<int16_t> {l, t, r, b}), (std::vector<int16_t> {2, 2, 13, 7}));

    TIFFSetWarningHandler(nullptr);
    for (int f = 0; f < 5; ++f) {
        char name[32];
        std::snprintf(name, sizeof name, "deep_%08d.tif", f);
        const TiffPtr tif(TIFFOpen((dir_ / name).c_str(), "r"), &TIFFClose);
        ASSERT_TRUE(tif) << name;
        uint32_t w = 0, h = 0;
        uint16_t bits = 0, samples = 0;
        TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &w);
        TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &h);
        TIFFGetField(tif.get(), TIFFTAG_BITSPERSAMPLE, &bits);
        TIFFGetField(tif.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
        EXPECT_EQ(w, 24u) << "whole, unturned frames";
        EXPECT_EQ(h, 10u);
        EXPECT_EQ(bits, 16);
        EXPECT_EQ(samples, c.samples);
        uint32_t count = 0;
        void* values = nullptr;
        ASSERT_TRUE(TIFFGetField(tif.get(), 0x7900, &count, &values));
        EXPECT_EQ(*static_cast<const uint16_t*>(values), c.depth);
        const std::vector<std::byte> stored = tvrsfix::MakeFrame(options, f);
        std::vector<uint16_t> row(24u * c.samples);
        for (uint32_t y = 0; y < 10; ++y) {
            ASSERT_EQ(TIFFReadScanline(tif.get(), row.data(), y), 1);
            for (uint32_t x = 0; x < 24; ++x) {
                const size_t p = y * 24 + x;
                if (c.format == tvrs::PixelFormat::Mono16) {
                    const auto want = static_cast<uint16_t>(static_cast<uint8_t>(stored[2 * p]) |
                                                            static_cast<uint8_t>(stored[2 * p + 1]) << 8);
                    ASSERT_EQ(row[x], want) << x << "," << y;
                } else {
                    for (int ch = 0; ch < 3; ++ch)
                        ASSERT_EQ(row[3 * x + ch], 257 * static_cast<uint8_t>(stored[3 * p + 2 - ch]))
                            << "red first";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Writers, DeepTiff,
    testing::Values(DeepCase {"raw sixteen bit", tvrs::PixelFormat::Mono16, 16, "RAW2", 1},
                    DeepCase {"monochrome sixteen bit", tvrs::PixelFormat::Mono16, 16, "BW", 1},
                    DeepCase {"colour forty eight bit", tvrs::PixelFormat::Bgr24, 48, "RGB", 3}),
    [](const testing::TestParamInfo<DeepCase>& info) { return testing_support::CaseName(info.param.name); });

TEST_F(OnTheConverter, RawOutputOfARestrictedRecordingWritesNothingAndKeepsTheState)
{
    tvrsfix::Options options;
    options.format = tvrs::PixelFormat::Mono16;
    Open(options);
    driver_.SetConvertAngle(180);
    TvrsConverterPort port(driver_);
    TvrsSource source(driver_);
    DeepTiffSettings settings;
    settings.outPath = (dir_ / "deep.tif").string();
    settings.bitDepth = 16;
    settings.colorType = "RAW2";
    settings.rawRestricted = true;
    settings.imageWidth = static_cast<int32_t>(options.width);
    settings.imageHeight = static_cast<int32_t>(options.height);
    Recorded seen;
    DeepTiffRun run(source, port, nullptr, settings, seen.Callbacks());
    EXPECT_FALSE(run.Write().result);
    EXPECT_TRUE(seen.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(dir_ / "deep_00000000.tif"));
    EXPECT_EQ(driver_.GetConvertAngle(), 180);
}

TEST_F(OnTheConverter, AFullDriveStopsTheDeepRunWithTheBarNote)
{
    tvrsfix::Options options;
    options.format = tvrs::PixelFormat::Mono16;
    Open(options);
    TvrsConverterPort port(driver_);
    TvrsSource source(driver_);
    DeepTiffSettings settings;
    settings.outPath = (dir_ / "deep.tif").string();
    settings.imageWidth = static_cast<int32_t>(options.width);
    settings.imageHeight = static_cast<int32_t>(options.height);
    FixedDiskWatch full(true);
    Recorded seen;
    DeepTiffRun run(source, port, &full, settings, seen.Callbacks());
    const ConversionOutcome outcome = run.Write();
    EXPECT_FALSE(outcome.result);
    EXPECT_TRUE(outcome.outputLimitHit);
    ASSERT_EQ(seen.notes.size(), 1u);
    EXPECT_EQ(seen.notes[0].second, IDS_CONVERSION_ABORTED);
}

// What the user chose, "TIFF48 (48bit) Sequence (*.tif)", read back by
// libtiff's own tool; a recording that cannot give the form writes nothing
// and says why.
TEST_F(OnTheConverter, FortyEightBitTiffIsWrittenOrRefusedWithTheReason)
{
    struct Case {
        tvrs::PixelFormat format;
        const char* colorType;
        int32_t depth;
        win::UINT refusal; // 0: written
    };
    win::SetStringLanguage(0x0409);
    int n = 0;
    for (const Case& c : {Case {tvrs::PixelFormat::Mono8, "BW", 48, IDS_DEEP_TIFF_NEEDS_COLOUR},
                          Case {tvrs::PixelFormat::Bgr24, "BW", 16, IDS_DEEP_TIFF_NEEDS_MONO},
                          Case {tvrs::PixelFormat::Bgr24, "RGB", 48, 0}}) {
        tvrsfix::Options options;
        options.format = c.format;
        options.width = 12;
        options.height = 6;
        options.blockFrames = {2};
        const std::string recording = (dir_ / ("rec" + std::to_string(++n) + ".tvr")).string();
        ASSERT_FALSE(tvrsfix::WriteRecording(recording, options).empty());
        CTvrsConverter converter;
        ASSERT_TRUE(converter.CreateConverter());
        converter.Open(recording);
        TvrsConverterPort port(converter);
        TvrsSource source(converter);
        testing_support::TempDir out;
        DeepTiffSettings settings;
        settings.outPath = (out / "deep.tif").string();
        settings.bitDepth = c.depth;
        settings.colorType = c.colorType;
        settings.imageWidth = 12;
        settings.imageHeight = 6;
        Recorded seen;
        DeepTiffRun run(source, port, nullptr, settings, seen.Callbacks());
        const ConversionOutcome outcome = run.Write();
        if (c.refusal != 0) {
            EXPECT_FALSE(outcome.result);
            EXPECT_EQ(seen.messages, std::vector<std::string> {win::LoadStringText(c.refusal)});
            EXPECT_TRUE(std::filesystem::is_empty(out.path()));
            continue;
        }
        ASSERT_TRUE(outcome.result);
        EXPECT_EQ(outcome.framesWritten, 2);
        if (!testing_support::ToolAvailable("tiffinfo"))
            GTEST_SKIP() << "libtiff-tools are not installed";
        for (const char* name : {"deep_00000000.tif", "deep_00000001.tif"}) {
            std::string info;
            ASSERT_EQ(testing_support::RunTool({"tiffinfo", (out / name).string()}, &info), 0) << name;
            EXPECT_NE(info.find("Image Width: 12 Image Length: 6"), std::string::npos) << info;
            EXPECT_NE(info.find("Bits/Sample: 16"), std::string::npos) << info;
            EXPECT_NE(info.find("Samples/Pixel: 3"), std::string::npos) << info;
            EXPECT_NE(info.find("RGB color"), std::string::npos) << info;
        }
    }
}

TEST(DeepTiffForms, FollowTheDepthAndColourType)
{
    EXPECT_EQ(DeepTiffForm(16, "RAW2"), kFormRaw);
    EXPECT_EQ(DeepTiffForm(16, "BW"), kFormMono16);
    EXPECT_EQ(DeepTiffForm(48, "RGB"), kFormColour48);
    EXPECT_EQ(DeepTiffForm(24, "RGB"), -1);
}

} // namespace
