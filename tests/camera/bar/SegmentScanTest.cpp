// The segment scan: each READY camera visits its segments once and goes
// back to the one it showed; a refused switch ends that camera's scan.

#include "AllCamerasFixture.h"
#include "camera/bar/SarnBarFramePort.h"

#include <gtest/gtest.h>

namespace {

using bartest::CallLog;

class SegmentDoc : public bartest::ScriptedDoc {
public:
    SegmentDoc(CallLog& log, std::string name) : ScriptedDoc(log, 9, name), log_(log) {}
    int32_t GetCurrentSegment() override { return current; }
    int SwitchSegment(int32_t segment) override
    {
        log_.push_back(name + " to " + std::to_string(segment));
        if (segment == refused)
            return 0;
        current = segment;
        return 1;
    }
    uint32_t CheckTwinDocs() override { return twinCheck; }

    int32_t current = 1;
    int32_t refused = -1;
    uint32_t twinCheck = 0;

private:
    CallLog& log_;
};

class SegmentScan : public bartest::AllCamerasFixture, public ::testing::Test {
protected:
    SegmentScan() { host->settings.program.chgSegRetry = 1; }
    std::shared_ptr<SegmentDoc> AddDoc(const std::string& name, int segments, int32_t current,
                                       const std::string& head = "1")
    {
        auto doc = std::make_shared<SegmentDoc>(log, name);
        doc->segments = segments;
        doc->current = current;
        doc->head = head;
        source->docs.push_back(doc);
        return doc;
    }
};

TEST_F(SegmentScan, EachSegmentIsVisitedAndTheCameraGoesBack)
{
    struct Case {
        const char* name;
        int segments;
        int32_t current;
        int32_t refused;
        uint32_t result;
        CallLog switches;
    };
    const Case cases[] = {
        {"three segments from the second", 3, 2, -1, 1, {"c to 1", "c to 2", "c to 3", "c to 2"}},
        {"one segment, shown already", 1, 1, -1, 1, {}},
        {"one segment from none", 1, 0, -1, 1, {"c to 1", "c to 0"}},
        {"a refused switch ends the scan, the camera still goes back", 3, 3, 2, 1, {"c to 1", "c to 2", "c to 3"}},
    };
    for (const Case& c : cases) {
        log.clear();
        source->docs.clear();
        auto doc = AddDoc("c", c.segments, c.current);
        doc->refused = c.refused;
        EXPECT_EQ(bar->RunSegmentScan(doc.get()), c.result) << c.name;
        EXPECT_EQ(log, c.switches) << c.name;
        EXPECT_EQ(host->MainFrame()->BusyCount(), 0) << c.name;
    }
}

TEST_F(SegmentScan, ACameraNotReadyOrRefusedByItsTwinsIsNotScanned)
{
    auto doc = AddDoc("c", 3, 1);
    EXPECT_EQ(bar->RunSegmentScan(nullptr), 0u);
    doc->SetStatus("VIEW");
    EXPECT_EQ(bar->RunSegmentScan(doc.get()), 0u);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked().front().text.rfind("Segment scan cannot be carried out except READY mode.", 0), 0u);

    doc->SetStatus("READY");
    doc->twinCheck = 5;
    EXPECT_EQ(bar->RunSegmentScan(doc.get()), 5u);
    EXPECT_TRUE(log.empty());
}

TEST_F(SegmentScan, AllCamerasAreScannedOnceEachAndAFailureCounts)
{
    EXPECT_TRUE(bar->RunSegmentScanAll(nullptr)) << "no documents";
    auto first = AddDoc("a", 2, 1);
    auto twin = AddDoc("a-twin", 2, 1);
    auto other = AddDoc("b", 2, 1, "2");
    auto gone = AddDoc("gone", 2, 1, "3");
    gone->connected = false;
    EXPECT_TRUE(bar->RunSegmentScanAll(first.get()));
    EXPECT_EQ(log, (CallLog {"a to 2", "a to 1", "b to 2", "b to 1"}));
    EXPECT_FALSE(bar->IsSegmentScanning());

    // A camera not READY fails the whole answer, but the others still scan.
    log.clear();
    first->SetStatus("VIEW");
    EXPECT_FALSE(bar->RunSegmentScanAll(nullptr));
    EXPECT_EQ(log, (CallLog {"b to 2", "b to 1"}));
}

// A host whose scan window is seen: the camera each one was opened for.
struct ScanWindowHost : bartest::RecordingHost {
    int RunSegmentScanDialog(conversion::SegmentSwitcher& switcher, const std::string& cameraTitle) override
    {
        opened.push_back(cameraTitle);
        return SarnBarHost::RunSegmentScanDialog(switcher, cameraTitle);
    }
    std::vector<std::string> opened;
};

TEST_F(SegmentScan, TheFramesCommandScansEveryCameraOnceAndLeavesEachOnItsSegment)
{
    auto windows = std::make_shared<ScanWindowHost>();
    windows->settings.program.chgSegRetry = 1;
    CSarnBar scanBar(windows, Context());
    auto a = AddDoc("a", 3, 2);
    auto twin = AddDoc("a-twin", 3, 2);
    auto b = AddDoc("b", 2, 1, "2");

    // The frame's command reaches the bar through its port, with the frame's
    // document as the sender.
    SarnBarFramePort framePort(scanBar);
    CameraBarPort& port = framePort;
    port.ShowAllCameraSegments(a.get());
    EXPECT_EQ(windows->opened, (std::vector<std::string>{a->GetCameraDisplayName(), b->GetCameraDisplayName()}));
    EXPECT_EQ(log, (CallLog {"a to 1", "a to 2", "a to 3", "a to 2", "b to 2", "b to 1"}));
    EXPECT_EQ(a->current, 2);
    EXPECT_EQ(b->current, 1);
    EXPECT_FALSE(scanBar.IsSegmentScanning());
}

} // namespace
