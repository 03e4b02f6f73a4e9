// The BZ5 document's saving chip (1805 before a save), its custom size with
// the rate table's first entry as fallback, the readout sizes offered on a
// shared head, the frame-size selection and the recorded images' 3073.

#include "SimulatedV5Camera.h"

#include "camera/docs/CBZ5Doc.h"
#include "camera/docs/CameraDocHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using SimulatedBz5 = camdoctest::SimulatedCameraOf<CBZ5Doc>;

struct SharedHead : CameraDocHost {
    bool IsNameUsedByOtherCamera(const CDevCtlDoc&, const std::string&) const override { return shared; }
    bool shared = true;
};

void N1W1(CBZ5Doc& doc)
{
    doc.TableEntry().DevType = "bz5 ";
    doc.TableEntry().Kind = 2;
    doc.TableEntry().HeadId = "10001";
    doc.TableEntry().PortText = "2";
}

TEST(Bz5Sizes, SavingChipIsSelectedFirst)
{
    SimulatedBz5 sim("1805 1\n");
    N1W1(sim.doc);
    sim.camera->ClearLog();
    sim.doc.FCSaveStart();
    const std::vector<std::string> writes = sim.camera->Writes();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.front(), "1805=2");

    SimulatedBz5 held("1805 2\n");
    N1W1(held.doc);
    held.camera->ClearLog();
    held.doc.FCSaveStart();
    for (const std::string& write : held.camera->Writes())
        EXPECT_NE(write.rfind("1805=", 0), 0u) << "the chip in use is not written again";
}

TEST(Bz5Sizes, CustomSizeFallsBackToTheRateTable)
{
    SimulatedBz5 sim("4003 0 1000 1000 512x256 0 256 512 0,1 2000 2000 640x480 0 480 640 0\n2054 \n2514 FALSE\n");
    int32_t rate = 0;
    int32_t width = 0;
    int32_t height = 0;
    EXPECT_FALSE(sim.doc.GetCustomFrameSize(rate, width, height));
    EXPECT_EQ(rate, 1000);
    EXPECT_EQ(width, 512);
    EXPECT_EQ(height, 256);

    sim.camera->SetText(2054, "500 500 320x240 320 240 320 240");
    EXPECT_TRUE(sim.doc.GetCustomFrameSize(rate, width, height));
    EXPECT_EQ(rate, 500);
    EXPECT_EQ(width, 320);

    // Not in use: nothing is written.
    sim.camera->ClearLog();
    EXPECT_TRUE(sim.doc.SetCustomFrameSize(800, 640, 480, false));
    EXPECT_TRUE(sim.camera->Writes().empty());

    sim.camera->SetConnected(false);
    EXPECT_FALSE(sim.doc.GetCustomFrameSize(rate, width, height));
}

TEST(Bz5Sizes, SharedHeadOffersTheReadoutSizes)
{
    SimulatedBz5 sim("2121 HALF\n2502 1000\n2503 640x416\n");
    N1W1(sim.doc);
    auto host = std::make_shared<SharedHead>();
    sim.doc.SetHost(host);
    std::vector<std::string> list;
    EXPECT_TRUE(sim.doc.GetFrameSizeList(1, list, 1000, "640x416", true));
    EXPECT_EQ(list, (std::vector<std::string>{"640x210", "640x416"}));

    // The pair at 1000 fps sets the readout by the size.
    sim.camera->ClearLog();
    sim.doc.SetRecFrameRateSizeWithReadout("1000", "640x210");
    EXPECT_EQ(sim.camera->Text(2121), "ORIGINAL");
}

TEST(Bz5Sizes, SelectionAndRecordedText)
{
    SimulatedBz5 sim("2002 3 1000\n");
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SetFrameSizeSelectText("3"), 0) << "the index in use is not written";
    EXPECT_TRUE(sim.camera->Writes().empty());
    EXPECT_EQ(sim.doc.SetFrameSizeSelectText("4"), 1);
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>({"2002=4"}));

    sim.camera->SetText(3073, "old");
    sim.camera->SetQueryAnswer(3073, "", "asked");
    EXPECT_EQ(sim.doc.GetPlayParam3073Text(false), "old");
    EXPECT_EQ(sim.doc.GetPlayParam3073Text(true), "asked");
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetPlayParam3073Text(true), "---");
}

} // namespace
