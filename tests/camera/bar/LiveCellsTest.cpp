// A multi-head camera's live images: each head's image goes to the
// document of its model, head and segment, or, without one, to the
// camera's cell with the camera's superimposed information; the images go
// back to the control in every case.

#include "BarFixture.h"
#include "camera/docs/SimulatedV5Camera.h"
#include "formats/Bitmap.h"
#include "outside/camsim/SimImages.h"

#include <gtest/gtest.h>

using namespace camerabar;

namespace {

// A head's document as the finders see it.
class HeadDoc : public CSarnV5Doc {
public:
    // The finders read the type of the camera-table entry.
    HeadDoc() { TableEntry().DevType = "bz5"; }
    bool IsConnected() const override { return true; }
    std::string GetDevType() override { return TableEntry().DevType; }
    std::string GetCameraHead() override { return head; }
    std::string GetCameraNumberText() override { return number; }
    bool IsMultiHeadModel() override { return multiHead; }
    bool IsMultiImageLive() override { return multiImage; }

    std::string head = "7";
    std::string number = "1";
    bool multiHead = true;
    bool multiImage = true;
};

struct CellDraw {
    int16_t segment;
    int width; // 0: no image
    std::string label;
    friend bool operator==(const CellDraw&, const CellDraw&) = default;
};

struct DrawnCell : CameraCell {
    std::vector<CellDraw> draws;
    std::vector<CameraCellItem> items;
    void SetChipSelection(const CChpSelParam&) override {}
    const std::vector<CameraCellItem>& Items() const override { return items; }
    const CameraCellItem* CurrentItem() const override { return nullptr; }
    void UpdateCell(int16_t segment, const Bitmap* image, const std::string& label, int32_t) override
    {
        draws.push_back({segment, image != nullptr ? image->width() : 0, label});
    }
};

struct DrawnCells : CameraCellFactory {
    std::unique_ptr<CameraCell> Create(bool, const CVeltranoKtTbl&) override
    {
        auto cell = std::make_unique<DrawnCell>();
        made = cell.get();
        return cell;
    }
    DrawnCell* made = nullptr;
};

using HeadImage = camsim::SimStoreCamCtl::HeadLiveImage;

class LiveCells : public ::testing::Test, public bartest::BarFixture {
protected:
    LiveCells()
    {
        left.SetNodeNumber(2);
        left.number = "2";
        left.TableEntry().Nickname = "Left";
        bar->SetNodeEntry(kFamilyV5, 1, &sim.doc, nullptr);
        bar->SetNodeEntry(kFamilyV5, 2, &left, nullptr);
        bar->SetCameraCellFactory(cells);
        bar->AddCameraCell("bz5", "7", "1.24", CChpSelParam("5 00000111"), CVeltranoKtTbl());
        // The redraw waits of the left head's live image.
        sim.control.AddEventWait(2, 1900, 0, 5000);
        sim.control.AddLiveRedrawWait(2, 4, 120, 5000);
    }
    HeadImage Image(int16_t segment, std::vector<uint8_t> dib) const
    {
        return {" bz5 ", 7, segment, "head-" + std::to_string(segment), "4", "120", std::move(dib)};
    }
    // Done marks of the two waits, in the order they were armed.
    std::vector<int32_t> WaitsDone() const
    {
        std::vector<int32_t> done;
        for (const CWaitEventParam& entry : sim.control.GetWaitEntries())
            done.push_back(entry.Done);
        return done;
    }

    camdoctest::SimulatedCameraOf<HeadDoc> sim;
    HeadDoc left;
    std::shared_ptr<DrawnCells> cells = std::make_shared<DrawnCells>();
};

TEST_F(LiveCells, EachHeadsImageGoesToItsDocumentOrStraightToTheCell)
{
    std::vector<uint8_t> broken = camsim::MakePackedDib(6, 2, 24, 0x40);
    broken[4] = 0; // width 0
    sim.control.SetHeadLiveImages(1, {Image(2, camsim::MakePackedDib(6, 2, 24, 0x40)), Image(5, {}),
                                      Image(6, broken), Image(3, camsim::MakePackedDib(8, 4, 24, 0x21))});
    EXPECT_TRUE(bar->ShowLiveImagesInCells(sim.doc));

    ASSERT_TRUE(left.GetBitmap()) << "segment 2 is the left head's document: it takes the image";
    EXPECT_EQ(left.GetBitmap()->width(), 6);
    EXPECT_EQ(left.LiveInfo().NameText(), "head-2");
    EXPECT_FALSE(sim.doc.GetBitmap()) << "the camera's own document shows no head's image";
    ASSERT_NE(cells->made, nullptr);
    const std::vector<CellDraw> expected = {
        {2, 6, "Left [2]"},      // the head document's picture, labelled with its name
        {3, 8, "bz5 0007[3]"},   // no document: the composed picture under the cell's own label
    };
    EXPECT_EQ(cells->made->draws, expected) << "a head without an image and an unreadable one draw nothing";
    EXPECT_EQ(WaitsDone(), (std::vector<int32_t>{1, 1})) << "the left head's live redraw is signalled with its keys";
    EXPECT_EQ(sim.control.HeadImagesHeld(), 0) << "every image goes back to the control";
}

TEST_F(LiveCells, NothingIsTakenUnlessTheCameraSendsAnImagePerHead)
{
    sim.control.SetHeadLiveImages(1, {Image(2, camsim::MakePackedDib(6, 2, 24, 0x40))});
    struct Case {
        const char* name;
        bool multiHead;
        bool multiImage;
    };
    for (const Case c : {Case{"one head", false, true}, Case{"one image", true, false}}) {
        sim.doc.multiHead = c.multiHead;
        sim.doc.multiImage = c.multiImage;
        EXPECT_FALSE(bar->ShowLiveImagesInCells(sim.doc)) << c.name;
        EXPECT_FALSE(left.GetBitmap()) << c.name;
    }
    EXPECT_TRUE(cells->made->draws.empty());
    EXPECT_EQ(WaitsDone(), (std::vector<int32_t>{0, 0}));
}

TEST_F(LiveCells, UnreadableImagesShowNothingAndStillGoBack)
{
    sim.control.SetHeadLiveImages(1, {Image(2, {}), Image(3, std::vector<uint8_t>(40, 0))});
    EXPECT_FALSE(bar->ShowLiveImagesInCells(sim.doc));
    EXPECT_TRUE(cells->made->draws.empty());
    EXPECT_EQ(sim.control.HeadImagesHeld(), 0);
}

} // namespace
