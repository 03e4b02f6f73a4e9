// The camera clocks and the values read once per camera from all cameras:
// which cameras take the time, how twins and refusals count, and how each
// fold marks cameras that differ.

#include "BarFixture.h"
#include "camera/docs/CBZ5Doc.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/docs/TestCameraDoc.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>

using namespace camerabar;

namespace {

// A camera document whose answers the test sets.
class ScriptDoc : public camdoctest::TestCameraDoc {
public:
    ScriptDoc(int kind, const std::string& type, const std::string& head, bool isConnected = true) : kind_(kind)
    {
        TableEntry().DevType = type;
        TableEntry().Cid = head;
        connected = isConnected;
        name = type + "/" + head;
    }
    int GetDocType() const override { return kind_; }
    std::string GetDisplayName() const override { return name; }
    std::string GetDevType() override { return TableEntry().DevType; }

    std::string GetCamParam1043Text() override { return syncStatus; }
    std::string GetIrigMode() override { return irig; }
    std::string GetSyncSource() override { return syncSource; }
    std::string GetTimeSourceText() override { return timeSource; }
    std::string GetRecEstMode() override { return est; }
    bool IsCameraClockSet() override { return clockSet; }
    int SetCameraClock(const std::string& text) override
    {
        clocks.push_back(text);
        return clockAnswer;
    }

    std::string GetExposureTimingText() override { return timing; }
    int GetExpTimingChoices(std::vector<std::string>& list) override
    {
        list.insert(list.end(), timingChoices.begin(), timingChoices.end());
        return 1;
    }
    std::string GetTimeStampText() override { return timeStamp; }
    std::vector<int> GetWarningFlags() override { return warnings; }
    std::string GetOsdCafm() override { return osd[0]; }
    std::string GetOsdDispMode() override { return osd[1]; }
    std::string GetOsdDisp() override { return osd[2]; }
    std::string GetOsdFrameCount() override { return osd[3]; }
    std::string GetRecDateTimeDisp() override { return osd[4]; }
    std::string GetRelTimeBase() override { return relTime; }
    bool HasChipSelection() override { return chips; }

