// The camera table file and its entries.

#include "FixtureFiles.h"

#include "camparam/KtTblNames.h"
#include "camparam/VeltranoKtTbl.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/RegularFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <filesystem>

namespace {

using camparam_test::CopyFixture;
using camparam_test::FixtureBytes;
using camparam_test::UnwritablePath;
using testing_support::TempDir;

std::vector<std::string> Nicknames(const CVeltranoKtTbl& table)
{
    std::vector<std::string> names;
    for (const CVeltranoKttblParam& e : table)
        names.push_back(e.Nickname);
    return names;
}

// Only a regular file is read as the table: a FIFO named like it (with no
// writer, on which a plain open would wait for ever), a folder or a device
// fails at once and leaves the table empty.
TEST(CameraTable, WhatIsNotARegularFileFailsAtOnce)
{
    TempDir dir;
    const std::string fifo = (dir / "fifo.tbl").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, dir.path().string(), std::string("/dev/null")}) {
        CVeltranoKtTbl table;
        EXPECT_FALSE(table.Load(path)) << path;
        EXPECT_TRUE(table.empty()) << path;
    }
    CVeltranoKtTbl table;
    EXPECT_TRUE(table.Load(CopyFixture(dir, "VELTRANO.tbl")));
}

// A table past its bound (the fixture, then a sparse run of NULs) is refused
// before it is read, and the debug output names the file and the bound; the
// bound itself loads the fixture's entries.
TEST(CameraTable, AFilePastTheBoundIsRefusedUnread)
{
    TempDir dir;
    struct Case {
        const char* name;
        uint64_t size;
        bool read;
    };
    const Case cases[] = {{"sparse 2 GiB", uint64_t{2} << 30, false},
                          {"one byte over", kMaxKtTblFileBytes + 1, false},
                          {"at the bound", kMaxKtTblFileBytes, true}};
    for (const Case& c : cases) {
        const std::string path = CopyFixture(dir, "VELTRANO.tbl");
        ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(c.size)), 0) << c.name;
        std::vector<std::string> traced;
        win::InstallDebugSink([&traced](const std::string& text) { traced.push_back(text); });
        CVeltranoKtTbl table;
        const bool loaded = table.Load(path);
        win::RemoveDebugSink();
        EXPECT_EQ(loaded, c.read) << c.name;
        EXPECT_EQ(table.empty(), !c.read) << c.name;
        const std::string named = win::FileTooLargeText(path, kMaxKtTblFileBytes, "camera table");
        EXPECT_EQ(std::count(traced.begin(), traced.end(), named), c.read ? 0 : 1) << c.name;
    }
}

TEST(CameraTable, FixtureLoadsEntriesAndKeepsOtherLinesAtTheirPlace)
{
    TempDir dir;
    CVeltranoKtTbl table;
    ASSERT_TRUE(table.Load(CopyFixture(dir, "VELTRANO.tbl")));
    EXPECT_EQ(Nicknames(table), (std::vector<std::string>{"Line A", "Line B", "Head 1", "Rig", "L cam"}));
    EXPECT_EQ(table[0].IpAddress, "");
    EXPECT_EQ(table[0].DevType, "bz5");
    EXPECT_EQ(table[0].Kind, 5);
    EXPECT_EQ(table[0].PortNo, -1);
    EXPECT_TRUE(table[2].IsNCam());
    const std::map<uint64_t, std::string> others = {
        {1, "# Cameras of test bay 2"}, {4, "; heads"}, {6, "Printer,10.0.0.2,zz9,4"}};
    EXPECT_EQ(table.OtherLines(), others);
}

TEST(CameraTable, UntouchedCanonicalFileStaysByteIdentical)
{
    TempDir dir;
    const std::string path = CopyFixture(dir, "VELTRANO.tbl");
    CVeltranoKtTbl table;
    ASSERT_TRUE(table.Load(path));
    ASSERT_TRUE(table.Save(path));
    EXPECT_EQ(TempDir::read(path), FixtureBytes("VELTRANO.tbl"));
}

