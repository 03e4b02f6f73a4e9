// The chip-selection cameras in the bar: cells made once per camera, cell
// pictures and view redraws for every document, and the port check that
// starts command 8 only on an empty registered port a head sits on.

#include "BarFixture.h"
#include "camera/bar/CameraCellMap.h"
#include "camera/bar/CameraCellUpdates.h"
#include "camera/docs/CSarnV5Doc.h"
#include "camera/docs/CameraFramePorts.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/docs/TestCameraDoc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Listed = bartest::ListedDocs;

struct CountedView : ui::DocumentView {
    int updates = 0;
    void OnUpdate(ui::DocumentView*, intptr_t, void*) override { ++updates; }
};

// A fifth-generation camera with heads; its information texts are scripted
// (each item ends in a comma, as the camera sends them).
class HeadsDoc : public CSarnV5Doc {
public:
    HeadsDoc(const std::string& type, const std::string& head, std::string po, std::string cams)
        : type_(type), head_(head), po_(std::move(po)), cams_(std::move(cams))
    {
        SetStatusText("READY");
        Views().AddView(&view);
    }
    ~HeadsDoc() override { Views().RemoveView(&view); }
    bool IsConnected() const override { return connected; }
    bool HasChipSelection() override { return chips; }
    int CameraHasHeads() override { return 1; }
    std::string GetDevType() override { return type_; }
    std::string GetCameraHead() override { return head_; }
    std::string GetHeadStatusText(int32_t) override { return po_; }
    std::string GetCamInfoText(int32_t) override { return cams_; }
    std::string GetDeviceVersionText() override { return version; }
    int32_t GetCamParam1538Number() override { return param1538; }
    int CameraCommand8() override
    {
        if (frame != nullptr)
            busyAtCommand = frame->BusyCount();
        return ++command8;
    }

    bool connected = true;
    bool chips = true;
    std::string version = "1.30";
    int32_t param1538 = 0;
    int command8 = 0;
    CameraMainFramePort* frame = nullptr;
    int busyAtCommand = -1;
    CountedView view;

private:
    std::string type_;
    std::string head_;
    std::string po_;
    std::string cams_;
};

// A multi-chip camera document of any family.
class ChipDoc : public camdoctest::TestCameraDoc {
public:
    ChipDoc(int kind, const std::string& type, const std::string& head, const std::string& number) : kind_(kind)
    {
        TableEntry().DevType = type;
        TableEntry().Cid = head;
        connected = true;
        number_ = number;
        Views().AddView(&view);
    }
    ~ChipDoc() override { Views().RemoveView(&view); }
    int GetDocType() const override { return kind_; }
    std::string GetDevType() override { return TableEntry().DevType; }
    bool HasChipSelection() override { return chips; }
    bool HasMultiChipSelection() override { return multi; }
    std::string GetCameraNumberText() override { return number_; }
    void RebuildImageBitmap() override { ++rebuilds; }

    bool chips = true;
    bool multi = true;
    int rebuilds = 0;
    CountedView view;

private:
    int kind_;
    std::string number_;
};

struct Cell : CameraCell {
    std::vector<std::string> selections;
    std::vector<int16_t> pictures;
    std::vector<CameraCellItem> items;
    bool ver124 = false;
    void SetChipSelection(const CChpSelParam& chips) override { selections.push_back(chips.ToString()); }
    const std::vector<CameraCellItem>& Items() const override { return items; }
    const CameraCellItem* CurrentItem() const override { return items.empty() ? nullptr : &items.front(); }
    void UpdateCell(int16_t segment, const Bitmap*, const std::string&, int32_t) override
    {
        pictures.push_back(segment);
    }
};

struct Cells : CameraCellFactory {
    std::unique_ptr<CameraCell> Create(bool ver124, const CVeltranoKtTbl&) override
    {
        auto cell = std::make_unique<Cell>();
        cell->ver124 = ver124;
        made.push_back(cell.get());
        return cell;
    }
    std::vector<Cell*> made;
};

// The chip pictures the image refresh resets, by cell key.
struct ChipPictures : CameraCellUpdates {
    std::optional<std::vector<int32_t>> SelectedChipsOf(const std::string&, const std::string&) const override
    {
        return std::vector<int32_t> {1, 2};
    }
    void UpdateCameraCell(const std::string& model, const std::string& head, int32_t chip,
                          const std::shared_ptr<Bitmap>&, const std::string&, int32_t) override
    {
        reset.push_back(model + "," + head + ":" + std::to_string(chip));
    }
    std::vector<std::string> reset;
};

