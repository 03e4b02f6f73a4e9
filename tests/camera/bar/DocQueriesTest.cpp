// The bar's lists of camera documents and its yes/no questions over them:
// the program's empty lists, and lists a test puts in.

#include "BarFixture.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/docs/TestCameraDoc.h"

#include <gtest/gtest.h>

using namespace camerabar;

namespace {

struct ListedDocSetup {
    int kind;
    std::string type;
    bool connected;
    std::string status;
    std::string mode;
    std::string autoView = "OFF";
};

class ListedDoc : public camdoctest::TestCameraDoc {
public:
    explicit ListedDoc(const ListedDocSetup& setup) : kind(setup.kind), mode(setup.mode), view(setup.autoView)
    {
        TableEntry().DevType = setup.type;
        TableEntry().Cid = "H1";
        connected = setup.connected;
        statusText_ = setup.status;
    }
    int GetDocType() const override { return kind; }
    std::string GetRecTrigger() override { return mode; }
    std::string GetParam1083Text() override { return view; }

    int kind;
    std::string mode;
    std::string view;
};

using Listed = bartest::ListedDocs;

class DocQueries : public ::testing::Test, public bartest::BarFixture {
protected:
    ~DocQueries() override { InstallCameraDocSource(nullptr); }
    std::shared_ptr<ListedDoc> Add(const ListedDocSetup& setup)
    {
        auto shared = std::make_shared<ListedDoc>(setup);
        source->docs.push_back(shared);
        return shared;
    }
    void Install() { InstallCameraDocSource(source); }
    std::shared_ptr<Listed> source = std::make_shared<Listed>();
};

TEST_F(DocQueries, TheProgramListsNoDocumentAndEveryQueryGivesItsEmptyAnswer)
{
    bar->Family(kFamilyV5).Nodes = 2; // a connected camera counted all the same
    CSarnBar::CameraDocList list{nullptr, nullptr};
    bar->DocLists().GetAllCameraDocs(list);
    EXPECT_TRUE(list.empty());
    list.push_back(nullptr);
    bar->DocLists().GetCameraDocList(list);
    EXPECT_TRUE(list.empty());

    EXPECT_FALSE(bar->DocLists().AreAllCamerasInStatus("READY", -1));
    EXPECT_FALSE(bar->DocLists().AreAllCamerasReadyIdle());
    EXPECT_TRUE(bar->DocLists().AreAllConnectedDocsAdvanced());
    EXPECT_FALSE(bar->DocLists().IsAnyCameraInStatus("READY"));
    EXPECT_FALSE(bar->DocLists().IsAnyCameraInRecMode("NORMAL"));
    EXPECT_FALSE(bar->DocLists().IsAnyCameraNotInRecMode("NORMAL"));
    EXPECT_TRUE(bar->DocLists().AreRecModesCompatible());
}

TEST_F(DocQueries, StatusAndModeQueriesOverAMixedList)
{
    Add({9, "bz8", true, "READY", "NORMAL"});
    Add({16, "l1v", true, "REC", "LINEAR"});
    Add({17, "l5v", false, "READY", "NORMAL"});
    Add({13, "pz1", false, "ERROR", "NORMAL"});
    Add({8, "x9", true, "READY", "NORMAL"});
    Install();
    bar->Family(kFamilyV7).Nodes = 1;

    struct Case {
        const char* query;
        bool answer;
    };
    const std::vector<std::pair<Case, std::function<bool()>>> cases = {
        {{"all READY among kind 9", true}, [&] { return bar->DocLists().AreAllCamerasInStatus("READY", 9); }},
        // 16 picks the 15-17 collector: the REC camera is one of them.
        {{"all READY among kind 16", false}, [&] { return bar->DocLists().AreAllCamerasInStatus("READY", 16); }},
        {{"all REC among kind 15", true}, [&] { return bar->DocLists().AreAllCamerasInStatus("REC", 15); }},
        // 8 is not a kind of its own here: all cameras are asked.
        {{"all READY with kind 8", false}, [&] { return bar->DocLists().AreAllCamerasInStatus("READY", 8); }},
        // Only a camera that is not connected: nothing disagrees.
        {{"all READY among kind 13", true}, [&] { return bar->DocLists().AreAllCamerasInStatus("READY", 13); }},
        {{"any READY", true}, [&] { return bar->DocLists().IsAnyCameraInStatus("READY"); }},
        {{"any ERROR (not connected)", false}, [&] { return bar->DocLists().IsAnyCameraInStatus("ERROR"); }},
        {{"any LINEAR", true}, [&] { return bar->DocLists().IsAnyCameraInRecMode("LINEAR"); }},
        {{"any linear", false}, [&] { return bar->DocLists().IsAnyCameraInRecMode("linear"); }},
        {{"any not NORMAL", true}, [&] { return bar->DocLists().IsAnyCameraNotInRecMode("NORMAL"); }},
        {{"any not LINEAR", true}, [&] { return bar->DocLists().IsAnyCameraNotInRecMode("LINEAR"); }},
    };
    for (const auto& [c, ask] : cases)
        EXPECT_EQ(ask(), c.answer) << c.query;

    bar->Family(kFamilyV7).Nodes = 0;
    EXPECT_FALSE(bar->DocLists().AreAllCamerasInStatus("READY", 13)) << "no camera connected";
}

TEST_F(DocQueries, RecordingModesMustSuitMultiCameraWorkOnBzAndPzCameras)
{
    struct Case {
        const char* name;
        ListedDocSetup doc;
        bool compatible;
    };
    const std::vector<Case> cases = {
        {"BZ in MULTI2(C)", {9, "bz8", false, "READY", "MULTI2(C)"}, true},
        {"BZ in an unlisted mode", {9, "bz8", true, "READY", "EVENT(L)"}, false},
        {"BZ in lower-case linear", {9, "bz5", true, "READY", "linear"}, false},
        {"PZ with automatic view on", {13, "pz1", true, "READY", "NORMAL", "ON"}, false},
        {"X9 in any mode", {8, "x9", true, "READY", "SOMETHING", "ON"}, true},
        {"DAze in any mode", {16, "l1v", true, "READY", "SOMETHING"}, true},
    };
    for (const Case& c : cases) {
        source->docs.clear();
        Add({9, "bz2", true, "READY", "NORMAL"});
        Add(c.doc);
        Install();
        EXPECT_EQ(bar->DocLists().AreRecModesCompatible(), c.compatible) << c.name;
    }
}

TEST_F(DocQueries, TypeListsMatchASubstringOfTheCameraType)
{
    auto middle = Add({9, "xbz8y", true, "READY", "NORMAL"});
    Add({9, "bz5", true, "READY", "NORMAL"});
    auto bz2 = Add({9, "bz2", true, "READY", "NORMAL"});
    Add({13, "bz8", true, "READY", "NORMAL"}); // not kind 9
    Install();
    CSarnBar::CameraDocList list;
    bar->DocLists().GetBz8Docs(list);
    EXPECT_EQ(list, (CSarnBar::CameraDocList{middle.get()}));
    bar->DocLists().GetBz2Docs(list);
    EXPECT_EQ(list, (CSarnBar::CameraDocList{bz2.get()}));
    // Kinds 9, 13 then the rest, in that order.
    bar->DocLists().GetAllCameraDocs(list);
    ASSERT_EQ(list.size(), 4U);
    EXPECT_EQ(list[3]->GetDocType(), 13);
}

TEST_F(DocQueries, FindersTakeTheFirstConnectedCameraOfTrimmedTypeAndHead)
{
    ListedDoc off{{9, "bz8", false, "READY", "NORMAL"}};
    ListedDoc padded{{9, "  bz8 ", true, "READY", "NORMAL"}};
    ListedDoc later{{9, "bz8", true, "READY", "NORMAL"}};
    ListedDoc v7{{16, "l1v", true, "READY", "NORMAL"}};
    ui::MessageQueue paddedFrame;
    bar->SetNodeEntry(kFamilyV5, 1, &off, nullptr);
    bar->SetNodeEntry(kFamilyV5, 4, &padded, &paddedFrame);
    bar->SetNodeEntry(kFamilyV5, 6, &later, nullptr);
    bar->SetNodeEntry(kFamilyV7, 2, &v7, nullptr);

    EXPECT_EQ(bar->DocLists().FindV5DocByTypeAndHead("bz8", "H1"), &padded);
    EXPECT_EQ(bar->DocLists().FindV5FrameByTypeAndHead("bz8", "H1"), &paddedFrame);
    EXPECT_EQ(bar->DocLists().FindV5DocByTypeAndHead("bz8 ", "H1"), nullptr) << "the caller's text is not trimmed";
    EXPECT_EQ(bar->DocLists().FindV5DocByTypeAndHead("BZ8", "H1"), nullptr);
    EXPECT_EQ(bar->DocLists().FindV6DocByTypeAndHead("bz8", "H1"), nullptr);
    EXPECT_EQ(bar->DocLists().FindDocByNameAllFamilies("l1v", "H1"), &v7);
    EXPECT_EQ(bar->DocLists().FindDocByNameAllFamilies("l1v", "H2"), nullptr);
}

} // namespace