TEST(CameraTable, HandEditedFileKeepsEveryLineAndSettlesAfterOneSave)
{
    TempDir dir;
    const std::string path = CopyFixture(dir, "VELTRANO_edited.tbl");
    CVeltranoKtTbl table;
    ASSERT_TRUE(table.Load(path));
    EXPECT_EQ(Nicknames(table), (std::vector<std::string>{"Line A", "J", "Tabbed"}));
    EXPECT_EQ(table[0].DevType, "bz5");
    EXPECT_FALSE(table[0].IsBz5()) << "the blank that IsBz5 looks for was trimmed";

    // Lines with a blank field are kept as they were written (a run of commas
    // counts as one separator, so they cannot be entries); a kt camera needs an
    // address; five fields, and a type not known, are other lines too.
    ASSERT_TRUE(table.Save(path));
    const std::string saved = TempDir::read(path);
    EXPECT_EQ(saved, "# hand edited\r\n"
                     "Line A, ,bz5,12\r\n"
                     "A,,bz5,12\r\n"
                     ",,,\r\n"
                     "No type, 1.2.3.4, ,5\r\n"
                     "Kt cam, ,kt3,7\r\n"
                     "Five,1.2.3.4,kt3,7,2\r\n"
                     "J,1.2.3.4,xjcamx,3\r\n"
                     "J2,1.2.3.4,JCAM-2,3\r\n"
                     "Tabbed,10.0.0.1,pz1,2\r\n");

    CVeltranoKtTbl reloaded;
    ASSERT_TRUE(reloaded.Load(path));
    EXPECT_TRUE(reloaded == table);
    ASSERT_TRUE(reloaded.Save(path));
    EXPECT_EQ(TempDir::read(path), saved);
}

TEST(CameraTable, RemovedEntriesLeaveOtherLinesInPlace)
{
    TempDir dir;
    const std::string path = CopyFixture(dir, "VELTRANO.tbl");
    CVeltranoKtTbl table;
    ASSERT_TRUE(table.Load(path));
    table.erase(table.begin() + 1, table.end()); // keep Line A only
    ASSERT_TRUE(table.Save(path));
    EXPECT_EQ(TempDir::read(path), "# Cameras of test bay 2\r\nLine A, ,bz5,12\r\n\r\n; heads\r\n\r\n"
                                   "Printer,10.0.0.2,zz9,4\r\n");
    CVeltranoKttblParam added("New", "pz1 ", "", "3", 1, 0, 2, "", "");
    table.push_back(added);
    table.push_back(added);
    table.push_back(added);
    ASSERT_TRUE(table.Save(path));
    EXPECT_EQ(TempDir::read(path), "# Cameras of test bay 2\r\nLine A, ,bz5,12\r\nNew, ,pz1 ,3,2\r\n; heads\r\n"
                                   "New, ,pz1 ,3,2\r\nPrinter,10.0.0.2,zz9,4\r\nNew, ,pz1 ,3,2\r\n");
    CVeltranoKtTbl reloaded;
    ASSERT_TRUE(reloaded.Load(path));
    EXPECT_EQ(reloaded.size(), 1u) << "lines with a port field are not read as entries";
}

TEST(CameraTable, FailuresLeaveTheOldFileAndSayWhy)
{
    TempDir dir;
    CVeltranoKtTbl table;
    ASSERT_TRUE(table.Load(CopyFixture(dir, "VELTRANO.tbl")));
    EXPECT_FALSE(table.Save(UnwritablePath(dir, "VELTRANO.tbl")));
    EXPECT_NE(table.LastError(), "");
    EXPECT_EQ(table.size(), 5u) << "saving never changes the table";

    EXPECT_FALSE(table.Load((dir / "missing.tbl").string()));
    EXPECT_TRUE(table.empty());
    EXPECT_TRUE(table.OtherLines().empty());
    EXPECT_EQ(std::filesystem::path(table.GetDefaultPath()).filename(), "VELTRANO.tbl");

    ASSERT_TRUE(table.Load(dir.write("empty.tbl", "").string()));
    EXPECT_TRUE(table.empty());
    ASSERT_TRUE(table.Load(dir.write("comments.tbl", "#a\n\n;b\n").string()));
    ASSERT_TRUE(table.Save((dir / "comments.tbl").string()));
    EXPECT_EQ(TempDir::read(dir / "comments.tbl"), "#a\r\n;b\r\n");
}

