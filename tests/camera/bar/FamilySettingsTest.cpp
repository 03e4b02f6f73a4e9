// Settings pushed to the cameras of a family at once, and the segment and
// connection-record queries beside them.

#include "AllCamerasFixture.h"
#include "outside/camsim/SimulatedV3Control.h"

#include <gtest/gtest.h>

#include <functional>

using namespace camerabar;
using bartest::CallLog;

namespace {

class FamilySettings : public ::testing::Test, public bartest::AllCamerasFixture {};

TEST_F(FamilySettings, SyncSignalReachesTheBz8AndPzCameras)
{
    auto bz8 = Add(kFamilyV5, 1, "bz8");
    bz8->TableEntry().DevType = "bz8";
    auto bz2 = Add(kFamilyV5, 2, "bz2");
    bz2->TableEntry().DevType = "bz2";
    auto pz = Add(kFamilyV6, 1, "pz");
    pz->TableEntry().DevType = "pz7";
    const std::pair<int32_t, CallLog> cases[] = {
        {5, {"bz8 sync CLK", "pz sync CLK"}},
        {4, {"bz8 sync LINE", "pz sync LINE"}},
        {6, {}},
        {7, {}},
    };
    for (const auto& [type, expected] : cases) {
        log.clear();
        EXPECT_EQ(bar->SetBz8SyncSignal(type), type == 6 || type == 7 ? 0 : 1) << type;
        EXPECT_EQ(log, expected) << type;
    }
}

TEST_F(FamilySettings, V3ExposureTimingOnStableAndPlayingCameras)
{
    Add(kFamilyV3, 1, "stable")->SetStatus("STABLE");
    Add(kFamilyV3, 2, "playing")->SetStatus("PLAY");
    Add(kFamilyV3, 3, "ready");
    EXPECT_EQ(bar->SetV3ExposureTiming(3), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(bar->SetV3ExposureTiming(2), 1);
    EXPECT_EQ(log, (CallLog{"stable timing Y4 Compatible", "playing timing Y4 Compatible"}));
}

TEST_F(FamilySettings, CameraTimeIsCopiedFromTheReferenceUntilAWriteFails)
{
    EXPECT_EQ(bar->CopyCameraTimeToGroup(), 0) << "no reference";
    auto reference = Add(kFamilyV5, 1, "ref");
    reference->params[1003] = "12:00:00";
    auto a = Add(kFamilyV5, 2, "a");
    auto b = Add(kFamilyV6, 1, "b");
    auto off = Add(kFamilyV5, 3, "off");
    off->connected = false;
    bar->SetTimeReference(reference.get(), {off.get(), a.get(), b.get()});
    EXPECT_EQ(bar->CopyCameraTimeToGroup(), 1);
    EXPECT_EQ(log, (CallLog{"ref request 1003", "a set 1003 12:00:00", "b set 1003 12:00:00", "ref set 1003 12:00:00"}));

    log.clear();
    a->writeResult = 0;
    EXPECT_EQ(bar->CopyCameraTimeToGroup(), 0);
    EXPECT_EQ(log, (CallLog{"ref request 1003", "a set 1003 12:00:00"})) << "stops at the first refused write";

    log.clear();
    reference->params.erase(1003);
    EXPECT_EQ(bar->CopyCameraTimeToGroup(), 0) << "an empty time writes nothing";
    EXPECT_EQ(log, (CallLog{"ref request 1003"}));
}

// Only the connected cameras of the sixth family hear the two switches;
// 1665 is asked afresh and written only where it differs.
TEST_F(FamilySettings, SixthFamilySwitchesReachItsConnectedCameras)
{
    Add(kFamilyV5, 1, "v5");
    auto on = Add(kFamilyV6, 1, "on");
    on->param1665 = "ON";
    Add(kFamilyV6, 2, "off");
    Add(kFamilyV6, 3, "gone")->connected = false;
    const struct {
        const char* name;
        std::function<void()> run;
        CallLog expected;
    } cases[] = {
        {"VideoFormat", [&] { bar->SetV6OutputFormat(1); }, {"on format VIDEO 2560x1920", "off format VIDEO 2560x1920"}},
        {"FullFormat", [&] { bar->SetV6OutputFormat(0); }, {"on format FULL 2560x1920", "off format FULL 2560x1920"}},
        {"1665On", [&] { bar->SetV6Param1665(1); }, {"on request 1665", "off request 1665", "off 1665 ON"}},
        {"1665Off", [&] { bar->SetV6Param1665(0); }, {"on request 1665", "on 1665 OFF", "off request 1665"}},
    };
    for (const auto& c : cases) {
        log.clear();
        c.run();
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

TEST_F(FamilySettings, CamerasWithoutAFlaggedSegmentHearTheModeHook)
{
    auto flagged = Add(kFamilyV5, 1, "flagged");
    flagged->segments = 3;
    flagged->GetSegStatusRecord(3) = 0x04;
    auto plain = Add(kFamilyV5, 2, "plain");
    plain->segments = 3;
    auto many = Add(kFamilyV6, 1, "many");
    many->segments = 70; // more than the 64 records a document keeps
    many->GetSegStatusRecord(64) = 0x04;
    bar->NotifyDocsWithoutFlaggedSegments(0);
    EXPECT_EQ(log, (CallLog{"plain hook 0"})) << "no block refresh without the flag";
    log.clear();
    bar->NotifyDocsWithoutFlaggedSegments(1);
    EXPECT_EQ(log, (CallLog{"plain hook 1", "plain refresh blocks"}));
}

TEST_F(FamilySettings, ConnectionTimeRangeNeedsBothTimes)
{
    struct Records : bartest::RecordingHost {
        std::vector<CConnectParam> records;
        std::vector<CConnectParam> ConnectParams() const override { return records; }
    };
    auto records = std::make_shared<Records>();
    host = records;
    bar = std::make_unique<CSarnBar>(host, Context());
    auto doc = Add(kFamilyV5, 1, "cam");
    auto record = [&](const char* begin, const char* end, const char* nickname) {
        CConnectParam r;
        const char* values[] = {nickname, "10.0.0.2", "1", "---", "---", begin, end, "---"};
        for (uint32_t i = 0; i < 8; ++i)
            r.SetValue(i, values[i]);
        return r;
    };
    records->records = {record("1.5", "", "cam"), record("2.0", "3.0", "other"), record("4.25", "9.5", "cam")};
    double begin = -1.0;
    double end = -1.0;
    EXPECT_EQ(bar->FindConnectTimeRange(doc.get(), begin, end), 1);
    EXPECT_DOUBLE_EQ(begin, 4.25) << "the first record lacks its ENDTIME, the second is another camera";
    EXPECT_DOUBLE_EQ(end, 9.5);
    records->records.pop_back();
    begin = end = -1.0;
    EXPECT_EQ(bar->FindConnectTimeRange(doc.get(), begin, end), 0);
    EXPECT_EQ(begin, -1.0) << "outputs untouched";
    EXPECT_EQ(bar->FindConnectTimeRange(nullptr, begin, end), 0);
}

} // namespace

namespace {

TEST(V3SyncRoles, OtherIdleNodesGiveUpTheirRoles)
{
    camsim::SimulatedV3Installer installed;
    bartest::BarFixture fixture;
    fixture.bar = std::make_unique<CSarnBar>(fixture.host, fixture.Context());
    ASSERT_EQ(fixture.bar->CreateBarWindow(fixture.window), 0);
    fixture.beforeDispatch = [&] { installed.Control()->Drain(); };
    camsim::SimulatedV3Control& control = *installed.Control();
    control.SetProperty(26, com::Variant(int32_t{4}));
    for (int16_t node = 1; node <= 4; ++node)
        fixture.bar->GetV3Control().SetNodeState(node, node == 4 ? 1 : 0);
    control.SetParam(1, 1023, "M");
    control.SetParam(2, 1023, "S");
    control.SetParam(3, 1023, "N");
    control.SetParam(4, 1023, "S"); // busy: left alone
    fixture.bar->ClearOtherV3SyncRoles(2);
    EXPECT_EQ(control.Writes(), (std::vector<std::pair<int32_t, std::string>>{{1023, "N"}}));
    EXPECT_EQ(control.Param(1, 1023), "N");
    EXPECT_EQ(control.Param(2, 1023), "S") << "the node itself is not touched";
    EXPECT_EQ(control.Param(4, 1023), "S");
}

} // namespace
