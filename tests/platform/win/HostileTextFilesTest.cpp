// Text files anyone can edit, crafted as an attacker or a damaged disk would
// leave them: settings files of many sections, registry files nested deep or
// wide, and FIFOs named like either. Lookups keep their results; loading
// neither recurses nor waits. Speed is measured in bench/record_files.cpp.

#include "platform/win/DebugOutput.h"
#include "platform/win/IniText.h"
#include "platform/win/Profile.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryStore.h"
#include "platform/win/RegularFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace win;
using testing_support::TempDir;

namespace {

// Every section and key name of the text, and a few that are absent, looked
// up in `ini` and in a fresh parse of what `ini` would write: an index kept up
// to date through edits must answer as one built from the bytes.
void ExpectSameAnswers(const IniText& ini, const std::string& label)
{
    const IniText fresh(ini.bytes());
    std::vector<std::string> sections = fresh.sectionNames();
    sections.push_back("absent");
    for (const std::string& section : sections) {
        EXPECT_EQ(ini.hasSection(section), fresh.hasSection(section)) << label << " [" << section << "]";
        EXPECT_EQ(ini.keyNames(section), fresh.keyNames(section)) << label << " [" << section << "]";
        std::vector<std::string> keys = fresh.keyNames(section);
        keys.push_back("absent");
        for (const std::string& key : keys)
            EXPECT_EQ(ini.value(section, key), fresh.value(section, key)) << label << " [" << section << "] " << key;
    }
}

} // namespace

TEST(IniIndex, LookupsFollowTheFirstSectionAndKeyOfAName)
{
    struct Case {
        const char* name;
        const char* text;
        const char* section;
        const char* key;
        std::optional<std::string> expected;
    };
    const char* const file = "k=before any section\n"
                             "[Cams]\nCount=2\ncount=3\n"
                             "[ Other ]\n  Key  =  \"quoted\"  \n"
                             "[CAMS]\nCount=9\nLate=1\n"
                             "[Empty]\n"
                             "[]\nk=nameless\n";
    const Case cases[] = {
        {"first key of a name", file, "Cams", "Count", "2"},
        {"names without case", file, "cAmS", "COUNT", "2"},
        {"blanks around names", file, "  Other ", " key ", "quoted"},
        {"later section of a name is not read", file, "Cams", "Late", std::nullopt},
        {"key outside any section", file, "", "k", "nameless"},
        {"empty section", file, "Empty", "Count", std::nullopt},
        {"absent section", file, "None", "Count", std::nullopt},
    };
    for (const Case& c : cases) {
        const IniText ini(c.text);
        EXPECT_EQ(ini.value(c.section, c.key), c.expected) << c.name;
    }
    ExpectSameAnswers(IniText(file), "parsed");
}

TEST(IniIndex, EditsKeepTheIndexInStepWithTheLines)
{
    struct Step {
        const char* name;
        std::function<void(IniText&)> edit;
    };
    const Step steps[] = {
        {"replace in place", [](IniText& i) { i.setValue("A", "x", "10"); }},
        {"add to a middle section", [](IniText& i) { i.setValue("a", "new", "11"); }},
        {"add at the end of the file", [](IniText& i) { i.setValue("C", "tail", "12"); }},
        {"add a section", [](IniText& i) { i.setValue("D", "d", "13"); }},
        {"add a section named like a later duplicate", [](IniText& i) { i.setValue("b", "z", "14"); }},
        {"remove a key", [](IniText& i) { i.removeKey("A", "x"); }},
        {"remove every section of a name", [](IniText& i) { i.removeSection("B"); }},
        {"add again after the removal", [](IniText& i) { i.setValue("B", "again", "15"); }},
        {"add to the section now last", [](IniText& i) { i.setValue("B", "more", "16"); }},
    };
    // The same edits on a text whose lookups scan its lines until indexed.
    for (const IniText::Indexing indexing : {IniText::Indexing::Now, IniText::Indexing::Later}) {
        IniText ini("[A]\nx=1\ny=2\n[B]\nb=1\n[C]\nc=1\n[b]\nb=2\n", indexing);
        for (const Step& s : steps) {
            s.edit(ini);
            ExpectSameAnswers(ini, s.name);
        }
        EXPECT_EQ(ini.bytes(), "[A]\ny=2\nnew=11\n[C]\nc=1\ntail=12\n[D]\nd=13\n[B]\nagain=15\nmore=16\n");
        ini.buildIndex();
        ExpectSameAnswers(ini, "indexed after the edits");
    }
}

