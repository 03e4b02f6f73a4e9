// Memory segments: the base's caches and selection, and the SDK-v5
// document's switches with the cache kept in step.

#include "SimulatedV5Camera.h"
#include "TestCameraDoc.h"
#include "camera/docs/CameraDocSource.h"

#include <gtest/gtest.h>

#include "platform/app/MessageBoxAnswers.h"

#include <optional>
#include <set>
#include <stdexcept>

namespace {

using camdoctest::SimulatedV5Camera;
using camdoctest::TestCameraDoc;

struct Running : CameraDocHost {
    bool IsOperationRunning() const override { return running; }
    bool running = true;
};

TEST(SegmentCache, ResetSelectAndStates)
{
    TestCameraDoc doc;
    doc.ResetSegInfo(0);
    EXPECT_TRUE(doc.SegInfoCache().empty());
    doc.ResetSegInfo(3);
    ASSERT_EQ(doc.SegInfoCache().size(), 3u);
    EXPECT_EQ(doc.SegInfoCache().begin()->first, 1);
    EXPECT_EQ(doc.GetSegInfoNoData(2), 1) << "a default entry has no play data";
    EXPECT_EQ(doc.GetSegInfoNoData(9), 1) << "no entry";
    EXPECT_EQ(doc.SetSegInfoSelected(9, 1), 0);
    doc.SetNoPlayData(false);
    EXPECT_EQ(doc.SetSegInfoNoData(2), 1);
    EXPECT_EQ(doc.GetSegInfoNoData(2), 0);

    // The base's current segment is 0; states are kept per current segment.
    doc.SetSegmentState(5);
    EXPECT_EQ(doc.GetSegmentState(), 5);
    EXPECT_EQ(doc.GetActiveSegmentsText(), "0,");
}

// A refresh of the segment status of the listed documents of the same
// camera, then of the document itself, each only where its cache holds
// every segment; the answer is the document's own.
TEST(SegmentCache, TwinsRefreshTheirStatusWhereTheCacheIsWhole)
{
    struct Counted : TestCameraDoc {
        int RefreshSegmentStatus(const std::map<int32_t, int32_t>&) override { return ++refreshed; }
        int GetSegmentCount() const override { return segments; }
        int refreshed = 0;
        int segments = 2;
    };
    struct Listed : CameraDocSource {
        std::vector<std::shared_ptr<CDevCtlDoc>> AllCameraDocs() const override { return docs; }
        std::vector<std::shared_ptr<CDevCtlDoc>> docs;
    };
    auto self = std::make_shared<Counted>();
    auto twin = std::make_shared<Counted>();
    auto other = std::make_shared<Counted>();
    other->TableEntry().Cid = "another head";
    self->ResetSegInfo(2);
    twin->ResetSegInfo(1);
    other->ResetSegInfo(2);
    EXPECT_TRUE(self->RefreshTwinSegInfo()) << "no listed documents: only its own cache";
    EXPECT_EQ(self->refreshed, 1);

    auto source = std::make_shared<Listed>();
    source->docs = {self, twin, other};
    InstallCameraDocSource(source);
    twin->ResetSegInfo(2);
    EXPECT_TRUE(self->RefreshTwinSegInfo());
    EXPECT_EQ(twin->refreshed, 1);
    EXPECT_EQ(other->refreshed, 0) << "another camera";
    self->ResetSegInfo(3);
    EXPECT_FALSE(self->RefreshTwinSegInfo()) << "its own cache is not whole";
    EXPECT_EQ(self->refreshed, 2);
    EXPECT_EQ(twin->refreshed, 2);
    InstallCameraDocSource(nullptr);
}

TEST(SegmentCache, ActiveSegmentsOfTheStoredStates)
{
    SimulatedV5Camera sim;
    sim.doc.SetStatusText("READY");
    const std::pair<const char*, int32_t> states[] = {{"1", 0}, {"2", 5}, {"3", 1}};
    for (const auto& [segment, value] : states) {
        sim.camera->SetText(3500, segment);
        sim.doc.SetSegmentState(value);
    }
    EXPECT_EQ(sim.doc.GetActiveSegmentsText(), "2,3,");
}

TEST(SegmentStatus, RecordsOneToSixtyFourAndValidityByKind)
{
    TestCameraDoc doc;
    EXPECT_THROW(doc.GetSegStatusRecord(0), std::out_of_range);
    EXPECT_THROW(doc.IsSegStatusBit4(65), std::out_of_range);
    try {
        doc.GetSegStatusRecord(65);
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "out of range GetSegStatus");
    }
    doc.GetSegStatusRecord(64) = 0x10;
    EXPECT_TRUE(doc.IsSegStatusBit4(64));

