#include "platform/win/Profile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <string>
#include <vector>

using namespace win;
using testing_support::TempDir;

namespace {

std::vector<std::string> splitList(const char* buf, DWORD n)
{
    std::vector<std::string> items;
    std::string cur;
    for (DWORD i = 0; i < n; ++i) {
        if (buf[i] == '\0') {
            items.push_back(cur);
            cur.clear();
        } else {
            cur += buf[i];
        }
    }
    return items;
}

const char* const sample = "; leading comment\n"
                           "[Main]\n"
                           "Plain=hello\n"
                           "  Spaced   =   with blanks   \n"
                           "Quoted=\"a b\"\n"
                           "Single='x y'\n"
                           "Lone=\"half\n"
                           "Inner=say \"hi\"\n"
                           "Num=-20\n"
                           "NumText=12abc\n"
                           "NoDigits=abc\n"
                           "Empty=\n"
                           "Dup=first\n"
                           "dup=second\n"
                           "not a key line\n"
                           "[main]\n"
                           "Plain=from the second section\n"
                           "Extra=only here\n"
                           "[ Other ]\n"
                           "Big=4294967295\n";

} // namespace

TEST(ProfileRead, ValuesFollowWindowsRules)
{
    TempDir dir;
    const std::string file = dir.write("a.ini", sample).string();
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"Main", "Plain", "hello"},
        {"MAIN", "PLAIN", "hello"},                 // names without case
        {"Main", "Spaced", "with blanks"},         // blanks trimmed around name and value
        {" Main ", " Spaced ", "with blanks"},     // and around the caller's names
        {"Main", "Quoted", "a b"},                  // one pair of double quotes removed
        {"Main", "Single", "x y"},                  // single quotes too
        {"Main", "Lone", "\"half"},                 // an unmatched quote stays
        {"Main", "Inner", "say \"hi\""},            // inner quotes stay
        {"Main", "Dup", "first"},                   // first match wins
        {"Main", "Extra", "DEF"},                   // only the first section of a name counts
        {"Other", "Big", "4294967295"},             // "[ Other ]" names "Other"
        {"Main", "Empty", ""},                      // present but empty: not the default
        {"Main", "Missing", "DEF"},
        {"Nowhere", "Plain", "DEF"},
        {"Main", "not a key line", "DEF"},          // a malformed line means nothing
    };
    for (const Case& c : cases) {
        char buf[256];
        const DWORD n = GetPrivateProfileString(c.section, c.key, "DEF", buf, sizeof buf, file.c_str());
        EXPECT_EQ(std::string(buf), c.expected) << c.section << "/" << c.key;
        EXPECT_EQ(n, std::string(c.expected).size()) << c.section << "/" << c.key;
    }
}

TEST(ProfileRead, IntegersReadSignAndLeadingDigits)
{
    TempDir dir;
    const std::string file = dir.write("a.ini", sample).string();
    struct Case {
        const char* section;
        const char* key;
        int32_t def;
        int32_t expected;
    };
    const Case cases[] = {
        {"Main", "Num", 5, -20},
        {"Main", "NumText", 5, 12},
        {"Main", "NoDigits", 5, 0},    // text without digits is 0, not the default
        {"Main", "Empty", 5, 5},       // an empty value gives the default
        {"Main", "Missing", -7, -7},   // a negative default comes back negative
        {"Nowhere", "Num", -7, -7},
        {"Other", "Big", 0, -1},       // the unsigned 32-bit result read as signed
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetPrivateProfileInt(c.section, c.key, c.def, file.c_str()), c.expected)
            << c.section << "/" << c.key;
    EXPECT_EQ(GetPrivateProfileInt("Main", "Num", -3, (dir / "missing.ini").c_str()), -3);
}

