// The heads of a multi-head SDK-v5 camera and the chips of them that are
// recorded, on the simulated camera.

#include "SimulatedV5Camera.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::SimulatedV5Camera;

struct HeadDoc : CSarnV5Doc {
    int CameraHasHeads() override { return 1; }
};

struct Chips : testing::Test {
    Chips()
    {
        doc.SetNodeNumber(1);
        doc.SetWaitContext(sim.Context());
        doc.SetControl(&sim.control);
        Heads("G1R4", "N1W1");
    }
    // Head 1 on ports 1 to 4, head 5 on ports 5 to 8.
    void Heads(const char* first, const char* second)
    {
        sim.camera->SetText(1100, std::string("1 1 ") + first + " 7 0,2 5 " + second + " 8 0,");
        sim.camera->SetText(1564, std::string("1 ") + first + " 7 0,5 " + second + " 8 0,");
        doc.RefreshCamInfo();
        doc.RefreshPoInfo();
        sim.camera->ClearLog();
    }
    std::vector<std::string> Writes() const { return sim.camera->Writes(); }

    SimulatedV5Camera sim;
    HeadDoc doc;
};

TEST_F(Chips, HeadListsByType)
{
    EXPECT_EQ(doc.GetG1R4HeadList(), std::vector<int32_t>{1});
    EXPECT_EQ(doc.GetN1W1HeadList(), std::vector<int32_t>{5});
    EXPECT_EQ(doc.GetHeadList(), (std::vector<int32_t>{1, 5}));
    EXPECT_TRUE(sim.doc.GetHeadList().empty()) << "a camera without heads";
    sim.camera->SetConnected(false);
    EXPECT_TRUE(doc.GetHeadList().empty());
}

TEST_F(Chips, HeadStatusListLeavesEmptyPositionsOut)
{
    sim.camera->SetText(1564, "1 G1R4 7 0,5 NONE 0 0,");
    doc.RefreshPoInfo();
    sim.camera->ClearLog();
    EXPECT_EQ(doc.GetPoInfoHeadList(), std::vector<int32_t>{1});
    EXPECT_TRUE(sim.camera->Log().empty()) << "the list reads the status held, not the camera";
    EXPECT_TRUE(sim.doc.GetPoInfoHeadList().empty()) << "a camera without heads";
    sim.camera->SetConnected(false);
    EXPECT_TRUE(doc.GetPoInfoHeadList().empty());
}

TEST_F(Chips, SelectionKeepsOnlyTheFirstChipOfAG1R4Head)
{
    struct Case {
        const char* first;
        const char* second;
        const char* selection;
        std::vector<int32_t> chips;
    } cases[] = {
        {"G1R4", "N1W1", "2 00110011", {1, 5, 6}},
        {"G1R4", "G1R4", "2 00110011", {1, 5}},
        {"N1W1", "G1R4", "2 11110001", {1, 5}},
        {"G1R4", "N1W1", "2 00001110", {2, 3, 4}}, // nothing would be left
        {"N1W1", "N1W1", "2 00110011", {1, 2, 5, 6}},
    };
    for (const Case& c : cases) {
        Heads(c.first, c.second);
        sim.camera->SetText(1070, c.selection);
        const CChpSelParam setting = doc.GetChipSelection();
        EXPECT_EQ(setting.Areas, c.chips) << c.first << " " << c.second << " " << c.selection;
        EXPECT_EQ(setting.Kind, 2);
        EXPECT_EQ(setting.AreaTotal, 2) << "one per head of the head status";
    }
    sim.camera->SetConnected(false);
    EXPECT_EQ(doc.GetChipSelection().Kind, 0) << "offline the default";
}