    doc.SetNoPlayData(false);
    EXPECT_TRUE(doc.IsSegmentValidForKind(1, 32)) << "without the capability flag: play data decides";
    doc.SetCapabilityFlag(1);
    doc.GetSegStatusRecord(1) = 0x41;
    EXPECT_FALSE(doc.IsSegmentValidForKind(1, 32)) << "not below 64";
    EXPECT_TRUE(doc.IsSegmentValidForKind(1, 0));
    doc.GetSegStatusRecord(1) = 0x21;
    EXPECT_FALSE(doc.IsSegmentValidForKind(1, 0)) << "bit 0x20";
}

TEST(SelectSegment, SavedSegmentCountAndRunningOperation)
{
    TestCameraDoc doc;
    EXPECT_TRUE(doc.SelectSegment(1)) << "the saved segment";
    EXPECT_TRUE(doc.SegInfoCache().empty());
    EXPECT_FALSE(doc.SelectSegment(2)) << "above the segment count";
    EXPECT_TRUE(doc.SegInfoCache().empty());
    EXPECT_TRUE(doc.SelectSegment(0));
    EXPECT_EQ(doc.SegInfoCache().count(1), 1u) << "the previous segment keeps an entry";
    EXPECT_EQ(doc.GetSavedSegment(), 0);
    EXPECT_FALSE(doc.IsSegmentChanging());

    doc.SetHost(std::make_shared<Running>());
    EXPECT_FALSE(doc.SelectSegment(1));
}

TEST(SarnV5Segments, NumbersBelowOneReadAsOne)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(2500, "0");
    sim.camera->SetText(3500, "-3");
    EXPECT_EQ(sim.doc.GetRecSegment(), 1);
    EXPECT_EQ(sim.doc.GetPlaySegment(), 1);
    EXPECT_EQ(sim.doc.GetSegmentCount(), 4);

    sim.doc.SetStatusText("SAVE");
    EXPECT_EQ(sim.doc.GetCurrentSegment(), 0) << "a new document's default segment";
    sim.doc.SetDefaultSegment(3);
    EXPECT_EQ(sim.doc.GetCurrentSegment(), 3);
    sim.camera->SetText(2500, "2");
    sim.doc.SetStatusText("VIEW");
    EXPECT_EQ(sim.doc.GetCurrentSegment(), 2);
    EXPECT_EQ(sim.doc.GetPlaySegmentText(), "1");
}

TEST(SarnV5Segments, PlaySideDecidesWhenRecordingSideIsRefused)
{
    SimulatedV5Camera sim;
    sim.doc.SetStatusText("READY");
    sim.camera->Refuse(2500, 105);
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SwitchSegment(2), 1);
    EXPECT_EQ(sim.camera->Writes(), (std::vector<std::string>{"2500=2", "3500=2"}));
    EXPECT_EQ(sim.doc.GetSavedSegment(), 2);
    EXPECT_EQ(sim.doc.SegInfoCache().count(1), 1u) << "the previous segment";
    EXPECT_EQ(sim.doc.SegInfoCache().count(2), 1u) << "the current segment";
    EXPECT_FALSE(sim.doc.IsSegmentChanging());
}

