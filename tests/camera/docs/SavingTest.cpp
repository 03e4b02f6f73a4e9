// Where a camera's recording is saved: the save path, download and image
// names, and what starting a save hands to the camera side.

#include "TestCameraDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using camdoctest::TestCameraDoc;

struct Settings : CameraDocHost {
    int32_t DefaultConvType() const override { return convType; }
    int32_t OneShotImageType() const override { return imageType; }
    std::optional<DownloadScene> FindDownloadScene(const CDevCtlDoc&, int32_t) const override { return scene; }
    void WatchDiskOf(const std::string& folder) override { watched.push_back(folder); }
    int32_t convType = 5;
    int32_t imageType = 3;
    std::optional<DownloadScene> scene;
    std::vector<std::string> watched;
};

struct Saving : testing::Test {
    Saving() { doc.SetHost(settings); }
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    TestCameraDoc doc;
};

TEST_F(Saving, PathSplitsIntoFolderAndNameAndJoinsWithOneSlash)
{
    doc.SetSaveFilePath("/data/cam/scene.tvr");
    EXPECT_EQ(doc.GetSaveFolder(), "/data/cam/");
    EXPECT_EQ(doc.GetSaveFileName(), "scene.tvr");
    EXPECT_EQ(doc.GetSaveFilePath(), "/data/cam/scene.tvr");

    settings->scene = DownloadScene{0, 5, "/out"};
    EXPECT_EQ(doc.GetSaveFolderForScene(), "/out/");
    settings->scene = DownloadScene{0, 5, "/out/"};
    EXPECT_EQ(doc.GetSaveFolderForScene(), "/out/") << "no second slash";
    settings->scene.reset();
    EXPECT_EQ(doc.GetSaveFolderForScene(), "");
}