// Keys added one by one outgrow the index's first table; names that differ
// only in case stay one key, the first.
TEST(IniIndex, KeysAddedPastTheFirstTableSizeAreFound)
{
    IniText ini("[S]\nKey0=first\nkey0=second\n");
    for (int i = 1; i < 200; ++i)
        ini.setValue("S", "Key" + std::to_string(i), std::to_string(i));
    ini.setValue("s", "KEY7", "seven");
    EXPECT_EQ(ini.value("S", "KEY0"), "first");
    EXPECT_EQ(ini.value("S", "key7"), "seven");
    EXPECT_EQ(ini.value("S", "key199"), "199");
    EXPECT_EQ(ini.keyNames("S").size(), 201u);
    ExpectSameAnswers(ini, "grown");
}

// Registry files of extreme shapes: each row's text, the key and value looked
// up, and what they hold. The deep row is 300,000 keys nested in one another:
// loading and freeing it must not recurse.
TEST(RegistryHostile, ExtremeShapesLoadAndFree)
{
    struct Case {
        const char* name;
        std::string text;
        std::string path;
        std::string value;
        std::string expected; // the string value, "" for a key that must exist
        size_t subKeys = 0;   // of the key at `path`
    };
    std::string deepPath = "HKEY_CURRENT_USER";
    for (int i = 0; i < 300000; ++i)
        deepPath += "\\k";
    std::string siblings = "[HKEY_CURRENT_USER\\S]\n";
    for (int i = 80000; i > 0; --i)
        siblings += "[HKEY_CURRENT_USER\\S\\K" + std::to_string(i) + "]\n";
    for (int i = 1; i <= 80000; i += 2)
        siblings += "[-HKEY_CURRENT_USER\\S\\K" + std::to_string(i) + "]\n";
    std::string values = "[HKEY_CURRENT_USER\\V]\n";
    for (int i = 0; i < 80000; ++i)
        values += "\"v" + std::to_string(i) + "\"=\"" + std::to_string(i) + "\"\n";
    for (int i = 0; i < 80000; i += 2)
        values += "\"V" + std::to_string(i) + "\"=-\n";
    std::string placeholders;
    for (int i = 0; i < 65536; ++i)
        placeholders += "%PROGRAM_FOLDER%";
    std::string expanded;
    for (int i = 0; i < 65536; ++i)
        expanded += "/p";

    const Case cases[] = {
        {"deep nesting", "[" + deepPath + "]\n\"v\"=\"deep\"\n", deepPath, "v", "deep"},
        {"siblings in falling order, half removed", siblings, "HKEY_CURRENT_USER\\S", "", "", 40000},
        {"values, half removed", values, "HKEY_CURRENT_USER\\V", "v79999", "79999"},
        {"removed value is gone", values, "HKEY_CURRENT_USER\\V", "v0", ""},
        {"placeholders", "[HKEY_CURRENT_USER\\P]\n\"p\"=\"" + placeholders + "\"\n", "HKEY_CURRENT_USER\\P", "p",
         expanded},
    };
    for (const Case& c : cases) {
        auto store = std::make_unique<RegistryStore>();
        const RegistryParseResult r = store->parse("Windows Registry Editor Version 5.00\n" + c.text, "/p");
        EXPECT_TRUE(r.errors.empty()) << c.name;
        const RegistryKey* key = store->find(c.path);
        ASSERT_NE(key, nullptr) << c.name;
        EXPECT_EQ(key->subKeys.size(), c.subKeys) << c.name;
        if (!c.value.empty()) {
            const RegistryValue* v = key->findValue(c.value);
            if (c.expected.empty()) {
                EXPECT_EQ(v, nullptr) << c.name;
            } else {
                ASSERT_NE(v, nullptr) << c.name;
                EXPECT_EQ(std::string(v->data.begin(), v->data.end() - 1), c.expected) << c.name;
            }
        }
        store.reset();
    }
}