    std::string name;
    std::string syncStatus;
    std::string irig = "OFF";
    std::string syncSource = "INT";
    std::string timeSource = "---";
    std::string est = "---";
    bool clockSet = false;
    int clockAnswer = 1;
    std::vector<std::string> clocks;
    std::string timing;
    std::vector<std::string> timingChoices;
    std::string timeStamp;
    std::vector<int> warnings;
    std::array<std::string, 5> osd {"---", "---", "---", "---", "---"};
    std::string relTime = "---";
    bool chips = false;

private:
    int kind_;
};

using Listed = bartest::ListedDocs;

struct RecordedBoxes : ui::MessageBoxPresenter {
    std::vector<ui::MessageBoxRequest> shown;
    int Show(const ui::MessageBoxRequest& request) override
    {
        shown.push_back(request);
        return ui::IDOK;
    }
};

class BarWalks : public ::testing::Test, public bartest::BarFixture {
protected:
    BarWalks()
    {
        win::SetStringLanguage(win::LANG_ENGLISH_US);
        InstallCameraDocSource(source);
        previous = ui::SetMessageBoxPresenter(&boxes);
    }
    ~BarWalks() override
    {
        ui::SetMessageBoxPresenter(previous);
        InstallCameraDocSource(nullptr);
    }
    ScriptDoc& Add(int kind, const std::string& type, const std::string& head, bool isConnected = true)
    {
        auto doc = std::make_shared<ScriptDoc>(kind, type, head, isConnected);
        source->docs.push_back(doc);
        return *doc;
    }
    static std::tm At(int year, int month, int day, int hour, int minute, int second)
    {
        std::tm t {};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
        return t;
    }
    std::shared_ptr<Listed> source = std::make_shared<Listed>();
    RecordedBoxes boxes;
    ui::MessageBoxPresenter* previous = nullptr;
};

// ---- camera clocks -----------------------------------------------------------

TEST_F(BarWalks, TheClockTextRunsTwoDigitGroupsFromTheYearToTheSecond)
{
    EXPECT_EQ(CameraClocks::FormatText(At(2025, 2, 3, 9, 5, 7)), "250203090507");
    EXPECT_EQ(CameraClocks::FormatText(At(2099, 12, 31, 23, 59, 59)), "991231235959");
}

TEST_F(BarWalks, EachFamilyRuleDecidesWhetherTheCameraTakesThePcTime)
{
    struct Case {
        const char* name;
        std::function<void(ScriptDoc&)> setup;
        const char* type;
        int ktOnly;
        bool skipSync;
        bool set;
    };
    const Case cases[] = {
        {"kt, first sync flag set", [](ScriptDoc& d) { d.syncStatus = "10000"; }, "ktu5", 0, false, false},
        {"kt, first flag clear", [](ScriptDoc& d) { d.syncStatus = "01000"; }, "ktu5", 0, false, true},
        {"kt, text too short", [](ScriptDoc& d) { d.syncStatus = "1000"; }, "wku5", 0, false, true},
        {"kt with ktOnly", [](ScriptDoc&) {}, "ktk4", 1, false, true},
        {"BZ with ktOnly", [](ScriptDoc&) {}, "bz8", 1, false, false},
        {"BZ", [](ScriptDoc&) {}, "bz8", 0, false, true},
        {"BZ while syncing", [](ScriptDoc&) {}, "bz8", 0, true, false},
        {"PZ on IRIG and external sync",
         [](ScriptDoc& d) {
             d.irig = "ON";
             d.syncSource = "EXT";
         },
         "pz1", 0, false, false},
        {"PZ on IRIG, internal sync", [](ScriptDoc& d) { d.irig = "ON"; }, "pz1", 0, false, true},
        {"L, clock never set", [](ScriptDoc&) {}, "l1v", 0, false, true},
        {"L while syncing", [](ScriptDoc&) {}, "l1v", 0, true, false},
        {"L set before, internal time, EST off",
         [](ScriptDoc& d) {
             d.clockSet = true;
             d.timeSource = "Internal Sync Time";
             d.est = "OFF";
         },
         "l5v", 0, false, true},
        {"L set before, hub time",
         [](ScriptDoc& d) {
             d.clockSet = true;
             d.timeSource = "BZ-HUB Time";
             d.est = "OFF";
         },
         "l5v", 0, false, false},
        {"L set before, EST on",
         [](ScriptDoc& d) {
             d.clockSet = true;
             d.timeSource = "Internal Sync Time";
             d.est = "EST1";
         },
         "l1m", 0, false, false},
        {"another camera", [](ScriptDoc&) {}, "x9", 0, false, true},
    };
    for (const Case& c : cases) {
        source->docs.clear();
        ScriptDoc& doc = Add(9, c.type, "H1");
        c.setup(doc);
        EXPECT_EQ(bar->Clocks().SetAt(c.ktOnly, c.skipSync, At(2025, 2, 3, 9, 5, 7)), 1) << c.name;
        EXPECT_EQ(doc.clocks, c.set ? std::vector<std::string> {"250203090507"} : std::vector<std::string> {})
            << c.name;
    }
}

TEST_F(BarWalks, ClocksGoOncePerCameraPastUnconnectedDocumentsAndThroughRefusals)
{
    ScriptDoc& first = Add(9, "bz8", "H1");
    ScriptDoc& twin = Add(9, "bz8", "H1");
    ScriptDoc& offline = Add(13, "pz1", "H2", false);
    ScriptDoc& refuses = Add(13, "pz1", "H3");
    refuses.clockAnswer = 0;
    ScriptDoc& last = Add(16, "l1v", "H4");
    ScriptDoc& alsoRefuses = Add(16, "l1v", "H5");
    alsoRefuses.clockAnswer = 2;

    EXPECT_EQ(bar->Clocks().SetAt(0, false, At(2025, 2, 3, 9, 5, 7)), 0);
    EXPECT_EQ(first.clocks.size(), 1u);
    EXPECT_TRUE(twin.clocks.empty()) << "one camera takes the time once";
    EXPECT_TRUE(offline.clocks.empty());
    EXPECT_EQ(refuses.clocks.size(), 1u);
    EXPECT_EQ(last.clocks.size(), 1u) << "a refusal does not end the walk";
    EXPECT_EQ(bar->Clocks().Failures(), (std::vector<std::string> {"pz1/H3", "l1v/H5"}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("pz1/H3"), std::string::npos);
    EXPECT_NE(boxes.shown[0].text.find("l1v/H5"), std::string::npos);
}

// Control > Syncing on the bar keeps the clock walk off the BZ cameras.
TEST_F(BarWalks, TheBarsSyncingFlagReachesTheClockWalk)
{
    ScriptDoc& doc = Add(9, "bz8", "H1");
    bar->Connection().SetSkipSync(true);
    EXPECT_EQ(bar->SetCameraClocks(0), 1);
    EXPECT_TRUE(doc.clocks.empty());
    bar->Connection().SetSkipSync(false);
    EXPECT_EQ(bar->SetCameraClocks(0), 1);
    ASSERT_EQ(doc.clocks.size(), 1u);
    EXPECT_EQ(doc.clocks[0].size(), 12u);
}

TEST_F(BarWalks, NoCameraDocumentMeansNoClockWasSet)
{
    EXPECT_EQ(bar->Clocks().SetAt(0, false, At(2025, 2, 3, 9, 5, 7)), 0);
    EXPECT_TRUE(boxes.shown.empty());
}

// ---- common values -------------------------------------------------------------

TEST_F(BarWalks, ExposureTimingFoldsBzAndPzDocumentsConnectedOrNot)
{
    struct Doc {
        const char* type;
        const char* head;
        bool connected;
        const char* timing;
        std::vector<std::string> choices;
    };
    struct Case {
        const char* name;
        std::vector<Doc> docs;
        int32_t code;
        std::vector<std::string> choices;
    };
    const Case cases[] = {
        {"no BZ, PZ or L document", {{"x9", "H1", true, "STANDARD", {"a"}}}, -2, {}},
        {"one connected STANDARD, one unconnected (---)",
         {{"bz8", "H1", true, "STANDARD", {"Y3 Compatible", "BZ NATIVE"}},
          {"bz8", "H2", false, "---", {"BZ NATIVE", "Y4 Compatible"}},
          {"bz8", "H3", true, "LEGACY1", {"late"}}},
         -1,
         {"Y3 Compatible", "BZ NATIVE", "Y4 Compatible"}},
        {"all LEGACY2", {{"bz8", "H1", true, "LEGACY2", {}}, {"pz1", "H2", true, "LEGACY2", {}}}, 2, {}},
        {"L twins read once", {{"l1v", "H1", true, "LEGACY1", {}}, {"l1v", "H1", true, "STANDARD", {}}}, 1, {}},
        {"an unconnected L document is not read", {{"l1v", "H1", false, "STANDARD", {}}}, -2, {}},
        {"empty timings are passed over", {{"pz1", "H1", true, "", {"x"}}, {"pz1", "H2", true, "STANDARD", {}}}, 3, {}},
    };
    for (const Case& c : cases) {
        source->docs.clear();
        for (const Doc& d : c.docs) {
            ScriptDoc& doc = Add(9, d.type, d.head, d.connected);
            doc.timing = d.timing;
            doc.timingChoices = d.choices;
        }
        std::vector<std::string> choices {"stale"};
        EXPECT_EQ(bar->CommonValues().GetCommonExpTiming(choices), c.code) << c.name;
        EXPECT_EQ(choices, c.choices) << c.name;
    }
}

TEST_F(BarWalks, TimeStampAndSensitivityMarkDifferencesEachTheirOwnWay)
{
    ScriptDoc& on = Add(13, "pz1", "H1");
    ScriptDoc& off = Add(13, "pz1", "H2");
    on.timeStamp = "ON";
    off.timeStamp = "OFF";
    std::string stamp = "stale";
    bar->CommonValues().GetCommonTimeStamp(stamp, {&on, &off});
    EXPECT_EQ(stamp, "----");
    off.timeStamp = "";
    bar->CommonValues().GetCommonTimeStamp(stamp, {&on, &off});
    EXPECT_EQ(stamp, "ON");

    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> docs; // type, 2403
        int32_t code;
    };
    const Case cases[] = {
        {"no camera gives a value", {{"bz8", "SENSITIVE"}}, -2},
        {"all SENSITIVE", {{"pz1", "SENSITIVE"}, {"l1m", "SENSITIVE"}}, 1},
        {"all QUALITY", {{"l1v", "QUALITY"}}, 0},
        {"cameras differ", {{"pz1", "SENSITIVE"}, {"pz1", "QUALITY"}, {"pz1", "SENSITIVE"}}, -1},
        {"--- is no value", {{"pz1", "---"}, {"pz1", "QUALITY"}}, 0},
    };
    for (const Case& c : cases) {
        source->docs.clear();
        int head = 0;
        for (const auto& [type, value] : c.docs)
            Add(13, type, "S" + std::to_string(++head)).params[2403] = value;
        int32_t out = 99;
        EXPECT_EQ(bar->CommonValues().GetCommonSensitivity(out), 1);
        EXPECT_EQ(out, c.code) << c.name;
    }
    source->docs.clear();
    int32_t out = 99;
    bar->CommonValues().GetCommonSensitivity(out);
    EXPECT_EQ(out, -2) << "no camera connected";
}

TEST_F(BarWalks, WarningFlagsDifferPerPosition)
{
    Add(9, "bz8", "H1").warnings = {0, 1, 1, 0};
    Add(9, "bz8", "H1").warnings = {1, 1, 1, 1}; // a twin: not read
    Add(13, "pz1", "H2").warnings = {};
    Add(13, "pz1", "H3").warnings = {0, 0, 1, 0, 1};
    Add(13, "pz1", "H4", false).warnings = {1, 1, 1, 1};
    std::vector<int> flags {7};
    bar->CommonValues().GetCommonWarningFlags(flags);
    EXPECT_EQ(flags, (std::vector<int> {0, 2, 1, 0}));
}

TEST_F(BarWalks, TheDisplayRecordIsClearedWithoutAFifthGenerationDocument)
{
    ScriptDoc& a = Add(18, "ktu5", "H1");
    a.osd = {"ON", "ALWAYS", "ALL", "C", "TRIG"};
    OsdParam out;
    bar->CommonValues().GetCommonOsdSetting(out, {&a});
    EXPECT_EQ(out.Cafm, "");
    EXPECT_EQ(out.Disp, "");
    EXPECT_EQ(out.DispMode, "");
    EXPECT_EQ(out.FrameCount, "");
    EXPECT_EQ(out.IboxDateTime, "");
    EXPECT_EQ(out.RelTime, -2);
    EXPECT_EQ(out.Section, "OPTION");
}

TEST_F(BarWalks, ExternallySynchronisedCamerasAreGatheredOncePerCamera)
{
    struct Case {
        const char* name;
        std::vector<std::tuple<const char*, bool, const char*, const char*>> docs; // head, connected, sync, irig
        bool result;
        int gathered;
    };
    const Case cases[] = {
        {"no SDK document", {}, true, 0},
        {"two documents of one external-sync camera", {{"H1", true, "EXT", "OFF"}, {"H1", true, "EXT", "OFF"}}, false, 1},
        {"one unconnected, one gathered", {{"H1", false, "INT", "OFF"}, {"H2", true, "EXT", "OFF"}}, true, 1},
        {"IRIG on is not gathered", {{"H1", true, "EXT", "ON"}, {"H2", true, "EXT", "OFF"}}, false, 1},
        {"three cameras", {{"H1", true, "EXT", "OFF"}, {"H2", true, "EXT", "OFF"}, {"H3", true, "EXT", "OFF"}}, true, 3},
    };
    for (const Case& c : cases) {
        source->docs.clear();
        std::vector<CDevCtlDoc*> docs;
        for (const auto& [head, connected, sync, irig] : c.docs) {
            ScriptDoc& doc = Add(9, "bz8", head, connected);
            doc.syncSource = sync;
            doc.irig = irig;
            docs.push_back(&doc);
        }
        EXPECT_EQ(bar->CommonValues().CollectExtSyncCameras(), c.result) << c.name;
        const int gathered = (bar->CommonValues().GetSyncSetDoc() ? 1 : 0) + static_cast<int>(bar->CommonValues().GetSyncSetDocs().size());
        EXPECT_EQ(gathered, c.gathered) << c.name;
        if (c.gathered > 0) {
            const auto first = std::find_if(docs.begin(), docs.end(), [](CDevCtlDoc* d) {
                return d->IsConnected() && d->GetSyncSource() == "EXT" && d->GetIrigMode() == "OFF";
            });
            EXPECT_EQ(bar->CommonValues().GetSyncSetDoc(), *first) << c.name;
        }
    }
}

// ---- chip-selection cameras --------------------------------------------------------

TEST_F(BarWalks, TwinFiltersKeepTheFirstDocumentOfTheCamerasTheyCover)
{
    struct Case {
        const char* name;
        const char* type;
        const char* timing;
        bool chips;
        size_t afterCommon;
        size_t afterTwins;
    };
    const Case cases[] = {
        {"BZ STANDARD with chips", "bz5 ", "STANDARD", true, 1, 1},
        {"BZ LEGACY1 with chips", "bz5 ", "LEGACY1", true, 2, 1},
        {"BZ without chips", "bz5 ", "STANDARD", false, 2, 2},
        {"PZ twins stay", "pz1", "STANDARD", true, 2, 2},
        {"L with chips", "l5v", "STANDARD", true, 2, 1},
    };
    for (const Case& c : cases) {
        source->docs.clear();
        ScriptDoc& other = Add(9, "bz8", "X");
        std::vector<CDevCtlDoc*> list {&other};
        for (int i = 0; i < 2; ++i) {
            ScriptDoc& doc = Add(9, c.type, "H1");
            doc.timing = c.timing;
            doc.chips = c.chips;
            list.push_back(&doc);
        }
        std::vector<CDevCtlDoc*> common = list;
        bar->ChipCameras().CollectCommonSetting(common);
        EXPECT_EQ(common.size(), c.afterCommon + 1) << c.name;
        EXPECT_EQ(common[1], list[1]) << c.name;
        std::vector<CDevCtlDoc*> twins = list;
        bar->ChipCameras().DropTwinChipDocs(twins);
        EXPECT_EQ(twins.size(), c.afterTwins + 1) << c.name;
        EXPECT_EQ(twins.front(), &other) << c.name;
    }
}

TEST_F(BarWalks, Kind4AndKind2OfOneHeadAreSeenTogetherOnly)
{
    auto make = [this](int kind, const char* head) -> CDevCtlDoc* {
        ScriptDoc& doc = Add(9, "bz5 ", head);
        doc.chips = true;
        doc.TableEntry().Kind = kind;
        return &doc;
    };
    CDevCtlDoc* k4 = make(4, "H1");
    CDevCtlDoc* k2 = make(2, "H1");
    CDevCtlDoc* k2Other = make(2, "H2");
    CDevCtlDoc* k4b = make(4, "H1");
    EXPECT_EQ(bar->ChipCameras().HasKind4AndKind2Head({k4}, "H1"), 0) << "a single document";
    EXPECT_EQ(bar->ChipCameras().HasKind4AndKind2Head({k4, k4b}, "H1"), 0);
    EXPECT_EQ(bar->ChipCameras().HasKind4AndKind2Head({k4, k2}, "H1"), 1);
    EXPECT_EQ(bar->ChipCameras().HasKind4AndKind2Head({k4, k2Other}, "H1"), 0) << "another head";
    EXPECT_EQ(bar->ChipCameras().HasKind4AndKind2Head({k4, k2}, "H1 "), 0) << "heads compare exactly";
}

TEST_F(BarWalks, RestoringChipSelectionsEmptiesTheSavedListsEvenForGoneCameras)
{
    bar->ChipCameras().RestoreChipSelections();
    EXPECT_EQ(bar->ChipCameras().GetSavedChipSelectionCount(), 0u);
    ScriptDoc& gone = Add(9, "bz5 ", "H1", false);
    gone.chips = true;
    bar->ChipCameras().KeepChipSelection(&gone, CChpSelParam());
    bar->ChipCameras().KeepChipSelection(nullptr, CChpSelParam());
    EXPECT_EQ(bar->ChipCameras().GetSavedChipSelectionCount(), 2u);
    bar->ChipCameras().RestoreChipSelections();
    EXPECT_EQ(bar->ChipCameras().GetSavedChipSelectionCount(), 0u);
}

TEST_F(BarWalks, Bz5ResetDoesNothingWithoutAFifthGenerationBz5Document)
{
    ScriptDoc& custom = Add(9, "bz5 ", "H1");
    custom.params[2514] = "TRUE";
    bar->ChipCameras().ResetBz5CustomSizes();
    EXPECT_TRUE(host->customMessages.empty());
    EXPECT_TRUE(boxes.shown.empty());
}

// A BZ5 camera on a custom size; its title is its nickname.
class Bz5Doc : public CBZ5Doc {
public:
    Bz5Doc(const std::string& title, const std::string& head, bool saved, int kind = 2) : title_(title), saved_(saved)
    {
        TableEntry().DevType = "bz5 ";
        TableEntry().Cid = head;
        TableEntry().Kind = kind;
    }
    bool IsConnected() const override { return true; }
    std::string GetNickname() override { return title_; }
    std::string GetDevType() override { return "bz5 "; }
    bool IsCustomFrameSize() override { return true; }
    bool HasCustomFrameSize() override { return saved_; }
    // The message shows the custom texts, not the recording settings.
    std::string GetRecFrameRateStr() override { return "1000"; }
    std::string GetRecFrameSizeStr() override { return "640x480"; }
    bool GetCustomRateAndSizeText(std::string& rate, std::string& size) override
    {
        rate = "2250*";
        size = "512x96*";
        return true;
    }
    int SetRecRateAndSizePair(const std::string& rate, const std::string& size) override
    {
        sets.push_back(rate + " " + size);
        return answer;
    }
    std::vector<std::string> sets;
    int answer = 1;

private:
    std::string title_;
    bool saved_;
};

TEST_F(BarWalks, Bz5CamerasOnAnUnsavedCustomSizeAreListedThenResetOncePerCamera)
{
    auto add = [this](auto doc) {
        source->docs.push_back(doc);
        return doc;
    };
    auto first = add(std::make_shared<Bz5Doc>("CAM-TWELVE12", "H1", false));
    auto twin = add(std::make_shared<Bz5Doc>("CAM-TWELVE12", "H1", false));
    auto saved = add(std::make_shared<Bz5Doc>("SAVED", "H2", true));
    auto kind4 = add(std::make_shared<Bz5Doc>("K4", "H3", false, 4));
    auto refusing = add(std::make_shared<Bz5Doc>("R", "H4", false));
    auto refusingTwin = add(std::make_shared<Bz5Doc>("R", "H4", false));
    refusing->answer = 0;

    bar->ChipCameras().ResetBz5CustomSizes();

    EXPECT_TRUE(boxes.shown.empty()) << "the program's own box, not the plain one";
    ASSERT_EQ(host->customMessages.size(), 1u);
    const BarCustomMessage& box = host->customMessages[0];
    const std::string& text = box.text;
    EXPECT_EQ(box.caption, "VARIR");
    EXPECT_EQ(box.layout, 1) << "one button";
    EXPECT_EQ(box.buttons, (std::array<std::string, 3> {"OK", "", ""}));
    // A 12-character title widens the title field to 20.
    const std::string row1 = "\n    Camera1  " + std::string("CAM-TWELVE12") + std::string(8, ' ');
    EXPECT_NE(text.find(row1 + "\t Type:"), std::string::npos) << text;
    EXPECT_NE(text.find("Frame Rate:2250*pps \tFrame Size:512x96*"), std::string::npos) << text;
    EXPECT_NE(text.find("Camera2  CAM-TWELVE12"), std::string::npos) << "the twin is listed too";
    EXPECT_NE(text.find("Camera3  K4"), std::string::npos) << "kind 4 is listed";
    EXPECT_EQ(text.find("SAVED"), std::string::npos) << "a saved custom size is not listed";
    EXPECT_EQ(text.rfind("The following cameras", 0), 0u);
    EXPECT_NE(text.find("\n\nIt changes into the value which can be recording."), std::string::npos);

    EXPECT_EQ(first->sets, std::vector<std::string> {"1000 640x480"});
    EXPECT_TRUE(twin->sets.empty());
    EXPECT_TRUE(saved->sets.empty());
    EXPECT_TRUE(kind4->sets.empty());
    EXPECT_EQ(refusing->sets.size(), 1u);
    EXPECT_EQ(refusingTwin->sets.size(), 1u) << "a refused camera's twin is tried";
}

TEST_F(BarWalks, ShortBz5TitlesKeepTheRowFormat)
{
    source->docs.push_back(std::make_shared<Bz5Doc>("AB", "H1", false));
    bar->ChipCameras().ResetBz5CustomSizes();
    ASSERT_EQ(host->customMessages.size(), 1u);
    EXPECT_NE(host->customMessages[0].text.find("Camera1  AB        \t Type:"), std::string::npos)
        << host->customMessages[0].text;
}

} // namespace
