// The lookup table between a recording's converter and table files: a
// saved table loads back to the same table, a refused file leaves the
// converter's table alone, and a loaded table shows at once with the
// encoding "TABLE".

#include "TvrsFixtures.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"
#include "recdoc/TvrsDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

bool AnyLit(const Bitmap& b)
{
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width() * b.bitCount() / 8; ++x) {
            if (b.row(y)[x] != 0)
                return true;
        }
    }
    return false;
}

class TvrsDocLut : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    void Open()
    {
        const std::string path = (dir_ / "rec.tvr").string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path, tvrsfix::Options{}).empty());
        ASSERT_TRUE(doc_.OpenFiles(path));
    }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    std::string Read(const std::string& name) const { return testing_support::TempDir::read(dir_ / name); }
    // Saves the converter's table; its file text.
    std::string Saved(const std::string& name)
    {
        std::string message;
        EXPECT_EQ(doc_.SaveLutTable(File(name), nullptr, message), LutSaveResult::Saved) << message;
        return Read(name);
    }
    // A table file of 4096 entries, entry i = f(i).
    std::string WriteTable(const std::string& name, uint16_t (*f)(int))
    {
        LutTable t;
        for (int i = 0; i < kLutEntryCount; ++i)
            t[static_cast<size_t>(i)] = f(i);
        std::string message;
        EXPECT_EQ(SaveLutTableFile(File(name), t, nullptr, message), LutSaveResult::Saved);
        return File(name);
    }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    CTvrsDoc doc_;
};

TEST_F(TvrsDocLut, SavedTableLoadsBackUnchanged)
{
    Open();
    doc_.SetLuminanceEncodingText("TABLE");
    const std::string first = Saved("first.txt");
    std::string message;
    ASSERT_TRUE(doc_.LoadLutTable(File("first.txt"), message)) << message;
    EXPECT_EQ(Saved("second.txt"), first);
}

TEST_F(TvrsDocLut, LoadedTableReachesTheConverter)
{
    Open();
    const std::string loaded = WriteTable("ramp.txt", [](int i) { return static_cast<uint16_t>(4095 - i); });
    std::string message;
    ASSERT_TRUE(doc_.LoadLutTable(loaded, message)) << message;
    EXPECT_EQ(Saved("back.txt"), Read("ramp.txt"));
}

TEST_F(TvrsDocLut, RefusedFileLeavesTheConvertersTable)
{
    Open();
    std::string message;
    ASSERT_TRUE(doc_.LoadLutTable(WriteTable("ramp.txt", [](int i) { return static_cast<uint16_t>(i / 2); }),
                                  message));
    std::string shortFile = Read("ramp.txt");
    shortFile.resize(shortFile.rfind("\r\n", shortFile.size() - 3) + 2); // one entry line less
    dir_.write("short.txt", shortFile);
    EXPECT_FALSE(doc_.LoadLutTable(File("short.txt"), message));
    EXPECT_EQ(message, win::LoadStringText(4444));
    EXPECT_EQ(Saved("back.txt"), Read("ramp.txt"));
}

TEST_F(TvrsDocLut, LoadedTableShowsWithTableEncoding)
{
    Open();
    doc_.SetLuminanceEncodingText("TABLE");
    std::string message;
    ASSERT_TRUE(doc_.LoadLutTable(WriteTable("same.txt", [](int i) { return static_cast<uint16_t>(i); }), message));
    ASSERT_TRUE(doc_.GetBitmap());
    EXPECT_TRUE(AnyLit(*doc_.GetBitmap()));
    ASSERT_TRUE(doc_.LoadLutTable(WriteTable("dark.txt", [](int) { return uint16_t{0}; }), message));
    ASSERT_TRUE(doc_.GetBitmap());
    EXPECT_FALSE(AnyLit(*doc_.GetBitmap())) << "the shown frame uses the all-dark table";
}

TEST_F(TvrsDocLut, NoTableFromTheConverterWritesNoFile)
{
    Open();
    doc_.CloseMedia();
    std::string message;
    EXPECT_EQ(doc_.SaveLutTable(File("lut.txt"), nullptr, message), LutSaveResult::WriteFailed);
    EXPECT_EQ(message, "Failed FC:GetLutTableData.");
    EXPECT_FALSE(std::filesystem::exists(File("lut.txt")));
}

} // namespace
