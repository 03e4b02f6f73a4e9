// Conversion parameter files of a recording: what the document writes into
// a ".fcv" file comes back when the file is loaded into another document
// of the same recording, on the document's side (orientation, zoom,
// cut-out, superimpose, range, codec) and on the converter's (image
// quality); brightness keeps its value through a save and a load and
// through the settings kept over a re-open, and nothing is written beside
// the recording.

#include "TvrsFixtures.h"
#include "conversion/CodecNames.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"
#include "recdoc/ShownPixel.h"
#include "recdoc/TvrsDoc.h"
#include "support/CaseName.h"
#include "strings/StringIds.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

class TvrsDocConvParamTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    void SetUp() override
    {
        recording_ = (dir_ / "rec" / "rec.tvr").string();
        std::filesystem::create_directories(dir_ / "rec");
        ASSERT_FALSE(tvrsfix::WriteRecording(recording_, tvrsfix::Options{}).empty());
        ASSERT_TRUE(doc_.OpenFiles(recording_));
    }

    std::vector<std::string> RecordingFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_ / "rec"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    std::string recording_;
    CTvrsDoc doc_;
};

TEST_F(TvrsDocConvParamTest, SavedFileAppliedToAnotherDocumentGivesTheSameSettings)
{
    doc_.SetFlipLeftRight(1);
    doc_.ChangeRotation(90);
    doc_.FileSet().SetConvertAngle(GetConverterRotation(doc_.GetCutoutSettings()));
    TvrsSuperimposeSettings spi;
    spi.siType = 2;
    spi.siRecComment = 1;
    spi.siFrameType = 1;
    doc_.SetSuperimposeSettings(spi);
    ASSERT_TRUE(doc_.SetStartFrame({0, -4}));
    ASSERT_TRUE(doc_.SetEndFrame({0, 5}));
    TvrsConversionSettings codec;
    codec.outputTypeText = "avi";
    codec.codecName = "Motion JPEG";
    codec.quality = 8000;
    codec.keyFrame = 10;
    codec.aviFpsScale = 1;
    codec.aviFpsRate = 25;
    doc_.SetConversionSettings(codec);
    doc_.FileSet().SetGamma(2);
    doc_.FileSet().SetContrast(40);
    const std::string fcv = (dir_ / "settings.fcv").string();
    ASSERT_TRUE(doc_.SaveConvParamFile(fcv, 0));

    CTvrsDoc other;
    ASSERT_TRUE(other.OpenFiles(recording_));
    ASSERT_TRUE(other.LoadConvParamFile(fcv));
    const CutoutSettings cut = other.GetCutoutSettings();
    EXPECT_TRUE(cut.flipLeftRight);
    EXPECT_FALSE(cut.flipTopBottom);
    EXPECT_EQ(cut.rotation, 90);
    const TvrsSuperimposeSettings loaded = other.GetSuperimposeSettings();
    EXPECT_EQ(loaded.siType, 2);
    EXPECT_EQ(loaded.siRecComment, 1);
    EXPECT_EQ(loaded.siFrameType, 1);
    EXPECT_EQ(other.GetStartFrame(), BlockFrame(0, -4));
    EXPECT_EQ(other.GetEndFrame(), BlockFrame(0, 5));
    const TvrsConversionSettings kept = other.GetConversionSettings();
    EXPECT_EQ(kept.outputTypeText, "avi");
    EXPECT_EQ(kept.codecName, "Motion JPEG");
    EXPECT_EQ(kept.quality, 8000);
    EXPECT_EQ(kept.keyFrame, 10);
    EXPECT_EQ(kept.aviFpsRate, 25);
    EXPECT_EQ(other.FileSet().GetGamma(), 2);
    EXPECT_EQ(other.FileSet().GetContrast(), 40);

    // The file written again from the loaded document is the same file.
    const std::string again = (dir_ / "again.fcv").string();
    ASSERT_TRUE(other.SaveConvParamFile(again, 0));
    EXPECT_EQ(testing_support::TempDir::read(again), testing_support::TempDir::read(fcv));
}

