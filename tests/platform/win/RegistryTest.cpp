#include "platform/win/Module.h"
#include "platform/win/Registry.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace win;
using testing_support::TempDir;

namespace {

const char* const sampleReg = "Windows Registry Editor Version 5.00\r\n"
                              "\r\n"
                              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\Test]\r\n"
                              "\"Path\"=\"C:\\\\Prog\\\\a \\\"b\\\"\"\r\n"
                              "\"Count\"=dword:0000000a\r\n"
                              "\"Bin\"=hex:01,02,ff\r\n"
                              "\"Multi\"=hex(7):41,00,00,00,42,00,43,00,00,00,00,00\r\n"
                              "\"Expand\"=hex(2):25,00,50,00,00,00\r\n"
                              "\"Long\"=hex:01,02,\\\r\n"
                              "  03,04\r\n"
                              "@=\"default text\"\r\n"
                              "\"Where\"=\"%PROGRAM_FOLDER%/x\"\r\n"
                              "\r\n"
                              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\Test\\Cam1]\r\n"
                              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\Test\\Other]\r\n"
                              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\Test\\Cam0]\r\n"
                              "[HKEY_CLASSES_ROOT\\CLSID\\{1234}\\InprocServer32]\r\n"
                              "@=\"/opt/server.so\"\r\n";

// Loads the sample and opens HKLM\SOFTWARE\zev\Test for each test.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const RegistryParseResult r = LoadRegistryText(sampleReg);
        ASSERT_TRUE(r.opened);
        ASSERT_TRUE(r.errors.empty()) << r.errors.front().line << ": " << r.errors.front().message;
        ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "software\\ZEV\\test", 0, KEY_READ, &key_), ERROR_SUCCESS);
    }
    void TearDown() override
    {
        if (key_ != nullptr)
            RegCloseKey(key_);
    }

    // The value's type and bytes, or the status when the query fails.
    LONG query(const char* name, DWORD& type, std::vector<BYTE>& data)
    {
        DWORD size = 0;
        LONG status = RegQueryValueEx(key_, name, nullptr, &type, nullptr, &size);
        if (status != ERROR_SUCCESS)
            return status;
        data.assign(size, 0xCC);
        status = RegQueryValueEx(key_, name, nullptr, &type, data.data(), &size);
        data.resize(size);
        return status;
    }

    HKEY key_ = nullptr;
};

std::vector<BYTE> bytes(std::string_view s)
{
    return std::vector<BYTE>(s.begin(), s.end());
}

} // namespace

TEST_F(RegistryTest, TypedValuesAreParsed)
{
    const std::string folder = ProgramFolder().string();
    struct Case {
        const char* name;
        DWORD type;
        std::vector<BYTE> data;
    };
    const Case cases[] = {
        {"Path", REG_SZ, bytes(std::string_view("C:\\Prog\\a \"b\"\0", 14))},
        {"count", REG_DWORD, {0x0a, 0, 0, 0}},
        {"Bin", REG_BINARY, {0x01, 0x02, 0xff}},
        {"Multi", REG_MULTI_SZ, bytes(std::string_view("A\0BC\0\0", 6))},
        {"Expand", REG_EXPAND_SZ, bytes(std::string_view("%P\0", 3))},
        {"Long", REG_BINARY, {1, 2, 3, 4}},
        {"", REG_SZ, bytes(std::string_view("default text\0", 13))},
        {"Where", REG_SZ, bytes(folder + "/x" + std::string(1, '\0'))},
    };
    for (const Case& c : cases) {
        DWORD type = 0;
        std::vector<BYTE> data;
        ASSERT_EQ(query(c.name, type, data), ERROR_SUCCESS) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(data, c.data) << c.name;
    }
    DWORD type = 0;
    std::vector<BYTE> data;
    EXPECT_EQ(query(nullptr, type, data), ERROR_SUCCESS); // null names the default value too
}