TEST(SarnV5Segments, RefusedPlaySideLeavesTheCache)
{
    SimulatedV5Camera sim;
    sim.doc.SetStatusText("READY");
    sim.camera->Refuse(3500, 105);
    EXPECT_EQ(sim.doc.SwitchSegment(2), 0);
    EXPECT_TRUE(sim.doc.SegInfoCache().empty());
    EXPECT_EQ(sim.doc.GetSavedSegment(), 1) << "remembered before the write";
    EXPECT_FALSE(sim.doc.IsSegmentChanging());
}

TEST(SarnV5Segments, BoundAndRunningOperationWriteNothing)
{
    SimulatedV5Camera sim;
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SwitchSegment(5), 0);
    EXPECT_EQ(sim.doc.SwitchRecSegment(5), 0);
    sim.doc.SetHost(std::make_shared<Running>());
    EXPECT_EQ(sim.doc.SwitchSegment(2), 0);
    EXPECT_EQ(sim.doc.SwitchPlaySegment(2), 1) << "only the double switch checks the running operation";
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{"3500=2"});
}

TEST(SarnV5Segments, DisconnectMidSwitchFailsCleanly)
{
    SimulatedV5Camera sim;
    sim.doc.SetStatusText("READY");
    sim.camera->DisconnectAtCompletion(1);
    EXPECT_EQ(sim.doc.SwitchSegment(2), 0);
    EXPECT_TRUE(sim.doc.SegInfoCache().empty());
    EXPECT_FALSE(sim.doc.IsConnected());
}

TEST(SarnV5Segments, SegmentCountResetsTheCaches)
{
    SimulatedV5Camera sim;
    EXPECT_EQ(sim.doc.SetSegmentCount(8), 1);
    EXPECT_EQ(sim.camera->Text(1069), "8");
    EXPECT_EQ(sim.doc.SegInfoCache().size(), 8u);
    EXPECT_TRUE(sim.doc.IsSegmentChanging()) << "cleared by the camera's next status";
}

TEST(SarnV5Ready, AlreadyReadyAsksNothingElse)
{
    SimulatedV5Camera sim;
    sim.camera->ClearLog();
    EXPECT_TRUE(sim.doc.WaitForReady());
    EXPECT_EQ(sim.camera->Log(), std::vector<std::string>{"read 1502"});
}

TEST(SarnV5Ready, StopOnceThenNoStopWhileWaiting)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(1502, "VIEW");
    sim.camera->ScriptWait(2);
    sim.camera->ClearLog();
    const uint32_t before = sim.clock;
    EXPECT_TRUE(sim.doc.WaitForReady());
    const auto log = sim.camera->Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "command 6"), 1) << "no stop while the camera reports WAIT";
    EXPECT_EQ(sim.clock - before, 1500u) << "three polls of 500 ms in virtual time";
}

TEST(SarnV5Ready, NeverReadyEndsFalseAtTheLimit)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(1502, "WAIT");
    sim.camera->ClearLog();
    const uint32_t before = sim.clock;
    EXPECT_FALSE(sim.doc.WaitForReady());
    EXPECT_GT(sim.clock - before, 30000u);
    EXPECT_LE(sim.clock - before, 30500u);
    const auto log = sim.camera->Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "command 6"), 0);
}

TEST(SarnV5Ready, EmptyStatusIsAskedAgainOnce)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(1502, "");
    sim.camera->ClearLog();
    sim.doc.UpdateCameraStatus();
    EXPECT_EQ(sim.camera->Log(), (std::vector<std::string>{"read 1502", "write 1502=", "read 1502"}));
    EXPECT_EQ(sim.doc.GetStatusText(), "");
}

