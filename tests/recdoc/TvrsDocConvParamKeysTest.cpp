// The keys a recording writes into a ".fcv" file for what it is (colour
// type, channels, depth), its binning and its range, and what another
// recording takes back from the file; the analysis software's keys come
// from the application.

#include "TvrsFixtures.h"
#include "conversion/ConvParamVariants.h"
#include "foundation/DebugTrace.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/DebugOutput.h"
#include "recdoc/TvrsDoc.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// The value of KEY in the file's text; none when the file has no such key.
std::optional<std::string> KeyOf(const std::string& text, const std::string& key)
{
    const size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos)
        return std::nullopt;
    const size_t begin = at + key.size() + 2;
    return text.substr(begin, text.find_first_of("\r\n", begin) - begin);
}

class TestHost : public TvrsOpenHost {
public:
    conversion::PeldAppSettings PeldSettings() override { return peld; }

    conversion::PeldAppSettings peld;
};

class ConvParamKeys : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }
    void SetUp() override { CTvrsDoc::SetOpenHost(&host_); }
    void TearDown() override { CTvrsDoc::SetOpenHost(nullptr); }

    std::string Write(const std::string& name, tvrs::PixelFormat format)
    {
        tvrsfix::Options o;
        o.format = format;
        o.blockFrames = {20};
        const std::string path = (dir_ / name).string();
        EXPECT_FALSE(tvrsfix::WriteRecording(path, o).empty());
        return path;
    }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    TestHost host_;
};

struct KeysCase {
    const char* name;
    tvrs::PixelFormat format;
    int siType;
    int32_t binning;
    int saveRange;
    const char* imageType;
    const char* chCount;
};

void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }

