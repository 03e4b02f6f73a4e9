#include "DocTestKinds.h"
#include "DocTestPorts.h"

#include "docview/DocMessages.h"
#include "docview/LoadCancels.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/app/MessageQueue.h"
#include "support/TempDir.h"
#include "support/NullWaveTab.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A view lets go of its document as it is torn down, as the program's
// views do (the document's destructor asserts it).
struct TabRegistration {
    CBNLightDoc& doc;
    ~TabRegistration() { doc.SetWaveTabView(nullptr); }
};

class FakeWave : public DocWaveData {
public:
    explicit FakeWave(bool loads = true, int32_t rate = 0) : loads_(loads), rate_(rate) {}
    void Attach(CBNLightDoc* doc) override { docs.insert(doc); }
    void Detach(CBNLightDoc* doc) override { docs.erase(doc); }
    bool LoadFile(const std::string& p, bool, const JobProgress& progress) override
    {
        // Half-way through, a load asks whether to go on.
        if (progress && !progress(0.5))
            return false;
        path = p;
        return loads_;
    }
    std::string GetPathName() const override { return path; }
    std::string GetHeaderText() const override { return "header"; }
    void ShiftOffsetTime(double ms) override { shifted += ms; }
    void ResetOffset() override { shifted = 0; }
    int GetChannelCount() const override { return rate_ > 0 ? 1 : 0; }
    bool GetChannelTiming(int channel, int32_t& rate, int64_t& first, int64_t& last) const override
    {
        if (channel != 0 || rate_ <= 0)
            return false;
        rate = rate_;
        first = 0;
        last = 999;
        return true;
    }
    void SetChannelName(int, const std::string& name) override { names.push_back(name); }

    std::set<CBNLightDoc*> docs;
    std::string path;
    double shifted = 0;
    std::vector<std::string> names;

private:
    bool loads_;
    int32_t rate_;
};

class FakeFactory : public WaveDataFactory {
public:
    FakeFactory() { CBNLightDoc::SetWaveDataFactory(this); }
    ~FakeFactory() override { CBNLightDoc::SetWaveDataFactory(nullptr); }
    WaveDataPtr Create() override { return std::make_shared<FakeWave>(loads); }
    // Add-ins read ".zwf" files only.
    bool IsReadableWaveFile(const std::string& path) const override
    {
        return path.size() > 4 && path.compare(path.size() - 4, 4, ".zwf") == 0;
    }
    bool loads = true;
};

class FakeFrame : public GraphFramePort {
public:
    void UpdateGraphWnd(bool show) override { shown = show; }
    void SetGraphData(const std::vector<WaveDataPtr>& sets) override { data = sets; }
    void RestoreGraphPaneSizes() override { ++restored; }
    void RunGraphDisplaySettings(const std::vector<WaveDataPtr>& pair) override { settingsFor = pair; }
    bool shown = false;
    std::vector<WaveDataPtr> data;
    int restored = 0;
    std::vector<WaveDataPtr> settingsFor;
};

class FakeTab : public testing_support::NullWaveTab {
public:
    void PlayEnded() override { ++ended; }
    void ReinitWave() override { ++reinits; }
    void UpdateGraphDoc() override { ++graphDocUpdates; }
    void SetPositionRedraw(const BlockFrame& p) override { position = p; }
    bool GetCursorTime(double& ms) const override
    {
        ms = cursor;
        return true;
    }
    double cursor = 0;
    int ended = 0;
    int reinits = 0;
    int graphDocUpdates = 0;
    BlockFrame position{-1, -1};
};