TEST_F(Chips, AnEqualSelectionWritesNothing)
{
    sim.camera->SetText(1070, "2 00110001");
    const CChpSelParam held = doc.GetChipSelection();
    EXPECT_EQ(doc.SetChipSelection(held), 1);
    EXPECT_TRUE(Writes().empty());

    CChpSelParam other = held;
    other.Areas = {1};
    other.Mask = 1;
    other.Kind = 1;
    EXPECT_EQ(doc.SetChipSelection(other), 1);
    EXPECT_EQ(Writes(), std::vector<std::string>{"1070=1 00000001"});
    EXPECT_EQ(doc.ChipSelection().Areas, std::vector<int32_t>{1}) << "refreshed after the write";
    EXPECT_EQ(sim.doc.SetChipSelection(other), 1) << "without heads nothing to do";
    // Erased images take their chips with them.
    CDevCtlDoc& base = doc;
    base.ClearChpSelParam();
    EXPECT_TRUE(doc.ChipSelection().Areas.empty());
}

TEST_F(Chips, ApplyWritesOnlyAChangedSelectionOfACameraThatHasOne)
{
    sim.camera->SetText(1070, "");
    EXPECT_EQ(doc.ApplyChipSelection(1, {3}), 1);
    EXPECT_TRUE(Writes().empty()) << "the camera reports no selection";
    sim.camera->SetText(1070, "1 00000100");
    EXPECT_EQ(doc.ApplyChipSelection(1, {3}), 1);
    EXPECT_TRUE(Writes().empty());

    sim.camera->Refuse(1070, 5);
    EXPECT_EQ(doc.ApplyChipSelection(2, {1, 5}), 0);
    EXPECT_TRUE(doc.ChipSelection().Areas.empty()) << "no refresh after a refused write";
}

TEST_F(Chips, OneChipFromTheTitleAndTheChipCommand)
{
    sim.camera->SetText(1070, "1 00000001");
    doc.SetTitle("3 front");
    EXPECT_EQ(doc.SelectChipByTitle(), 1);
    EXPECT_EQ(doc.ExecuteChipCommand(), 1);
    EXPECT_EQ(Writes(), (std::vector<std::string>{"1070=1 00000100", "1099="}));
    doc.RefreshChipSelection();
    sim.camera->SetText(1070, "2 00010001");
    doc.RefreshChipSelection();
    EXPECT_EQ(doc.SelectChipByTitle(), 0) << "a multi-chip selection stays";
    EXPECT_EQ(sim.doc.ExecuteChipCommand(), 0) << "a camera without heads";
}

} // namespace

namespace {

// The composite pictures the bar keeps, by device type and head.
struct CompositeBar : CameraDocHost {
    std::optional<win::SIZE> CompositeImageSize(const std::string& devType, const std::string& head) const override
    {
        asked.emplace_back(devType, head);
        if (devType == "bz8" && head == "C7")
            return win::SIZE{2048, 512};
        return std::nullopt;
    }
    mutable std::vector<std::pair<std::string, std::string>> asked;
};

// Several chips show as the bar's composite picture of the camera; one chip
// is the document's own picture, and the bar is not asked.
TEST_F(Chips, ImageSizeOfSeveralChipsIsTheBarsCompositePicture)
{
    auto bar = std::make_shared<CompositeBar>();
    doc.SetHost(bar);
    sim.camera->SetText(1017, "bz8 ");
    doc.TableEntry().Cid = "C7";
    int32_t ownWidth = -1;
    int32_t ownHeight = -1;
    const win::BOOL own = doc.CBNLightDoc::GetImageSize(ownWidth, ownHeight);

    sim.camera->SetText(1070, "1 00000001");
    doc.RefreshChipSelection();
    int32_t width = -1;
    int32_t height = -1;
    EXPECT_EQ(doc.GetImageSize(width, height), own);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(ownWidth, ownHeight));
    EXPECT_TRUE(bar->asked.empty());

    sim.camera->SetText(1070, "2 00010001");
    doc.RefreshChipSelection();
    EXPECT_EQ(doc.GetImageSize(width, height), win::TRUE);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(2048, 512));
    EXPECT_EQ(bar->asked.back(), std::make_pair(std::string("bz8"), std::string("C7"))) << "the type trimmed";

    doc.TableEntry().Cid = "C8";
    width = height = -1;
    EXPECT_EQ(doc.GetImageSize(width, height), win::FALSE) << "the bar keeps no picture of this head";
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(-1, -1)) << "left as they were";
}

} // namespace
