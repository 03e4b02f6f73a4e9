// The texts that list cameras before an operation on all of them, with
// their formats and column widths, and the recording methods the SDK-v5
// cameras take from their trigger modes.

#include "AllCamerasFixture.h"

#include <gtest/gtest.h>

using namespace camerabar;
using bartest::CallLog;

namespace {

class ListTexts : public ::testing::Test, public bartest::AllCamerasFixture {};

const std::string kListHead =
    "When you set Rec Trigger Mode besides NORMAL or EVENT or BURST or MULTI(A) or MULTI(C) or LINEAR, when you set "
    "auto view function AUTO or LOOP , It doesn't Auto Download it.\n\n"
    "\t     Nickname             Rec Trigger Mode AllCamera AutoView\n";

TEST_F(ListTexts, AutomaticDownloadWarningListsTheCamerasThatWouldNotDownload)
{
    std::string out;
    EXPECT_EQ(bar->BuildCameraListText(out), kListHead) << "the heading is always there";

    auto burst = Add(kFamilyV5, 1, "burst-off");
    burst->mode = "BURST";
    auto burstAuto = Add(kFamilyV5, 2, "burst-auto");
    burstAuto->mode = "BURST";
    burstAuto->autoView = "AUTO";
    auto multis = Add(kFamilyV6, 1, "multis");
    multis->mode = "MULTIS(A)";
    multis->connected = false; // listed connected or not
    bar->BuildCameraListText(out);
    EXPECT_EQ(out, kListHead + "\t     burst-auto           BURST           AUTO \n" +
                       "\t     multis               MULTIS(A)       OFF  \n");
}

TEST_F(ListTexts, ExposureTimingTextsOfEveryCode)
{
    const std::pair<int32_t, const char*> cases[] = {
        {1, "Y3 Compatible"},      {11, "Y3 Compatible"},     {2, "Y3/Y4 Compatible"}, {12, "Y3/Y4 Compatible"},
        {3, "Y4 Compatible"},      {13, "Y4 Compatible"},     {4, "Y3 Compatible*"},   {5, "Y3/Y4 Compatible*"},
        {15, "Y3/Y4 Compatible*"}, {6, "Y4 Compatible*"},     {7, "BZ NATIVE"},        {17, "BZ NATIVE"},
        {8, "EST"},                {9, "PZ Native"},          {18, "EST Y3/Y4 Compatible*"}, {10, ""},
        {-1, ""},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(CSarnBar::GetExposureTimingText(code), text) << code;
}

TEST_F(ListTexts, ExposureTimingReportWidensTheNameColumnForLongNames)
{
    auto two = Add(kFamilyV5, 1, "ab");
    two->devType = "bz2";
    two->model = "0012,2"; // the CID and head text, not the model
    two->rate = "500";
    std::string out;
    bar->BuildExposureTimingText(out, {two.get()}, {7});
    EXPECT_EQ(out, "There are other cameras with different exposure timing. \n"
                   "\n    Camera1  ab        \t Type:Bolt BZ2\tFrame Rate:500     pps \tExposure Timing:BZ NATIVE");
    two->devType = "x";
    bar->BuildExposureTimingText(out, {two.get()}, {7});
    EXPECT_NE(out.find("Type:x      \t"), std::string::npos) << "a type the table lacks shows as it is: " << out;

    two->name = "abc";
    bar->BuildExposureTimingText(out, {two.get()}, {10});
    EXPECT_NE(out.find("Camera1  abc        \t Type:"), std::string::npos) << "11 characters wide: " << out;
    EXPECT_NE(out.find("Exposure Timing:"), std::string::npos);

    EXPECT_EQ(bar->BuildExposureTimingText(out, {}, {}), "There are other cameras with different exposure timing. \n");
}

TEST_F(ListTexts, ExposureTimingReportNotes)
{
    auto kt = Add(kFamilyV3, 1, "kt");
    kt->TableEntry().DevType = "ktk4";
    std::string out;
    bar->BuildExposureTimingText(out, {kt.get()}, {5});
    EXPECT_NE(out.find("Or,The Frame Rate that cannot be set with the kt camera"), std::string::npos);
    EXPECT_EQ(out.find("Master Slave Sync"), std::string::npos);

    host->settings.option.masterSlaveMode = 1;
    bar->BuildExposureTimingText(out, {kt.get()}, {18});
    EXPECT_EQ(out.find("Or,The Frame Rate"), std::string::npos);
    EXPECT_NE(out.find("Master Slave Sync:"), std::string::npos);
}

struct ConnectCase {
    int32_t family;
    int32_t code;
    int connectKtType;
    const char* text;
};

TEST_F(ListTexts, ConnectionStateTexts)
{
    const ConnectCase cases[] = {
        {0, 0, 0, "Attached"},         {0, 5, 0, "Occupied"},
        {0, 13, 0, "Connection error"}, {0, 13, 1, "Connection error or Occupied"},
        {0, 7, 0, "Unexpected error"},  {1, 0, 0, "Attached"},
        {2, 13, 0, "Occupied"},         {4, 21, 0, "Camera Head Detached"},
        {1, 24, 0, "Connection error"}, {2, 5, 0, "Unexpected error"},
        {3, -4, 0, "TimeOut"},          {3, 0, 0, "Attached"},
        {3, 13, 0, "Unexpected error"}, {5, 0, 0, ""},
    };
    for (const ConnectCase& c : cases) {
        host->settings.option.connectKtType = c.connectKtType;
        EXPECT_EQ(bar->GetConnectStateText(c.family, 1, c.code), c.text) << c.family << "/" << c.code;
    }
}

TEST_F(ListTexts, ConnectionReportNamesRegisteredCamerasInFamilyOrder)
{
    const std::string head = "Camera Connection Failed\n\n  Name\t\t\tState\t\n\n";
    std::string out;
    EXPECT_EQ(bar->BuildConnectResultText(out), 1);
    EXPECT_EQ(out, head);

    Add(kFamilyV3, 1, "kt-cam");
    Add(kFamilyV6, 2, "pz-cam");
    bar->SetFamilyTableValue(kFamilyV3, 1, 13);
    bar->SetFamilyTableValue(kFamilyV6, 2, 0);
    bar->SetFamilyTableValue(kFamilyV5, 4, 0); // no document: counted, not listed
    EXPECT_EQ(bar->BuildConnectResultText(out), 0);
    EXPECT_EQ(out, head + "  pz-cam                   \tAttached\t\n" + "  kt-cam                   \tConnection error\t\n");

    bar->ClearFamilyTables();
    bar->SetFamilyTableValue(kFamilyJCam, 9, -4);
    EXPECT_EQ(bar->BuildConnectResultText(out), 0) << "a failed camera without a document still fails the report";
}

TEST_F(ListTexts, CommentQuestionIsAskedOnlyWhenWanted)
{
    EXPECT_EQ(bar->AskEditComments(), 0);
    EXPECT_TRUE(boxes.Asked().empty()) << "the warning is off";

    host->settings.option.warnCommentEdit = 1;
    boxes.Push(ui::IDYES);
    EXPECT_EQ(bar->AskEditComments(), 1);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "Do you edit comment?\n") << "no cameras: the bare question";

    host->SetOneShotRunning(true);
    EXPECT_EQ(bar->AskEditComments(), 0);
    EXPECT_EQ(boxes.Asked().size(), 1u);
}

TEST_F(ListTexts, RecordingMethodsFollowTheTriggerModes)
{
    Add(kFamilyV5, 1, "event")->mode = "EVENT(L)";
    Add(kFamilyV5, 2, "burst")->mode = "BURST";
    auto off = Add(kFamilyV5, 3, "off");
    off->connected = false;
    Add(kFamilyV6, 1, "pz")->mode = "NORMAL(A)";
    EXPECT_EQ(bar->LogRecMethodChanges(), 1);
    EXPECT_EQ(log, (CallLog{"event method [EVENT]", "burst method []"}))
        << "connected SDK-v5 cameras only; a mode without suffix sends an empty method";
}

} // namespace