TEST(CameraTable, LeadingCommasNeverTurnAnEntryIntoAComment)
{
    CVeltranoKtTbl table;
    table.Parse(",A, ,bz5,12\n,;B, ,bz5,13\n");
    ASSERT_EQ(table.size(), 1u) << "an empty leading field vanishes";
    EXPECT_EQ(table[0].Nickname, "A");
    EXPECT_EQ(table.OtherLines().at(2), ",;B, ,bz5,13") << "written as an entry it would read back as a comment";
    CVeltranoKtTbl reread;
    reread.Parse(table.ToText());
    EXPECT_TRUE(reread == table);
}

TEST(CameraTable, NamesComeFromTheEntryOfTheSameCameraAndPort)
{
    auto entry = [](const std::string& name, const std::string& type, const std::string& cid, int32_t port) {
        CVeltranoKttblParam e;
        e.Nickname = name;
        e.DevType = type;
        e.Cid = cid;
        e.PortNo = port;
        return e;
    };
    CVeltranoKtTbl named;
    named.push_back(entry("Head A", "bz5f", "0012", 1));
    named.push_back(entry("Other camera", "bz5f", "0013", 1));
    named.push_back(entry("Head B", "bz5f", "0012", 2));
    named.push_back(entry("Head B twin", "bz5f", "0012", 2));
    CVeltranoKtTbl chips;
    chips.push_back(entry("bz5f0012", "bz5f", "0012", 2));
    chips.push_back(entry("bz5f0012", "bz5f", "0012", 1));
    chips.push_back(entry("bz5f0012", "bz5f", "0012", 3)); // a port the table lacks
    chips.push_back(entry("bz8 0012", "bz8", "0012", 1)); // another model
    CopyNamesFrom(chips, named);
    EXPECT_EQ(Nicknames(chips), (std::vector<std::string>{"Head B", "Head A", "bz5f0012", "bz8 0012"}));
}

TEST(CameraTable, CopiesAndComparison)
{
    CVeltranoKtTbl a;
    a.Parse("x,1.2.3.4,bz8,1\n#c\n");
    CVeltranoKtTbl b = a;
    EXPECT_TRUE(a == b);
    b.Parse("#c\nx,1.2.3.4,bz8,1\n");
    EXPECT_FALSE(a == b) << "other lines compare with their ordinals";
}

// ---- entries

enum class Test { Kt, Bz, Pz, Pz7, Pz7s, Pz7Family, L, L1m, L1v, L5, NCam, Bz5, Bz8Type, Bz2Type, TypeNone, TypeG1R4 };

bool RunModelTest(const CVeltranoKttblParam& e, Test t)
{
    switch (t) {
    case Test::Kt: return e.IsKt();
    case Test::Bz: return e.IsBz();
    case Test::Pz: return e.IsPz();
    case Test::Pz7: return e.IsPz7();
    case Test::Pz7s: return e.IsPz7s();
    case Test::Pz7Family: return e.IsPz7Family();
    case Test::L: return e.IsL();
    case Test::L1m: return e.IsL1m();
    case Test::L1v: return e.IsL1v();
    case Test::L5: return e.IsL5();
    case Test::NCam: return e.IsNCam();
    case Test::Bz5: return e.IsBz5();
    case Test::Bz8Type: return e.IsBz8Type();
    case Test::Bz2Type: return e.IsBz2Type();
    case Test::TypeNone: return e.IsTypeNone();
    case Test::TypeG1R4: return e.IsTypeG1R4();
    }
    return false;
}