// Every turn with every mirror, set as the rotation and flip commands set
// them, comes back from a ".fcv" file as the same picture: a mirrored
// picture's converter turns the other way, and the file holds the angle the
// user chose.
TEST_F(TvrsDocConvParamTest, SavedOrientationShowsTheSamePictureInAFreshDocument)
{
    struct Mirror {
        const char* name;
        int topBottom, leftRight;
    };
    const Mirror mirrors[] = {{"none", 0, 0}, {"top-bottom", 1, 0}, {"left-right", 0, 1}, {"both", 1, 1}};
    std::map<std::vector<uint8_t>, std::string> distinct;
    for (const int16_t angle : {0, 90, 180, 270}) {
        for (const Mirror& m : mirrors) {
            SCOPED_TRACE(std::to_string(angle) + " " + m.name);
            CTvrsDoc doc;
            ASSERT_TRUE(doc.OpenFiles(recording_));
            doc.SetFlipTopBottom(m.topBottom);
            doc.SetFlipLeftRight(m.leftRight);
            doc.ChangeRotation(angle);
            doc.FileSet().SetConvertAngle(GetConverterRotation(doc.GetCutoutSettings()));
            const std::shared_ptr<const Bitmap> before = doc.ReadFrame({0, 3}, true);
            ASSERT_TRUE(before && !before->isNull());
            const std::string fcv = (dir_ / "turn.fcv").string();
            ASSERT_TRUE(doc.SaveConvParamFile(fcv, 0));

            CTvrsDoc fresh;
            ASSERT_TRUE(fresh.OpenFiles(recording_));
            ASSERT_TRUE(fresh.LoadConvParamFile(fcv));
            EXPECT_EQ(fresh.GetCutoutSettings().rotation, angle);
            EXPECT_EQ(fresh.FileSet().GetConvertAngle(), doc.FileSet().GetConvertAngle());
            const std::shared_ptr<const Bitmap> after = fresh.ReadFrame({0, 3}, true);
            ASSERT_TRUE(after && !after->isNull());
            ASSERT_EQ(after->width(), before->width());
            ASSERT_EQ(after->height(), before->height());
            bool same = true;
            std::vector<uint8_t> pixels;
            for (int32_t y = 0; y < before->height() && same; ++y)
                for (int32_t x = 0; x < before->width() && same; ++x) {
                    const Bgr b = ShownPixel(*before, x, y);
                    same = ShownPixel(*after, x, y) == b;
                    pixels.push_back(b[0]);
                }
            EXPECT_TRUE(same) << "the loaded picture differs from the saved one";
            distinct.emplace(pixels, std::to_string(angle) + " " + m.name);
        }
    }
    // The eight orientations of a picture are eight pictures: a test pattern
    // with symmetries would hide a wrong turn.
    EXPECT_EQ(distinct.size(), 8u);
}

// The custom white-balance gains are what a re-open keeps, whichever mode
// is chosen when the settings are taken (a preset, the automatic balance):
// the mode comes back, and under a preset the custom gains beneath it.
TEST_F(TvrsDocConvParamTest, CustomWhiteBalanceGainsSurviveAReopenUnderEveryMode)
{
    for (const int16_t mode : {0, 2, 5}) {
        SCOPED_TRACE(mode);
        RecordFileSet& files = doc_.FileSet();
        files.SetWhiteBalance(0);
        files.SetWbRGain(1.5);
        files.SetWbBGain(0.75);
        files.SetWhiteBalance(mode);
        const BlockFrame position = doc_.GetCurFrame();
        std::unique_ptr<conversion::CTmpConvParam> kept = doc_.SaveImageSettingsTemp();
        ASSERT_TRUE(kept);
        EXPECT_EQ(files.GetWhiteBalance(), mode) << "taking the settings leaves the mode";
        EXPECT_DOUBLE_EQ(kept->wbRGain, 1.5);
        EXPECT_DOUBLE_EQ(kept->wbBGain, 0.75);

        doc_.CloseMedia();
        ASSERT_TRUE(doc_.OpenFiles(recording_));
        doc_.RestoreImageSettings(kept.get(), position);
        EXPECT_EQ(doc_.FileSet().GetWhiteBalance(), mode);
        if (mode == 5)
            continue; // the automatic balance measures its own gains again
        doc_.FileSet().SetWhiteBalance(0);
        EXPECT_DOUBLE_EQ(doc_.FileSet().GetWbRGain(), 1.5);
        EXPECT_DOUBLE_EQ(doc_.FileSet().GetWbBGain(), 0.75);
    }
}