TEST_F(Saving, DownloadNamesByConversionType)
{
    const struct {
        int32_t mode;
        const char* name;
        const char* path;
    } cases[] = {
        {5, "A_scene.tvr.tvr", "/out/A_scene.tvr.tvr"},
        {1, "A_scene.avi", "/out/A_scene.avi"},
        {11, "A_scene.avi", "/out/A_scene.avi"},
        {2, "A_scene", "/out/A_scene/A_scene"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        settings->convType = c.mode;
        std::string name;
        std::string path;
        doc.MakeSaveFileName("A", "/out", "scene.tvr", name, path);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(path, c.path);
    }
}

TEST_F(Saving, NumberedImagesFollowTheLargestNumber)
{
    testing_support::TempDir dir;
    const std::string folder = dir.path().string() + "/";
    doc.TableEntry().Nickname = "CAM1";
    doc.SetTitle("T1");
    EXPECT_EQ(doc.MakeNumberedImageName(folder, ".bmp"), folder + "CAM1-T1_00000000.bmp");
    for (const char* file : {"CAM1-T1_00000003.bmp", "CAM1-T1_00000007.bmp", "CAM1-T1_x.bmp", "CAM2_00000020.bmp",
                             "CAM1-T1_00000030.jpg"})
        std::ofstream(folder + file) << "x";
    EXPECT_EQ(doc.MakeNumberedImageName(folder, ".bmp"), folder + "CAM1-T1_00000008.bmp");
}

TEST_F(Saving, OneShotBaseNameByImageType)
{
    doc.TableEntry().Nickname = "CAM1";
    settings->imageType = 4;
    EXPECT_EQ(doc.GetSaveBaseName("/out/shot"), "/out/shotCAM1");
    settings->imageType = 7;
    EXPECT_EQ(doc.GetSaveBaseName("/out/shot"), "/out/shotTMP_00000000.tvr") << "outside 0..4: a recording";
    EXPECT_EQ(doc.AppendCameraSuffix("/out/shot"), "/out/shotCAM1") << "the suffix whatever the type";
    doc.SetTitle("T1");
    EXPECT_EQ(doc.AppendCameraSuffix("/out/shot"), "/out/shotCAM1-T1");
    EXPECT_EQ(GetSaveFileTypeInfo(3).extension, ".tif");
    EXPECT_EQ(GetSaveFileTypeInfo(1).kindCode, 6);
}

TEST_F(Saving, ConvertedSaveSizesOneFrameWithPaddedRows)
{
    struct Sized : TestCameraDoc {
        std::string GetPlayFrameSizeStr() override { return "1023x100"; }
    } sized;
    sized.SetHost(settings);
    settings->scene = DownloadScene{0, 1, "/out"};
    sized.SaveStart();
    EXPECT_EQ(sized.Saving().frameBytes, 307200) << "rows of 3072 bytes";
    EXPECT_EQ(settings->watched, std::vector<std::string>{"/out/"});
}

// A converted save hands the camera side the record as it stands, the
// options the bar set included; a recorded-data save goes by its path.
TEST_F(Saving, ConvertedSaveHandsOverTheConversionRecord)
{
    struct Converting : TestCameraDoc {
        int ApplyDisplayRecord(const CFcParams& record) override
        {
            handed.push_back(record);
            return 1;
        }
        int FCSaveStart() override { return started = 1; }
        std::vector<CFcParams> handed;
        int started = 0;
    } doc;
    doc.SetHost(settings);
    EXPECT_TRUE(doc.FcParams().SetOptionByte(9, 0x5A));
    EXPECT_FALSE(doc.FcParams().SetOptionByte(CFcParams::kOptionBytes, 1)) << "past the option block";
    doc.SaveStart();
    EXPECT_TRUE(doc.handed.empty()) << "no scene: the recorded-data format";
    settings->scene = DownloadScene{0, 1, "/out"};
    EXPECT_EQ(doc.SaveStart(), 1);
    ASSERT_EQ(doc.handed.size(), 1u);
    const CFcParams& record = doc.handed[0];
    EXPECT_EQ(record.OutputPath, "nopath");
    EXPECT_EQ(record.Nickname, "Nickname");
    EXPECT_EQ(record.Colour, 0x808080u);
    EXPECT_EQ(record.Format.FourCc, uint32_t('D') | 'I' << 8 | 'B' << 16 | uint32_t(' ') << 24) << "\"DIB \"";
    EXPECT_EQ(record.Format.Quality, 7500);
    EXPECT_EQ(std::make_pair(record.Width, record.Height), std::make_pair(640, 480));
    EXPECT_EQ(record.Options[0], 4) << "the option block starts with the 64-bit value 4";
    EXPECT_EQ(record.Options[9], 0x5A);
    EXPECT_EQ(record.TextRecord.Values, (std::array<int32_t, 6>{0, 78, 118, 176, 4, 4}));
    EXPECT_EQ(record.Values2, (std::array<int32_t, 3>{-1, 0, -1}));
}

// A one-shot image is prepared in the record whose texts the bar's
// conversion jobs read (the recording, then the image it becomes); every
// value of the save keeps a field of its own.
TEST_F(Saving, OneShotSaveFillsTheRecordTheBarCollects)
{
    testing_support::TempDir dir;
    const std::string folder = dir.path().string() + "/";
    std::ofstream(folder + "CAM1_00000004.jpg") << "x";
    doc.TableEntry().Nickname = "CAM1";
    doc.connected = true;
    doc.SetRotationAngle(270);
    doc.SetFlipLeftRight(1);
    const struct {
        int32_t type;
        int32_t flag;
        int32_t format;
        const char* image;
    } cases[] = {
        {4, 1, 4, "CAM1_00000005.jpg"},
        {0, 0, 0, "CAM1_00000000.bmp"},
        // No extension: the name is numbered past every file of the key.
        {9, 1, -1, "CAM1_00000005"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        doc.PrepareOneShotSave(folder, c.type, c.flag);
        const CZevedUduvParam& record = doc.OneShotRecord();
        EXPECT_EQ(record.Value9, 0) << "a cleared state";
        EXPECT_EQ(record.Value10, c.format);
        EXPECT_EQ(record.Value11, c.flag);
        EXPECT_EQ(record.Value12, 270);
        EXPECT_EQ(record.Value13, 0) << "not turned upside down";
        EXPECT_EQ(record.Value14, 1) << "mirrored left to right";
        EXPECT_EQ(record.Text7, folder + "CAM1") << "the application's image type names the base";
        EXPECT_EQ(record.Text8, folder + c.image);
        EXPECT_EQ(record.Owner, &doc);
    }
    settings->imageType = 7;
    doc.PrepareOneShotSave(folder, 4, 0);
    EXPECT_EQ(doc.OneShotRecord().Text7, folder + "TMP_00000000.tvr") << "a recording type: the temporary recording";
}

} // namespace