class ConvParamKeysRoundTrip : public ConvParamKeys, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(ConvParamKeysRoundTrip, WrittenFromOneRecordingTakenByAnother)
{
    const KeysCase& c = GetParam();
    const std::string recording = Write("rec.tvr", c.format);
    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles(recording));
    TvrsSuperimposeSettings spi = doc.GetSuperimposeSettings();
    spi.siType = c.siType;
    doc.SetSuperimposeSettings(spi);
    doc.FileSet().SetCutoutEnable(c.binning);
    host_.SetSaveRangeSetting(c.saveRange);
    ASSERT_TRUE(doc.SetStartFrame({0, -3}));
    ASSERT_TRUE(doc.SetEndFrame({0, 4}));
    const std::string fcv = (dir_ / "keys.fcv").string();
    ASSERT_TRUE(doc.SaveConvParamFile(fcv, 0));

    const std::string text = testing_support::TempDir::read(fcv);
    EXPECT_EQ(KeyOf(text, "IMAGE_TYPE"), c.imageType) << "the recording's colour type, not the shown picture's";
    EXPECT_EQ(KeyOf(text, "CH_COUNT"), c.chCount);
    EXPECT_EQ(KeyOf(text, "BPC"), "8");
    EXPECT_EQ(KeyOf(text, "BINNING"), std::to_string(c.binning));
    if (std::string(c.imageType) == "BW") {
        EXPECT_EQ(KeyOf(text, "CHROMA"), "0");
    }
    EXPECT_EQ(KeyOf(text, "BEGIN_FRAME").has_value(), c.saveRange != 0);
    EXPECT_EQ(KeyOf(text, "END_FRAME").has_value(), c.saveRange != 0);

    CTvrsDoc other;
    ASSERT_TRUE(other.OpenFiles(Write("other.tvr", c.format)));
    ASSERT_TRUE(other.LoadConvParamFile(fcv));
    EXPECT_EQ(other.FileSet().GetCutoutEnable(), c.binning);
    EXPECT_EQ(other.GetImageTypeText(), c.imageType);
    EXPECT_EQ(std::to_string(other.GetChannelCount()), c.chCount);
    EXPECT_EQ(other.GetSuperimposeSettings().siType, c.siType);
    if (c.saveRange != 0) {
        EXPECT_EQ(other.GetStartFrame(), BlockFrame(0, -3));
        EXPECT_EQ(other.GetEndFrame(), BlockFrame(0, 4));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConvParamKeysRoundTrip,
    ::testing::Values(KeysCase{"monochrome", tvrs::PixelFormat::Mono8, 0, 0, 1, "BW", "1"},
                      KeysCase{"monochrome with superimpose", tvrs::PixelFormat::Mono8, 2, 0, 1, "BW", "1"},
                      KeysCase{"monochrome binned without range", tvrs::PixelFormat::Mono8, 2, 1, 0, "BW", "1"},
                      KeysCase{"colour", tvrs::PixelFormat::Bgr24, 0, 0, 1, "RGB1", "3"},
                      KeysCase{"colour binned with superimpose", tvrs::PixelFormat::Bgr24, 2, 1, 1, "RGB1", "3"},
                      KeysCase{"colour without range", tvrs::PixelFormat::Bgr24, 0, 0, 0, "RGB1", "3"}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

// The file's turn (property 182) is taken in degrees; anything but a right
// angle is traced and the picture stays upright, so the converter is never
// handed a turn it refuses and the saved settings say 0.
struct FileTurnCase {
    const char* name;
    const char* property; // none: the sample recording's own
    int16_t rotation;
    bool traced;
    const char* angle;
};

void PrintTo(const FileTurnCase& c, std::ostream* os) { *os << c.name; }

class FileTurn : public ConvParamKeys, public ::testing::WithParamInterface<FileTurnCase> {};

TEST_P(FileTurn, IsTakenOnlyAsARightAngle)
{
    const FileTurnCase& c = GetParam();
    tvrsfix::Options o;
    o.blockFrames = {20};
    if (c.property != nullptr)
        o.properties[182] = c.property;
    const std::string path = (dir_ / "turn.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(path, o).empty());
    const uint32_t mask = GetDebugTraceMask();
    SetDebugTraceMask(mask | 1u);
    std::vector<std::string> lines;
    win::InstallDebugSink([&lines](const std::string& text) { lines.push_back(text); });
    CTvrsDoc doc;
    const bool opened = doc.OpenFiles(path);
    win::RemoveDebugSink();
    SetDebugTraceMask(mask);
    ASSERT_TRUE(opened);
    EXPECT_EQ(doc.GetCutoutSettings().rotation, c.rotation);
    const bool traced = std::any_of(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.find("rotation") != std::string::npos; });
    EXPECT_EQ(traced, c.traced);
    const std::string fcv = (dir_ / "turn.fcv").string();
    ASSERT_TRUE(doc.SaveConvParamFile(fcv, 0));
    EXPECT_EQ(KeyOf(testing_support::TempDir::read(fcv), "CONVERT_ANGLE"), c.angle);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileTurn,
                         ::testing::Values(FileTurnCase{"sample", nullptr, 0, false, "0"},
                                           FileTurnCase{"half turn", "180", 180, false, "180"},
                                           FileTurnCase{"quarter turn", "270", 270, false, "270"},
                                           FileTurnCase{"no right angle", "3", 0, true, "0"},
                                           FileTurnCase{"full turn", "360", 0, true, "0"}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

// 16-bit data goes out as recorded: a file saying so is written back with
// neither turn, mirror nor cut-out (48-bit colour keeps its turn).
struct DepthCase {
    const char* name;
    tvrs::PixelFormat format;
    const char* chCount;
    const char* angle;
};

void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }

class SixteenBitKeys : public ConvParamKeys, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(SixteenBitKeys, AreWrittenWithoutTurnMirrorOrCutout)
{
    const DepthCase& c = GetParam();
    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles(Write("rec.tvr", c.format)));
    const std::string fcv = (dir_ / "deep.fcv").string();
    ASSERT_TRUE(doc.SaveConvParamFile(fcv, 0));
    conversion::CConvParam record;
    ASSERT_TRUE(record.Read(fcv));
    record.bpc = 16;
    ASSERT_TRUE(record.Write(fcv));
    ASSERT_TRUE(doc.LoadConvParamFile(fcv));
    EXPECT_EQ(doc.GetBitsPerPixel(), 16 * std::stoi(c.chCount));

    doc.SetRotation(90);
    doc.SetFlipLeftRight(1);
    doc.SetCutoutMode(1);
    const std::string again = (dir_ / "again.fcv").string();
    ASSERT_TRUE(doc.SaveConvParamFile(again, 0));
    const std::string text = testing_support::TempDir::read(again);
    EXPECT_EQ(KeyOf(text, "BPC"), "16");
    EXPECT_EQ(KeyOf(text, "CH_COUNT"), c.chCount);
    EXPECT_EQ(KeyOf(text, "CONVERT_ANGLE"), c.angle);
    EXPECT_EQ(KeyOf(text, "LR_REVERS"), "0");
    EXPECT_EQ(KeyOf(text, "TB_REVERS"), "0");
    EXPECT_EQ(KeyOf(text, "CUT_SEL"), "0");
}

INSTANTIATE_TEST_SUITE_P(Cases, SixteenBitKeys,
                         ::testing::Values(DepthCase{"16-bit monochrome", tvrs::PixelFormat::Mono8, "1", "0"},
                                           DepthCase{"48-bit colour", tvrs::PixelFormat::Bgr24, "3", "90"}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST_F(ConvParamKeys, TheAnalysisVariantCarriesTheApplicationsSettings)
{
    host_.peld.jpegQuality = 6000;
    host_.peld.relativeTime = 1;
    host_.peld.spiImgSet = 1;
    host_.peld.spiImgFileName = "logo.bmp";
    host_.peld.spiCommentPosition = 3;
    host_.peld.irigLockEvent2 = 1;
    host_.peld.spiEventDebug = 1;
    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles(Write("rec.tvr", tvrs::PixelFormat::Mono8)));
    const std::string fcv = (dir_ / "peld.fcv").string();
    ASSERT_TRUE(doc.SaveConvParamFile(fcv, 1));

    conversion::CConvPeldParam read;
    ASSERT_TRUE(read.Read(fcv));
    EXPECT_EQ(read.jpegSeqQuality, 6000);
    EXPECT_EQ(read.nodeTitle, "NickName");
    EXPECT_EQ(read.nodeName, doc.GetDisplayName());
    EXPECT_EQ(read.frameTime, 1);
    EXPECT_EQ(read.spiImgSet, 1);
    EXPECT_EQ(read.spiImgFileName, "logo.bmp");
    EXPECT_EQ(read.siCommentPos, 3);
    EXPECT_EQ(read.irigLockEvent2, 1);
    EXPECT_EQ(read.spiEventDebug, 1);
    EXPECT_EQ(read.awbFrmNo, doc.AwbSample().frame);
    const std::string text = testing_support::TempDir::read(fcv);
    EXPECT_TRUE(KeyOf(text, "BEGIN_FRAME").has_value()) << "the analysis variant always holds the range";
}

} // namespace
