// The camera's table key, model and caption texts, its segment states for
// the multi-camera bar, the partition and factor choices, the one-shot
// record and the on/off choice list.

#include "TestCameraDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::TestCameraDoc;

struct Bar : CameraDocHost {
    std::string CameraTablePath() const override { return tablePath; }
    bool IsSegmentDownloading(const CDevCtlDoc&, int32_t segment) const override { return segment == downloading; }
    bool IsSegmentSaving(const CDevCtlDoc&, int32_t segment) const override { return segment == saving; }
    // The key itself, so a test reads which key was asked.
    int32_t GetSegmentStatus(int32_t key) const override { return key; }
    bool IsSegmentLocked() const override { return locked; }
    void AddWarningLine(const std::string& line) override { lines.push_back(line); }
    bool WarningsShownAtOnce() const override { return timely; }
    int ShouldShowWarnings(int) const override { return 1; }
    void EnableWarningDisplay() override { ++enabled; }

    std::string tablePath;
    int32_t downloading = -1;
    int32_t saving = -1;
    bool locked = false;
    bool timely = false;
    int enabled = 0;
    std::vector<std::string> lines;
};

struct IdentityDoc : TestCameraDoc {
    IdentityDoc() { SetHost(bar); }
    std::string GetDevType() override { return type; }
    std::string GetDevTypeCopy() override { return "X"; }
    int32_t GetRecParam2057() override { return intensifier; }
    int32_t GetCurrentSegment() override { return current; }
    bool IsDualRecMode() override { return dualRec; }
    int32_t GetRecParam2118() override { return recPair; }
    int GetSegmentCount() const override { return segments; }
    int GetPartitionChoices(std::vector<std::string>& list) override
    {
        list = partitions;
        return !partitions.empty();
    }
    int GetFactorList(std::vector<std::string>& list) override
    {
        list = {"x1", "x2", "x4"};
        return 1;
    }
    CustomValueList GetCamParam1137() override { return CustomValueList(partition); }
    int SetSegmentCount(int32_t count) override
    {
        written.push_back(count);
        return 1;
    }
    std::string GetRecTrigger() override { return "CENTER"; }
    int32_t GetRecTriggerFrame() override { return -512; }
    std::string GetRecMethod() override { return "NORMAL"; }

    std::shared_ptr<Bar> bar = std::make_shared<Bar>();
    std::string type = " X ";
    int32_t intensifier = 0;
    int32_t current = 1;
    bool dualRec = false;
    int32_t recPair = 0;
    int segments = 4;
    std::vector<std::string> partitions{"1x", "2x", "4x", "8x"};
    std::string partition = "FIX,1,";
    std::vector<int32_t> written;
};

TEST(TableKey, FromTheCameraTableElseTypeAndPaddedCid)
{
    struct Case {
        const char* cid;
        const char* key;
    } cases[] = {{"7", "X0007"}, {" 12 ", "X0012"}, {"12345", "X12345"}, {"", "X0000"}};
    for (const Case& c : cases) {
        IdentityDoc doc;
        doc.TableEntry().Cid = c.cid;
        EXPECT_EQ(doc.GetTableKeyText(), c.key) << c.cid;
    }

    testing_support::TempDir dir;
    IdentityDoc doc;
    doc.bar->tablePath = dir.write("cameras.tbl", "OTHER,1.2.3.4,bz5,7\r\nFRONT,1.2.3.5, bz5 ,0007\r\n").string();
    doc.type = " bz5";
    doc.TableEntry().Cid = "0007 ";
    EXPECT_EQ(doc.GetTableKeyText(), "FRONT") << "type and CID compared trimmed";
}

TEST(CameraTexts, ModelCaptionAndIntensifier)
{
    IdentityDoc doc;
    doc.TableEntry().Nickname = "CAM1";
    doc.SetTitle("Main ");
    EXPECT_EQ(doc.GetCaptionText(), "Main CAM1 CAMERA Main  ");
    const std::string model = doc.GetCameraModelText();
    doc.intensifier = 1;
    EXPECT_EQ(doc.GetCameraModelText(), model + "(I.I.)");
}

TEST(SegmentStates, KeyOfTheBarsStatusByRule)
{
    struct Case {
        const char* name;
        const char* status;
        int32_t segment;
        bool noPlayData;
        bool dualRec;
        int32_t key;
    } cases[] = {
        {"uncached other segment", "READY", 3, false, false, 0},
        {"current with data", "READY", 1, false, false, 1010},
        {"current without data", "READY", 1, true, false, 10},
        {"current playing", "PLAY", 1, false, false, 3010},
        {"current recording", "REC", 1, true, false, 2010},
        {"other while recording", "REC", 3, true, false, 0},
        {"pair while recording", "ARM", 3, true, true, 2000},
        {"downloading", "PLAY", 2, false, false, 5010},
        {"saving", "PLAY", 4, false, false, 4010},
    };
    for (const Case& c : cases) {
        IdentityDoc doc;
        doc.connected = true;
        doc.SetStatusText(c.status);
        doc.SetNoPlayData(c.noPlayData);
        doc.dualRec = c.dualRec;
        doc.recPair = 3 << 16 | 1;
        doc.current = c.segment == 3 ? 1 : c.segment;
        doc.bar->downloading = 2;
        doc.bar->saving = 4;
        EXPECT_EQ(doc.GetSegmentStateText(c.segment), c.key) << c.name;
    }
    IdentityDoc doc;
    doc.ResetSegInfo(4);
    doc.SetStatusText("READY");
    EXPECT_EQ(doc.GetSegmentStateText(3), 0) << "a cached segment with its no-data flag";
}

