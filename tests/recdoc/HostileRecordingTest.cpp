// Recordings whose texts or files are hostile: the open fails with one line
// naming the file (a damaged file's line), keeps nothing open and never
// allocates what a text merely claims; special files fail at once.

#include "TvrsFixtures.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"
#include "recdoc/TvrsDoc.h"
#include "support/CaseName.h"
#include "support/TempDir.h"
#include "strings/StringIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace {

class HostileRecordingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }
    void SetUp() override { CTvrsDoc::OpenErrors().clear(); }
    void TearDown() override { CTvrsDoc::OpenErrors().clear(); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // The text of every box the open showed.
    std::string Shown() const
    {
        std::string text;
        for (const ui::MessageBoxRequest& box : boxes_.Asked())
            text += box.text + "\n";
        return text;
    }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
};

// A block text of n items, numbered from `from`, every one without frames.
std::string BlockText(long claimed, int n, int from)
{
    std::string text = std::to_string(claimed);
    for (int i = 0; i < n; ++i)
        text += "/" + std::to_string(from + i) + " 261217120000 000 000 0.-1";
    return text;
}

struct TextCase {
    const char* name;
    std::function<void(tvrsfix::Options&)> write;
    bool opens;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostileTexts : public HostileRecordingTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(HostileTexts, RefusedAsADamagedFileNamingIt)
{
    tvrsfix::Options o;
    o.blockFrames = {4};
    GetParam().write(o);
    ASSERT_FALSE(tvrsfix::WriteRecording(Path("rec.tvr"), o).empty());
    CTvrsDoc doc;
    EXPECT_EQ(doc.OnOpenDocument(Path("rec.tvr")), GetParam().opens) << Shown();
    if (GetParam().opens)
        return;
    EXPECT_NE(Shown().find(Path("rec.tvr") + ", FcErrNo:205"), std::string::npos) << Shown();
    EXPECT_EQ(CTvrsDoc::OpenFileCount(), 0) << "nothing of the file stays open";
    EXPECT_LE(doc.FrameBufferBytes(), 40 + 4 * 64 * 48 * 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileTexts,
    ::testing::Values(
        TextCase{"pz open size of its own frames doubled", [](tvrsfix::Options& o) { o.cameraType = "pz5"; }, true},
        TextCase{"pz open size claiming 65535x65535",
                 [](tvrsfix::Options& o) {
                     o.cameraType = "pz5";
                     o.properties[19] = "4294967295";
                 },
                 false},
        TextCase{"pz open size claiming 8192x8192",
                 [](tvrsfix::Options& o) {
                     o.cameraType = "pz5";
                     o.properties[19] = std::to_string((8192 << 16) | 8192);
                 },
                 false},
        TextCase{"block text naming blocks the file lacks",
                 [](tvrsfix::Options& o) { o.properties[91] = BlockText(3, 3, 100); }, false},
        TextCase{"block text claiming 2147483647 blocks",
                 [](tvrsfix::Options& o) { o.properties[91] = BlockText(2147483647, 1, 0); }, false}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

// A copy cut short, first part or later one: the one box names the
// recording and says it is truncated, not only that its format is wrong.
TEST_F(HostileRecordingTest, TruncatedPartSaysItIsTruncated)
{
    for (const int cutPart : {0, 1}) {
        SCOPED_TRACE(cutPart);
        CTvrsDoc::OpenErrors().clear();
        ui::MessageBoxAnswers boxes;
        testing_support::TempDir dir;
        tvrsfix::Options o;
        o.parts = 2;
        const std::vector<std::string> parts = tvrsfix::WriteRecording((dir / "rec.tvr").string(), o);
        ASSERT_EQ(parts.size(), 2u);
        const std::string cut = parts[static_cast<size_t>(cutPart)];
        std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 100);
        CTvrsDoc doc;
        EXPECT_FALSE(doc.OnOpenDocument((dir / "rec.tvr").string()));
        ASSERT_EQ(boxes.Asked().size(), 1u);
        const std::string& shown = boxes.Asked().front().text;
        const std::string line = (dir / "rec.tvr").string() + ", FcErrNo:226, " + win::LoadStringText(IDS_FILE_TRUNCATED);
        EXPECT_NE(shown.find(line), std::string::npos) << shown;
        EXPECT_EQ(CTvrsDoc::OpenFileCount(), 0);
    }
}

// A FIFO under a part's name would block the open (and the user-interface
// thread) until something wrote to it.
TEST_F(HostileRecordingTest, SpecialFilesAsPartsFailAtOnce)
{
    for (const char* fifoName : {"rec.tvr", "rec-V2.tvr"}) {
        SCOPED_TRACE(fifoName);
        testing_support::TempDir dir;
        tvrsfix::Options o;
        o.parts = 2;
        const std::vector<std::string> parts = tvrsfix::WriteRecording((dir / "rec.tvr").string(), o);
        ASSERT_EQ(parts.size(), 2u);
        std::filesystem::remove(dir / fifoName);
        ASSERT_EQ(::mkfifo((dir / fifoName).c_str(), 0600), 0);
        CTvrsDoc doc;
        EXPECT_FALSE(doc.OnOpenDocument((dir / "rec.tvr").string()));
        EXPECT_EQ(CTvrsDoc::OpenFileCount(), 0);
        CTvrsDoc::OpenErrors().clear();
    }
}

} // namespace

namespace {

// A recording of large frames opens, its first frame shown, holding no
// frame buffer beside the frame: the buffer sized for the converter's
// frames is only filled while frames come through it, and frames that come
// as rows never do.
TEST_F(HostileRecordingTest, LargeFramesOpenWithoutAFrameBufferBesideTheFrame)
{
    struct Case {
        tvrs::PixelFormat format;
        const char* name;
    };
    for (const Case c : {Case{tvrs::PixelFormat::Mono8, "grey"}, Case{tvrs::PixelFormat::Bgr24, "colour"}}) {
        tvrsfix::Options o;
        o.format = c.format;
        o.width = 2048;
        o.height = 1536;
        o.blockFrames = {2};
        const std::string path = Path(std::string("large-") + c.name + ".tvr");
        ASSERT_FALSE(tvrsfix::WriteRecording(path, o).empty()) << c.name;
        CTvrsDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(path)) << c.name << ": " << Shown();
        int32_t width = 0;
        int32_t height = 0;
        ASSERT_TRUE(doc.GetImageSize(width, height)) << c.name;
        EXPECT_EQ(width, 2048) << c.name;
        EXPECT_EQ(height, 1536) << c.name;
        EXPECT_GE(doc.FrameBufferBytes(), int64_t{2048} * 1536 * 3) << c.name << ": sized for the frames";
        EXPECT_EQ(doc.FrameBufferHeldBytes(), 0) << c.name << ": a second copy of the frame is held";
        doc.OnCloseDocument();
    }
}

} // namespace
