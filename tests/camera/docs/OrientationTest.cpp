// The base's option lists by kind and the image orientation from the
// camera's orientation texts, over the simulated camera.

#include "SimulatedV5Camera.h"
#include "TestCameraDoc.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::EmptyFamilyDoc;
using camdoctest::SimulatedV5Camera;

TEST(OptionLists, KindDispatch)
{
    struct Doc : EmptyFamilyDoc {
        int GetRecFrameRateList(std::vector<std::string>& list) override
        {
            list.push_back("1000");
            return 0;
        }
        int GetKind39List(std::vector<std::string>& list) override
        {
            list.push_back("x");
            return 7;
        }
    } doc;
    std::vector<std::string> list;
    EXPECT_EQ(doc.GetOptionList(2, list), 1) << "kinds up to 30 answer 1 after filling";
    EXPECT_EQ(list, std::vector<std::string>{"1000"});
    list.clear();
    EXPECT_EQ(doc.GetOptionList(7, list), 0);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(doc.GetOptionList(0, list), 0);
    EXPECT_EQ(doc.GetOptionList(39, list), 7) << "above 30 the list's own answer";
    list.clear();
    EXPECT_EQ(doc.GetOptionList(32, list), 1) << "the numbered list of length 1";
    EXPECT_EQ(list, std::vector<std::string>{"1"});
    EXPECT_EQ(doc.GetOptionListIfKind30(31, list), 0);
    EXPECT_EQ(doc.GetOptionListIfKind30(30, list), 1);
}

TEST(OrientationText, FormatAndParse)
{
    EmptyFamilyDoc doc;
    EXPECT_EQ(doc.FormatOrientationText(0, true, true), "0 B");
    EXPECT_EQ(doc.FormatOrientationText(90, false, true), "90 H");
    int32_t rotation = 5;
    bool topBottom = true;
    bool leftRight = true;
    EXPECT_TRUE(doc.ParseOrientationText("270 V", rotation, topBottom, leftRight));
    EXPECT_EQ(rotation, 270);
    EXPECT_TRUE(topBottom);
    EXPECT_FALSE(leftRight);
    EXPECT_FALSE(doc.ParseOrientationText("270", rotation, topBottom, leftRight));
    EXPECT_EQ(rotation, 0);
    EXPECT_FALSE(topBottom);
}

struct OrientationCase {
    const char* name;
    const char* live;
    int32_t applied;
};

class ApplyOrientation : public testing::TestWithParam<OrientationCase> {};

TEST_P(ApplyOrientation, MirroredQuarterTurnsSwap)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(2072, GetParam().live);
    sim.camera->SetText(3501, "1");
    sim.doc.SetStatusText("VIEW");
    sim.doc.ApplyImageOrientation();
    EXPECT_EQ(sim.doc.GetRotationAngle(), GetParam().applied);
}

INSTANTIATE_TEST_SUITE_P(Live, ApplyOrientation,
                         testing::Values(OrientationCase{"quarter turn top bottom", "90 V", 270},
                                         OrientationCase{"quarter turn both", "90 B", 90},
                                         OrientationCase{"half turn mirrored", "180 H", 180},
                                         OrientationCase{"unreadable", "xx", 0}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(ApplyOrientationOfPlayback, PlaySideWinsWhileReadyWithData)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(2072, "90 N");
    sim.camera->SetText(3072, "180 N");
    sim.doc.SetStatusText("READY");
    EXPECT_EQ(sim.doc.ApplyImageOrientation(), 1);
    EXPECT_EQ(sim.doc.GetRotationAngle(), 180);
    sim.doc.SetStatusText("WAIT");
    sim.camera->SetText(3072, "0 N");
    EXPECT_EQ(sim.doc.ApplyImageOrientation(), 1);
    EXPECT_EQ(sim.doc.GetRotationAngle(), 180) << "nothing changes in WAIT";
}

TEST(OrientationSetters, EqualTextWritesNothing)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(2072, "90 H");
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SendImageOrientation(90, false, true), 1);
    EXPECT_TRUE(sim.camera->Writes().empty());
    EXPECT_EQ(sim.doc.SendImageOrientation(0, true, false), 1);
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{"2072=0 V"});
    sim.camera->SetText(3072, "");
    EXPECT_EQ(sim.doc.SetPlayOrientationText("0 N"), 0) << "no current play orientation";
}

} // namespace