TEST(ProfileRead, ValuesAreCutAtTheBufferSize)
{
    TempDir dir;
    const std::string longValue(5000, 'x');
    const std::string file = dir.write("a.ini", "[S]\nK=" + longValue + "\n").string();
    std::vector<char> buf(4096);
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", buf.data(), 4096, file.c_str()), 4095u);
    EXPECT_EQ(std::string(buf.data()), std::string(4095, 'x'));
    EXPECT_EQ(GetProfileText("S", "K", "", file, 4096), std::string(4095, 'x'));

    char small[4];
    EXPECT_EQ(GetPrivateProfileString("S", "Missing", "default", small, sizeof small, file.c_str()), 3u);
    EXPECT_STREQ(small, "def");
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", small, 0, file.c_str()), 0u);
}

TEST(ProfileRead, SectionNamesAndLinesInFileOrder)
{
    TempDir dir;
    const std::string file = dir.write("a.ini", "[Zeta]\nb=2\na = \"1\"\n; comment\n[Alpha]\n[Mid]\nx=y\n").string();
    EXPECT_EQ(GetProfileSectionNames(file), (std::vector<std::string>{"Zeta", "Alpha", "Mid"}));
    EXPECT_EQ(GetProfileSectionLines("zeta", file), (std::vector<std::string>{"b=2", "a=\"1\""}));
    EXPECT_EQ(GetProfileKeyNames("Zeta", file), (std::vector<std::string>{"b", "a"}));

    char buf[64];
    DWORD n = GetPrivateProfileSectionNames(buf, sizeof buf, file.c_str());
    EXPECT_EQ(n, 15u);
    EXPECT_EQ(splitList(buf, n), (std::vector<std::string>{"Zeta", "Alpha", "Mid"}));
    EXPECT_EQ(buf[n], '\0');

    n = GetPrivateProfileSection("Zeta", buf, sizeof buf, file.c_str());
    EXPECT_EQ(splitList(buf, n), (std::vector<std::string>{"b=2", "a=\"1\""}));

    EXPECT_TRUE(GetProfileSectionNames((dir / "missing.ini").string()).empty());
    EXPECT_EQ(GetPrivateProfileSection("Nowhere", buf, sizeof buf, file.c_str()), 0u);
}

TEST(ProfileRead, ListsCutAsWin32Does)
{
    TempDir dir;
    const std::string file = dir.write("a.ini", "[Alpha]\n[Beta]\n").string();
    // "Alpha\0Beta\0\0" needs 12 bytes; with 9 the second name is cut to
    // what fits before the two closing NULs.
    char buf[9];
    std::fill(std::begin(buf), std::end(buf), '#');
    const DWORD n = GetPrivateProfileSectionNames(buf, sizeof buf, file.c_str());
    EXPECT_EQ(n, 7u);
    EXPECT_EQ(std::string(buf, 9), std::string("Alpha\0B\0\0", 9));
}

TEST(ProfileWrite, EditsKeepEveryOtherLine)
{
    TempDir dir;
    const std::string original = "; header comment\r\n"
                                 "[A]\r\n"
                                 "one=1\r\n"
                                 "garbage without equals\r\n"
                                 "two = 2\r\n"
                                 "\r\n"
                                 "[B]\r\n"
                                 "x=y\r\n";
    struct Case {
        const char* name;
        const char* section;
        const char* key;
        const char* value;
        std::string expected;
    };
    const Case cases[] = {
        {"replace in place keeps the key's spelling", "a", "TWO", "22",
         "; header comment\r\n[A]\r\none=1\r\ngarbage without equals\r\ntwo=22\r\n\r\n[B]\r\nx=y\r\n"},
        {"new key after the section's last key", "A", "three", "3",
         "; header comment\r\n[A]\r\none=1\r\ngarbage without equals\r\ntwo = 2\r\nthree=3\r\n\r\n[B]\r\nx=y\r\n"},
        {"new section at the end", "C", "k", "v",
         "; header comment\r\n[A]\r\none=1\r\ngarbage without equals\r\ntwo = 2\r\n\r\n[B]\r\nx=y\r\n[C]\r\nk=v\r\n"},
        {"null value deletes the key", "A", "one", nullptr,
         "; header comment\r\n[A]\r\ngarbage without equals\r\ntwo = 2\r\n\r\n[B]\r\nx=y\r\n"},
        {"null key deletes the section", "A", nullptr, nullptr, "; header comment\r\n[B]\r\nx=y\r\n"},
        {"deleting what is not there changes nothing", "A", "nothing", nullptr, original},
    };
    for (const Case& c : cases) {
        const auto file = dir.write("w.ini", original);
        EXPECT_EQ(WritePrivateProfileString(c.section, c.key, c.value, file.c_str()), TRUE) << c.name;
        EXPECT_EQ(TempDir::read(file), c.expected) << c.name;
    }
}

