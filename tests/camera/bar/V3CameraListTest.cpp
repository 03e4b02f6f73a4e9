// The third-generation camera list file the bar writes for a connection.

#include "BarFixture.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/Registry.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class V3CameraList : public ::testing::Test, public bartest::BarFixture {
protected:
    ~V3CameraList() override { win::LoadRegistryText("Windows Registry Editor Version 5.00\n"); }

    void Registry(const std::string& values)
    {
        win::LoadRegistryText("Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\SARN_V3]\n" +
                              values);
    }
    void PointAt(const std::filesystem::path& file) { Registry("\"S/NFile\"=\"" + file.string() + "\"\n"); }

    static CVeltranoKttblParam Entry(const char* nick, const char* type, int32_t port)
    {
        return CVeltranoKttblParam(nick, type, "10.0.0.7", "CID9", 1, 0, port, "", "");
    }
    // The texts shown since the last look.
    std::vector<std::string> Boxes()
    {
        std::vector<std::string> texts;
        for (size_t i = seen_; i < boxes.Asked().size(); ++i)
            texts.push_back(boxes.Asked()[i].text);
        seen_ = boxes.Asked().size();
        return texts;
    }

    testing_support::TempDir dir;
    ui::MessageBoxAnswers boxes;

private:
    size_t seen_ = 0;
};

TEST_F(V3CameraList, WritesOneLinePerKtCameraInTableOrder)
{
    PointAt(dir / "list.txt");
    CVeltranoKtTbl table;
    table.push_back(Entry("left", "ktA", -1));
    table.push_back(Entry("bz", "bz5", 1));
    table.push_back(Entry("right", "wkB", 3));
    table.push_back(Entry("far", "ktC", 9));
    EXPECT_TRUE(bar->WriteV3CameraList(table));
    EXPECT_EQ(testing_support::TempDir::read(dir / "list.txt"),
              "left,ktA,CID9,10.0.0.7\r\nright,wkB,CID9,10.0.0.7,3\r\nfar,ktC,CID9,10.0.0.7,\r\n");
    ASSERT_EQ(bar->GetV3ListEntries().size(), 3u);
    EXPECT_EQ(bar->GetV3ListEntries()[1].Nickname, "right");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(V3CameraList, NoKtCameraLeavesAnEmptyFileAndFalse)
{
    PointAt(dir / "list.txt");
    CVeltranoKtTbl table;
    table.push_back(Entry("bz", "bz5", 1));
    EXPECT_FALSE(bar->WriteV3CameraList(table));
    EXPECT_TRUE(std::filesystem::exists(dir / "list.txt"));
    EXPECT_EQ(std::filesystem::file_size(dir / "list.txt"), 0u);
}

TEST_F(V3CameraList, FailuresSayWhyAndKeepNoEntriesOfAnEarlierConnection)
{
    struct Case {
        const char* name;
        std::string registry; // empty: no key at all
        bool emptyTable;
        std::vector<std::string> boxes;
    };
    const std::string folder = (dir / "missing" / "list.txt").string();
    const Case cases[] = {
        {"no key", "", false, {"Error Sarn Reg Not found."}},
        {"no value", "\"Other\"=\"x\"\n", false, {"Error Sarn Reg Read Error."}},
        {"empty value", "\"S/NFile\"=\"\"\n", false, {"Error Sarn Reg Read Error."}},
        {"value too long", "\"S/NFile\"=\"" + std::string(4097, 'a') + "\"\n", false, {"Error Sarn Reg Read Error."}},
        {"empty table", "\"S/NFile\"=\"x\"\n", true, {}},
        {"folder missing", "\"S/NFile\"=\"" + folder + "\"\n", false, {folder + ": No such file or directory"}},
    };
    for (const Case& c : cases) {
        PointAt(dir / "first.txt");
        CVeltranoKtTbl table;
        table.push_back(Entry("one", "ktA", -1));
        ASSERT_TRUE(bar->WriteV3CameraList(table)) << c.name;
        if (c.registry.empty())
            win::LoadRegistryText("Windows Registry Editor Version 5.00\n");
        else
            Registry(c.registry);
        Boxes();
        EXPECT_FALSE(bar->WriteV3CameraList(c.emptyTable ? CVeltranoKtTbl() : table)) << c.name;
        EXPECT_TRUE(bar->GetV3ListEntries().empty()) << c.name;
        EXPECT_EQ(Boxes(), c.boxes) << c.name;
    }
}

TEST_F(V3CameraList, AFailedWriteKeepsThePreviousFile)
{
    // A directory in the file's place: the rename over it fails.
    const auto target = dir / "list.txt";
    PointAt(target);
    CVeltranoKtTbl table;
    table.push_back(Entry("one", "ktA", -1));
    ASSERT_TRUE(bar->WriteV3CameraList(table));
    std::filesystem::remove(target);
    std::filesystem::create_directory(target);
    std::filesystem::create_directory(target / "keep");
    EXPECT_FALSE(bar->WriteV3CameraList(table));
    EXPECT_TRUE(std::filesystem::is_directory(target / "keep"));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "list.txt") << "no temporary file left behind";
}

} // namespace
