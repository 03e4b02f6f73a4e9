#include "camera/download/ContDownloadParam.h"
#include "camera/download/SceneNaming.h"
#include "camera/download/ScenePaths.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <vector>

namespace {

using testing_support::TempDir;

SceneParam Scene(const std::string& camera, int32_t number, int32_t segment, int32_t segments)
{
    SceneParam scene;
    scene.m_strCamName = camera;
    scene.m_iCamNo = number;
    scene.m_iSegNo = segment;
    scene.m_iSegCount = segments;
    return scene;
}

TEST(SceneNamingTest, DefaultAndNumberedNames)
{
    const struct {
        const char* camera;
        int32_t number, segment, segments;
        const char* prefix;
        int32_t outNumber;
        bool recording;
        int32_t type;
        const char* name;
    } rows[] = {
        {"CAM1", 3, 2, 4, "Test", 0, false, 4, "Test_CAM1-C03-M002"},
        {"CAM1", 0, 5, 1, "", 0, false, 1, "CAM1.avi"},
        {"CAM1", -2, 1, 1, "", 0, false, 5, "CAM1.tvr"},
        {"CAM1", 3, 1, 1, "", 2, true, 1, "CAM1-C03-N002-A.avi"},
        {"CAM1", 3, 1, 1, "", INT_MAX, false, 11, "CAM1-C03-N.avi"},
        {"CAM1", 3, 1, 1, "", 1234, false, 1, "CAM1-C03-N1234.avi"},
        {"../../etc/CAM\t1", 1, 1, 1, "", 0, false, 1, "....etcCAM1-C01.avi"},
    };
    for (const auto& row : rows) {
        const SceneParam scene = [&] {
            SceneParam s = Scene(row.camera, row.number, row.segment, row.segments);
            s.m_bRecording = row.recording;
            return s;
        }();
        EXPECT_EQ(scene.MakeNumberedName(row.type, row.prefix, row.outNumber, true), row.name) << row.camera;
    }
}

TEST(SceneNamingTest, CameraTextsThatLeaveNothingUsableAreRefusedWithAMessage)
{
    const char* refused[] = {"..", "/", " \\ ", "\x01\x02", "*?"};
    for (const char* camera : refused) {
        SceneParam scene = Scene(camera, 0, 1, 1);
        scene.SetOutputPath("/data");
        scene.m_strOutName = "kept.avi";
        std::string error;
        EXPECT_FALSE(scene.ApplyOutputName(1, "", 0, true, true, error)) << camera;
        EXPECT_NE(error.find("leaves no usable file name"), std::string::npos) << error;
        EXPECT_EQ(scene.GetOutputName(), "kept.avi") << "a refused name changes nothing";
    }
    SceneParam numbered = Scene("..", 4, 1, 1);
    std::string error;
    EXPECT_TRUE(numbered.ApplyOutputName(1, "", 0, true, true, error)) << "the number alone still names it";
    EXPECT_EQ(numbered.GetOutputName(), "-C04.avi");
}

TEST(SceneNamingTest, NormalisedDuplicateAndNumberTexts)
{
    const struct {
        const char* in;
        const char* normal;
        const char* conv;
    } normal[] = {
        {"CAM1-C03-N002-A.avi", "CAM1-C03", "CAM1-C03"},
        {"CAM1-N000", "CAM1-N000", "CAM1"},
        {"CAM1-N", "CAM1-N", "CAM1"},
        {"-N5", "-N5", "-N5"},
        {"CAM1-A.avi", "CAM1", "CAM1"},
        {"CAM1-N12x", "CAM1", "CAM1-N12x"},
    };
    for (const auto& row : normal) {
        EXPECT_EQ(NormalizeOutputName(row.in), row.normal) << row.in;
        EXPECT_EQ(NormalizeConvOutputName(row.in), row.conv) << row.in;
    }
    const struct {
        const char* in;
        const char* out;
    } marks[] = {
        {"CAM1-C03.avi", "(Dup)CAM1-C03.avi"},
        {"Test_CAM1.avi", "Test_(Dup)CAM1.avi"},
        {"(Dup)CAM1.avi", "(Dup2)CAM1.avi"},
        {"(Dup2)CAM1.avi", "(Dup3)CAM1.avi"},
    };
    for (const auto& row : marks)
        EXPECT_EQ(MakeDuplicateName(row.in), row.out) << row.in;
    EXPECT_EQ(IncrementTrailingNumber("abc012"), "abc013");
    EXPECT_EQ(IncrementTrailingNumber("abc"), "abc001");
    EXPECT_EQ(RemoveAMark("x-A.avi"), "x.avi");
}

TEST(SceneNamingTest, BaseFolderGoesToEveryScenesOutputUnderItsOwnName)
{
    ContDownloadParam list;
    list.m_vecScene = SceneList(2);
    list.m_vecScene[0].SetOutputPath("/old");
    list.m_vecScene[0].SetOutputName("A.avi");
    list.m_vecScene[1].SetOutputName("B.avi");
    list.m_vecScene[1].m_bCheck = 0; // unchecked scenes move too
    list.m_strBase = "/base/run";
    list.ApplyBaseFolder();
    EXPECT_EQ(list.m_vecScene[0].GetOutputBase(), "/base/run/A.avi");
    EXPECT_EQ(list.m_vecScene[1].GetOutputBase(), "/base/run/B.avi");
    EXPECT_EQ(list.m_vecScene[0].GetOutputName(), "A.avi");
}

TEST(SceneNamingTest, ThreeAndFourEqualNamesAllEndDistinct)
{
    for (size_t count : {2u, 3u, 4u}) {
        SceneList scenes(count);
        for (SceneParam& scene : scenes) {
            scene.SetOutputPath("/out");
            scene.SetOutputName("CAM1.avi");
        }
        scenes[count - 1].SetOutputName("CAM1-A.avi"); // normalises to the same name
        scenes.MakeOutputNamesUnique();
        EXPECT_EQ(scenes[0].GetOutputName(), "CAM1.avi") << "the first keeps its name";
        for (size_t i = 0; i < count; ++i) {
            for (size_t j = i + 1; j < count; ++j) {
                EXPECT_NE(NormalizeOutputName(scenes[i].GetOutputName()),
                          NormalizeOutputName(scenes[j].GetOutputName()))
                    << count << " names, " << i << " and " << j;
            }
        }
        EXPECT_EQ(scenes[1].GetOutputBase(), "/out/" + scenes[1].GetOutputName());
    }
}

struct FolderCase {
    const char* name;
    std::vector<std::string> files;
    std::vector<std::string> folders;
    const char* prefix;
    bool recording;
    int32_t type;
    int32_t next;
};

class FreeNumberTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FreeNumberTest, NumbersSkipThoseInTheFolder)
{
    const FolderCase& c = GetParam();
    TempDir dir;
    for (const std::string& file : c.files)
        dir.write(file, "x");
    for (const std::string& folder : c.folders)
        std::filesystem::create_directory(dir / folder);
    SceneParam scene = Scene("CAM1", 3, 1, 1);
    scene.m_bRecording = c.recording;
    scene.SetOutputPath(dir.path().string());
    EXPECT_EQ(scene.NextFreeNumber(c.type, c.prefix, true), c.next);
    std::string error;
    ASSERT_TRUE(scene.ApplyOutputName(c.type, c.prefix, c.next, true, true, error));
    const std::filesystem::path made = dir / scene.GetOutputName();
    EXPECT_FALSE(std::filesystem::exists(made)) << made << " would be overwritten";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FreeNumberTest,
    ::testing::Values(
        FolderCase{"Empty", {}, {}, "", false, 1, 0},
        FolderCase{"PlainExists", {"CAM1-C03.avi"}, {}, "", false, 1, 1},
        FolderCase{"HighestPlusOne", {"CAM1-C03.avi", "CAM1-C03-N004.avi", "cam1-c03-n002.AVI"}, {}, "", false, 1, 5},
        FolderCase{"OtherTypeIgnored", {"CAM1-C03-N009.tvr"}, {}, "", false, 1, 0},
        FolderCase{"PrefixedOutputsNeedAPrefix", {"Run_CAM1-C03-N002.avi"}, {}, "", false, 1, 0},
        FolderCase{"AnyPrefixCounts", {"Run_CAM1-C03-N002.avi", "Old_CAM1-C03-N005.avi"}, {}, "Run", false, 1, 6},
        FolderCase{"RecordingMark", {"CAM1-C03-A.avi", "CAM1-C03-N003-A.avi"}, {}, "", true, 1, 4},
        FolderCase{"SequenceFolders", {}, {"CAM1-C03", "CAM1-C03-N006"}, "", false, 4, 7},
        FolderCase{"SequenceFolderPlain", {}, {"CAM1-C03"}, "", false, 4, 1},
        FolderCase{"ClippedNumberStays", {"CAM1-C03-N99999999999.avi"}, {}, "", false, 1, INT_MAX}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SceneNamingTest, NumberedFileNamesInAFolder)
{
    const struct {
        const char* name;
        std::vector<std::string> files;
        const char* result;
    } rows[] = {
        {"Test", {"Test.avi"}, "Test001"},
        {"Test", {"Test001.avi", "Test002.avi"}, "Test003"},
        {"Test5", {}, "Test5"},
        {"Test5", {"Test5.avi"}, "Test006"},
        {"Test", {"Testa.avi"}, "Test"},
    };
    for (const auto& row : rows) {
        TempDir dir;
        for (const std::string& file : row.files)
            dir.write(file, "x");
        EXPECT_EQ(MakeOutputPath(dir.path().string(), row.name, "avi"), row.result) << row.name;
    }
    EXPECT_EQ(MakeOutputPath("/tmp", "", "avi"), "");
}

TEST(SceneNamingTest, FoldersPrefixesAndPaths)
{
    const struct {
        const char* folder;
        const char* stored;
        const char* folderName;
    } folders[] = {{"/data/Run1/", "/data/Run1", "Run1"}, {"/data/Run1//", "/data/Run1/", ""}, {"/", "/", "/"}};
    for (const auto& row : folders) {
        SceneParam scene;
        scene.SetOutputPath(row.folder);
        EXPECT_EQ(scene.m_strOutFolder, row.stored) << row.folder;
        EXPECT_EQ(scene.m_strFolderName, row.folderName) << row.folder;
    }

    SceneParam scene;
    scene.m_strOutName = "CAM1-C03.avi";
    scene.m_strOutBase = "/data/CAM1-C03.avi";
    scene.SetNamePrefix("Test");
    EXPECT_EQ(scene.m_strOutBase, "/data/Test_CAM1-C03.avi");
    scene.SetNamePrefix("");
    EXPECT_EQ(scene.GetOutputName(), "CAM1-C03.avi");
    scene.m_strOutName = "Test2_CAM1.avi";
    scene.RemoveNamePrefix("Test");
    EXPECT_EQ(scene.GetOutputName(), "Test2_CAM1.avi");
    scene.m_strOutBase = "bare";
    scene.SetNamePrefix("Run");
    EXPECT_EQ(scene.m_strOutBase, "Run_CAM1.avi") << "a base without a folder becomes the name";

    scene.SetOutputPath("/data");
    scene.m_strCamName = "CAM1";
    std::string error;
    ASSERT_TRUE(scene.ApplyOutputName(4, "", 0, true, true, error));
    EXPECT_EQ(scene.GetOutputBase(), "/data/CAM1/CAM1") << "an image sequence writes into its own folder";
    EXPECT_EQ(scene.GetFirstOutputFile(), "/data/CAM1/CAM1_00000000.jpg");

    const struct {
        const char* path;
        const char* root;
    } drives[] = {{"D:", "D:\\"}, {"d:", "d:\\"}, {"1:", "1:"}, {"D:\\", "D:\\"}, {"D", "D"}, {"", ""},
                  {"/data", "/data"}, {"DD:", "DD:"}};
    for (const auto& row : drives)
        EXPECT_EQ(DriveRootPath(row.path), row.root) << row.path;

    std::string replaced;
    EXPECT_TRUE(ReplaceFileExtension("/data/CAM1.avi", "csdt", replaced));
    EXPECT_EQ(replaced, "/data/CAM1.csdt");
    std::string list;
    AppendSizeListText(4303, {{"/d/a.avi", 5000000000}}, list);
    EXPECT_EQ(list, "\nDup\n\t/d/a.avi\t5.000 GB\n");
}

TEST(SceneNamingTest, ListNamesShareOneFreeNumber)
{
    TempDir dir;
    dir.write("CAM2-N003.tvr", "x");
    ContDownloadParam list;
    for (const char* camera : {"CAM1", "CAM2"}) {
        SceneParam scene = Scene(camera, 0, 1, 1);
        scene.SetOutputPath(dir.path().string());
        list.m_vecScene.Add(scene);
    }
    std::string error;
    ASSERT_TRUE(list.ApplyOutputNames(1, 1, "", false, true, error));
    EXPECT_EQ(list.m_vecScene[0].GetOutputName(), "CAM1-N004.avi") << "a number free for every camera and kind";
    EXPECT_EQ(list.m_vecScene[1].GetOutputName(), "CAM2-N004.avi");

    list.m_vecScene[0].m_bCheck = 0;
    list.m_vecScene[1].m_bCheck = 0;
    EXPECT_EQ(list.NextFreeNumberAll(1, "", true, true), -1);
}

// The list's second path is the last folder of its base, whichever way the
// base was set, and goes with copies of the list.
TEST(SceneNamingTest, SecondPathIsTheBasesFolderAndGoesWithCopies)
{
    ContDownloadParam list;
    EXPECT_EQ(list.GetSecondPath(), "");
    list.SetFolderAndNames("/data/Run1/", "CAM", ".avi", false);
    EXPECT_EQ(list.GetSecondPath(), "Run1");
    const ContDownloadParam copy(list);
    EXPECT_EQ(copy.GetSecondPath(), "Run1");
    ContDownloadParam assigned;
    assigned = list;
    EXPECT_EQ(assigned.GetSecondPath(), "Run1");

    // The base and the numbered names in the first checked scene's folder.
    TempDir dir;
    ContDownloadParam named;
    for (const char* camera : {"CAM1", "CAM2"}) {
        SceneParam scene = Scene(camera, 0, 1, 1);
        scene.SetOutputPath(dir.path().string());
        named.m_vecScene.Add(scene);
    }
    std::string error;
    ASSERT_TRUE(named.SetBaseAndApplyNames("/data/Run2/", "RUN", ".avi", false, true, error)) << error;
    EXPECT_EQ(named.GetSecondPath(), "Run2");
    EXPECT_FALSE(named.m_vecScene[0].GetOutputName().empty());
    EXPECT_NE(named.m_vecScene[0].GetOutputName(), named.m_vecScene[1].GetOutputName()) << "one name per camera";
}

} // namespace
