// The recorded-data document's image size and turn: an N-CAM from serial
// 10000 on takes its size from its size text, a new rotation centres the
// image in the cut-out window again, and the AVI playback rate follows the
// recording when the settings say so.

#include "TvrsFixtures.h"
#include "docview/DocTestKinds.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/RecordingTexts.h"
#include "recdoc/TvrsDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class TvrsDocGeometry : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    void Open(const tvrsfix::Options& o)
    {
        const std::string path = (dir_ / "rec.tvr").string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path, o).empty());
        ASSERT_TRUE(doc_.OpenFiles(path));
    }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    CTvrsDoc doc_;
};

struct NCamCase {
    const char* name;
    const char* model;
    int32_t serial;
    const char* sizeText;
    int width, height;
    bool highSerial, is640x416;
};

class NCamImageSize : public TvrsDocGeometry, public ::testing::WithParamInterface<NCamCase> {};

// The fixture records 64 x 48; the size text speaks for the high serials.
TEST_P(NCamImageSize, OutputSizeFollowsTheSizeTextOfHighSerials)
{
    const NCamCase& c = GetParam();
    tvrsfix::Options o;
    o.serial = c.serial;
    o.properties[186] = c.model;
    o.properties[227] = c.sizeText;
    Open(o);
    EXPECT_EQ(doc_.IsNCamHighSerial(), c.highSerial);
    EXPECT_EQ(doc_.IsNCam640x416(), c.is640x416);
    EXPECT_EQ(doc_.GetImageSizeText(), c.sizeText);
    int width = -1, height = -1;
    doc_.GetOutputDibSize(width, height);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
    EXPECT_EQ(doc_.GetImageWidth(), c.width);
    EXPECT_EQ(doc_.GetImageHeight(), c.height);
    if (c.width == 0)
        return;
    const CutoutSettings cut = doc_.FileCutoutSettings();
    EXPECT_EQ(cut.imageWidth, c.width);
    EXPECT_EQ(cut.imageHeight, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    , NCamImageSize,
    ::testing::Values(NCamCase{"Serial10000", "N-CAM", 10000, "60x40", 60, 40, true, false},
                      NCamCase{"Serial9999", "N-CAM", 9999, "60x40", 64, 48, false, false},
                      NCamCase{"OtherModel", "M-CAM", 10000, "60x40", 64, 48, false, false},
                      NCamCase{"HeightCappedByTheFile", "N-CAM", 12000, "60x100", 60, 48, true, false},
                      NCamCase{"UnreadableText", "N-CAM", 10000, "wide", 0, 0, true, false},
                      NCamCase{"TextOf32Characters", "N-CAM", 10000, "00000000000000000000000000060x40", 0, 0,
                               true, false},
                      NCamCase{"J640x416", "N-CAM", 10000, "640x416", 640, 48, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileImageSize, OtherFilesAnswerTheirSizeValue)
{
    EXPECT_EQ(FileImageSize(false, "60x40", (64 << 16) | 48), (64 << 16) | 48);
    EXPECT_EQ(FileImageSize(true, "", (64 << 16) | 48), (64 << 16) | 48) << "no text: the size value";
    EXPECT_EQ(FileImageSize(true, "-5x40", (64 << 16) | 48), 0);
}

// The optional text 232 (a recording priority) is noted at the open.
TEST_F(TvrsDocGeometry, TheOpenNotesWhetherTheFileCarriesText232)
{
    EXPECT_FALSE(doc_.HasText232()) << "no files";
    EXPECT_FALSE(doc_.GetHasText232());
    struct Case {
        const char* text; // null: the file has no text 232
        bool present;
    };
    for (const Case& c : {Case{"SENSITIVE", true}, Case{"", false}, Case{nullptr, false}}) {
        CTvrsDoc doc;
        tvrsfix::Options o;
        if (c.text)
            o.properties[232] = c.text;
        const std::string path = (dir_ / "rec232.tvr").string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path, o).empty());
        ASSERT_TRUE(doc.OpenFiles(path));
        EXPECT_EQ(doc.HasText232(), c.present) << (c.text ? c.text : "none");
        EXPECT_EQ(doc.GetHasText232(), c.present) << (c.text ? c.text : "none");
    }
}

// A new turn gives the open layout its title again; the same turn does not.
TEST_F(TvrsDocGeometry, ANewRotationRetitlesTheLayout)
{
    DocSettingsPort settings;
    settings.SetLayoutTestName("Drop test 7");
    CBNLightDoc::SetAppSettings(&settings);
    TestDoc layout(kDocThumbnail);
    CTvrsDoc::SetLayoutDocSource([&layout] { return &layout; });
    Open(tvrsfix::Options{});
    layout.SetTitle("old");
    doc_.ChangeRotation(doc_.GetCutoutSettings().rotation);
    EXPECT_EQ(layout.GetTitle(), "old");
    doc_.ChangeRotation(90);
    EXPECT_EQ(layout.GetTitle(), " Drop test 7 ");
    CTvrsDoc::SetLayoutDocSource(nullptr);
    CBNLightDoc::SetAppSettings(nullptr);
}

struct TurnCase {
    int16_t degrees;
    CutPoint offset;
};

// A 64 x 48 frame in a 32 x 24 window at full size: each turn centres the
// turned frame, so the window shows its middle.
TEST_F(TvrsDocGeometry, EachNewRotationCentresTheCutout)
{
    tvrsfix::Options o;
    o.properties[182] = "0"; // the file stores no turn
    Open(o);
    doc_.SetCutoutWindow(32, 24);
    doc_.SetCutoutMode(1);
    doc_.SetCutoutOffset({3, 5});
    ASSERT_EQ(doc_.GetCutoutSettings().rotation, 0);
    doc_.ChangeRotation(0);
    EXPECT_EQ(doc_.GetCutoutOffset(), (CutPoint{3, 5})) << "the same rotation moves nothing";
    for (const TurnCase& c : {TurnCase{90, {-8, -20}}, TurnCase{180, {-16, -12}}, TurnCase{270, {-8, -20}},
                              TurnCase{0, {-16, -12}}}) {
        doc_.SetCutoutOffset({3, 5});
        doc_.ChangeRotation(c.degrees);
        EXPECT_EQ(doc_.GetCutoutOffset(), c.offset) << c.degrees;
        EXPECT_EQ(doc_.GetCutoutSettings().rotation, c.degrees);
    }
    // Turned back to 0: the converter cuts the frame's middle, (16, 12) on.
    const std::shared_ptr<const Bitmap> shown = doc_.ReadFrame({0, 0}, true);
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->width(), 32);
    ASSERT_EQ(shown->height(), 24);
    const std::shared_ptr<const Bitmap> whole = [&] {
        doc_.SetCutoutMode(0);
        doc_.FileSet().SetCutout(0, 0, 63, 47);
        return doc_.ReadFrame({0, 0}, true);
    }();
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->width(), 64);
    int differ = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x)
            differ += shown->row(y)[x] == whole->row(y + 12)[x + 16] ? 0 : 1;
    EXPECT_EQ(differ, 0);
}

TEST_F(TvrsDocGeometry, AviRateFollowsTheRecordingWhenTheSettingsSaySo)
{
    tvrsfix::Options o;
    o.rate = 1000;
    Open(o);
    TvrsConversionSettings kept;
    kept.aviFpsScale = 1;
    kept.aviFpsRate = 30;
    doc_.SetConversionSettings(kept);
    int32_t scale = 0, rate = 0;
    int16_t flag = 7;
    doc_.GetAviFrameRate(scale, rate, flag);
    EXPECT_EQ(scale, 1);
    EXPECT_EQ(rate, 30);
    EXPECT_EQ(flag, 7) << "untouched";

    kept.aviRateFromRecordRate = true;
    doc_.SetConversionSettings(kept);
    doc_.GetAviFrameRate(scale, rate, flag);
    EXPECT_EQ(rate, 1000);
    EXPECT_EQ(scale, 40) << "1000 / 25";
    EXPECT_EQ(flag, 0);
}

} // namespace
