// The test list and the test-folder scans on small fixture folders: the
// order a folder's recordings are collected in, how entries of one test stay
// together, sequence members found by their search key, panes and their
// change counters, and what closing a pane or a test closes.

#include "app/TestFolders.h"
#include "app/PaneStep.h"
#include "app/TestList.h"
#include "docview/DocTestKinds.h"
#include "docview/DocTestPorts.h"
#include "filedocs/SequenceFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

using testing_support::TempDir;

// Folders and empty files under a temporary root.
struct Fixture {
    TempDir dir;
    std::string Make(const std::string& relative) const
    {
        const std::filesystem::path path = dir / relative;
        std::filesystem::create_directories(path.parent_path());
        dir.write(relative, "x");
        return path.string();
    }
    std::string Folder(const std::string& relative) const
    {
        std::filesystem::create_directories(dir / relative);
        return (dir / relative).string();
    }
    std::string Relative(const std::string& path) const
    {
        return std::filesystem::relative(path, dir.path()).string();
    }
};

// The documents are small stand-ins the opener keeps: it hands out
// distinct ones and records what it opened and closed.
class FakeOpener : public TestListDocs {
public:
    CBNLightDoc* OpenFileDoc(const std::string& path) override
    {
        opened.push_back(path);
        if (path.find("broken") != std::string::npos)
            return nullptr;
        markers.push_back(std::make_unique<TestDoc>());
        return markers.back().get();
    }
    void CloseDoc(CBNLightDoc* doc) override
    {
        closed.push_back(doc);
        if (onClose)
            onClose(doc);
    }
    void CloseKindDocuments() override { ++kindCloses; }
    void PaneDocChanging() override { ++paneChanges; }
    void EntryDropped() override { ++dropped; }

    std::vector<std::string> opened;
    std::vector<CBNLightDoc*> closed;
    FakeSettings settings;
    std::vector<std::unique_ptr<TestDoc>> markers;
    int kindCloses = 0;
    int paneChanges = 0;
    int dropped = 0;
    std::function<void(CBNLightDoc*)> onClose;
};

std::vector<std::string> Collected(const Fixture& f, const std::string& folder)
{
    std::vector<std::string> paths;
    const int count = CollectTestFiles(f.dir.path().string() + "/" + folder, paths);
    EXPECT_EQ(count, static_cast<int>(paths.size()));
    std::vector<std::string> relative;
    for (const std::string& p : paths)
        relative.push_back(f.Relative(p));
    return relative;
}

TEST(CollectTestFilesTest, MoviesByKindThenTheFirstImageOfEachSequenceFolder)
{
    Fixture f;
    for (const char* name : {"T/c.tvr", "T/b.wmv", "T/z.AVI", "T/a.avi", "T/notes.txt", "T/cam2/x0002.jpg",
                             "T/cam2/x0001.jpg", "T/cam1/x0002.tif", "T/cam1/x0001.tif", "T/cam1/y.bmp",
                             "T/empty/readme.txt", "T/cam1/deeper/q0001.tif"})
        f.Make(name);
    const std::vector<std::string> expected = {"T/a.avi", "T/z.AVI", "T/b.wmv", "T/c.tvr", "T/cam1/x0001.tif",
                                               "T/cam2/x0001.jpg"};
    EXPECT_EQ(Collected(f, "T"), expected);
}

TEST(CollectTestFilesTest, AMissingOrEmptyFolderHasNoRecordings)
{
    Fixture f;
    f.Folder("Empty/sub");
    EXPECT_TRUE(Collected(f, "Missing").empty());
    EXPECT_TRUE(Collected(f, "Empty").empty());
}

// A recording split over part files opens all its parts from its first
// file: the scan lists that file alone. A name that only looks like a part
// (no first file, a run broken before it, part 1, a leading zero) is a
// recording of its own.
struct SplitPartsCase {
    const char* name;
    std::vector<const char*> files;
    std::vector<const char*> listed;
};

std::ostream& operator<<(std::ostream& out, const SplitPartsCase& c) { return out << c.name; }

class CollectSplitRecordingsTest : public testing::TestWithParam<SplitPartsCase> {};