// What the parse leaves is what entry-by-entry edits would: sub-keys sorted
// without case, each once; values in the order they were last added.
TEST(RegistryHostile, BatchedParseKeepsOrderAndRemovals)
{
    RegistryStore store;
    std::string text = "Windows Registry Editor Version 5.00\n";
    for (const char* name : {"b", "C", "a", "E", "d", "f", "h", "g", "i", "j", "B"})
        text += std::string("[HKEY_CURRENT_USER\\T\\") + name + "]\n";
    text += "[-HKEY_CURRENT_USER\\T\\E]\n[HKEY_CURRENT_USER\\T]\n";
    for (int i = 0; i < 12; ++i)
        text += "\"n" + std::to_string(i) + "\"=dword:" + std::to_string(i) + "\n";
    text += "\"N3\"=-\n\"n5\"=-\n\"n3\"=\"back\"\n\"N0\"=dword:ff\n";
    store.parse(text);
    const RegistryKey* key = store.find("HKEY_CURRENT_USER\\T");
    ASSERT_NE(key, nullptr);
    std::string names;
    for (const auto& sub : key->subKeys)
        names += sub->name;
    EXPECT_EQ(names, "abCdfghij");
    std::string order;
    for (const auto& v : key->values)
        order += v.name + ",";
    EXPECT_EQ(order, "n0,n1,n2,n4,n6,n7,n8,n9,n10,n11,n3,");
    ASSERT_NE(key->findValue("n0"), nullptr);
    EXPECT_EQ(key->findValue("n0")->data, (std::vector<BYTE>{0xff, 0, 0, 0}));

    // Edits after the load keep the order too.
    RegistryKey* edited = store.create("HKEY_CURRENT_USER\\T\\Bb");
    ASSERT_NE(edited, nullptr);
    names.clear();
    for (const auto& sub : key->subKeys)
        names += sub->name + ",";
    EXPECT_EQ(names, "a,b,Bb,C,d,f,g,h,i,j,");
    store.remove("HKEY_CURRENT_USER\\T\\a");
    EXPECT_EQ(store.find("HKEY_CURRENT_USER\\T\\A"), nullptr);
    EXPECT_NE(store.find("HKEY_CURRENT_USER\\T\\BB"), nullptr);
}

// Text loaders open only regular files: a FIFO (with no writer, which would
// block a plain open for ever), a folder or a device named like the file fails
// at once and reads as a missing file.
TEST(RegularFileOnly, FifoFolderOrDeviceFailsAtOnce)
{
    TempDir dir;
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = (dir / "folder").string();
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const std::string regular = dir.write("settings.ini", "[A]\nk=5\n").string();
    struct Case {
        const char* name;
        std::string path;
        int error; // 0: readable
    };
    const Case cases[] = {
        {"fifo", fifo, EINVAL}, {"folder", folder, EISDIR}, {"device", "/dev/null", EINVAL}, {"regular", regular, 0}};
    for (const Case& c : cases) {
        std::string bytes;
        errno = 0;
        const bool read = ReadRegularFile(c.path, bytes, 1 << 20);
        EXPECT_EQ(read, c.error == 0) << c.name;
        if (!read) {
            EXPECT_EQ(errno, c.error) << c.name;
        }
        EXPECT_EQ(GetPrivateProfileInt("A", "k", -1, c.path.c_str()), c.error == 0 ? 5 : -1) << c.name;
        const RegistryParseResult r = LoadRegistryFile(c.path);
        EXPECT_EQ(r.opened, c.error == 0) << c.name;
    }
    LoadRegistryText("Windows Registry Editor Version 5.00\n");
}

// A read with a byte limit refuses a larger file before reading it; the
// limit itself is allowed, and a special file still fails as a special file.
TEST(RegularFileOnly, AByteLimitRefusesLargerFiles)
{
    TempDir dir;
    const std::string file = dir.write("ten.bin", "0123456789").string();
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::string path;
        uint64_t limit;
        int error; // 0: read whole
    };
    const Case cases[] = {{"far under the limit", file, uint64_t{1} << 40, 0},
                          {"at the limit", file, 10, 0},
                          {"one byte over", file, 9, EFBIG},
                          {"limit of nothing", file, 0, EFBIG},
                          {"fifo under a limit", fifo, 10, EINVAL}};
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes{1};
        errno = 0;
        const bool read = ReadRegularFile(c.path, bytes, c.limit);
        EXPECT_EQ(read, c.error == 0) << c.name;
        EXPECT_EQ(read ? 0 : errno, c.error) << c.name;
        EXPECT_EQ(bytes.size(), read ? 10u : 1u) << c.name << ": a refused read leaves the bytes as they were";
    }
}