class ChipCells : public ::testing::Test, public bartest::BarFixture {
protected:
    ChipCells()
    {
        InstallCameraDocSource(source);
        bar->SetCameraCellFactory(cells);
        bar->Wiring().cellUpdates = pictures;
    }
    ~ChipCells() override { InstallCameraDocSource(nullptr); }
    template <typename Doc> Doc& Add(std::shared_ptr<Doc> doc)
    {
        source->docs.push_back(doc);
        return *doc;
    }
    std::shared_ptr<Listed> source = std::make_shared<Listed>();
    std::shared_ptr<Cells> cells = std::make_shared<Cells>();
    std::shared_ptr<ChipPictures> pictures = std::make_shared<ChipPictures>();
};

constexpr const char* kTwoHeads = "1 1 N1W1 5 0,1 2 N1W1 6 0,";

// ---- cells ----------------------------------------------------------------------

TEST_F(ChipCells, CellsAreMadeOncePerCameraAfterEveryDocumentReadItsHeadsAgain)
{
    HeadsDoc& first = Add(std::make_shared<HeadsDoc>("bz5", "H1", "1 N1W1 5 0,2 N1W1 6 0,", kTwoHeads));
    HeadsDoc& twin = Add(std::make_shared<HeadsDoc>("bz5", "H1", "1 N1W1 5 0,2 N1W1 6 0,", kTwoHeads));
    HeadsDoc& old = Add(std::make_shared<HeadsDoc>("bz5", "H2", "1 N1W1 5 0,", "1 1 N1W1 5 0,"));
    old.version = "1.20";
    HeadsDoc& plain = Add(std::make_shared<HeadsDoc>("bz5", "H3", "1 N1W1 5 0,", "1 1 N1W1 5 0,"));
    plain.chips = false;
    HeadsDoc& offline = Add(std::make_shared<HeadsDoc>("bz5", "H4", "1 N1W1 5 0,", "1 1 N1W1 5 0,"));
    offline.connected = false;

    bar->RefreshCameraCells();

    ASSERT_EQ(cells->made.size(), 2U);
    EXPECT_NE(bar->FindCameraCell("bz5", "H1"), nullptr);
    EXPECT_EQ(bar->FindCameraCellItem("bz5", "H1"), nullptr) << "a cell showing no item yet";
    cells->made[0]->items = {{1, "first"}};
    EXPECT_EQ(bar->FindCameraCellItem("bz5", "H1"), &cells->made[0]->items.front());
    EXPECT_EQ(bar->FindCameraCellItem("bz5", "H4"), nullptr) << "no cell for the camera";
    EXPECT_TRUE(cells->made[0]->ver124);
    EXPECT_FALSE(cells->made[1]->ver124);
    EXPECT_EQ(cells->made[0]->selections.size(), 1U) << "the twin makes no second cell";
    EXPECT_EQ(first.PoInfo().GetCount(), 2);
    EXPECT_EQ(twin.CamInfo().GetCount(), 2) << "twins read their texts too";
    EXPECT_EQ(plain.PoInfo().GetCount(), 0);
    EXPECT_EQ(offline.PoInfo().GetCount(), 0);
}