TEST_P(CollectSplitRecordingsTest, LaterPartsAreLeftOut)
{
    const SplitPartsCase& c = GetParam();
    Fixture f;
    for (const char* name : c.files)
        f.Make(std::string("T/") + name);
    std::vector<std::string> expected;
    for (const char* name : c.listed)
        expected.push_back(std::string("T/") + name);
    EXPECT_EQ(Collected(f, "T"), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, CollectSplitRecordingsTest,
    testing::Values(
        SplitPartsCase{"SecondAndThirdPart", {"rec.tvr", "rec-V2.tvr", "rec-V3.tvr"}, {"rec.tvr"}},
        SplitPartsCase{"PartSortedBeforeItsFirstFile", {"Sample_2000fps-V2.tvr", "Sample_2000fps.tvr", "a.avi"},
                       {"a.avi", "Sample_2000fps.tvr"}},
        SplitPartsCase{"LowerCasePartLetter", {"rec.tvr", "rec-v2.tvr"}, {"rec.tvr"}},
        SplitPartsCase{"TwoRecordingsOneSplit", {"a.tvr", "a-V2.tvr", "b.tvr"}, {"a.tvr", "b.tvr"}},
        SplitPartsCase{"PartWithoutItsFirstFile", {"rec-V2.tvr", "other.tvr"}, {"other.tvr", "rec-V2.tvr"}},
        SplitPartsCase{"RunBrokenBeforeThePart", {"rec.tvr", "rec-V3.tvr"}, {"rec-V3.tvr", "rec.tvr"}},
        SplitPartsCase{"PartOneAndLeadingZero", {"rec.tvr", "rec-V1.tvr", "rec-V02.tvr"},
                       {"rec-V02.tvr", "rec-V1.tvr", "rec.tvr"}},
        SplitPartsCase{"OnlyLooksLikeAPart", {"rec.tvr", "rec-xV2.tvr"}, {"rec-xV2.tvr", "rec.tvr"}}),
    [](const auto& info) { return std::string(info.param.name); });

// How often the folder itself is opened (listed) while `work` runs, told by
// inotify; -1 where inotify is not available.
int FolderListings(const std::string& folder, const std::function<void()>& work)
{
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::inotify_add_watch(fd, folder.c_str(), IN_OPEN) < 0) {
        ::close(fd);
        return -1;
    }
    work();
    int listings = 0;
    alignas(inotify_event) char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Events without a name are of the watched folder itself.
            if ((event->mask & IN_OPEN) && event->len == 0)
                ++listings;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(fd);
    return listings;
}

// However many kinds are looked for, the folder and each subfolder are
// read once: a folder of many thousand entries costs one pass.
TEST(CollectTestFilesTest, TheFolderAndEachSubfolderAreListedOnce)
{
    Fixture f;
    for (const char* name : {"T/a.avi", "T/b.wmv", "T/c.tvr", "T/cam1/y.bmp", "T/cam1/x0001.tif", "T/cam2/z.jpg"})
        f.Make(name);
    std::vector<std::string> paths;
    const std::string folder = (f.dir / "T").string();
    const int top = FolderListings(folder, [&] { CollectTestFiles(folder, paths); });
    if (top < 0)
        GTEST_SKIP() << "inotify is not available";
    EXPECT_EQ(top, 1);
    EXPECT_EQ(FolderListings((f.dir / "T/cam1").string(), [&] { CollectTestFiles(folder, paths); }), 1);
}

// The search of the subfolders tells how far it is and stops when told to,
// leaving the list as it was.
TEST(CollectTestFilesTest, ASearchStoppedOnTheWayAddsNothing)
{
    Fixture f;
    for (const char* name : {"T/a.avi", "T/s1/x.tif", "T/s2/x.tif", "T/s3/x.tif"})
        f.Make(name);
    std::vector<std::pair<size_t, size_t>> told;
    std::vector<std::string> paths = {"kept"};
    const int count = CollectTestFiles((f.dir / "T").string(), paths, [&](size_t done, size_t total) {
        told.emplace_back(done, total);
        return done < 2;
    });
    EXPECT_EQ(count, -1);
    EXPECT_EQ(paths, std::vector<std::string>{"kept"});
    EXPECT_EQ(told, (std::vector<std::pair<size_t, size_t>>{{0, 3}, {1, 3}, {2, 3}}));
    EXPECT_EQ(Collected(f, "T").size(), 4u) << "without a stop, all four";
}

