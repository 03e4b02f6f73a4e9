// The family dispatchers on the simulated third-generation control: the
// family kind decides whether the V3 cameras take the value (node left
// out) or the neutral 0, for the family value and the video selection.

#include "BarFixture.h"
#include "outside/camsim/SimulatedV3Control.h"

#include <gtest/gtest.h>

namespace {

using Writes = std::vector<std::pair<int32_t, std::string>>;

struct WithSimulatedV3 {
    camsim::SimulatedV3Installer installed;
};

class FamilyRanges : public WithSimulatedV3, public ::testing::Test, public bartest::BarFixture {
protected:
    FamilyRanges()
    {
        sim = installed.Control();
        sim->SetProperty(26, com::Variant(int32_t {3}));
        for (int16_t node = 1; node <= 3; ++node) {
            bar->GetV3Control().SetNodeState(node, 0);
            // Each node its own link unit, linked and of a model that takes
            // the value.
            sim->SetParam(node, 1015, "10.0.0." + std::to_string(node));
            sim->SetParam(node, 1013, "1");
            sim->SetParam(node, 1021, "1");
            sim->SetParam(node, 1028, "3");
        }
        beforeDispatch = [this] { sim->Drain(); };
    }
    // The writes of the parameter since the last look.
    Writes NewWrites(int32_t id)
    {
        const Writes all = sim->Writes();
        Writes fresh;
        for (size_t i = seen_; i < all.size(); ++i)
            if (all[i].first == id)
                fresh.push_back(all[i]);
        seen_ = all.size();
        return fresh;
    }
    void SetAll1080(const char* value)
    {
        for (int16_t node = 1; node <= 3; ++node)
            sim->SetParam(node, 1080, value);
        NewWrites(1080);
    }
    std::shared_ptr<camsim::SimulatedV3Control> sim;

private:
    size_t seen_ = 0;
};

TEST_F(FamilyRanges, TheV3CamerasTakeTheValueOnlyForTheirKinds)
{
    struct Case {
        int32_t kind;
        Writes writes; // from 1080 = "7" on every node, value 5 set on node 1
    };
    const Case cases[] = {
        {0, {{1080, "5"}, {1080, "5"}}},
        {5, {{1080, "5"}, {1080, "5"}}},
        {1, {{1080, "0"}, {1080, "0"}, {1080, "0"}}},
        {2, {{1080, "0"}, {1080, "0"}, {1080, "0"}}},
        {4, {{1080, "0"}, {1080, "0"}, {1080, "0"}}},
        {3, {}},
        {6, {}},
    };
    for (const Case& c : cases) {
        SetAll1080("7");
        bar->SetFamilyRanges(5, 1, c.kind);
        EXPECT_EQ(NewWrites(1080), c.writes) << "kind " << c.kind;
    }
}

TEST_F(FamilyRanges, TheVideoSelectionByFamilyShowsItsMessageFirstWhateverTheKind)
{
    struct Case {
        int32_t kind;
        Writes writes; // value 1, no current node
    };
    const Case cases[] = {
        {0, {{1037, "1"}, {1037, "1"}, {1037, "1"}}},
        {5, {{1037, "1"}, {1037, "1"}, {1037, "1"}}},
        {1, {{1037, "0"}, {1037, "0"}, {1037, "0"}}},
        {2, {{1037, "0"}, {1037, "0"}, {1037, "0"}}},
        {3, {}},
        {4, {}},
    };
    for (const Case& c : cases) {
        host->messageDlgTexts.clear();
        NewWrites(1037);
        bar->SetTriggerRanges(1, 0, c.kind, 0, 1);
        EXPECT_EQ(NewWrites(1037), c.writes) << "kind " << c.kind;
        EXPECT_EQ(host->messageDlgTexts, (std::vector<std::string> {"Under a video selection change..."}))
            << "kind " << c.kind;
    }
    // Without showMessage no message, and the current node's unit stays.
    host->messageDlgTexts.clear();
    bar->SetTriggerRanges(1, 2, 0, 0, 0);
    EXPECT_EQ(NewWrites(1037).size(), 2u);
    EXPECT_TRUE(host->messageDlgTexts.empty());
}

} // namespace