TEST_F(ChipCells, EveryMultiChipDocumentPutsItsPictureInTheCellAndRedraws)
{
    bar->AddCameraCell("bz5", "H1", "1.30", CChpSelParam("1 00000011"), CVeltranoKtTbl());
    ChipDoc& first = Add(std::make_shared<ChipDoc>(9, "bz5", "H1", "3 CAMERA"));
    ChipDoc& twin = Add(std::make_shared<ChipDoc>(9, "bz5", "H1", "4"));
    ChipDoc& daze = Add(std::make_shared<ChipDoc>(16, "l5v", "H7", "5"));
    ChipDoc& single = Add(std::make_shared<ChipDoc>(9, "bz5", "H2", "6"));
    single.multi = false;
    ChipDoc& v6 = Add(std::make_shared<ChipDoc>(13, "sa5", "H3", "7"));

    bar->RefreshCameraImages();

    EXPECT_EQ(pictures->reset, (std::vector<std::string> {"bz5,H1:1", "bz5,H1:2", "l5v,H7:1", "l5v,H7:2"}))
        << "the chip pictures once per camera";
    auto* cell = static_cast<Cell*>(bar->FindCameraCell("bz5", "H1"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->pictures, (std::vector<int16_t> {3, 4})) << "each document under its camera number";
    for (ChipDoc* doc : {&first, &twin, &daze}) {
        EXPECT_EQ(doc->rebuilds, 1);
        EXPECT_EQ(doc->view.updates, 1);
    }
    for (ChipDoc* doc : {&single, &v6}) {
        EXPECT_EQ(doc->rebuilds, 0);
        EXPECT_EQ(doc->view.updates, 0);
    }
}

TEST_F(ChipCells, ViewsOfOneCameraAreRedrawnForEveryMatchingDocument)
{
    ChipDoc& a = Add(std::make_shared<ChipDoc>(9, "bz5 ", " H1", "1"));
    ChipDoc& twin = Add(std::make_shared<ChipDoc>(9, "bz5", "H1", "2"));
    ChipDoc& other = Add(std::make_shared<ChipDoc>(9, "bz5", "H2", "3"));
    ChipDoc& noChips = Add(std::make_shared<ChipDoc>(9, "bz5", "H1", "4"));
    noChips.chips = false;
    ChipDoc& v7 = Add(std::make_shared<ChipDoc>(15, "bz5", "H1", "5"));
    bar->UpdateViewsOfCamera(" bz5", "H1 ");
    EXPECT_EQ(a.view.updates, 1);
    EXPECT_EQ(twin.view.updates, 1);
    EXPECT_EQ(other.view.updates, 0);
    EXPECT_EQ(noChips.view.updates, 0);
    EXPECT_EQ(v7.view.updates, 0);
}

// ---- port assignments ---------------------------------------------------------------

TEST_F(ChipCells, CommandEightGoesOnlyToAnEmptyRegisteredPortAHeadSitsOn)
{
    struct Case {
        const char* name;
        const char* po;
        const char* heads;
        int32_t param1538;
        const char* status;
        int commands;
    };
    const Case cases[] = {
        {"agreeing ports", "1 N1W1 5 0,2 N1W1 6 0,", kTwoHeads, 0, "READY", 0},
        {"empty port, no head on it", "1 N1W1 5 0,2 NONE 0 0,", "1 1 N1W1 5 0,", 0, "READY", 0},
        {"another type on the port", "1 N1W1 5 0,2 G1R4 6 0,", kTwoHeads, 0, "READY", 0},
        {"empty port with a head", "1 N1W1 5 0,2 NONE 0 0,", kTwoHeads, 0, "READY", 1},
        {"the same, 1538 below 0", "1 N1W1 5 0,2 NONE 0 0,", kTwoHeads, -2, "READY", 1},
        {"the same, 1538 above 0", "1 N1W1 5 0,2 NONE 0 0,", kTwoHeads, 1, "READY", 0},
        {"the same, not ready", "1 N1W1 5 0,2 NONE 0 0,", kTwoHeads, 0, "VIEW", 0},
        {"two empty ports with heads", "1 NONE 0 0,2 NONE 0 0,", kTwoHeads, 0, "READY", 2},
        // Entries from the last head's port on are not looked at.
        {"past the last head's port", "1 N1W1 5 0,3 N1W1 7 0,2 NONE 0 0,", kTwoHeads, 0, "READY", 0},
    };
    for (const Case& c : cases) {
        source->docs.clear();
        HeadsDoc& doc = Add(std::make_shared<HeadsDoc>("bz5", "H1", c.po, c.heads));
        HeadsDoc& twin = Add(std::make_shared<HeadsDoc>("bz5", "H1", c.po, c.heads));
        for (HeadsDoc* d : {&doc, &twin}) {
            d->RefreshPoInfo();
            d->RefreshCamInfo();
            d->param1538 = c.param1538;
            d->SetStatusText(c.status);
            d->frame = host->MainFrame();
        }
        EXPECT_EQ(bar->CheckPoPortAssignments(), 1) << c.name;
        EXPECT_EQ(doc.command8, c.commands) << c.name;
        EXPECT_EQ(twin.command8, 0) << c.name << ": once per camera";
        if (c.commands > 0) {
            EXPECT_EQ(doc.busyAtCommand, 1) << c.name << ": under the busy cursor";
        }
        EXPECT_EQ(host->MainFrame()->BusyCount(), 0) << c.name << ": the busy cursor ends";
    }
}

} // namespace
