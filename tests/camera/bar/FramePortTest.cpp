// The bar as the camera frames reach it: each call of the frames' port
// reaches the bar's own operation (a frame without a bar answers the port's
// defaults, which these cases tell apart).

#include "AllCamerasFixture.h"
#include "camera/bar/CameraCellUpdates.h"
#include "camera/bar/SarnBarFramePort.h"

#include <gtest/gtest.h>

using namespace camerabar;

namespace {

class PortCamera : public bartest::ScriptedDoc {
public:
    using ScriptedDoc::ScriptedDoc;
    bool IsOperationAllowed(int32_t code) override { return code != refused; }
    int32_t HideSegment(int32_t segment) override
    {
        hidden.push_back(segment);
        return 1;
    }
    int32_t refused = -1;
    std::vector<int32_t> hidden;
};

class Cells : public CameraCellUpdates {
public:
    std::optional<std::vector<int32_t>> SelectedChipsOf(const std::string& model,
                                                        const std::string& head) const override
    {
        return model + "," + head == "bz5,H3" ? std::optional<std::vector<int32_t>>({1, 2}) : std::nullopt;
    }
    void UpdateCameraCell(const std::string&, const std::string&, int32_t chip, const std::shared_ptr<Bitmap>&,
                          const std::string&, int32_t) override
    {
        chips.push_back(chip);
    }
    std::vector<int32_t> chips;
};

class FramePort : public ::testing::Test, public bartest::AllCamerasFixture {
protected:
    std::shared_ptr<PortCamera> AddCamera(CameraFamily family, int32_t node, const std::string& name)
    {
        auto doc = std::make_shared<PortCamera>(log, bartest::KindOf(family), name);
        source->docs.push_back(doc);
        bar->SetNodeEntry(family, node, doc.get(), nullptr);
        return doc;
    }
    SarnBarFramePort bound{*bar};
    // The frames call through the port's interface.
    CameraBarPort& port = bound;
};

TEST_F(FramePort, RecordingModeWithAndWithoutAStatus)
{
    auto linear = AddCamera(kFamilyV5, 1, "linear");
    linear->mode = "LINEAR";
    auto normal = AddCamera(kFamilyV6, 1, "normal");
    normal->SetStatus("REC");
    EXPECT_TRUE(port.IsAnyCameraInRecMode("LINEAR"));
    EXPECT_FALSE(port.IsAnyCameraInRecMode("LINEAR", "REC")) << "the linear camera is READY";
    linear->SetStatus("REC");
    EXPECT_TRUE(port.IsAnyCameraInRecMode("LINEAR", "REC"));
    linear->connected = false;
    EXPECT_FALSE(port.IsAnyCameraInRecMode("LINEAR", "REC"));
    EXPECT_FALSE(port.IsAnyCameraInRecMode("LINEAR"));
}

TEST_F(FramePort, ReadyIdleOverTheBarsListPassesAnEmptyList)
{
    EXPECT_TRUE(port.AreAllCamerasReadyIdle());
    auto first = AddCamera(kFamilyV5, 1, "first");
    auto second = AddCamera(kFamilyJCam, 1, "second");
    EXPECT_TRUE(port.AreAllCamerasReadyIdle());
    second->SetStatus("VIEW");
    EXPECT_FALSE(port.AreAllCamerasReadyIdle());
}

TEST_F(FramePort, TheChecksAndWalksAreTheBars)
{
    // Without cameras the check before VIEW refuses (the port's own answer
    // would let VIEW run).
    EXPECT_FALSE(port.CheckCamerasBeforeView());
    auto first = AddCamera(kFamilyV5, 1, "first");
    auto second = AddCamera(kFamilyV7, 1, "second");
    EXPECT_TRUE(port.CheckCamerasBeforeView());
    second->linked = false;
    EXPECT_FALSE(port.CheckCamerasBeforeView());
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_NE(boxes.Asked()[0].text.find("second"), std::string::npos);

    second->refused = 7;
    EXPECT_TRUE(port.AnyDocRejects(7));
    EXPECT_FALSE(port.AnyDocRejects(8));

    first->segments = 2;
    second->segments = 1;
    port.HideAllCameraSegments();
    EXPECT_EQ(first->hidden, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(second->hidden, (std::vector<int32_t>{1}));
}

TEST_F(FramePort, StateIconsComeFromTheBar)
{
    auto pz = AddCamera(kFamilyV6, 1, "pz");
    pz->TableEntry().DevType = "pz1";
    pz->TableEntry().Kind = 5;
    const int32_t fromBar = bar->GetDocStateImageIndex(99, *pz);
    ASSERT_NE(fromBar, 99) << "a PZ camera has an icon of its own";
    EXPECT_EQ(port.GetDocStateImageIndex(99, *pz), fromBar);
}

TEST_F(FramePort, SegmentNoticesArePostedToTheBarsWindow)
{
    port.PostBarMessage(0x8012, (3u << 16) | 2u, 6);
    const auto posted = Posted();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], std::make_pair(uint32_t{0x8012}, uintptr_t{(3u << 16) | 2u}));
}

TEST_F(FramePort, ACellGetsItsPlaceholderOnlyWithTheImage)
{
    auto cells = std::make_shared<Cells>();
    bar->Wiring().cellUpdates = cells;
    auto bz = AddCamera(kFamilyV5, 1, "bz");
    bz->devType = "bz5";
    bz->head = "H3";
    port.RefreshCameraCell(*bz, false);
    EXPECT_TRUE(cells->chips.empty());
    port.RefreshCameraCell(*bz, true);
    EXPECT_EQ(cells->chips, (std::vector<int32_t>{1, 2}));
}

} // namespace