// A T=0 rewrite opens the files again: the white balance comes back as it
// was, the mode over the custom gains and the automatic balance's own.
TEST_F(TvrsDocConvParamTest, AT0RewriteKeepsTheWhiteBalanceOfEveryMode)
{
    for (const int16_t mode : {0, 2, 5}) {
        SCOPED_TRACE(mode);
        RecordFileSet& files = doc_.FileSet();
        files.SetWhiteBalance(0);
        files.SetWbRGain(1.5);
        files.SetWbBGain(0.75);
        files.SetWhiteBalance(5);
        files.SetWbRGain(1.25);
        files.SetWbBGain(0.5);
        files.SetWhiteBalance(mode);
        doc_.SetT0Frame(1, 1 + mode, true, 0);
        ASSERT_EQ(doc_.GetTrigFrameValue(1), 1 + mode) << "rewritten";
        EXPECT_EQ(files.GetWhiteBalance(), mode);
        files.SetWhiteBalance(5);
        EXPECT_DOUBLE_EQ(files.GetWbRGain(), 1.25);
        EXPECT_DOUBLE_EQ(files.GetWbBGain(), 0.5);
        files.SetWhiteBalance(0);
        EXPECT_DOUBLE_EQ(files.GetWbRGain(), 1.5);
        EXPECT_DOUBLE_EQ(files.GetWbBGain(), 0.75);
    }
}

// A file naming a codec by a name this machine does not know loads with
// the name of the codec its handler stands for.
TEST_F(TvrsDocConvParamTest, ALoadedRecordNamesTheCodecOfItsHandler)
{
    const std::string fcv = (dir_ / "named.fcv").string();
    ASSERT_TRUE(doc_.SaveConvParamFile(fcv, 0));
    conversion::CConvParam record;
    ASSERT_TRUE(record.Read(fcv));
    record.videoCodec = "x";
    record.fccHandler = 0x47504A4D; // "MJPG"
    record.softMjpeg = 0;
    ASSERT_TRUE(record.Write(fcv));
    ASSERT_TRUE(doc_.LoadConvParamFile(fcv));
    std::string expected;
    if (!conversion::GetCodecDisplayName(0x47504A4D, expected))
        expected = win::LoadStringText(conversion::IDS_MJPEG);
    EXPECT_EQ(doc_.GetConversionSettings().codecName, expected);
    EXPECT_EQ(doc_.GetConversionSettings().fourcc, 0x47504A4Du);
}

// The codec a record names follows its handler: the built-in Motion-JPEG
// switch names the built-in codec, whatever name the document kept.
TEST_F(TvrsDocConvParamTest, TheRecordNamesTheCodecOfItsHandler)
{
    TvrsConversionSettings codec;
    codec.outputTypeText = "avi";
    codec.codecName = "an old name";
    codec.softMjpeg = 1;
    doc_.SetConversionSettings(codec);
    const std::string fcv = (dir_ / "codec.fcv").string();
    ASSERT_TRUE(doc_.SaveConvParamFile(fcv, 0));
    conversion::CConvParam saved;
    ASSERT_TRUE(saved.Read(fcv));
    std::string name;
    ASSERT_TRUE(saved.GetVideoCodec(name));
    EXPECT_EQ(name, win::LoadStringText(conversion::IDS_MJPEG));
    EXPECT_EQ(doc_.GetConversionSettings().codecName, name);
}

struct BrightnessCase {
    const char* name;
    int16_t percent;
};

class BrightnessScale : public TvrsDocConvParamTest, public ::testing::WithParamInterface<BrightnessCase> {};

TEST_P(BrightnessScale, SurvivesASaveAndALoad)
{
    const int16_t percent = GetParam().percent;
    doc_.FileSet().SetBrightness(BrightnessValueOf(percent));
    const std::string fcv = (dir_ / "bright.fcv").string();
    ASSERT_TRUE(doc_.SaveConvParamFile(fcv, 0));
    conversion::CConvParam saved;
    ASSERT_TRUE(saved.Read(fcv));
    int16_t inFile = 0;
    ASSERT_TRUE(saved.GetBrightness(inFile));
    EXPECT_EQ(inFile, percent);

    doc_.FileSet().SetBrightness(0);
    ASSERT_TRUE(doc_.LoadConvParamFile(fcv));
    EXPECT_EQ(doc_.FileSet().GetBrightness(), BrightnessValueOf(percent));
}