TEST(WaveHooks, SharedSetOutlivesTheDocumentThatReleasesIt)
{
    TestDoc a;
    TestDoc b;
    auto set = std::make_shared<FakeWave>();
    std::weak_ptr<FakeWave> watch = set;
    a.SetCurWaveDataSet(set);
    b.SetCurWaveDataSet(set);
    EXPECT_EQ(set->docs.size(), 2u);
    // A player of b holds its own reference while reading.
    WaveDataPtr playerCopy = b.GetCurWaveDataSet();
    set.reset();
    a.ReleaseAllWaveData();
    EXPECT_EQ(a.GetWaveDataSetCount(), 0);
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(watch.lock()->docs.size(), 1u);
    b.DetachCurWaveDataSet();
    EXPECT_FALSE(watch.expired()); // still read by the player
    playerCopy.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(WaveHooks, ReplacingASetDetachesTheOldOne)
{
    TestDoc doc;
    auto first = std::make_shared<FakeWave>();
    auto second = std::make_shared<FakeWave>();
    doc.SetCurWaveDataSet(first);
    doc.SetCurWaveDataSet(second);
    EXPECT_TRUE(first->docs.empty());
    EXPECT_EQ(second->docs.count(&doc), 1u);
}

TEST(WaveHooks, FailedLoadKeepsTheCurrentSet)
{
    ui::MessageBoxAnswers boxes;
    FakeFactory factory;
    TestDoc doc;
    FakeFrame frame;
    auto window = std::make_shared<ui::MessageQueue>();
    doc.SetFrameTarget(window);
    doc.SetGraphFrame(&frame);
    auto current = std::make_shared<FakeWave>();
    doc.AttachWaveDataToDoc(current);
    EXPECT_TRUE(frame.shown);
    factory.loads = false;
    EXPECT_EQ(doc.AttachWaveFile("/x/missing.zwf"), nullptr);
    EXPECT_EQ(doc.GetCurWaveDataSet(), current);
    std::vector<WaveDataPtr> pair;
    EXPECT_FALSE(doc.LoadWavePair("/x/missing.zwf", pair));
    EXPECT_EQ(doc.GetCurWaveDataSet(), current);
    // One error per failed file, posted to the frame window and naming the
    // wave file (not the document's); no box from the document itself.
    EXPECT_TRUE(boxes.Asked().empty());
    const std::vector<ui::MessageQueue::Message> errors = window->Take();
    ASSERT_EQ(errors.size(), 2u);
    for (const ui::MessageQueue::Message& m : errors) {
        EXPECT_EQ(m.msg, kMsgDocError);
        EXPECT_EQ(m.wParam, 113u);
        const std::string* file = ui::PayloadValue<std::string>(m.payload.get());
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(*file, "/x/missing.zwf");
    }

    factory.loads = true;
    ASSERT_TRUE(doc.LoadWavePair("/x/run.zwf", pair));
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(static_cast<FakeWave&>(*pair[0]).names, std::vector<std::string>{"G-T Graph"});
    EXPECT_FALSE(doc.HasCurWaveDataSet());
    doc.SetWaveDataSetsOnFrame(pair);
    EXPECT_TRUE(pair.empty());
    EXPECT_EQ(doc.GetWaveDataSetCount(), 2);
    EXPECT_EQ(frame.data.size(), 2u);
}

// Runs the loads here, recording their progress, and cancels those whose
// progress reaches `cancelAt`, as the user's Cancel would.
class FakeLoadRunner : public WaveLoadRunner {
public:
    FakeLoadRunner() { CBNLightDoc::SetWaveLoadRunner(this); }
    ~FakeLoadRunner() override { CBNLightDoc::SetWaveLoadRunner(nullptr); }
    Outcome Run(const std::string& path, const std::function<bool(const JobProgress&)>& load) override
    {
        paths.push_back(path);
        bool cancelled = false;
        const bool loaded = load([&](double done) {
            told.push_back(done);
            cancelled = cancelled || done >= cancelAt;
            return !cancelled;
        });
        return cancelled ? Outcome::Cancelled : loaded ? Outcome::Loaded : Outcome::Failed;
    }
    double cancelAt = 2.0;
    std::vector<std::string> paths;
    std::vector<double> told;
};

// Loads go through the runner; a cancelled one leaves the document's wave
// data as it was and tells the user nothing.
TEST(WaveHooks, LoadsRunThroughTheRunnerAndACancelKeepsTheDocumentAsItWas)
{
    FakeFactory factory;
    FakeLoadRunner runner;
    TestDoc doc;
    FakeFrame frame;
    auto window = std::make_shared<ui::MessageQueue>();
    doc.SetFrameTarget(window);
    doc.SetGraphFrame(&frame);
    auto current = std::make_shared<FakeWave>();
    doc.AttachWaveDataToDoc(current);

    runner.cancelAt = 0.0;
    bool cancelled = false;
    const uint64_t cancelsBefore = CancelledLoads();
    EXPECT_EQ(doc.AttachWaveFile("/x/a.zwf", &cancelled), nullptr);
    // Counted, so that the open failing because of it tells nothing either.
    EXPECT_EQ(CancelledLoads(), cancelsBefore + 1);
    EXPECT_TRUE(cancelled);
    std::vector<WaveDataPtr> pair;
    EXPECT_FALSE(doc.LoadWavePair("/x/b.zwf", pair));
    EXPECT_TRUE(pair.empty());
    // The pair's second set is the second half of the progress.
    runner.cancelAt = 0.75;
    EXPECT_FALSE(doc.LoadWavePair("/x/c.zwf", pair));
    EXPECT_TRUE(pair.empty());
    EXPECT_EQ(doc.GetCurWaveDataSet(), current);
    EXPECT_TRUE(window->Take().empty());
    EXPECT_EQ(runner.paths, (std::vector<std::string>{"/x/a.zwf", "/x/b.zwf", "/x/c.zwf"}));

    runner.cancelAt = 2.0;
    runner.told.clear();
    ASSERT_TRUE(doc.LoadWavePair("/x/d.zwf", pair));
    EXPECT_EQ(pair.size(), 2u);
    EXPECT_EQ(runner.told, (std::vector<double>{0.25, 0.75, 1.0}));
    EXPECT_NE(doc.AttachWaveFile("/x/e.zwf", &cancelled), nullptr);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(CancelledLoads(), cancelsBefore + 3);
}

TEST(WaveHooks, NoFrameNoAttach)
{
    TestDoc doc;
    auto set = std::make_shared<FakeWave>();
    doc.AttachWaveDataToDoc(set);
    EXPECT_FALSE(doc.HasCurWaveDataSet());
    EXPECT_TRUE(set->docs.empty());
}

TEST(WaveHooks, SegmentArraySizes)
{
    TestDoc camera(kDocCameraFirst, 1025);
    camera.AllocWaveDataSets();
    EXPECT_EQ(camera.GetWaveDataSetCount(), 0);
    TestDoc camera4(kDocCameraFirst, 4);
    camera4.AllocWaveDataSets();
    EXPECT_EQ(camera4.GetWaveDataSetCount(), 4);
    TestDoc file(kDocBmp);
    file.AllocWaveDataSets();
    EXPECT_EQ(file.GetWaveDataSetCount(), 1);
    file.SetCurWaveDataSet(std::make_shared<FakeWave>());
    EXPECT_TRUE(file.HasWaveDataSet(5)); // without segments the index is ignored
    TestDoc layout(kDocThumbnail);
    layout.AllocWaveDataSets();
    EXPECT_EQ(layout.GetWaveDataSetCount(), 0);
    EXPECT_EQ(layout.GetWaveFilePath(), "");
}

TEST(WaveHooks, GraphDivisionFallsBackToTheApplication)
{
    FakeSettings settings;
    settings.appGViewDiv = 1;
    TestDoc doc;
    doc.SetGViewDiv(7);
    EXPECT_EQ(doc.GetGViewDiv(), 1);
    doc.SetGViewDiv(0);
    EXPECT_EQ(doc.GetGViewDiv(), 0);
}

TEST(WaveHooks, CurrentSetShownOnlyWhenPresent)
{
    TestDoc doc;
    FakeFrame frame;
    FakeTab tab;
    doc.SetGraphFrame(&frame);
    doc.SetWaveTabView(&tab);
    const TabRegistration registered{doc};
    auto set = std::make_shared<FakeWave>();
    frame.shown = true;
    doc.ShowCurWaveData(set);
    EXPECT_FALSE(frame.shown);
    EXPECT_EQ(tab.reinits, 0);
    AttachWaveDataAndRefresh(doc, set);
    EXPECT_EQ(tab.reinits, 1);
    doc.ShowCurWaveData(set);
    EXPECT_TRUE(frame.shown);
    EXPECT_EQ(frame.data, std::vector<WaveDataPtr>{set});
    EXPECT_EQ(tab.reinits, 2);

    CBNLightDoc::SetWavePosition(&doc, {1, 7});
    EXPECT_EQ(tab.position, BlockFrame(1, 7));
    UpdateWaveGraphDoc(&doc);
    UpdateWaveGraphDoc(nullptr);
    EXPECT_EQ(tab.graphDocUpdates, 1);
    doc.ClearWaveViewsAndReleaseAll();
    EXPECT_EQ(doc.GetWaveDataSetCount(), 0);
    EXPECT_FALSE(frame.shown);
    EXPECT_TRUE(set->docs.empty());
}

TEST(WaveHooks, AConversionWritesTheWaveOnlyWithWaveDataAndTheFlag)
{
    const struct {
        bool waveData;
        int32_t flag;
        bool converts;
    } cases[] = {{true, 1, true}, {true, 2, true}, {true, 0, false}, {false, 1, false}, {false, 0, false}};
    for (const auto& c : cases) {
        TestDoc doc;
        EXPECT_EQ(doc.GetWaveOutput(), 0) << "off until the conversion settings set it";
        if (c.waveData)
            doc.SetCurWaveDataSet(std::make_shared<FakeWave>());
        doc.SetWaveOutput(c.flag);
        EXPECT_EQ(doc.HasWaveForConversion(), c.converts) << c.waveData << " " << c.flag;
    }
}

TEST(WaveHooks, RelatedWaveFiles)
{
    testing_support::TempDir dir;
    const std::string a = dir.write("run.zwf", "x").string();
    const std::string b = dir.write("run_all.zwf", "x").string();
    const std::string text = dir.write("run.txt", "x").string();
    const std::string missing = (dir / "gone.zwf").string();

    struct Case {
        const char* name;
        std::string recMode;
        std::vector<std::string> paths;
        int choice;
        bool frameSet;
        std::vector<std::string> offered;
        std::string loaded; // "" when nothing loads
    };
    const Case cases[] = {
        {"one readable file", "", {text, a, missing}, 0, false, {}, a},
        {"user chooses among two", "EVENT", {a, b}, 1, false, {a, b}, b},
        {"user cancels", "NORMAL", {a, b}, -1, false, {a, b}, ""},
        {"nothing readable", "", {text, missing}, 0, false, {}, ""},
        {"other recording mode", "BURST", {a}, 0, false, {}, ""},
        {"main frame's set wins", "", {a}, 0, true, {}, ""},
    };
    for (const Case& c : cases) {
        FakeSettings settings;
        settings.appGViewDiv = 1;
        FakeFactory factory;
        FakeMainFrame mainFrame;
        mainFrame.choice = c.choice;
        auto frameSet = std::make_shared<FakeWave>();
        if (c.frameSet)
            mainFrame.curWaveSet = frameSet;
        TestDoc doc;
        doc.SetMainFramePorts(mainFrame.Ports());
        doc.SetRecModeText(c.recMode);
        FakeFrame frame;
        doc.SetGraphFrame(&frame);
        std::vector<std::string> paths = c.paths;
        doc.AttachRelatedWaveFiles(paths);
        EXPECT_TRUE(paths.empty()) << c.name;
        EXPECT_EQ(doc.GetGViewDiv(), 1) << c.name;
        EXPECT_EQ(mainFrame.offered, c.offered) << c.name;
        if (c.frameSet) {
            EXPECT_EQ(doc.GetCurWaveDataSet(), frameSet) << c.name;
        } else if (c.loaded.empty()) {
            EXPECT_FALSE(doc.HasCurWaveDataSet()) << c.name;
        } else {
            EXPECT_EQ(doc.GetWaveDataSetCount(), 2) << c.name;
            EXPECT_EQ(doc.GetWaveFilePath(), c.loaded) << c.name;
        }
        EXPECT_TRUE(frame.settingsFor.empty()) << c.name;
    }

    // The display settings open for a new pair when the option is on.
    FakeSettings settings;
    settings.openGraphSettings = true;
    FakeFactory factory;
    FakeMainFrame mainFrame;
    TestDoc doc;
    doc.SetMainFramePorts(mainFrame.Ports());
    FakeFrame frame;
    doc.SetGraphFrame(&frame);
    std::vector<std::string> paths = {a};
    doc.AttachRelatedWaveFiles(paths);
    EXPECT_EQ(frame.settingsFor.size(), 2u);
    EXPECT_EQ(frame.data, frame.settingsFor);
}

TEST(WaveHooks, WaveSyncOnlyWithASampledChannel)
{
    TestDoc doc;
    doc.Load([] {
        SBILIST l;
        l.SetSingleBlock(0, 999, "", 0);
        return l;
    }());
    FakeTab tab;
    tab.cursor = 100.0;
    doc.SetWaveTabView(&tab);
    const TabRegistration registered{doc};
    doc.SetTickMaster(0);
    BlockFrame next;
    double ms = 0;
    // A set without channels: the document steps by its own frames.
    doc.SetCurWaveDataSet(std::make_shared<FakeWave>(true, 0));
    EXPECT_EQ(doc.NextFrame({0, 10}, next, ms), 1);
    EXPECT_EQ(next, BlockFrame(0, 11));
    // A 1 kHz channel: one sample on from the cursor at 100 ms.
    doc.SetCurWaveDataSet(std::make_shared<FakeWave>(true, 1000));
    EXPECT_EQ(doc.NextFrame({0, 10}, next, ms), 1);
    EXPECT_NEAR(ms, 101.0, 1e-6);
    EXPECT_EQ(next, BlockFrame(0, 101));
    // Stepping to the end tells the graph that playback ended.
    EXPECT_EQ(doc.NextFrame({0, 999}, next, ms), 1);
    doc.SetTickMaster(1);
    EXPECT_EQ(doc.NextFrame({0, 999}, next, ms), 0);
    EXPECT_EQ(tab.ended, 1);
}

// Stepping along the wave's time goes from the end of one block to the next
// block's first frame and ends at the last block's end, never on over
// frames no block holds.
TEST(WaveHooks, WaveSyncStepsCrossIntoTheNextBlockAndEndAtTheLast)
{
    TestDoc doc;
    doc.Load([] {
        SBILIST l;
        l.mode = 2;
        for (const auto& [first, last] : {std::pair{-50, 49}, std::pair{-30, 29}}) {
            SbiBlock block;
            block.number = static_cast<int16_t>(l.blocks.size());
            block.first = first;
            block.last = last;
            l.AddBlock(block);
        }
        l.firstBlock = 0;
        l.lastBlock = 1;
        return l;
    }());
    ASSERT_EQ(doc.GetLastFrame(), BlockFrame(1, 29));
    FakeTab tab;
    doc.SetWaveTabView(&tab);
    const TabRegistration registered{doc};
    doc.SetTickMaster(0);
    doc.SetCurWaveDataSet(std::make_shared<FakeWave>(true, 1000));
    BlockFrame next;
    double ms = 0;
    tab.cursor = 49.0; // the first block's last frame
    doc.RefreshWindowValues();
    EXPECT_EQ(doc.NextFrame({0, 49}, next, ms), 1);
    EXPECT_EQ(next, BlockFrame(1, -30));
    EXPECT_NEAR(ms, -30.0, 1e-6);
    tab.cursor = 29.0;
    doc.RefreshWindowValues();
    EXPECT_EQ(doc.NextFrame({1, 29}, next, ms), 0);
    // Backwards, the first block's last frame follows the second's first.
    tab.cursor = -30.0;
    doc.RefreshWindowValues();
    doc.SetPlayStep(-1);
    EXPECT_EQ(doc.NextFrame({1, -30}, next, ms), 1);
    EXPECT_EQ(next, BlockFrame(0, 49));
}

} // namespace
