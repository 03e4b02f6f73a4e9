// The camera table's place and entries, and the automatic connection: the
// template a type code selects, the key of an entry, the file found (links
// followed), and the numbering of the documents the connection opens.

#include "app/CameraTableServices.h"
#include "camparam/VeltranoKttblParam.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing_support::CaseName;
using testing_support::TempDir;

struct TypeCase {
    const char* name;
    const char* code;
    int templateIndex;
    CameraGroup group;
};

class CameraTypeTest : public testing::TestWithParam<TypeCase> {};

TEST_P(CameraTypeTest, SelectsTheTemplateOfItsFamily)
{
    const CameraTemplateChoice choice = CameraTemplateForType(GetParam().code);
    EXPECT_EQ(choice.templateIndex, GetParam().templateIndex);
    EXPECT_EQ(choice.group, GetParam().group);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CameraTypeTest,
    testing::Values(TypeCase{"kt camera", "kt1", 18, CameraGroup::Kt},
                    TypeCase{"wk camera", "wk32", 18, CameraGroup::Kt},
                    TypeCase{"upper case KT has no family", "KT1", -1, CameraGroup::None},
                    TypeCase{"bz8", "bz8a", 11, CameraGroup::Bz},
                    TypeCase{"BZ8F is not bz8 case sensitively", "BZ8F", 9, CameraGroup::Bz},
                    TypeCase{"bz5 with a blank", "bz5 ", 10, CameraGroup::Bz},
                    TypeCase{"BZ5F in capitals", "BZ5F", 10, CameraGroup::Bz},
                    TypeCase{"bz2", "bz2x", 12, CameraGroup::Bz},
                    TypeCase{"other bz", "bz3u", 9, CameraGroup::Bz},
                    TypeCase{"pz", "PZ1", 13, CameraGroup::Pz},
                    TypeCase{"l1m", "L1M", 15, CameraGroup::L},
                    TypeCase{"l1v", "l1v2", 16, CameraGroup::L},
                    TypeCase{"l5", "L5V", 17, CameraGroup::L},
                    TypeCase{"jcam inside", "x9jcam", 8, CameraGroup::JCam},
                    TypeCase{"JCAM in capitals", "JCAM", -1, CameraGroup::None},
                    TypeCase{"unknown", "zz", -1, CameraGroup::None}),
    [](const auto& info) { return CaseName(info.param.name); });

TEST(CameraTableKeyTest, TypeLeftAlignedAndCidPaddedWithZeros)
{
    EXPECT_EQ(CameraTableKey("bz", "12"), "bz  0012");
    EXPECT_EQ(CameraTableKey("bz5u", "1234"), "bz5u1234");
    EXPECT_EQ(CameraTableKey("kt1t5", "12345"), "kt1t512345");
}

TEST(CameraTablePathTest, OnlyWithDebuggingOn)
{
    TempDir dir;
    dir.write("VELTRANO.tbl", "cam,,bz5u,0001\r\n");
    EXPECT_EQ(FindCameraTablePath(false, dir.path().string()), "");
    EXPECT_EQ(FindCameraTablePath(true, dir.path().string()), (dir / "VELTRANO.tbl").string());
}

TEST(CameraTablePathTest, ALinkGivesItsExistingTarget)
{
    TempDir dir;
    const auto target = dir.write("tables.txt", "cam,,bz5u,0001\r\n");
    std::filesystem::create_symlink(target, dir / "VELTRANOkt.tbl.lnk");
    EXPECT_EQ(FindCameraTablePath(true, dir.path().string()), std::filesystem::canonical(target).string());
    std::filesystem::remove(target);
    EXPECT_EQ(FindCameraTablePath(true, dir.path().string()), "");
}

// Opens a document for every template it is told to have.
struct FakeCameraLayer : CameraConnectPort {
    bool templatesRegistered = true;
    int closed = 0;
    int connects = 0;
    std::vector<int> opened;
    std::vector<std::pair<std::string, int>> numbers; // nickname, number within its group
    std::vector<CVeltranoKttblParam> entries;

    void CloseAllDocuments() override { ++closed; }
    void* OpenCameraDocument(int templateIndex, const CVeltranoKttblParam& entry, bool) override
    {
        if (!templatesRegistered)
            return nullptr;
        opened.push_back(templateIndex);
        entries.push_back(entry);
        return &entries.back();
    }
    void RegisterDocument(void* document, int number) override
    {
        numbers.emplace_back(static_cast<CVeltranoKttblParam*>(document)->Nickname, number);
    }
    void ConnectAll() override { ++connects; }
};

TEST(AutoConnectTest, DocumentsAreNumberedWithinTheirGroups)
{
    FakeCameraLayer layer;
    layer.entries.reserve(8);
    const std::vector<AutoConnectEntry> list = {
        {"A", "10.0.0.1", "0001", "bz5u", "", ""},
        {"B", "", "0002", "l1m", "3", "N1W1"},
        {"C", "", "0003", "bz8a", "", ""},
        {"", "", "0004", "bz5u", "", ""},   // no nickname: skipped
        {"E", "", "0005", "zz", "", ""},    // no family: skipped
    };
    EXPECT_EQ(AutoConnectCameras(list, layer), 3);
    EXPECT_EQ(layer.closed, 1);
    EXPECT_EQ(layer.opened, (std::vector<int>{9, 15, 11}));
    EXPECT_EQ(layer.numbers, (std::vector<std::pair<std::string, int>>{{"A", 1}, {"B", 1}, {"C", 2}}));
    EXPECT_EQ(layer.entries[1].PortNo, 3);
    EXPECT_EQ(layer.entries[1].Kind, 2); // N1W1 after the listed-camera kind
    EXPECT_EQ(layer.entries[0].PortNo, -1);
    EXPECT_EQ(layer.connects, 1);
}

TEST(AutoConnectTest, WithoutCameraTemplatesNothingOpensAndTheBarStillConnects)
{
    FakeCameraLayer layer;
    layer.templatesRegistered = false;
    EXPECT_EQ(AutoConnectCameras({{"A", "", "0001", "bz5u", "", ""}}, layer), 0);
    EXPECT_TRUE(layer.numbers.empty());
    EXPECT_EQ(layer.connects, 1);
}

TEST(AutoConnectTest, AnEmptyListDoesNothing)
{
    FakeCameraLayer layer;
    EXPECT_EQ(AutoConnectCameras({}, layer), 0);
    EXPECT_EQ(layer.closed, 0);
    EXPECT_EQ(layer.connects, 0);
}

} // namespace