TEST(PartitionChoices, EntryOfTheCountCustomOrNone)
{
    IdentityDoc doc;
    EXPECT_EQ(doc.GetPartitionChoiceText(4), "4x");
    EXPECT_EQ(doc.GetPartitionChoiceText(3), "");
    EXPECT_EQ(doc.GetPartitionChoiceText(0), "") << "no entry has a count of 0";
    doc.partition = "CUSTOM,2,1 3";
    EXPECT_EQ(doc.GetPartitionChoiceText(4), "CUSTOM");
    doc.partitions.clear();
    EXPECT_EQ(doc.GetPartitionChoiceText(4), "") << "without the list";

    EXPECT_EQ(doc.FindFactorIndex(4), 2);
    EXPECT_EQ(doc.FindFactorIndex(3), -1);
}

// Without the camera's own list the choices are per-segment capacities,
// whose count follows the x: their leading number is a size.
TEST(PartitionChoices, CapacityTextsCountAfterTheX)
{
    IdentityDoc doc;
    doc.partitions = {"17GBx1", "8.5GBx2", "4.2GBx4", "2.1GBx8"};
    const std::pair<int32_t, const char*> cases[] = {{1, "17GBx1"}, {2, "8.5GBx2"}, {8, "2.1GBx8"}, {17, ""}};
    for (const auto& [count, text] : cases)
        EXPECT_EQ(doc.GetPartitionChoiceText(count), text) << count;

    EXPECT_EQ(doc.SelectPartitionByText("8.5GBx2"), 1);
    doc.partitions = {"1x", "2x", "4x"};
    EXPECT_EQ(doc.SelectPartitionByText("4x"), 1);
    EXPECT_EQ(doc.written, (std::vector<int32_t>{2, 4}));
}

TEST(OneShotRecord, FilledOnlyWhileConnected)
{
    IdentityDoc doc;
    doc.TableEntry().Nickname = "CAM1";
    EXPECT_EQ(doc.FillOneShotParam(), 0);
    EXPECT_EQ(doc.OneShotRecord().CameraName, "");
    doc.connected = true;
    EXPECT_EQ(doc.FillOneShotParam(), -512);
    EXPECT_EQ(doc.OneShotRecord().CameraName, "CAM1");
    EXPECT_EQ(doc.OneShotRecord().TriggerText, "CENTER");
    EXPECT_EQ(doc.OneShotRecord().Number, -512);
}

TEST(OnOffChoices, BothOfflineOrLockedElseByState)
{
    struct Case {
        const char* name;
        bool connected;
        bool locked;
        int segments;
        const char* status;
        int capability;
        std::vector<int32_t> list;
    } cases[] = {
        {"offline", false, false, 4, "READY", 1, {0, 1}},
        {"locked", true, true, 4, "READY", 1, {0, 1}},
        {"one segment", true, false, 1, "READY", 1, {0}},
        {"busy, capable", true, false, 4, "REC", 1, {0}},
        {"waiting", true, false, 4, "WAIT", 1, {0, 1}},
        {"idle, not capable", true, false, 4, "READY", 0, {1}},
        {"idle, capable", true, false, 4, "READY", 1, {}},
    };
    for (const Case& c : cases) {
        IdentityDoc doc;
        doc.connected = c.connected;
        doc.bar->locked = c.locked;
        doc.segments = c.segments;
        doc.SetStatusText(c.status);
        doc.SetCapabilityFlag(c.capability);
        std::vector<int32_t> list{7};
        doc.GetDAzeValueA(list);
        EXPECT_EQ(list, c.list) << c.name;
    }
}

TEST(CameraWarnings, ANewLineSwitchesTheWarningDisplayOnWhenTimely)
{
    IdentityDoc doc;
    doc.LogCameraMessage("Fan stopped");
    EXPECT_EQ(doc.bar->enabled, 0);
    doc.bar->timely = true;
    doc.LogCameraMessage("Fan stopped");
    EXPECT_EQ(doc.bar->enabled, 0) << "a repeated line shows nothing new";
    EXPECT_EQ(doc.GetLastWarning(), "[" + doc.GetCameraDisplayName() + "]Fan stopped\n");
    doc.LogCameraMessage("Overheat");
    EXPECT_EQ(doc.bar->enabled, 1);
    EXPECT_EQ(doc.GetLastWarning(), "[" + doc.GetCameraDisplayName() + "]Overheat\n") << "the newest line";
}

} // namespace
