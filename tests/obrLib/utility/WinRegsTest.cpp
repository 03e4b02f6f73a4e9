#include "obrLib/utility/WinRegs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using win::DWORD;

// A registry with the value shapes the readers must cope with.
std::string RegistryText()
{
    const std::string exactly4096(4095, 'a'); // plus its NUL: 4096 bytes
    const std::string over4096(4096, 'b');    // plus its NUL: 4097 bytes
    return "Windows Registry Editor Version 5.00\r\n"
           "\r\n"
           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\Test]\r\n"
           "\"Text\"=\"hello\"\r\n"
           "\"Two\"=\"ab\"\r\n"
           "\"Empty\"=\"\"\r\n"
           "\"Exact\"=\"" + exactly4096 + "\"\r\n"
           "\"Over\"=\"" + over4096 + "\"\r\n"
           "\"Mask\"=dword:00000301\r\n"
           "\"Wide\"=hex:01,02,03,04,05\r\n"
           "\"Raw\"=hex:41,42,43\r\n"
           "\r\n"
           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\Test\\Cam0]\r\n"
           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\Test\\Cam1]\r\n"
           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\Test\\Other]\r\n";
}

class WinRegsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const win::RegistryParseResult result = win::LoadRegistryText(RegistryText());
        ASSERT_TRUE(result.opened);
        ASSERT_TRUE(result.errors.empty());
    }
    void TearDown() override { win::LoadRegistryText(""); }

    static constexpr const char* kKey = "SOFTWARE\\zev\\Test";
};

TEST_F(WinRegsTest, MissingKeyThrowsRegError)
{
    try {
        CRreg reg("SOFTWARE\\zev\\Missing", win::HKEY_LOCAL_MACHINE);
        FAIL() << "no exception";
    } catch (const RegError& e) {
        EXPECT_EQ(e.osErr_, 2);
        EXPECT_EQ(e.nLine_, 32);
        EXPECT_EQ(e.nErr_, 0);
        EXPECT_EQ(e.msg_, "RegError");
        EXPECT_STREQ(e.pFname_, "WinRegs.cpp");
    }
    // It is an obrException for callers that catch the base.
    EXPECT_THROW(CRWReg("SOFTWARE\\zev\\Missing", win::HKEY_LOCAL_MACHINE, win::KEY_ALL_ACCESS), obrException);
}

TEST_F(WinRegsTest, ReadOnlyGetString)
{
    CRreg reg(kKey, win::HKEY_LOCAL_MACHINE);
    struct Case {
        const char* name;
        win::LONG status;
        std::string expected;
    };
    const Case cases[] = {
        {"Text", 0, "hello"},
        {"Empty", 0, ""},
        {"Exact", 0, std::string(4095, 'a')},
        {"Over", win::ERROR_MORE_DATA, "unchanged"},
        {"Nope", win::ERROR_FILE_NOT_FOUND, "unchanged"},
        {"Raw", 0, "ABC"}, // binary bytes without a zero byte are bounded by their size
    };
    for (const Case& c : cases) {
        std::string out = "unchanged";
        EXPECT_EQ(reg.GetString(c.name, out), c.status) << c.name;
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

TEST_F(WinRegsTest, ReadOnlyGetDwordTakesAnyTypeThatFits)
{
    CRreg reg(kKey, win::HKEY_LOCAL_MACHINE);
    DWORD out = 0xAAAAAAAA;
    EXPECT_EQ(reg.GetDword("Mask", &out), 0);
    EXPECT_EQ(out, 0x301u);

    out = 0xAAAAAAAA;
    EXPECT_EQ(reg.GetDword("Two", &out), 0); // "ab" and its NUL fill three bytes
    EXPECT_EQ(out, 0xAA006261u);

    out = 0x12345678;
    EXPECT_EQ(reg.GetDword("Wide", &out), win::ERROR_MORE_DATA);
    EXPECT_EQ(out, 0x12345678u); // a failed read leaves the output alone
    EXPECT_EQ(reg.GetDword("Nope", &out), win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(out, 0x12345678u);
}

TEST_F(WinRegsTest, ReadWriteReadsOnlyMatchingTypes)
{
    CRWReg reg(kKey, win::HKEY_LOCAL_MACHINE, win::KEY_ALL_ACCESS);
    int value = -1;
    EXPECT_EQ(reg.GetDword("Two", value), 0);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(reg.GetDword("Mask", value), 0);
    EXPECT_EQ(value, 0x301);

    std::string text = "unchanged";
    EXPECT_EQ(reg.GetString("Mask", text), 0);
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(reg.GetString("Over", text), 0);
    EXPECT_EQ(text, std::string(4096, 'b'));
}

TEST_F(WinRegsTest, ReadWriteStringLimit)
{
    CRWReg reg(kKey, win::HKEY_LOCAL_MACHINE, win::KEY_ALL_ACCESS);
    ASSERT_EQ(reg.SetString("Exactly16384", std::string(16383, 'x')), 0);
    ASSERT_EQ(reg.SetString("Over16384", std::string(16384, 'y')), 0);
    std::string out = "unchanged";
    EXPECT_EQ(reg.GetString("Exactly16384", out), 0);
    EXPECT_EQ(out, "unchanged");
    EXPECT_EQ(reg.GetString("Over16384", out), win::ERROR_MORE_DATA);
    EXPECT_EQ(out, "unchanged");
}

TEST_F(WinRegsTest, SetValuesRoundTrip)
{
    CRWReg reg(kKey, win::HKEY_LOCAL_MACHINE, win::KEY_ALL_ACCESS);
    ASSERT_EQ(reg.SetString("NewEmpty", ""), 0);
    ASSERT_EQ(reg.SetDword("NewNumber", -2), 0);

    DWORD type = 0, size = 0;
    win::HKEY raw = nullptr;
    ASSERT_EQ(win::RegOpenKeyEx(win::HKEY_LOCAL_MACHINE, kKey, 0, win::KEY_READ, &raw), 0);
    EXPECT_EQ(win::RegQueryValueEx(raw, "NewEmpty", nullptr, &type, nullptr, &size), 0);
    EXPECT_EQ(type, win::REG_SZ);
    EXPECT_EQ(size, 1u); // just the terminating zero
    win::RegCloseKey(raw);

    int number = 0;
    EXPECT_EQ(reg.GetDword("NewNumber", number), 0);
    EXPECT_EQ(number, -2);
}

TEST_F(WinRegsTest, EnumKeysByPrefix)
{
    CRreg reg(kKey, win::HKEY_LOCAL_MACHINE);
    std::vector<std::string> keys{"stale"};
    EXPECT_TRUE(reg.EnumKeys("Cam", keys));
    EXPECT_EQ(keys, (std::vector<std::string>{"Cam0", "Cam1"}));
    EXPECT_TRUE(reg.EnumKeys("", keys));
    EXPECT_EQ(keys, (std::vector<std::string>{"Cam0", "Cam1", "Other"}));
}

} // namespace
