#include "foundation/CsdtFile.h"
#include "foundation/HexText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace {

using testing_support::TempDir;

std::string Le32(uint32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>(v >> (8 * i));
    return s;
}

std::string Header(uint32_t magic, uint32_t version, uint32_t length)
{
    return Le32(magic) + Le32(version) + Le32(length) + Le32(0);
}

TEST(CsdtFileTest, WriteLayoutAndRoundTrip)
{
    TempDir dir;
    const std::string path = (dir / "a.csdt").string();
    ASSERT_TRUE(WriteCsdtFile("0A1B2C", path));
    EXPECT_EQ(TempDir::read(path), Header(kCsdtMagic, kCsdtVersion, 3) + std::string("\x0A\x1B\x2C", 3));
    std::string hex;
    ASSERT_TRUE(ReadCsdtFile(hex, path));
    EXPECT_EQ(hex, "0A1B2C");

    ASSERT_TRUE(WriteCsdtFile("0", path)); // no whole byte: just a header
    EXPECT_EQ(TempDir::read(path), Header(kCsdtMagic, kCsdtVersion, 0));

    ASSERT_TRUE(WriteCsdtFile("0a1b2", path)); // lower case, odd digit dropped
    EXPECT_EQ(std::filesystem::file_size(path), 18u);
    ASSERT_TRUE(ReadCsdtFile(hex, path));
    EXPECT_EQ(hex, "0A1B");
    EXPECT_EQ(std::filesystem::directory_iterator(dir.path())->path().filename(), "a.csdt"); // no temp left
}

TEST(CsdtFileTest, FailedWritesLeaveExistingFileAlone)
{
    TempDir dir;
    const std::string path = dir.write("keep.csdt", "old").string();
    EXPECT_FALSE(WriteCsdtFile("", path));
    EXPECT_EQ(TempDir::read(path), "old");

    const std::string second = dir.write("keep2.csdt", "old").string();
    const std::string underFile = dir.write("plain", "x").string() + "/side.csdt";
    EXPECT_FALSE(WriteCsdtFile("0A", underFile));
    EXPECT_EQ(TempDir::read(second), "old");
}

TEST(CsdtFileTest, ReaderRefusesBadFiles)
{
    const std::string good = Header(kCsdtMagic, kCsdtVersion, 2) + "\x01\x02";
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        std::string hex;
    };
    const Case cases[] = {
        {"good", good, true, "0102"},
        {"later version", Header(kCsdtMagic, 0x00020000, 1) + "\xFF", true, "FF"},
        {"trailing bytes ignored", good + "junk", true, "0102"},
        {"zero length keeps output", Header(kCsdtMagic, kCsdtVersion, 0), true, "unchanged"},
        {"older version", Header(kCsdtMagic, 0x0000FFFF, 2) + "\x01\x02", false, "unchanged"},
        {"other magic", Header(0x54445344, kCsdtVersion, 2) + "\x01\x02", false, "unchanged"},
        {"short header", good.substr(0, 15), false, "unchanged"},
        {"short payload", good.substr(0, 17), false, "unchanged"},
        {"huge length", Header(kCsdtMagic, kCsdtVersion, 0xFFFFFFFF) + "\x01", false, "unchanged"},
        {"empty file", "", false, "unchanged"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.write("f.csdt", c.bytes).string();
        std::string hex = "unchanged";
        EXPECT_EQ(ReadCsdtFile(hex, path), c.ok) << c.what;
        EXPECT_EQ(hex, c.hex) << c.what;
        std::string decoded = "unchanged";
        EXPECT_EQ(DecodeCsdt(c.bytes, decoded), c.ok) << c.what;
        EXPECT_EQ(decoded, c.hex) << c.what;
    }
    std::string hex;
    EXPECT_FALSE(ReadCsdtFile(hex, (dir / "missing.csdt").string()));
    // A FIFO of the side file's name is refused, not waited on.
    const std::string fifo = (dir / "fifo.csdt").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(ReadCsdtFile(hex, fifo));
}

TEST(CsdtFileTest, DeleteSideFileOfDataFile)
{
    TempDir dir;
    std::filesystem::create_directory(dir / "run");
    const auto side = dir.write("run/a.b.csdt", "x");
    const auto other = dir.write("run/a.csdt", "x");
    DeleteCsdtFile((dir / "run/a.b.tvr").string());
    EXPECT_FALSE(std::filesystem::exists(side));
    EXPECT_TRUE(std::filesystem::exists(other));
    DeleteCsdtFile((dir / "run/a.b.tvr").string()); // already gone: nothing happens
}

TEST(HexTextTest, Conversions)
{
    const uint8_t bytes[] = {0x00, 0x9A, 0xF0, 0x5C};
    char text[8];
    BytesToHexText(text, bytes, 4);
    EXPECT_EQ(std::string(text, 8), "009AF05C");

    struct Case {
        std::string text;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"009af05c", {0x00, 0x9A, 0xF0, 0x5C}},
        {"ABC", {0xAB, 0xC0}},
        {"G0", {0x00}}, // no validation: 'G' - 55 = 16, low four bits 0
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out(c.bytes.size() + 1, 0xEE);
        HexTextToBytes(out.data(), c.text.data(), static_cast<int>(c.text.size()));
        EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.end() - 1), c.bytes) << c.text;
        EXPECT_EQ(out.back(), 0xEE) << c.text; // nothing written past the bytes
    }
}

} // namespace