TEST(CollectSplitRecordingsTest, FolderIsListedAsOftenForNinetyNinePartsAsForTwo)
{
    const auto listingsWith = [](int parts) {
        Fixture f;
        f.Make("T/rec.tvr");
        for (int part = 2; part <= parts; ++part)
            f.Make("T/rec-V" + std::to_string(part) + ".tvr");
        f.Make("T/other.tvr");
        std::vector<std::string> paths;
        const int listings = FolderListings((f.dir / "T").string(), [&] { CollectTestFiles((f.dir / "T").string(), paths); });
        EXPECT_EQ(paths.size(), 2u) << "the first part and the other recording";
        return listings;
    };
    const int few = listingsWith(2);
    if (few < 0)
        GTEST_SKIP() << "inotify is not available";
    EXPECT_GT(few, 0);
    EXPECT_EQ(listingsWith(99), few);
}

TEST(TestFolderTest, InformationAndWaveFiles)
{
    Fixture f;
    f.dir.write("T/placeholder", "");
    std::filesystem::create_directories(f.dir / "T");
    f.dir.write("T/b.ini", "[TestInformation]\nTestName=B\n");
    f.dir.write("T/a.ini", "[TestInfomation]\nTestName=A\n");
    f.dir.write("T/c.ini", "[testinformation]\nTestName=C\n");
    f.dir.write("T/w2.zwf", "");
    f.dir.write("T/w1.csv", "");
    std::vector<std::string> infos;
    EXPECT_EQ(CollectTestInfoFiles((f.dir / "T").string(), infos), 2);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(f.Relative(infos[0]), "T/a.ini");
    EXPECT_EQ(f.Relative(infos[1]), "T/b.ini");
    EXPECT_FALSE(HasTestInfoSection((f.dir / "T/c.ini").string())) << "section names compare exactly";
    std::vector<std::string> waves;
    EXPECT_EQ(CollectWaveFiles((f.dir / "T").string(), waves), 2);
    EXPECT_EQ(f.Relative(waves[0]), "T/w1.csv");
    EXPECT_EQ(f.Relative(waves[1]), "T/w2.zwf");
}

struct NameCase {
    const char* name;
    const char* path;
    const char* testName;
    const char* recording;
    const char* key;
};

class RecordingNamesTest : public testing::TestWithParam<NameCase> {};

