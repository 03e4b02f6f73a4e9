// The capabilities a third-generation camera shows after a connection, read
// through the parameter access alone.

#include "camera/docs/SarnV3CameraFacts.h"
#include "SarnV3AccessFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using F = SarnV3CameraFacts;

struct CapabilityCase {
    const char* name;
    std::map<int32_t, std::string> camera;
    uint32_t capabilities;
    int16_t block;
};

class SarnV3Capabilities : public v3test::SarnV3ParamAccessTest,
                           public ::testing::WithParamInterface<CapabilityCase> {};

TEST_P(SarnV3Capabilities, ReadFromTheCamerasParameters)
{
    const CapabilityCase& c = GetParam();
    for (const auto& [id, text] : c.camera)
        control->SetParam(1, id, text);
    SarnV3CameraFacts facts;
    facts.ReadCapabilities(access);
    EXPECT_EQ(facts.capabilities, c.capabilities);
    EXPECT_EQ(facts.connectionBlock, c.block);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SarnV3Capabilities,
    ::testing::Values(
        CapabilityCase{"None", {{1025, "0"}, {2041, "-1"}, {3044, "-1"}, {2012, "-1"}}, 0u, 0},
        CapabilityCase{"All", {{1025, "4"}, {2041, "0"}, {3044, "3"}, {2012, "0"}},
                       F::kCapSegments | F::kCapExternalSync | F::kCapBlockNumber | F::kCapKnee, 3},
        // The block number keeps the parameter's low 16 bits.
        CapabilityCase{"BlockCut", {{1025, "0"}, {2041, "-1"}, {3044, "65538"}, {2012, "-1"}}, F::kCapBlockNumber, 2}),
    [](const ::testing::TestParamInfo<CapabilityCase>& info) { return std::string(info.param.name); });

using SarnV3CapabilityReads = v3test::SarnV3ParamAccessTest;

TEST_F(SarnV3CapabilityReads, BitsAreOnlyAddedAndTheBlockKeptWhenNoneIsShown)
{
    SarnV3CameraFacts facts;
    for (const auto& [id, text] : std::map<int32_t, std::string>{{1025, "4"}, {2041, "-1"}, {3044, "5"}, {2012, "-1"}})
        control->SetParam(1, id, text);
    facts.ReadCapabilities(access);
    for (const auto& [id, text] : std::map<int32_t, std::string>{{1025, "0"}, {2041, "1"}, {3044, "-1"}, {2012, "-1"}})
        control->SetParam(1, id, text);
    facts.ReadCapabilities(access);
    EXPECT_EQ(facts.capabilities, F::kCapSegments | F::kCapBlockNumber | F::kCapExternalSync);
    EXPECT_EQ(facts.connectionBlock, 5);
    access.SetControl(nullptr);
    facts.ReadCapabilities(access);
    EXPECT_EQ(facts.controlInfo, 0) << "no control, no information word";
}

} // namespace
