// The video output by link unit on the simulated third-generation control:
// one idle node of every link unit is switched, the current node's unit is
// left alone.

#include "BarFixture.h"
#include "outside/camsim/SimulatedV3Control.h"

#include <gtest/gtest.h>

namespace {

using Writes = std::vector<std::pair<int32_t, std::string>>;

struct WithSimulatedV3 {
    camsim::SimulatedV3Installer installed;
};

class VideoSelect : public WithSimulatedV3, public ::testing::Test, public bartest::BarFixture {
protected:
    VideoSelect()
    {
        sim = installed.Control();
        sim->SetProperty(26, com::Variant(int32_t {4}));
        for (int16_t node = 1; node <= 4; ++node)
            bar->GetV3Control().SetNodeState(node, 0);
        beforeDispatch = [this] { sim->Drain(); };
    }
    // A node behind the unit at address and port.
    void Link(int16_t node, const char* address, const char* port)
    {
        sim->SetParam(node, 1015, address);
        sim->SetParam(node, 1013, port);
    }
    size_t VideoWrites() const
    {
        size_t n = 0;
        for (const auto& [id, value] : sim->Writes())
            n += id == 1037 ? 1 : 0;
        return n;
    }
    std::shared_ptr<camsim::SimulatedV3Control> sim;
};

TEST_F(VideoSelect, OneIdleNodePerLinkUnitIsSwitched)
{
    struct Case {
        const char* name;
        int32_t currentNode;
        int16_t busyNode; // 0: all idle
        size_t writes;
    };
    const Case cases[] = {
        {"two units of two nodes", 0, 0, 2},
        {"the current node's unit stays", 1, 0, 1},
        {"the current node of the other unit", 4, 0, 1},
        {"a busy first node lets its twin carry the unit", 0, 1, 2},
        {"a busy current node does not hold its unit back", 1, 1, 2},
    };
    for (const Case& c : cases) {
        const size_t before = VideoWrites();
        for (int16_t node = 1; node <= 4; ++node)
            bar->GetV3Control().SetNodeState(node, node == c.busyNode ? 1 : 0);
        // Blanks around the texts do not make another unit.
        Link(1, "10.0.0.1", "1");
        Link(2, " 10.0.0.1 ", "1 ");
        Link(3, "10.0.0.2", "1");
        Link(4, "10.0.0.2", "1");
        bar->SetVideoSelectKind18(1, c.currentNode, 0);
        EXPECT_EQ(VideoWrites() - before, c.writes) << c.name;
    }
    EXPECT_TRUE(host->messageDlgTexts.empty());
}

TEST_F(VideoSelect, TheChangingMessageComesFirstWhenAskedFor)
{
    bar->SetVideoSelectKind18(0, 0, 1);
    ASSERT_EQ(host->messageDlgTexts.size(), 1u);
}

TEST_F(VideoSelect, SdkFamiliesWithoutAControlDoNothing)
{
    bar->DeleteV5Control();
    bar->DeleteV6Control();
    bar->SetVideoSelectKind9(1, 0, 1);
    bar->SetVideoSelectKind13(1, 0, 1, 0);
    EXPECT_EQ(host->messageDlgTexts.size(), 1u) << "only the message asked for";
}

// The trigger ranges by family kind: the V3 cameras get the value with the
// node for kinds 0 and 5 and the neutral 0 for the SDK kinds; an unknown
// kind touches no camera but still shows the message asked for.
TEST_F(VideoSelect, TheFamilyKindDecidesWhatTheV3CamerasGet)
{
    struct Case {
        const char* name;
        int32_t kind;
        int32_t showMessage;
        Writes expected;
    };
    const Case cases[] = {
        {"V3 kind: the other unit gets the value", 0, 0, {{1037, "1"}}},
        {"all families: the same", 5, 0, {{1037, "1"}}},
        {"an SDK kind: every unit gets 0", 1, 0, {{1037, "0"}, {1037, "0"}}},
        {"an unknown kind: no camera, the message", 3, 1, {}},
    };
    Link(1, "10.0.0.1", "1");
    Link(2, "10.0.0.1", "1");
    Link(3, "10.0.0.2", "1");
    Link(4, "10.0.0.2", "1");
    for (const Case& c : cases) {
        const size_t before = sim->Writes().size();
        const size_t messages = host->messageDlgTexts.size();
        bar->SetTriggerRanges(1, 1, c.kind, 0, c.showMessage);
        Writes writes;
        for (size_t i = before; i < sim->Writes().size(); ++i)
            if (sim->Writes()[i].first == 1037)
                writes.push_back(sim->Writes()[i]);
        EXPECT_EQ(writes, c.expected) << c.name;
        EXPECT_EQ(host->messageDlgTexts.size() - messages, c.showMessage == 1 ? 1u : 0u) << c.name;
    }
}

} // namespace
