// Opening and closing a camera add-in's device by name.

#include "camera/bar/AcqDeviceRef.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The add-in: "AD1" opens as handle 7, anything else fails; every call is
// kept.
std::vector<std::string>* g_calls = nullptr;
int32_t g_closeResult = 5;

uint64_t OpenByName(const char* name)
{
    g_calls->push_back(std::string("open ") + name);
    return std::string(name) == "AD1" ? 7 : 0;
}

int32_t CloseDevice(uint64_t handle, uint64_t again)
{
    g_calls->push_back("close " + std::to_string(handle) + " " + std::to_string(again));
    return g_closeResult;
}

class AcqDevice : public ::testing::Test {
protected:
    AcqDevice()
    {
        g_calls = &calls;
        table[0] = 31;
        table[9] = reinterpret_cast<AIWord>(&OpenByName);
        table[10] = reinterpret_cast<AIWord>(&CloseDevice);
        acq->SetTable(table);
        entry.Wrapper = acq;
    }
    ~AcqDevice() override { g_calls = nullptr; }

    std::vector<std::string> calls;
    AIWord table[32] = {};
    std::shared_ptr<addin::AIWAcq> acq = std::make_shared<addin::AIWAcq>();
    CSarnBar::AddinCallbackEntry entry;
};

TEST_F(AcqDevice, OpenKeepsTheHandleAndNameAndReopeningClosesFirst)
{
    EXPECT_EQ(OpenAcqDevice(entry, "AD1"), 1);
    EXPECT_EQ(entry.Context, 7U);
    EXPECT_EQ(entry.DeviceName, "AD1");

    // A second open closes the device first; a failed open keeps no handle
    // and the old name.
    EXPECT_EQ(OpenAcqDevice(entry, "AD9"), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"open AD1", "close 7 7", "open AD9"}));
    EXPECT_EQ(entry.Context, 0U);
    EXPECT_EQ(entry.DeviceName, "AD1");
}

TEST_F(AcqDevice, CloseAnswersTheAddinOnceAndOnlyForAnOpenDevice)
{
    EXPECT_EQ(CloseAcqDevice(entry), 0) << "nothing open";
    ASSERT_EQ(OpenAcqDevice(entry, "AD1"), 1);
    EXPECT_EQ(CloseAcqDevice(entry), 5);
    EXPECT_EQ(CloseAcqDevice(entry), 0) << "closed already";
    EXPECT_EQ(calls, (std::vector<std::string>{"open AD1", "close 7 7"}));

    // No name, or no add-in: nothing is asked.
    calls.clear();
    EXPECT_EQ(OpenAcqDevice(entry, ""), 0);
    CSarnBar::AddinCallbackEntry bare;
    EXPECT_EQ(OpenAcqDevice(bare, "AD1"), 0);
    bare.Context = 3;
    EXPECT_EQ(CloseAcqDevice(bare), 0);
    EXPECT_TRUE(calls.empty());
}

} // namespace