TEST(SarnV5Clock, WrittenOnlyInReady)
{
    SimulatedV5Camera sim;
    sim.doc.SetStatusText("PLAY");
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SetCameraClock("2026/12/18 09:00:00"), 1);
    EXPECT_TRUE(sim.camera->Writes().empty());
    EXPECT_FALSE(sim.doc.IsCameraClockSet());
    sim.doc.SetStatusText("READY");
    EXPECT_EQ(sim.doc.SetCameraClock("2026/12/18 09:00:00"), 1);
    EXPECT_EQ(sim.camera->Text(1001), "2026/12/18 09:00:00");
    EXPECT_TRUE(sim.doc.IsCameraClockSet());
}

// A refused clock write: the camera's "not READY" answer (103) tells the
// user where to set the clock and counts as handled; any other refusal is
// a failure. The flag stays clear either way.
TEST(SarnV5Clock, RefusedWriteWarnsOnlyForTheNotReadyAnswer)
{
    const struct {
        int32_t answer;
        int result;
        size_t boxes;
    } cases[] = {{103, 1, 1}, {105, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        SimulatedV5Camera sim;
        ui::MessageBoxAnswers boxes;
        sim.doc.SetStatusText("READY");
        sim.camera->Refuse(1001, c.answer);
        EXPECT_EQ(sim.doc.SetCameraClock("2026/12/18 09:00:00"), c.result);
        EXPECT_FALSE(sim.doc.IsCameraClockSet());
        ASSERT_EQ(boxes.Asked().size(), c.boxes);
        if (c.boxes == 1) {
            EXPECT_EQ(boxes.Asked()[0].caption, "Failed to set Time stamp");
            EXPECT_NE(boxes.Asked()[0].text.find("making the status of the READY"), std::string::npos);
            EXPECT_EQ(boxes.Asked()[0].type, ui::MB_OK | ui::MB_ICONWARNING);
        }
    }
}

// The bar's download list as a script: which segments it takes.
struct Downloads : CameraDocHost {
    bool AddSegmentToDownloads(CDevCtlDoc&, int32_t segment) override
    {
        offered.push_back(segment);
        return taken.count(segment) != 0;
    }
    std::optional<DownloadScene> FindDownloadScene(const CDevCtlDoc&, int32_t segment) const override
    {
        if (segment == sceneSegment)
            return DownloadScene{2, 5, {}};
        return std::nullopt;
    }
    std::set<int32_t> taken;
    std::vector<int32_t> offered;
    int32_t sceneSegment = -1;
};

TEST(SegmentScenes, SelectedSegmentsThenThePlaySegmentAreOffered)
{
    SimulatedV5Camera sim;
    auto downloads = std::make_shared<Downloads>();
    downloads->taken = {2, 4};
    sim.doc.SetHost(downloads);
    sim.camera->SetText(1069, "4");
    sim.camera->SetText(3500, "4");
    sim.doc.ResetSegInfo(4);
    for (int32_t segment : {2, 3})
        sim.doc.SetSegInfoSelected(segment, 1);

    EXPECT_EQ(sim.doc.CollectSegmentScenes(), 1) << "the play segment was taken";
    EXPECT_EQ(downloads->offered, (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(sim.doc.SegInfoCache().at(2).spare, 0) << "taken: no longer selected";
    EXPECT_EQ(sim.doc.SegInfoCache().at(3).spare, 1) << "refused: still selected";

    downloads->taken.clear();
    EXPECT_EQ(sim.doc.CollectSegmentScenes(), 0);
}

TEST(SegmentScenes, DownloadSceneStateOfTheCurrentSegment)
{
    SimulatedV5Camera sim;
    auto downloads = std::make_shared<Downloads>();
    sim.doc.SetHost(downloads);
    sim.doc.SetStatusText("READY");
    sim.camera->SetText(3500, "3");
    EXPECT_EQ(sim.doc.GetDownloadSceneState(), 5) << "no scene";
    downloads->sceneSegment = 3;
    EXPECT_EQ(sim.doc.GetDownloadSceneState(), 2);
}

} // namespace
