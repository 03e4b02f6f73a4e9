// What the acquisition add-ins beside the cameras are told: only the
// acquisition devices (kind 1) hear the cameras, the trigger and stop only
// while armed, nothing at all while a device is not connected (it is named
// instead), the records go to the first acquisition device alone; and the
// add-ins' texts keep their rules.

#include "AddinDouble.h"
#include "camera/bar/CameraAddinDevices.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

class AddinDevices : public ::testing::Test, public bartest::AddinDouble {
protected:
    AddinDevices()
    {
        addins.push_back(acq);
        // A device of another kind before the two acquisition devices.
        devices.push_back({acq, 2, 22, "other"});
        devices.push_back({acq, 1, 11, "AD1"});
        devices.push_back({acq, 1, 33, "AD2"});
    }
    ui::MessageBoxAnswers boxes;
    CameraAddinDevices::Addins addins;
    CameraAddinDevices::Devices devices;
    CameraAddinDevices notices{addins, devices};
};

TEST_F(AddinDevices, ActiveOnlyWithAddinsAndOpenDevices)
{
    EXPECT_TRUE(notices.IsActive());
    devices.clear();
    EXPECT_TRUE(notices.HasAddins());
    EXPECT_FALSE(notices.IsActive());
    EXPECT_FALSE(notices.NotifyStatus(5));
    addins.clear();
    EXPECT_FALSE(notices.HasAddins());
    EXPECT_TRUE(boxes.Asked().empty()) << "without active add-ins nothing is checked";
}

TEST_F(AddinDevices, PreparingArmsAndGivesTheRecordsToTheFirstAcquisitionDevice)
{
    AddinCameraRecord first;
    first.FrameRate = 500;
    AddinCameraRecord second;
    second.FrameRate = 2000;
    notices.Prepare({first, second});
    EXPECT_EQ(addin.calls, (Lines{"count 11 2", "info 11 0", "info 11 1", "prepare 11", "prepare 33"}));
    ASSERT_EQ(addin.records.size(), 2u);
    EXPECT_EQ(addin.records[1].FrameRate, 2000);
    EXPECT_TRUE(notices.IsArmed());
    EXPECT_TRUE(notices.IsPrepared());

    addin.calls.clear();
    EXPECT_TRUE(notices.NotifyStatus(3));
    EXPECT_EQ(addin.calls, (Lines{"status 11 3", "status 33 3"}));
    EXPECT_FALSE(notices.IsPrepared()) << "all READY again: the next recording prepares afresh";
    EXPECT_TRUE(notices.IsArmed());
}

TEST_F(AddinDevices, TriggerAndStopReachTheDevicesOnlyWhileArmed)
{
    notices.NotifyTriggerOut();
    notices.NotifyCameraStop();
    EXPECT_TRUE(addin.calls.empty());
    notices.SetArmed(true);
    notices.NotifyTriggerOut();
    notices.NotifyCameraStop();
    EXPECT_EQ(addin.calls, (Lines{"trigger 11", "trigger 33", "stop 11", "stop 33"}));
}

TEST_F(AddinDevices, ADisconnectedDeviceIsNamedAndNothingIsNotified)
{
    EXPECT_TRUE(notices.CheckConnected());
    EXPECT_TRUE(boxes.Asked().empty());
    addin.connected = 0;
    EXPECT_FALSE(notices.NotifyStatus(5));
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text,
              "other,AD1,AD2 is not connected.\n\nClick [A/D config] Button.\nAnd make sure other,AD1,AD2 is connected.");
    EXPECT_TRUE(addin.calls.empty());
}

TEST_F(AddinDevices, TheSamplingInfoComesFromTheFirstAcquisitionDeviceWhileAllAreConnected)
{
    struct Case {
        const char* name;
        int32_t connected;
        bool answer;
        int32_t value;
        int16_t channels;
    };
    const Case cases[] = {
        {"connected", 1, true, 1011, 4},
        {"a device not connected", 0, false, -1, -1},
    };
    for (const Case& c : cases) {
        addin.connected = c.connected;
        int32_t value = -1;
        int16_t channels = -1;
        EXPECT_EQ(notices.GetAddinSamplingInfo(value, channels), c.answer) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
        EXPECT_EQ(channels, c.channels) << c.name;
    }
}

TEST_F(AddinDevices, TheTextsKeepTheirRules)
{
    EXPECT_EQ(notices.Flag(), 0);
    notices.NoteCollected("Acq A");
    EXPECT_EQ(notices.Flag(), 1);
    EXPECT_EQ(notices.Text1(), "Acq A");
    notices.SetText1("");
    EXPECT_EQ(notices.Text1(), "Acq A") << "an empty choice keeps the first text";
    notices.SetText2("two");
    notices.SetText2("");
    EXPECT_EQ(notices.Text2(), "") << "the second text always takes the new one";
}

} // namespace