TEST_P(RecordingNamesTest, TestNameRecordingNameAndSearchKey)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(GetTestNameFromPath(c.path), c.testName);
    EXPECT_EQ(GetRecordingName(c.path), c.recording);
    EXPECT_EQ(GetSearchKey(c.path), c.key);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RecordingNamesTest,
    testing::Values(NameCase{"Movie", "/d/T1/run.a.avi", "T1", "run", "/d/T1/run.a.avi"},
                    NameCase{"SequenceMember", "/d/T1/cam1/img0001.tif", "T1", "cam1", "/d/T1/cam1/img"},
                    NameCase{"SignedNumber", "/d/T1/cam1/run-12.JPG", "T1", "cam1", "/d/T1/cam1/run"},
                    NameCase{"MovieInTheRoot", "/x.avi", "/", "x", "/x.avi"},
                    NameCase{"OtherKind", "/d/T1/notes.txt", "T1", "notes", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct SplitCase {
    const char* name;
    const char* input;
    bool dropExtension;
    const char* leading;
    const char* number;
};

class SplitNameNumberTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitNameNumberTest, SplitsTheTrailingNumber)
{
    std::string leading = "old", number = "old";
    SplitNameNumber(GetParam().input, leading, number, GetParam().dropExtension);
    EXPECT_EQ(leading, GetParam().leading);
    EXPECT_EQ(number, GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Names, SplitNameNumberTest,
                         testing::Values(SplitCase{"Digits", "img0001", false, "img", "0001"},
                                         SplitCase{"Signed", "run-12", false, "run", "-12"},
                                         SplitCase{"DroppedExtension", "img0001.tif", true, "img", "0001"},
                                         SplitCase{"FirstCharacterStays", "0042", false, "0", "042"},
                                         SplitCase{"OneCharacter", "a", false, "a", ""},
                                         SplitCase{"SignWithoutDigits", "run-", false, "run-", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TestColourTest, OneTestOneColourFromItsCharacterSum)
{
    EXPECT_EQ(GetTestColor("Test_A"), GetTestColor("Test_A"));
    EXPECT_NE(GetTestColor("Test_A"), GetTestColor("Test_B"));
    // "A" sums to 65: 65 mod 5 = 0 gives level 240, 65 mod 7 = 2 gives (255, 255, level).
    EXPECT_EQ(GetTestColor("A"), win::RGB(255, 255, 240));
    // Characters count as signed bytes: "\xE3\xE3" sums to 2^32 - 58 (5 gives
    // the rest 3, 7 the rest 2), not to 454 (rests 4 and 6).
    EXPECT_EQ(GetTestColor("\xE3\xE3"), win::RGB(255, 255, 195));
}

struct ListFixture : Fixture {
    FakeOpener opener;
    TestList list{opener};
    int Add(const std::string& relative) { return list.AddFile(Make(relative)); }
    std::vector<std::string> Order() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < list.GetTestCount(); ++i)
            out.push_back(Relative(list.GetPath(i)));
        return out;
    }
};

TEST(TestListTest, EntriesOfOneTestStayTogether)
{
    ListFixture f;
    EXPECT_EQ(f.Add("T1/a.avi"), 0);
    EXPECT_EQ(f.Add("T2/b.avi"), 1);
    EXPECT_EQ(f.Add("T1/c.avi"), 1);
    EXPECT_EQ(f.Order(), (std::vector<std::string>{"T1/a.avi", "T1/c.avi", "T2/b.avi"}));
    EXPECT_EQ(f.list.GetDocCount(), 3);
    std::vector<std::string> names;
    EXPECT_EQ(f.list.CollectTestNames(names), 2);
    EXPECT_EQ(names, (std::vector<std::string>{"T1", "T2"}));
}

TEST(TestListTest, RefusesMissingUnsupportedAndListedFiles)
{
    ListFixture f;
    EXPECT_EQ(f.Add("T1/a.avi"), 0);
    EXPECT_EQ(f.list.AddFile(f.list.GetPath(0)), -1) << "the same path twice";
    EXPECT_EQ(f.list.AddFile((f.dir / "T1/missing.avi").string()), -1);
    EXPECT_EQ(f.Add("T1/notes.txt"), -1);
    EXPECT_EQ(f.Add("T1/A.avi"), 1) << "another letter case is another file";
    // A second member of a sequence is found by the first one's key.
    EXPECT_EQ(f.Add("T1/cam1/img0001.tif"), 2);
    EXPECT_EQ(f.Add("T1/cam1/img0002.tif"), -1);
    EXPECT_EQ(f.list.GetTestCount(), 3);
}

// Many files at once land where one at a time would put them: behind the
// last entry of their test, new tests in the order they first come, the
// listed, missing, unsupported and repeated ones left out.
TEST(TestListTest, FilesAddedTogetherStandAsAddedOneByOne)
{
    const std::vector<std::string> listed = {"T1/a.avi", "T2/b.avi", "T1/cam1/img0001.tif"};
    const std::vector<std::string> batch = {"T3/x.avi",          "T2/c.avi",   "T1/a.avi",         "T1/d.wmv",
                                            "T3/cam2/p0001.jpg", "T4/y.avi",   "T3/cam2/p0002.jpg", "T1/notes.txt",
                                            "T1/cam1/img0002.tif", "T3/z.avi", "T2/gone.avi",
                                            // its title starts as p0001's does, but its search key is not in
                                            // p0001's path: a recording of its own
                                            "T3/cam2/pa0001.jpg"};
    ListFixture oneByOne;
    ListFixture together;
    for (ListFixture* f : {&oneByOne, &together}) {
        for (const std::string& path : listed)
            f->Add(path);
    }
    std::vector<std::string> paths;
    for (const std::string& path : batch)
        paths.push_back(path == "T2/gone.avi" ? (together.dir / path).string() : together.Make(path));
    for (const std::string& path : batch)
        oneByOne.list.AddFile(path == "T2/gone.avi" ? (oneByOne.dir / path).string() : oneByOne.Make(path));
    const int first = together.list.AddFiles(paths);
    EXPECT_EQ(together.Order(), oneByOne.Order());
    EXPECT_EQ(together.Order(), (std::vector<std::string>{"T1/a.avi", "T1/cam1/img0001.tif", "T1/d.wmv", "T2/b.avi",
                                                          "T2/c.avi", "T3/x.avi", "T3/cam2/p0001.jpg", "T3/z.avi",
                                                          "T3/cam2/pa0001.jpg", "T4/y.avi"}));
    ASSERT_GE(first, 0);
    EXPECT_EQ(together.Order()[static_cast<size_t>(first)], "T3/x.avi") << "the first file added, where it stands";
    EXPECT_EQ(together.list.GetDocCount(), together.list.GetTestCount());
    EXPECT_EQ(together.list.AddFiles(paths), -1) << "all listed already";
}

TEST(TestListTest, AFileThatFailsToOpenLeavesTheList)
{
    ListFixture f;
    f.Add("T1/a.avi");
    f.Add("T1/broken.avi");
    EXPECT_FALSE(f.list.AssignPane(0, 1));
    EXPECT_EQ(f.list.GetTestCount(), 1);
    EXPECT_EQ(f.list.GetDocCount(), 1);
    EXPECT_EQ(f.opener.dropped, 1);
    EXPECT_FALSE(f.list.AssignPane(0, 5)) << "outside the list nothing opens";
    EXPECT_EQ(f.opener.opened.size(), 1u);
}

TEST(TestListTest, APaneOpensItsEntryOnceAndFeedsTheLayoutTable)
{
    ListFixture f;
    f.Add("T1/a.avi");
    f.Add("T1/b.avi");
    ASSERT_TRUE(f.list.AssignPane(0, 0));
    ASSERT_TRUE(f.list.AssignPane(2, 0));
    ASSERT_TRUE(f.list.AssignPane(1, 1));
    EXPECT_EQ(f.opener.opened.size(), 2u);
    EXPECT_EQ(f.list.GetPaneDoc(0), f.list.GetDoc(0));
    EXPECT_TRUE(f.list.IsSamePaneDoc(0, 2));
    EXPECT_EQ(f.list.CountPaneDocs(), 3);
    EXPECT_EQ(f.list.GetPaneDoc(4), nullptr);
    EXPECT_EQ(f.list.GetPaneDoc(-1), nullptr);
    for (int pane = 0; pane < 4; ++pane)
        EXPECT_EQ(f.list.Panes()->GetPaneDoc(pane), f.list.GetPaneDoc(pane)) << pane;
}

TEST(TestListTest, ASwapLeavesOnlyTheSecondPaneChanged)
{
    ListFixture f;
    f.Add("T1/a.avi");
    f.Add("T1/b.avi");
    f.list.AssignPane(0, 0);
    f.list.AssignPane(1, 1);
    f.list.SwapPanes(0, 1);
    EXPECT_EQ(f.list.GetPaneDoc(0), f.list.GetDoc(1));
    EXPECT_EQ(f.list.GetPaneDoc(1), f.list.GetDoc(0));
    EXPECT_FALSE(f.list.PaneChanged(0));
    EXPECT_TRUE(f.list.PaneChanged(1));
    f.list.TouchAllPanes();
    for (int pane = 0; pane < 4; ++pane)
        EXPECT_TRUE(f.list.PaneChanged(pane)) << pane;
}

TEST(TestListTest, ClosingATestShownInTwoPanesClosesItsDocumentOnce)
{
    ListFixture f;
    f.Add("T1/a.avi");
    f.Add("T2/b.avi");
    f.Add("T1/c.avi");
    f.list.AssignPane(0, 0);
    f.list.AssignPane(2, 0);
    f.list.AssignPane(1, 2);
    CBNLightDoc* a = f.list.GetDoc(0);
    EXPECT_EQ(f.list.CloseTest("T1"), 1);
    EXPECT_EQ(f.Order(), (std::vector<std::string>{"T2/b.avi"}));
    EXPECT_EQ(f.list.GetPaneDoc(0), nullptr);
    EXPECT_EQ(f.list.GetPaneDoc(2), nullptr);
    EXPECT_EQ(f.list.GetPaneDoc(1), f.list.GetDoc(0));
    ASSERT_EQ(f.opener.closed.size(), 1u) << "c.avi was never opened";
    EXPECT_EQ(f.opener.closed[0], a);
    EXPECT_EQ(f.list.Panes()->GetPaneDoc(0), nullptr);
}

TEST(TestListTest, ClosePaneEmptiesEveryPaneOfItsDocument)
{
    ListFixture f;
    f.Add("T1/a.avi");
    f.list.AssignPane(1, 0);
    f.list.AssignPane(3, 0);
    f.list.ClosePane(3);
    EXPECT_EQ(f.list.GetTestCount(), 0);
    EXPECT_FALSE(f.list.AnyPaneDoc());
    EXPECT_EQ(f.opener.closed.size(), 1u);
    f.list.ClosePane(3);
    EXPECT_EQ(f.opener.closed.size(), 1u) << "an empty pane closes nothing";
}

TEST(TestListTest, CloseAllClosesTheKindsAndForgetsEverything)
{
    ListFixture f;
    f.Add("T1/a.avi");
    f.list.AssignPane(0, 0);
    f.list.CloseAll();
    EXPECT_EQ(f.opener.kindCloses, 1);
    EXPECT_TRUE(f.opener.closed.empty()) << "the kinds close their documents, not the list";
    EXPECT_EQ(f.list.GetTestCount(), 0);
    EXPECT_EQ(f.list.GetDocCount(), 0);
    for (int pane = 0; pane < 4; ++pane) {
        EXPECT_EQ(f.list.GetPaneDoc(pane), nullptr);
        EXPECT_FALSE(f.list.PaneChanged(pane));
        EXPECT_EQ(f.list.Panes()->GetPaneDoc(pane), nullptr);
    }
}

TEST(TestListTest, TheEntryTableFollowsTheEntriesAndLetsAClosingDocumentGoFirst)
{
    ListFixture f;
    f.Add("T1/a.avi");
    f.Add("T2/b.avi");
    f.Add("T1/c.avi");
    ASSERT_TRUE(f.list.EnsureDocLoaded(2));
    const LayoutTestTable& table = f.list.Entries();
    EXPECT_EQ(table.GetCount(), 3);
    EXPECT_EQ(table.Pin(0), nullptr) << "not open";
    EXPECT_EQ(table.Pin(1), nullptr) << "not open";
    EXPECT_EQ(table.Pin(2).get(), f.list.GetDoc(2));
    EXPECT_EQ(table.Pin(3), nullptr);
    CBNLightDoc* b = f.list.GetDoc(2);
    bool listedWhileClosing = true;
    f.opener.onClose = [&](CBNLightDoc* doc) { listedWhileClosing = table.PinListed(doc) != nullptr; };
    f.list.RemoveEntry(2);
    EXPECT_FALSE(listedWhileClosing);
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table.PinListed(b), nullptr);
    f.list.CloseAll();
    EXPECT_EQ(table.GetCount(), 0);
}

TEST(TestListTest, SetDocGrowsTheDocumentsWithEmptySlots)
{
    ListFixture f;
    auto marker = std::make_unique<char>();
    auto* doc = reinterpret_cast<CBNLightDoc*>(marker.get());
    f.list.SetDoc(-1, doc);
    EXPECT_EQ(f.list.GetDocCount(), 0);
    f.list.SetDoc(2, doc);
    EXPECT_EQ(f.list.GetDocCount(), 3);
    EXPECT_EQ(f.list.GetDoc(0), nullptr);
    EXPECT_EQ(f.list.GetDoc(2), doc);
    EXPECT_EQ(f.list.FindDoc(doc), 2);
}

} // namespace