TEST_P(BrightnessScale, SurvivesAReopenWithoutAFileBesideTheRecording)
{
    const int16_t percent = GetParam().percent;
    doc_.FileSet().SetBrightness(BrightnessValueOf(percent));
    const std::vector<std::string> before = RecordingFolder();
    const BlockFrame position = doc_.GetCurFrame();
    std::unique_ptr<conversion::CTmpConvParam> kept = doc_.SaveImageSettingsTemp();
    ASSERT_TRUE(kept);
    EXPECT_EQ(RecordingFolder(), before);

    doc_.CloseMedia();
    ASSERT_TRUE(doc_.OpenFiles(recording_));
    EXPECT_EQ(doc_.FileSet().GetBrightness(), 0) << "a new converter starts from its default";
    doc_.RestoreImageSettings(kept.get(), position);
    EXPECT_EQ(doc_.FileSet().GetBrightness(), BrightnessValueOf(percent));
    EXPECT_EQ(RecordingFolder(), before);
}

INSTANTIATE_TEST_SUITE_P(Percents, BrightnessScale,
                         ::testing::Values(BrightnessCase{"half", 50}, BrightnessCase{"darker by a quarter", -25},
                                           BrightnessCase{"full", 100}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

// Cut-out positions and window sizes at the ends of the 32-bit range (their
// negation and sums overflowed, the window's bitmap could not be made) load
// as a window of at most 16384 pixels a side and an offset clamped to it.
struct CutoutKeysCase {
    const char* name;
    std::map<std::string, std::string> keys;
};

void PrintTo(const CutoutKeysCase& c, std::ostream* os)
{
    *os << c.name;
}

class CutoutKeysFromFile : public TvrsDocConvParamTest, public ::testing::WithParamInterface<CutoutKeysCase> {};

TEST_P(CutoutKeysFromFile, LoadAsAnOffsetClampedToTheWindow)
{
    const std::string fcv = (dir_ / "cut.fcv").string();
    ASSERT_TRUE(doc_.SaveConvParamFile(fcv, 0));
    std::string text = testing_support::TempDir::read(fcv);
    std::map<std::string, std::string> keys = GetParam().keys;
    keys.emplace("CUT_SEL", "1");
    for (const auto& [key, value] : keys) {
        const size_t at = text.find("\n" + key + "=");
        ASSERT_NE(at, std::string::npos) << key;
        const size_t end = text.find_first_of("\r\n", at + 1);
        text.replace(at + 1, end - at - 1, key + "=" + value);
    }
    std::ofstream(fcv, std::ios::binary | std::ios::trunc) << text;
    ASSERT_TRUE(doc_.LoadConvParamFile(fcv));
    const CutoutSettings cut = doc_.GetCutoutSettings();
    ASSERT_TRUE(cut.cutoutOn);
    EXPECT_LE(std::max(cut.windowWidth, cut.windowHeight), 16384) << "a window no bitmap can hold is not taken";
    const CutPoint offset = doc_.GetCutoutOffset();
    EXPECT_EQ(ClampCutoutOffset(cut, offset), offset);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutoutKeysFromFile,
    ::testing::Values(
        CutoutKeysCase{"position at the 32-bit minimum", {{"CRECT_X", "-2147483648"}, {"CRECT_Y", "-2147483648"}}},
        CutoutKeysCase{"position at the 32-bit maximum", {{"CRECT_X", "2147483647"}, {"CRECT_Y", "2147483647"}}},
        CutoutKeysCase{"bottom-left position beyond a window of the largest height",
                       {{"CRECT_BL0_X", "-2147483648"},
                        {"CRECT_BL0_Y", "2147483647"},
                        {"CRECT_W", "2147483647"},
                        {"CRECT_H", "2147483647"}}}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST_F(TvrsDocConvParamTest, LoadOfAMissingFileChangesNothing)
{
    doc_.FileSet().SetContrast(33);
    EXPECT_FALSE(doc_.LoadConvParamFile((dir_ / "none.fcv").string()));
    EXPECT_EQ(doc_.FileSet().GetContrast(), 33);
    EXPECT_FALSE(doc_.SaveConvParamFile("", 0));
}

} // namespace
