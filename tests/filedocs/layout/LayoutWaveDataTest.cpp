// The layout's own graph: the wave data handed to its window, what the
// layout keeps of it, and times in milliseconds as the graph gives them.

#include "LayoutFixtures.h"
#include "support/NullWaveData.h"

#include <gtest/gtest.h>

namespace {

using layout_test::Docs;
using layout_test::Layout;

class FakeWave : public testing_support::NullWaveData {
public:
    explicit FakeWave(int channels, std::string header = "header") : channels_(channels), header_(std::move(header)) {}
    std::string GetHeaderText() const override { return header_; }
    void ShiftOffsetTime(double ms) override { shifted += ms; }
    void ResetOffset() override { resets += 1; }
    int GetChannelCount() const override { return channels_; }

    double shifted = 0;
    int resets = 0;

private:
    int channels_;
    std::string header_;
};

class FakeFrame : public GraphFramePort {
public:
    void UpdateGraphWnd(bool show) override { shown = show; }
    void SetGraphData(const std::vector<WaveDataPtr>& sets) override { data = sets; }
    void RestoreGraphPaneSizes() override {}
    void RunGraphDisplaySettings(const std::vector<WaveDataPtr>&) override {}
    bool shown = false;
    std::vector<WaveDataPtr> data;
};

TEST(LayoutWaveData, TheLayoutKeepsTheSetsItsGraphShowsAndMovesThemAll)
{
    Layout layout(Docs({{1000, 0, 999}}));
    FakeFrame frame;
    layout.doc.SetGraphFrame(&frame);
    EXPECT_FALSE(layout.doc.HasCurWaveDataSet());
    EXPECT_EQ(layout.doc.GetWaveInfoText(), "");
    EXPECT_EQ(layout.doc.GetLinkedWaveData(), nullptr);
    std::string header = "kept";
    layout.doc.GetWaveHeaderText(header);
    EXPECT_EQ(header, "kept") << "no set: the caller's text stays";

    auto time = std::make_shared<FakeWave>(4, "time set");
    auto stroke = std::make_shared<FakeWave>(4, "stroke set");
    auto empty = std::make_shared<FakeWave>(0);
    std::vector<WaveDataPtr> sets{time, stroke, empty, time};
    layout.doc.SetWaveDataSetsOnFrame(sets);
    EXPECT_TRUE(sets.empty());
    EXPECT_TRUE(frame.shown);
    EXPECT_EQ(frame.data.size(), 4u);
    EXPECT_TRUE(layout.doc.HasCurWaveDataSet());
    EXPECT_EQ(layout.doc.GetWaveInfoText(), "time set");
    EXPECT_EQ(layout.doc.GetLinkedWaveData(), time) << "the first set linked";
    EXPECT_TRUE(layout.doc.HasCurrentWaveData());
    layout.doc.GetWaveHeaderText(header);
    EXPECT_EQ(header, "time set");

    // Every linked set moves, each once, the one without channels not at all.
    layout.doc.ShiftWaveOffsetTime(-25);
    EXPECT_DOUBLE_EQ(time->shifted, -25);
    EXPECT_DOUBLE_EQ(stroke->shifted, -25);
    layout.doc.ShiftWaveOffset(5);
    EXPECT_DOUBLE_EQ(time->shifted, -20);
    EXPECT_DOUBLE_EQ(stroke->shifted, -20);
    EXPECT_DOUBLE_EQ(empty->shifted, 0);
    layout.doc.ResetWaveOffset();
    EXPECT_EQ(time->resets, 1);
    EXPECT_EQ(stroke->resets, 1);
    EXPECT_EQ(empty->resets, 0);
    layout.doc.SetGraphFrame(nullptr);
}

TEST(LayoutWaveData, TheGraphUsesTheLayoutsWaveViewWhenTheSetsDoNotMatchThePanes)
{
    auto a = std::make_shared<FakeWave>(2);
    auto b = std::make_shared<FakeWave>(2);
    auto none = std::make_shared<FakeWave>(0);
    const struct {
        const char* name;
        int panes;
        std::vector<WaveDataPtr> offered;
        bool uses;
    } cases[] = {
        {"nothingLinked", 2, {}, false},
        {"onlyEmptySets", 1, {none, none}, false},
        {"oneSetPerPane", 2, {a, a}, false},
        {"oneSetForOnePane", 1, {a}, false},
        {"oneSetFewerThanThePanes", 2, {a}, true},
        {"oneSetMoreThanThePanes", 1, {a, a}, true},
        {"twoSets", 2, {a, b}, true},
    };
    for (const auto& c : cases) {
        std::vector<std::unique_ptr<layout_test::PaneDoc>> docs;
        for (int i = 0; i < c.panes; ++i)
            docs.push_back(std::make_unique<layout_test::PaneDoc>(1000, 0, 999));
        Layout layout(std::move(docs));
        layout.doc.LinkWaveData(c.offered);
        EXPECT_EQ(layout.doc.UsesWaveGraphView(), c.uses) << c.name;
        EXPECT_EQ(layout.doc.GetWaveGraphValue(), c.uses ? 1 : 0) << c.name;
    }
}

TEST(LayoutWaveData, OnlySetsWithChannelsAreLinked)
{
    Layout layout(Docs({{1000, 0, 999}}));
    FakeFrame frame;
    layout.doc.SetGraphFrame(&frame);
    std::vector<WaveDataPtr> sets{std::make_shared<FakeWave>(0)};
    layout.doc.SetWaveDataSetsOnFrame(sets);
    EXPECT_FALSE(layout.doc.HasCurWaveDataSet());
    layout.doc.SetGraphFrame(nullptr);
}

TEST(LayoutWaveData, MillisecondsGiveTheLayoutFrameAtOrBeforeThem)
{
    const struct {
        const char* name;
        std::array<int32_t, 3> pane; // rate, first, last
        double ms;
        int32_t frame;
    } cases[] = {
        {"onAFrame", {1000, 0, 2000}, 1500, 1500},
        {"betweenFrames", {1000, 0, 2000}, 1500.6, 1500},
        {"beforeTheTrigger", {1000, -500, 500}, -250.5, -251},
        {"slowPane", {250, 0, 400}, 1003, 250},
    };
    for (const auto& c : cases) {
        Layout layout(Docs({c.pane}));
        EXPECT_EQ(layout.doc.TimeToFrameFloor(c.ms), c.frame) << c.name;
    }
}

} // namespace