namespace {

struct StepCase {
    const char* name;
    int current;
    int direction;
    std::vector<std::string> tests;
    bool sameTestOnly;
    int expected;
};

class PaneStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(PaneStepTest, TheNextEntryOfAPane)
{
    const StepCase& c = GetParam();
    EXPECT_EQ(StepPaneEntry(c.current, c.direction, c.tests, c.sameTestOnly), c.expected);
}

const std::vector<std::string> kThree = {"A", "A", "A"};
const std::vector<std::string> kMixed = {"A", "B", "A"};

INSTANTIATE_TEST_SUITE_P(
    Buttons, PaneStepTest,
    testing::Values(StepCase{"DownWrapsToTheFirst", 2, +1, kThree, false, 0},
                    StepCase{"UpFromTheLast", 2, -1, kThree, false, 1},
                    StepCase{"UpWrapsToTheLast", 0, -1, kThree, false, 2},
                    StepCase{"NoEntryDownGivesTheFirst", -1, +1, kThree, false, 0},
                    StepCase{"NoEntryUpGivesTheOneBeforeLast", -1, -1, kThree, false, 1},
                    StepCase{"SameTestSkipsOthers", 0, +1, kMixed, true, 2},
                    StepCase{"SameTestWrapsBack", 2, +1, kMixed, true, 0},
                    StepCase{"OnlyEntryOfItsTestStays", 1, +1, kMixed, true, 1},
                    StepCase{"EmptyList", -1, +1, {}, false, -1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