// A settings file past the settings bound (a valid first section, then a
// sparse run of NULs, as a damaged or crafted file leaves it) is refused
// before it is read: reads give their defaults, a write fails and leaves it
// as it was, and the debug output names the file and the bound once for as
// long as the file stays as it is. The bound itself is still read.
TEST(SizeBound, SettingsFilesPastTheBoundAreRefusedUnread)
{
    TempDir dir;
    struct Case {
        const char* name;
        uint64_t size;
        bool read;
    };
    const Case cases[] = {{"sparse 2 GiB", uint64_t{2} << 30, false},
                          {"one byte over", kMaxProfileFileBytes + 1, false},
                          {"at the bound", kMaxProfileFileBytes, true}};
    for (const Case& c : cases) {
        const std::string path = dir.write(std::string(c.name) + ".ini", "[A]\nk=5\n").string();
        ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(c.size)), 0) << c.name;
        std::vector<std::string> traced;
        InstallDebugSink([&traced](const std::string& text) { traced.push_back(text); });
        const int first = GetPrivateProfileInt("A", "k", -1, path.c_str());
        const int second = GetPrivateProfileInt("A", "k", -1, path.c_str());
        const BOOL written = WritePrivateProfileString("A", "k", "6", path.c_str());
        RemoveDebugSink();
        EXPECT_EQ(first, c.read ? 5 : -1) << c.name;
        EXPECT_EQ(second, first) << c.name;
        EXPECT_EQ(IsProfileFileTooLarge(path), !c.read) << c.name;
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0) << c.name;
        if (c.read) {
            EXPECT_TRUE(written) << c.name;
            EXPECT_TRUE(traced.empty()) << c.name;
            continue;
        }
        EXPECT_FALSE(written) << c.name;
        EXPECT_EQ(static_cast<uint64_t>(st.st_size), c.size) << c.name << ": the refused file was changed";
        const std::string named = FileTooLargeText(path, kMaxProfileFileBytes, "settings file");
        // The two reads name it once; the refused write names it again.
        EXPECT_EQ(std::count(traced.begin(), traced.end(), named), 2) << c.name;
    }
}

// A registry file past its bound (the valid start of one, then a sparse run
// of NULs) is refused before a byte is read: the registry stays empty, and
// the debug output names the file and the bound. The bound itself is read.
TEST(SizeBound, RegistryFilesPastTheBoundAreRefusedUnread)
{
    TempDir dir;
    struct Case {
        const char* name;
        uint64_t size;
        bool read;
    };
    const Case cases[] = {{"sparse 2 GiB", uint64_t{2} << 30, false},
                          {"one byte over", kMaxRegistryFileBytes + 1, false},
                          {"at the bound", kMaxRegistryFileBytes, true}};
    for (const Case& c : cases) {
        const std::string path =
            dir.write(std::string(c.name) + ".reg", "Windows Registry Editor Version 5.00\n[HKEY_LOCAL_MACHINE\\Big]\n")
                .string();
        ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(c.size)), 0) << c.name;
        std::vector<std::string> traced;
        InstallDebugSink([&traced](const std::string& text) { traced.push_back(text); });
        const RegistryParseResult r = LoadRegistryFile(path);
        RemoveDebugSink();
        HKEY key = nullptr;
        const LONG opened = RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Big", 0, KEY_READ, &key);
        if (opened == ERROR_SUCCESS)
            RegCloseKey(key);
        EXPECT_EQ(r.opened, c.read) << c.name;
        EXPECT_EQ(opened, c.read ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND) << c.name;
        const std::string named = FileTooLargeText(path, kMaxRegistryFileBytes, "registry file");
        EXPECT_EQ(std::count(traced.begin(), traced.end(), named), c.read ? 0 : 1) << c.name;
    }
    LoadRegistryText("Windows Registry Editor Version 5.00\n");
}