struct ModelCase {
    const char* name;
    const char* type;
    Test test;
    bool expected;
};

class EntryModelTest : public testing::TestWithParam<ModelCase> {};

TEST_P(EntryModelTest, ReadsTheTypeCodeAsStored)
{
    CVeltranoKttblParam e("n", GetParam().type, "", "1", 1, 0, -1, "", "");
    EXPECT_EQ(RunModelTest(e, GetParam().test), GetParam().expected) << '"' << GetParam().type << '"';
}

const ModelCase kModelCases[] = {
    {"BzUpperCase", "BZ8 ", Test::Bz, true},
    {"KtIsCaseSensitive", "KT3", Test::Kt, false},
    {"WkIsKt", "wkr5", Test::Kt, true},
    {"OneCharacterIsNotKt", "k", Test::Kt, false},
    {"NCamAnyCase", "n-cam", Test::NCam, true},
    {"NCamNeedsItsWord", "NCAM", Test::NCam, false},
    {"N2W2IsNCam", "N2W2", Test::NCam, true},
    {"Bz5WithBlank", "bz5 ", Test::Bz5, true},
    {"Bz5WithoutBlank", "bz5", Test::Bz5, false},
    {"Bz5F", "BZ5F", Test::Bz5, true},
    {"Pz7Exact", "pz7", Test::Pz7, true},
    {"Pz7Padded", "pz7 ", Test::Pz7, false},
    {"Pz7sExact", "pz7s", Test::Pz7s, true},
    {"Pz7FamilyAnywhere", "xpz7y", Test::Pz7Family, true},
    {"L5Padded", "l5  ", Test::L, true},
    {"L1vUpper", "L1V", Test::L1v, true},
    {"L1mShort", "l1", Test::L1m, false},
    {"L5Underscore", "l5_", Test::L5, true},
    {"PzLower", "pz1 ", Test::Pz, true},
    {"Bz8TypeAnywhere", "xbz8 ", Test::Bz8Type, true},
    {"Bz8TypeIsCaseSensitive", "BZ8", Test::Bz8Type, false},
    {"Bz2TypeIsNotBz8", "bz2", Test::Bz8Type, false},
    {"Bz2Type", "bz2f", Test::Bz2Type, true},
    {"TypeNoneExact", "NONE", Test::TypeNone, true},
    {"TypeNonePadded", "NONE ", Test::TypeNone, false},
    {"TypeG1R4Exact", "G1R4", Test::TypeG1R4, true},
    {"TypeG1R4Lower", "g1r4", Test::TypeG1R4, false},
};