TEST_F(RegistryTest, MissingKeysAndValuesGiveNotFound)
{
    HKEY k = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\zev\\Nothing", 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(k, nullptr);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(key_, "Nothing", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegQueryValueEx(reinterpret_cast<HKEY>(uintptr_t{0x12345}), "Path", nullptr, nullptr, nullptr, &size),
              ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(reinterpret_cast<HKEY>(uintptr_t{0x12345})), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, SmallBufferGivesMoreDataAndTheSize)
{
    BYTE data[4] = {9, 9, 9, 9};
    DWORD size = sizeof data;
    DWORD type = 0;
    EXPECT_EQ(RegQueryValueEx(key_, "Path", nullptr, &type, data, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 14u);
    // A shorter value fills only its own bytes (a DWORD read of a text).
    size = sizeof data;
    EXPECT_EQ(RegQueryValueEx(key_, "Bin", nullptr, &type, data, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(data[3], 9);
}

TEST_F(RegistryTest, SubKeysEnumerateSortedAndValuesInFileOrder)
{
    std::vector<std::string> keys;
    for (DWORD i = 0;; ++i) {
        char name[512];
        DWORD size = sizeof name;
        const LONG status = RegEnumKeyEx(key_, i, name, &size, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        ASSERT_EQ(status, ERROR_SUCCESS);
        EXPECT_EQ(size, std::string(name).size());
        keys.push_back(name);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Cam0", "Cam1", "Other"}));

    char shortName[3];
    DWORD size = sizeof shortName;
    EXPECT_EQ(RegEnumKeyEx(key_, 0, shortName, &size, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);

    char name[64];
    size = sizeof name;
    DWORD type = 0;
    ASSERT_EQ(RegEnumValue(key_, 1, name, &size, nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "Count");
    EXPECT_EQ(type, REG_DWORD);
    size = sizeof name;
    EXPECT_EQ(RegEnumValue(key_, 99, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
}

TEST_F(RegistryTest, WritesStayInMemoryAndNeedWriteAccess)
{
    const DWORD value = 7;
    EXPECT_EQ(RegSetValueEx(key_, "New", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4),
              ERROR_ACCESS_DENIED);

    HKEY rw = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\zev\\Gpu", 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_ALL_ACCESS, nullptr, &rw, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    EXPECT_EQ(RegSetValueEx(rw, "Device", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4), ERROR_SUCCESS);
    DWORD out = 0;
    DWORD size = sizeof out;
    EXPECT_EQ(RegQueryValueEx(rw, "DEVICE", nullptr, nullptr, reinterpret_cast<BYTE*>(&out), &size), ERROR_SUCCESS);
    EXPECT_EQ(out, 7u);
    EXPECT_EQ(RegCloseKey(rw), ERROR_SUCCESS);
}

TEST(RegistryParse, MalformedLinesAreReportedAndSkipped)
{
    const char* text = "Windows Registry Editor Version 5.00\n"        // 1
                       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\A]\n"           // 2
                       "\"Good\"=\"yes\"\n"                             // 3
                       "\"Open=\"no\n"                                  // 4: name never closes
                       "\"BadDword\"=dword:12345678901\n"               // 5
                       "\"BadHex\"=hex:1g,00\n"                         // 6
                       "garbage\n"                                      // 7
                       "\"NoEquals\" \"x\"\n"                           // 8
                       "[HKEY_NOWHERE\\X]\n"                            // 9
                       "\"Lost\"=\"under a bad key\"\n"                 // 10
                       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\A\n"             // 11
                       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\B]\n"            // 12
                       "\"Also\"=dword:1\n";                            // 13
    const RegistryParseResult r = LoadRegistryText(text);
    std::vector<int> lines;
    for (const auto& e : r.errors)
        lines.push_back(e.line);
    EXPECT_EQ(lines, (std::vector<int>{4, 5, 6, 7, 8, 9, 11}));

    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\A", 0, KEY_READ, &k), ERROR_SUCCESS);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(k, "Good", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueEx(k, "BadDword", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(k);
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\B", 0, KEY_READ, &k), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueEx(k, "Also", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    RegCloseKey(k);
}

TEST(RegistryParse, HeaderDeletionAndUtf16Files)
{
    RegistryParseResult r = LoadRegistryText("[HKEY_LOCAL_MACHINE\\X]\n\"v\"=\"1\"\n");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].line, 1);

    r = LoadRegistryText("Windows Registry Editor Version 5.00\n"
                         "[HKEY_LOCAL_MACHINE\\X\\Gone]\n"
                         "[HKEY_LOCAL_MACHINE\\X]\n\"v\"=\"1\"\n\"w\"=\"2\"\n\"v\"=-\n"
                         "[-HKEY_LOCAL_MACHINE\\X\\Gone]\n");
    EXPECT_TRUE(r.errors.empty());
    HKEY k = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "X\\Gone", 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "X", 0, KEY_READ, &k), ERROR_SUCCESS);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(k, "v", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegQueryValueEx(k, "w", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    RegCloseKey(k);

    // regedit writes UTF-16LE with a byte-order mark.
    const std::string ascii = "Windows Registry Editor Version 5.00\r\n[HKEY_CURRENT_USER\\U]\r\n\"n\"=\"\xc3\xa9\"\r\n";
    std::string utf16 = "\xff\xfe";
    for (size_t i = 0; i < ascii.size(); ++i) {
        if (ascii.compare(i, 2, "\xc3\xa9") == 0) {
            utf16 += std::string("\xe9\x00", 2);
            ++i;
        } else {
            utf16 += ascii[i];
            utf16 += '\0';
        }
    }
    r = LoadRegistryText(utf16);
    EXPECT_TRUE(r.errors.empty());
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "U", 0, KEY_READ, &k), ERROR_SUCCESS);
    char text[8] = {};
    size = sizeof text;
    EXPECT_EQ(RegQueryValueEx(k, "n", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size), ERROR_SUCCESS);
    EXPECT_STREQ(text, "\xc3\xa9");
    RegCloseKey(k);
}

TEST(RegistryFile, FoundThroughTheEnvironment)
{
    TempDir dir;
    const auto file = dir.write("r.reg", "Windows Registry Editor Version 5.00\n[HKEY_LOCAL_MACHINE\\Env]\n");
    ::setenv("VARIR_REGISTRY", file.c_str(), 1);
    EXPECT_EQ(RegistryFilePath(), file);
    const RegistryParseResult r = ReloadRegistry();
    ::unsetenv("VARIR_REGISTRY");
    EXPECT_TRUE(r.opened);
    HKEY k = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Env", 0, KEY_READ, &k), ERROR_SUCCESS);
    RegCloseKey(k);
    EXPECT_EQ(RegistryFilePath(), ProgramFolder() / "registry.reg");

    EXPECT_FALSE(LoadRegistryFile(dir / "missing.reg").opened);
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Env", 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);
}

TEST(RegistryFile, ShippedFileHoldsTheStartUpKeys)
{
    const char* bin = std::getenv("VARIR_BIN_DIR");
    if (bin == nullptr)
        GTEST_SKIP() << "VARIR_BIN_DIR not set";
    const RegistryParseResult r = LoadRegistryFile(std::filesystem::path(bin) / "registry.reg");
    ASSERT_TRUE(r.opened);
    EXPECT_TRUE(r.errors.empty());
    for (const char* keyName : {"SOFTWARE\\zev\\SARN_V5", "SOFTWARE\\zev\\SARN_V3"}) {
        HKEY k = nullptr;
        ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, keyName, 0, KEY_READ, &k), ERROR_SUCCESS) << keyName;
        for (const char* value : {"ActLogPath", "TtCmdDb", "TtPrmDb"}) {
            char text[4096] = {};
            DWORD size = sizeof text;
            DWORD type = 0;
            ASSERT_EQ(RegQueryValueEx(k, value, nullptr, &type, reinterpret_cast<BYTE*>(text), &size), ERROR_SUCCESS);
            EXPECT_EQ(type, REG_SZ);
            EXPECT_EQ(std::string(text).rfind(ProgramFolder().string(), 0), 0u) << keyName << " " << value;
        }
        RegCloseKey(k);
    }
}
