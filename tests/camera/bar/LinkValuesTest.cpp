// The link value set on every camera of a family but one: the V3 cameras
// over the simulated control, the SDK families through their documents.

#include "BarFixture.h"
#include "camera/docs/CSarnV5Doc.h"
#include "camera/docs/CameraDocSource.h"
#include "outside/camsim/SimulatedV3Control.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace camerabar;

namespace {

using Writes = std::vector<std::pair<int32_t, std::string>>;

// Installed before the bar is made, so the bar binds it.
struct WithSimulatedV3 {
    camsim::SimulatedV3Installer installed;
};

// A fifth-generation document whose link value the test reads.
class LinkDoc : public CSarnV5Doc {
public:
    LinkDoc(int32_t node, uint32_t link, bool option = true) : link_(link), option_(option) { SetNodeNumber(node); }
    uint32_t GetLinkValue() override { return link_; }
    int SetLinkValue(uint32_t value) override
    {
        sets.push_back(value);
        link_ = value;
        return 1;
    }
    bool HasLinkOption() override { return option_; }
    std::vector<uint32_t> sets;

private:
    uint32_t link_;
    bool option_;
};

using Listed = bartest::ListedDocs;

class LinkValues : public WithSimulatedV3, public ::testing::Test, public bartest::BarFixture {
protected:
    LinkValues()
    {
        sim = installed.Control();
        sim->SetProperty(26, com::Variant(int32_t{4}));
        // Node 4 is busy; the others idle (states 0 and 2).
        for (auto [node, state] : {std::pair<int16_t, int32_t>{1, 0}, {2, 2}, {3, 0}, {4, 1}})
            bar->GetV3Control().SetNodeState(node, state);
        Camera(1, "1", "3");
        Camera(2, "1", "7");
        Camera(3, "0", "18");
        Camera(4, "1", "4");
        beforeDispatch = [this] { sim->Drain(); };
        InstallCameraDocSource(source);
    }
    ~LinkValues() override { InstallCameraDocSource(nullptr); }
    void Camera(int16_t node, const char* link, const char* model)
    {
        sim->SetParam(node, 1021, link);
        sim->SetParam(node, 1028, model);
    }
    // The parameter writes to the control since the last look.
    Writes NewWrites()
    {
        const Writes all = sim->Writes();
        Writes fresh(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
        seen_ = all.size();
        return fresh;
    }
    std::shared_ptr<camsim::SimulatedV3Control> sim;
    std::shared_ptr<Listed> source = std::make_shared<Listed>();

private:
    size_t seen_ = 0;
};

TEST_F(LinkValues, V3SwitchOffSkipsBusyExcludedAndUnfitCamerasAndSettles)
{
    EXPECT_EQ(bar->SetParam1021OnOtherNodes(0, 0, 1), 1);
    EXPECT_EQ(NewWrites(), (Writes{{1021, "0"}})) << "node 2 is a model 7, node 3 is off, node 4 busy";
    ASSERT_FALSE(waits.empty());
    EXPECT_EQ(waits.back(), 4000U) << "the settling wait after a switch-off";

    // The same again: nothing to switch, so no settling.
    waits.clear();
    EXPECT_EQ(bar->SetParam1021OnOtherNodes(0, 0, 1), 1);
    EXPECT_TRUE(NewWrites().empty());
    EXPECT_TRUE(waits.empty());

    Camera(1, "1", "3");
    EXPECT_EQ(bar->SetParam1021OnOtherNodes(0, 1, 1), 1);
    EXPECT_TRUE(NewWrites().empty()) << "node 1 is the one worked on";
    Camera(3, "1", "6");
    EXPECT_EQ(bar->SetParam1021OnOtherNodes(0, 1, 0), 1);
    EXPECT_EQ(NewWrites(), (Writes{{1021, "0"}}));
    EXPECT_EQ(std::count(waits.begin(), waits.end(), 4000U), 0) << "no settling asked for";
}

TEST_F(LinkValues, V3SwitchOnOnlyWhileLiveIsEnabled)
{
    host->settings.sarn.liveEnable = 0;
    const size_t calls = sim->Calls().size();
    EXPECT_EQ(bar->SetParam1021OnOtherNodes(1, 0, 1), 1);
    EXPECT_EQ(sim->Calls().size(), calls) << "nothing read, nothing written";

    host->settings.sarn.liveEnable = 1;
    Camera(1, "0", "3");
    EXPECT_EQ(bar->SetParam1021OnOtherNodes(1, 0, 1), 1);
    EXPECT_EQ(NewWrites(), (Writes{{1021, "1"}, {1021, "1"}})) << "nodes 1 and 3";
}

TEST_F(LinkValues, AFailedReadEndsTheWalkWithAFailureAndTheSwitchedCamerasStillSettle)
{
    sim->SetProperty(26, com::Variant(int32_t{6}));
    bar->GetV3Control().SetNodeState(1, 3); // not idle
    Camera(3, "1", "5");
    bar->GetV3Control().SetNodeState(5, 0);
    sim->SetParam(5, 1021, "1"); // its model cannot be read
    bar->GetV3Control().SetNodeState(6, 0);
    Camera(6, "1", "3");
    EXPECT_EQ(bar->SetParam1021OnOtherNodes(0, 0, 1), 0);
    EXPECT_EQ(NewWrites(), (Writes{{1021, "0"}})) << "node 3, and nothing after the failing node 5";
    ASSERT_FALSE(waits.empty());
    EXPECT_EQ(waits.back(), 4000U);
}

TEST_F(LinkValues, TheSdkFamiliesSetTheirDocumentsButTheOneWorkedOn)
{
    auto skipped = std::make_shared<LinkDoc>(1, 0);
    auto same = std::make_shared<LinkDoc>(2, 1);
    auto noOption = std::make_shared<LinkDoc>(3, 0, false);
    auto blocked = std::make_shared<LinkDoc>(4, 0);
    blocked->SetStatusText("BUSY");
    auto taken = std::make_shared<LinkDoc>(5, 0);
    source->docs = {skipped, same, noOption, blocked, taken};
    EXPECT_EQ(bar->SetV5LinkValue(1, 1), 1);
    EXPECT_TRUE(skipped->sets.empty());
    EXPECT_TRUE(same->sets.empty());
    EXPECT_TRUE(noOption->sets.empty());
    EXPECT_TRUE(blocked->sets.empty());
    EXPECT_EQ(taken->sets, (std::vector<uint32_t>{1}));

    // Switching off needs no option and restarts every document's timing.
    for (const auto& doc : source->docs)
        doc->AddLiveTimeSample(5);
    EXPECT_EQ(bar->SetV5LinkValue(0, 1), 1);
    EXPECT_EQ(same->sets, (std::vector<uint32_t>{0}));
    EXPECT_EQ(taken->sets, (std::vector<uint32_t>{1, 0}));
    EXPECT_TRUE(noOption->sets.empty()) << "already 0";
    for (const auto& doc : source->docs)
        EXPECT_TRUE(doc->LiveTimeMeasurement().Samples.empty());
}

TEST_F(LinkValues, AllFamiliesExcludeNoV3CameraButTheGivenNodeElsewhere)
{
    auto v5AtNode1 = std::make_shared<LinkDoc>(1, 1);
    auto v5AtNode3 = std::make_shared<LinkDoc>(3, 1);
    source->docs = {v5AtNode1, v5AtNode3};
    EXPECT_EQ(bar->SetLinkValueByFamily(0, 1, kAllFamilies, 0), 1);
    EXPECT_EQ(NewWrites(), (Writes{{1021, "0"}})) << "V3 node 1 is switched off too";
    EXPECT_TRUE(v5AtNode1->sets.empty());
    EXPECT_EQ(v5AtNode3->sets, (std::vector<uint32_t>{0}));

    // One family's value: the others are switched off.
    Camera(1, "0", "3");
    v5AtNode3->SetLinkValue(1);
    v5AtNode3->sets.clear();
    host->settings.sarn.liveEnable = 1;
    EXPECT_EQ(bar->SetLinkValueByFamily(1, 3, kFamilyV3, 0), 1);
    EXPECT_EQ(NewWrites(), (Writes{{1021, "1"}})) << "V3 node 1 on, node 3 excluded";
    EXPECT_EQ(v5AtNode3->sets, (std::vector<uint32_t>{0}));

    const size_t calls = sim->Calls().size();
    v5AtNode3->sets.clear();
    EXPECT_EQ(bar->SetLinkValueByFamily(1, 3, kFamilyJCam, 0), 1);
    EXPECT_EQ(sim->Calls().size(), calls) << "the X9 family alone calls nothing";
    EXPECT_TRUE(v5AtNode3->sets.empty());
}

TEST_F(LinkValues, TheBusyCallbackSwitchesTheV3CamerasOffInStateOne)
{
    EXPECT_EQ(bar->SarnBarBusyWork(0), 0);
    EXPECT_TRUE(NewWrites().empty());
    EXPECT_EQ(bar->SarnBarBusyWork(1), 1);
    EXPECT_EQ(NewWrites(), (Writes{{1021, "0"}}));
    EXPECT_EQ(waits.back(), 4000U);
}

} // namespace