INSTANTIATE_TEST_SUITE_P(Types, EntryModelTest, testing::ValuesIn(kModelCases),
                         [](const testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

TEST(CameraTableEntry, KindsHeadsAndTexts)
{
    CVeltranoKttblParam head("H", "bz5 ", "", "77", 1, 0, 3, "10023", "");
    EXPECT_EQ(head.PortText, "3");
    EXPECT_EQ(head.GetText(), "H, ,bz5 ,77,3");
    EXPECT_EQ(head.GetField5Text(), "3");
    head.SetKind(7);
    EXPECT_EQ(head.Kind, 5);
    head.SetModeFromText("n1w1");
    EXPECT_EQ(head.Kind, 5);
    head.SetModeFromText("N1W1");
    EXPECT_TRUE(head.IsN1W1Head());
    EXPECT_TRUE(head.IsN1W1HeadFrom10000());
    EXPECT_TRUE(head.HasHeadKind());
    head.HeadId = " 9999";
    EXPECT_FALSE(head.IsN1W1HeadFrom10000());
    head.SetModeFromText("G1R4");
    EXPECT_TRUE(head.IsG1R4Head());
    head.SetKind(1);
    EXPECT_TRUE(head.IsListedCamera());

    CVeltranoKttblParam l5("L", "l5  ", "1.2.3.4", "5", 1, 0, -1, "", "");
    l5.SetKind(4);
    EXPECT_FALSE(l5.IsG1R4Head()) << "G1R4 heads belong to bz cameras only";
    l5.SetKind(3);
    EXPECT_TRUE(l5.IsN2W2Head());

    CVeltranoKttblParam other = head;
    other.Number1 = 99;
    EXPECT_TRUE(other == head) << "the two numbers take no part";
    other.Extra = "x";
    EXPECT_FALSE(other == head);
    other.Reset();
    EXPECT_TRUE(other == CVeltranoKttblParam());
    EXPECT_EQ(other.PortText, "");
    EXPECT_EQ(other.Number1, 1);
}

TEST(CameraTableEntry, FreeFunctions)
{
    EXPECT_EQ(DigitText0To8(0), "0");
    EXPECT_EQ(DigitText0To8(8), "8");
    EXPECT_EQ(DigitText0To8(9), "");
    EXPECT_EQ(DigitText0To8(-1), "");
    EXPECT_EQ(KindToModeText(3), "N2W2");
    EXPECT_EQ(KindToModeText(1), "");
    EXPECT_TRUE(IsDevTypeGroup5("ktu5"));
    EXPECT_TRUE(IsDevTypeGroup5("wkq5"));
    EXPECT_FALSE(IsDevTypeGroup5("ktr5"));
    EXPECT_FALSE(IsDevTypeGroup5("ktu")) << "too short to hold a fourth character";
    EXPECT_TRUE(IsDevTypeGroup5OrR("ktr"));
    EXPECT_FALSE(IsDevTypeGroup5OrR("kt"));

    EXPECT_EQ(DeviceTypeToModelName(" bz5  "), "BZ-5");
    EXPECT_EQ(DeviceTypeToModelName("N2W2"), "N2W2") << "no row for N2W2";
    EXPECT_EQ(DeviceTypeToModelName("zz9 "), "zz9 ") << "unknown codes come back untrimmed";
    EXPECT_EQ(DeviceTypeToModelName("l5_"), "L5");
    EXPECT_NE(DeviceTypeToModelName("kt4"), DeviceTypeToModelName("kt6"));
    EXPECT_EQ(ModelNameToDeviceType("L5"), "l5  ");
    EXPECT_EQ(ModelNameToDeviceType(" BZ-5 "), "bz5 ");
    EXPECT_EQ(ModelNameToDeviceType("BZ-99"), "BZ-99");
}

TEST(CameraTableEntry, NicknamesOfCamerasAndHeads)
{
    CVeltranoKtTbl names;
    names.Parse("Camera twelve,1.2.3.4,bz5,12\nHead A, ,N1W1,10023\nLater twelve,1.2.3.5,bz5,12\n");
    ASSERT_EQ(names.size(), 3u);

    CVeltranoKttblParam camera("", "bz5 ", "", "12", 1, 0, -1, "", "");
    EXPECT_EQ(LookupNickname(names, camera), "Later twelve") << "a later camera match replaces an earlier one";
    CVeltranoKttblParam head = camera;
    head.SetKind(2);
    head.HeadId = "10023";
    EXPECT_EQ(LookupNickname(names, head), "Head A");
    CVeltranoKttblParam unknown("", "bz5", "", "123456", 1, 0, -1, "", "");
    EXPECT_EQ(LookupNickname(names, unknown), "bz5 123456");
    CVeltranoKttblParam shortCid("", "pz1", "", "7", 1, 0, -1, "", "");
    EXPECT_EQ(LookupNickname(names, shortCid), "pz1 0007");

    CVeltranoKtTbl heads;
    heads.push_back(head);
    heads.push_back(shortCid);
    RefreshNicknames(heads, names);
    EXPECT_EQ(heads[0].Nickname, "Head A");
    EXPECT_EQ(heads[1].Nickname, "pz1 0007");
}

} // namespace