TEST(ProfileWrite, WrittenValuesReadBack)
{
    TempDir dir;
    const std::string file = (dir / "new.ini").string();
    ASSERT_EQ(WritePrivateProfileString("S", "Text", "\"a b\"", file.c_str()), TRUE); // creates the file
    ASSERT_EQ(WritePrivateProfileString("S", "Int", "-42", file.c_str()), TRUE);
    EXPECT_EQ(TempDir::read(file), "[S]\nText=\"a b\"\nInt=-42\n");
    EXPECT_EQ(GetProfileText("S", "Text", "", file), "a b");
    EXPECT_EQ(GetPrivateProfileInt("S", "Int", 0, file.c_str()), -42);

    // Rewrites in quick succession are seen at once, whatever the file times.
    for (int i = 0; i < 20; ++i) {
        const std::string v = std::to_string(i);
        ASSERT_EQ(WritePrivateProfileString("S", "Int", v.c_str(), file.c_str()), TRUE);
        ASSERT_EQ(GetPrivateProfileInt("S", "Int", -1, file.c_str()), i);
    }
    EXPECT_EQ(WritePrivateProfileString("S", nullptr, nullptr, file.c_str()), TRUE);
    EXPECT_EQ(GetProfileText("S", "Text", "gone", file), "gone");
}

TEST(ProfileWrite, ChangesByOthersAreSeen)
{
    TempDir dir;
    const auto file = dir.write("a.ini", "[S]\nK=1\n");
    EXPECT_EQ(GetProfileText("S", "K", "", file.string()), "1");
    dir.write("a.ini", "[S]\nK=22\n"); // other size: seen without a flush
    EXPECT_EQ(GetProfileText("S", "K", "", file.string()), "22");
    std::filesystem::remove(file);
    EXPECT_EQ(GetProfileText("S", "K", "gone", file.string()), "gone");
}

TEST(ProfileWrite, LastLineWithoutBreakIsNotJoined)
{
    TempDir dir;
    const auto file = dir.write("a.ini", "[S]\nK=1");
    ASSERT_EQ(WritePrivateProfileString("S", "L", "2", file.c_str()), TRUE);
    EXPECT_EQ(TempDir::read(file), "[S]\nK=1\nL=2\n");
    const auto other = dir.write("b.ini", "[S]\nK=1");
    ASSERT_EQ(WritePrivateProfileString("T", "L", "2", other.c_str()), TRUE);
    EXPECT_EQ(TempDir::read(other), "[S]\nK=1\n[T]\nL=2\n");
}

