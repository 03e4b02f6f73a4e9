// The PZ cameras' storage unit, the segment status table and the status
// bit of one segment.

#include "AllCamerasFixture.h"
#include "camera/bar/SarnBarFramePort.h"
#include "camera/docs/CPZ1Doc.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace camerabar;

namespace {

// A PZ camera whose storage switches are script values: 1133 on for the
// SB-Kor unit, 1679 on for its high-speed variant, 1653 the unit's state.
class ScriptedPz : public CPZ1Doc {
public:
    std::string GetCamParam1133Text() override { return sw1133; }
    std::string GetCamParam1653Text() override { return state1653; }
    std::string GetCamParam1679Text() override { return sw1679; }
    int SetCamParam1133(const std::string& text) override
    {
        writes.push_back("1133 " + text);
        sw1133 = text;
        return result1133;
    }
    int SetCamParam1679(const std::string& text) override
    {
        writes.push_back("1679 " + text);
        return result1679;
    }
    std::string sw1133 = "OFF";
    std::string sw1679 = "OFF";
    std::string state1653 = "OFF";
    int result1133 = 1;
    int result1679 = 7;
    std::vector<std::string> writes;
};

class StorageAndSegments : public ::testing::Test, public bartest::BarFixture {};

struct StorageCase {
    const char* name;
    const char* unit;
    const char* state1653;
    int result1133;
    int expected;
    std::vector<std::string> writes;
};

TEST_F(StorageAndSegments, StorageUnitSelection)
{
    const StorageCase cases[] = {
        {"RAM: confirmed, no target", "RAM", "ON", 1, 0, {"1133 OFF"}},
        {"SB-Kor with the unit on: target set", "SB-Kor", "ON", 1, 7, {"1133 ON", "1679 OFF"}},
        {"high speed with the unit on", "SB-Kor(High)", "ON", 1, 7, {"1133 ON", "1679 ON"}},
        {"SB-Kor with the unit off", "SB-Kor", "OFF", 1, 0, {"1133 ON"}},
        {"SB-Kor refused", "SB-Kor", "ON", 0, 0, {"1133 ON"}},
    };
    for (const StorageCase& c : cases) {
        ScriptedPz pz;
        pz.state1653 = c.state1653;
        pz.result1133 = c.result1133;
        camdoctest::TestCameraDoc other;
        EXPECT_EQ(bar->SelectPzStorageUnit({&other, &pz}, c.unit), c.expected) << c.name;
        EXPECT_EQ(pz.writes, c.writes) << c.name;
        EXPECT_EQ(pz.GetSavedRecDeviceSwitch(), "RAM") << c.name << ": the unit before the selection is kept";
        EXPECT_TRUE(other.calls.empty()) << c.name << ": other families are skipped";
    }
    camdoctest::TestCameraDoc notPz;
    EXPECT_EQ(bar->SelectPzStorageUnit({&notPz}, "SB-Kor"), 0);
}

TEST_F(StorageAndSegments, SegmentStatusTableKeys)
{
    const std::pair<int32_t, int32_t> cases[] = {
        {0, 71},    {6000, 77}, {110, 92},  {1, 99},   {1003, 102}, {6003, 105}, {11, 106},
        {6113, 126}, {4, 127},  {6114, 154}, {2, 71},  {7000, 71},  {2001, 71},  {-1, 71},
    };
    for (const auto& [key, code] : cases)
        EXPECT_EQ(bar->GetSegmentStatus(key), code) << key;
}

TEST_F(StorageAndSegments, SegmentStatusBitAndItsRange)
{
    camdoctest::TestCameraDoc doc;
    doc.GetSegStatusRecord(64) = 0x04;
    doc.GetSegStatusRecord(3) = 0x10;
    EXPECT_EQ(CSarnBar::GetSegStatus(doc, 64), 1);
    EXPECT_EQ(CSarnBar::GetSegStatus(doc, 3), 0);
    for (int32_t segment : {0, 65, -1})
        EXPECT_THROW(CSarnBar::GetSegStatus(doc, segment), std::out_of_range) << segment;
}

TEST_F(StorageAndSegments, FramesReachTheStorageUnitAndSegmentBitThroughThePort)
{
    SarnBarFramePort bound{*bar};
    CameraBarPort& port = bound;
    ScriptedPz pz;
    pz.state1653 = "ON";
    EXPECT_EQ(port.SetRecordingDevice({&pz}, "SB-Kor"), 7) << "the bar's answer";
    EXPECT_EQ(pz.writes, (std::vector<std::string>{"1133 ON", "1679 OFF"}));

    camdoctest::TestCameraDoc doc;
    doc.GetSegStatusRecord(5) = 0x04;
    EXPECT_TRUE(port.IsSegmentStatusSet(doc, 5));
    EXPECT_FALSE(port.IsSegmentStatusSet(doc, 6));
    EXPECT_THROW(port.IsSegmentStatusSet(doc, 65), std::out_of_range);
}

} // namespace
