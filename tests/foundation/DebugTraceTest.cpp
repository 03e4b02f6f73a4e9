#include "foundation/DebugTrace.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DebugTraceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        win::InstallDebugSink([this](const std::string& text) { sent.push_back(text); });
        SetDebugTraceMask(kDefaultDebugTraceMask);
    }
    void TearDown() override
    {
        win::RemoveDebugSink();
        SetDebugTraceMask(kDefaultDebugTraceMask);
        win::LoadRegistryText("");
    }
    static void LoadRegistry(const std::string& values)
    {
        std::string text = "Windows Registry Editor Version 5.00\r\n\r\n";
        if (!values.empty())
            text += "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\OutputDebugString]\r\n" + values + "\r\n";
        ASSERT_TRUE(win::LoadRegistryText(text).opened);
    }
    // Which of the categories 0, 8, 9, 31 and 32 reach the sink.
    std::vector<std::string> Probe()
    {
        sent.clear();
        for (unsigned category : {0u, 8u, 9u, 31u, 32u, 40u})
            DebugTrace(std::to_string(category).c_str(), category);
        return sent;
    }

    std::vector<std::string> sent;
};

TEST_F(DebugTraceTest, MaskFromRegistry)
{
    struct Case {
        std::string values;
        uint32_t mask;
        std::vector<std::string> passed;
    };
    const Case cases[] = {
        {"", 0xF0000000u, {"31"}},                                    // no key
        {"\"other\"=dword:00000001", 0xF0000000u, {"31"}},            // no value
        {"\"common\"=dword:00000301", 0x301u, {"0", "8", "9"}},       // replaces, not adds
        {"\"common\"=dword:00000000", 0u, {}},
        {"\"common\"=dword:ffffffff", 0xFFFFFFFFu, {"0", "8", "9", "31"}}, // never 32 or more
        {"\"common\"=hex:01,02,03,04,05", 0xF0000000u, {"31"}},       // too large to be a mask
    };
    for (const Case& c : cases) {
        SetDebugTraceMask(kDefaultDebugTraceMask);
        LoadRegistry(c.values);
        LoadDebugTraceMask();
        EXPECT_EQ(GetDebugTraceMask(), c.mask) << c.values;
        EXPECT_EQ(Probe(), c.passed) << c.values;
    }
}

TEST_F(DebugTraceTest, TextIsSentUnchanged)
{
    SetDebugTraceMask(1);
    DebugTrace("no newline", 0);
    DebugTrace("next\n", 0);
    DebugTrace(nullptr, 0);
    EXPECT_EQ(sent, (std::vector<std::string>{"no newline", "next\n"}));
}

TEST_F(DebugTraceTest, ClosedCategoryFormatsNothing)
{
    SetDebugTraceMask(1u << 8);
    DebugTraceFormat(8, "CDoc::Open() %s %d\n", "x", 3);
    DebugTraceFormat(0, "%s", "dropped");
    EXPECT_EQ(sent, (std::vector<std::string>{"CDoc::Open() x 3\n"}));
    EXPECT_TRUE(IsDebugTraceEnabled(8));
    EXPECT_FALSE(IsDebugTraceEnabled(0));
    EXPECT_FALSE(IsDebugTraceEnabled(1000));
    // The null trace writes nothing, even with every category open.
    SetDebugTraceMask(0xFFFFFFFFu);
    sent.clear();
    NullTrace("%s( node=%d) Time[%lu]\n", "CDevCtrlChildFrame::SaveStart", 2, 12345UL);
    EXPECT_TRUE(sent.empty());
}

} // namespace
