#include "foundation/IniFile.h"
#include "foundation/ParamFile.h"
#include "platform/win/Module.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::TempDir;

TEST(IniPathTest, ProgramPathGivesIniBesideIt)
{
    struct Case {
        std::string program;
        std::string expected;
    };
    const Case cases[] = {
        {"/opt/Prog/VARIR", "/opt/Prog/VARIR.ini"},
        {"/opt/Prog/VARIR.exe", "/opt/Prog/VARIR.ini"},
        {"/opt/Prog/VARIR.EXE", "/opt/Prog/VARIR.ini"},
        // A folder with ".exe" in its name does not cut the path.
        {"/opt/tools.exe.d/VARIR", "/opt/tools.exe.d/VARIR.ini"},
        {"/opt/my prog/VARIR", "/opt/my prog/VARIR.ini"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IniPathForProgram(c.program), c.expected) << c.program;
    EXPECT_EQ(DefaultIniPath(), win::ProgramPath().string() + ".ini");
}

TEST(IniPathTest, ReaderPathSelection)
{
    EXPECT_EQ(RIniFile(nullptr).Path(), DefaultIniPath());
    EXPECT_EQ(RIniFile(std::string()).Path(), DefaultIniPath());
    EXPECT_EQ(RIniFile().Path(), DefaultIniPath());
    const RIniFile empty("");
    EXPECT_EQ(empty.Path(), "");
    EXPECT_EQ(empty.GetInt("S", "K", -7), -7);
    EXPECT_EQ(empty.GetString("S", "K", "def"), "def");
}

TEST(IniFileTest, WriteThenReadRoundTrip)
{
    TempDir dir;
    const std::string path = (dir / "round.ini").string();
    WIniFile writer(path);
    EXPECT_TRUE(writer.WriteInt("Numbers", "Neg", -20));
    EXPECT_TRUE(writer.WriteString("Texts", "Plain", "a b"));
    writer.quote = true;
    EXPECT_TRUE(writer.WriteString(std::string("Texts"), std::string("Quoted"), "a b"));
    EXPECT_TRUE(writer.WriteInt("Numbers", "WhileQuoting", 5)); // numbers are never quoted
    writer.quote = false;

    const std::string file = TempDir::read(path);
    EXPECT_NE(file.find("Quoted=\"a b\""), std::string::npos) << file;
    EXPECT_NE(file.find("WhileQuoting=5"), std::string::npos) << file;

    const RIniFile reader(path);
    EXPECT_EQ(reader.GetInt("Numbers", "Neg", 0), -20);
    EXPECT_EQ(reader.GetInt(std::string("numbers"), std::string("NEG"), 0), -20);
    EXPECT_EQ(reader.GetString("Texts", "Quoted", ""), "a b");
    EXPECT_EQ(reader.GetString("Texts", "Plain", ""), "a b");
    EXPECT_EQ(reader.GetSectionNames(), (std::vector<std::string>{"Numbers", "Texts"}));
    EXPECT_EQ(reader.GetSection("Numbers"), (std::vector<std::string>{"Neg=-20", "WhileQuoting=5"}));
}

TEST(IniFileTest, MissingThingsGiveDefaults)
{
    TempDir dir;
    const std::string path = dir.write("d.ini", "[S]\nK=3\n").string();
    const std::string missingFile = (dir / "none.ini").string();
    struct Case {
        std::string file, section, key;
    };
    const Case cases[] = {{path, "S", "Nope"}, {path, "Nope", "K"}, {missingFile, "S", "K"}};
    for (const Case& c : cases) {
        const RIniFile reader(c.file);
        EXPECT_EQ(reader.GetInt(c.section, c.key, -5), -5) << c.section << "/" << c.key;
        EXPECT_EQ(reader.GetString(c.section, c.key, "dflt"), "dflt") << c.section << "/" << c.key;
    }
    EXPECT_TRUE(RIniFile(missingFile).GetSectionNames().empty());
    EXPECT_TRUE(RIniFile(path).GetSection("Nope").empty());
}

TEST(IniFileTest, LongValueIsCutTo4095)
{
    TempDir dir;
    const std::string path = dir.write("long.ini", "[S]\nK=" + std::string(5000, 'v') + "\n").string();
    EXPECT_EQ(RIniFile(path).GetString("S", "K", ""), std::string(4095, 'v'));
}

TEST(IniFileTest, SectionListStopsAt4096Bytes)
{
    TempDir dir;
    std::string text;
    // 100 names of 49 bytes: 50 bytes each with its NUL; 81 fit with the closing NUL.
    for (int i = 0; i < 100; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "Section%042d", i);
        text += std::string("[") + name + "]\nk=v\n";
    }
    const std::string path = dir.write("many.ini", text).string();
    const std::vector<std::string> names = RIniFile(path).GetSectionNames();
    ASSERT_EQ(names.size(), 81u);
    EXPECT_EQ(names.back().size(), 49u);
}

TEST(IniFileTest, WriteToUnwritablePlaceFails)
{
    TempDir dir;
    const std::string parentIsFile = dir.write("plain", "x").string() + "/sub.ini";
    EXPECT_FALSE(WIniFile(parentIsFile).WriteString("S", "K", "v"));
    EXPECT_FALSE(WIniFile(std::string()).WriteInt("S", "K", 1));
}

class SampleRecord : public CParamFile {
public:
    void Clear() override { value = 0; }
    bool Write(const std::string&) override { return false; }
    bool Read(const std::string& path) override
    {
        if (path.empty())
            return false;
        path_ = path;
        loaded_ = true;
        value = 9;
        return true;
    }
    int value = 0;
};

// A count read from a file drives at most as many reads as the file has
// entries to back it.
TEST(IniFileTest, CountsAreBackedByTheEntriesHeld)
{
    struct Case {
        const char* name;
        int count;
        size_t held;
        int expected;
    };
    const Case cases[] = {
        {"as written", 3, 7, 3},
        {"equal to the entries", 7, 7, 7},
        {"above the entries", 8, 7, 7},
        {"int max", 2147483647, 7, 7},
        {"nothing held", 5, 0, 0},
        {"zero", 0, 7, 0},
        {"negative", -1, 7, 0},
        {"int min", -2147483647 - 1, 7, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountBackedBy(c.count, c.held), c.expected) << c.name;

    TempDir dir;
    const RIniFile ini(dir.write("a.ini", "[A]\nk=1\nK=2\n; note\nj=3\n[B]\n[a]\nx=1\n").string());
    EXPECT_EQ(ini.CountSections(), 3u);
    // Every key line of the first section of the name, as the loaders read it.
    EXPECT_EQ(ini.CountKeys("a"), 3u);
    EXPECT_EQ(ini.CountKeys("B"), 0u);
    EXPECT_EQ(ini.CountKeys("none"), 0u);
}

TEST(ParamFileTest, SamenessAndReset)
{
    SampleRecord loaded;
    ASSERT_TRUE(loaded.Read("/x/rec.ini"));
    SampleRecord copy = loaded;
    EXPECT_TRUE(copy.IsSame(loaded));

    SampleRecord notLoaded;
    notLoaded.Read("/x/rec.ini");
    notLoaded.Reset();
    EXPECT_EQ(notLoaded.Path(), "/x/rec.ini");
    EXPECT_FALSE(notLoaded.IsLoaded());
    EXPECT_EQ(notLoaded.value, 0);
    EXPECT_FALSE(notLoaded.IsSame(loaded));

    SampleRecord otherCase;
    otherCase.Read("/x/REC.ini");
    EXPECT_FALSE(otherCase.IsSame(loaded));
}

} // namespace