TEST(ProfileWrite, FailuresLeaveTheFileUnchanged)
{
    TempDir dir;
    // A path below a regular file cannot be created, also by root.
    const auto blocker = dir.write("blocker", "x");
    const std::string inside = (blocker / "a.ini").string();
    EXPECT_EQ(WritePrivateProfileString("S", "K", "v", inside.c_str()), FALSE);

    const std::string original = "[S]\nK=1\n[T]\nM=2\n";
    const auto file = dir.write("a.ini", original);
    if (::geteuid() != 0) {
        // A read-only file stays as it is (root may write any file, so this
        // case runs only for other users).
        std::filesystem::permissions(file, std::filesystem::perms::owner_read);
        EXPECT_EQ(WritePrivateProfileString("S", "K", "2", file.c_str()), FALSE);
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    // Texts that would turn into other lines of the file are refused.
    EXPECT_EQ(WritePrivateProfileString("S", "K", "1\n[T]\nM=3", file.c_str()), FALSE);
    EXPECT_EQ(WritePrivateProfileString("S]\n[T", "M", "3", file.c_str()), FALSE);
    EXPECT_EQ(WritePrivateProfileString("S", "M=3", "x", file.c_str()), FALSE);
    EXPECT_EQ(WritePrivateProfileString("S", " ;K", "x", file.c_str()), FALSE);
    EXPECT_EQ(TempDir::read(file), original);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

// Several keys go into the file in one write: all of them, or none when one
// of them would be refused.
TEST(ProfileWrite, SeveralKeysAreWrittenTogetherOrNotAtAll)
{
    TempDir dir;
    const auto file = dir.write("a.ini", "[T]\nM=2\n[S]\nB=old\n");
    const ProfileKey keys[] = {{"A", "1"}, {"B", "2"}};
    ASSERT_EQ(WriteProfileKeys("S", keys, file.string()), TRUE);
    EXPECT_EQ(TempDir::read(file), "[T]\nM=2\n[S]\nB=2\nA=1\n");
    EXPECT_EQ(GetProfileText("S", "A", "", file.string()), "1");

    const ProfileKey refused[] = {{"A", "3"}, {"C=1", "x"}};
    EXPECT_EQ(WriteProfileKeys("S", refused, file.string()), FALSE);
    EXPECT_EQ(TempDir::read(file), "[T]\nM=2\n[S]\nB=2\nA=1\n");

    const auto created = dir / "new.ini";
    ASSERT_EQ(WriteProfileKeys("S", keys, created.string()), TRUE);
    EXPECT_EQ(TempDir::read(created), "[S]\nA=1\nB=2\n");
}

TEST(ProfileWrite, ReplacedFileKeepsItsMode)
{
    TempDir dir;
    const auto file = dir.write("a.ini", "[S]\nK=1\n");
    const auto mode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                      std::filesystem::perms::group_read;
    std::filesystem::permissions(file, mode);
    ASSERT_EQ(WritePrivateProfileString("S", "K", "2", file.c_str()), TRUE);
    EXPECT_EQ(TempDir::read(file), "[S]\nK=2\n");
    EXPECT_EQ(std::filesystem::status(file).permissions(), mode);
}

TEST(ProfileWrite, SymbolicLinkKeepsPointingAtTheFile)
{
    TempDir dir;
    const auto target = dir.write("real.ini", "[S]\nK=1\n");
    const auto link = dir / "link.ini";
    std::filesystem::create_symlink(target, link);
    ASSERT_EQ(WritePrivateProfileString("S", "K", "2", link.c_str()), TRUE);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(TempDir::read(target), "[S]\nK=2\n");
}

TEST(ProfileRead, Cp932LinesAreReadAsUtf8AndKeptOnWrite)
{
    TempDir dir;
    // "録画" in CP932, then a UTF-8 line.
    const std::string cp932Line = "Name=\x98\x5e\x89\xe6";
    const std::string original = "[S]\n" + cp932Line + "\nOther=\xe9\x8c\xb2\n";
    const auto file = dir.write("a.ini", original);
    EXPECT_EQ(GetProfileText("S", "Name", "", file.string()), "\xe9\x8c\xb2\xe7\x94\xbb");
    EXPECT_EQ(GetProfileText("S", "Other", "", file.string()), "\xe9\x8c\xb2");
    ASSERT_EQ(WritePrivateProfileString("S", "New", "1", file.c_str()), TRUE);
    EXPECT_EQ(TempDir::read(file), original + "New=1\n");
}
