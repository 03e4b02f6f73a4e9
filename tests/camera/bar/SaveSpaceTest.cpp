// The save-space check of one camera before its automatic download, over a
// real temporary folder and a volume double that gives the free space and
// the file system.

#include "AllCamerasFixture.h"
#include "support/TempDir.h"
#include "camera/bar/SarnBarSavePort.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using bartest::CallLog;

struct VolumeHost : bartest::RecordingHost {
    std::string saveFolder;
    std::string oneShotFolder;
    std::optional<uint64_t> freeBytes = uint64_t {1} << 40;
    conversion::VolumeKind kind = conversion::VolumeKind::Other;
    std::string SaveFolder() const override { return saveFolder; }
    std::string OneShotOutputFolder() const override { return oneShotFolder; }
    conversion::VolumeProbe VolumeProbe() const override
    {
        return {[this](const std::string&) { return freeBytes; }, [this](const std::string&) { return kind; }};
    }
};

// 100 frames of 640x480 at one byte a pixel: 30720000 bytes of recorded data.
class SizedDoc : public bartest::ScriptedDoc {
public:
    explicit SizedDoc(CallLog& log) : ScriptedDoc(log, 9, "cam") { SetFormats(1); }
    std::string GetPlayFrameSizeStr() override { return size; }
    int32_t GetFrameCount() override { return frames; }
    int64_t GetFrameDataBytes() override { return 640 * 480; }
    void SetFormats(size_t count) { saveFormats_.assign(count, SaveFormat {}); }

    std::string size = "640x480";
    int32_t frames = 100;
};

constexpr uint64_t kRecordingBytes = 100ull * 640 * 480;

class SaveSpace : public ::testing::Test {
protected:
    SaveSpace()
    {
        host->saveFolder = folder.string();
        host->settings.conversion.defConvType = 3;
        bar.CreateBarWindow(window);
    }
    // The check's answer; the one error box's text in shown ("" without
    // one), and whether 0x8010 was posted.
    bool Check(std::string& shown, bool& posted)
    {
        const size_t before = boxes.Asked().size();
        const size_t queued = window->Size();
        const bool result = bar.CheckSaveSpaceForDoc(&doc);
        shown = boxes.Asked().size() > before ? boxes.Asked().back().text : std::string();
        posted = window->Size() > queued;
        return result;
    }

    testing_support::TempDir scratch;
    const std::filesystem::path& folder = scratch.path();
    std::shared_ptr<VolumeHost> host = std::make_shared<VolumeHost>();
    std::shared_ptr<ui::MessageQueue> window = std::make_shared<ui::MessageQueue>();
    CSarnBar bar {host};
    CallLog log;
    SizedDoc doc {log};
    ui::MessageBoxAnswers boxes;
};

TEST_F(SaveSpace, TheFolderTheSpaceAndTheFileSystemLimitDecide)
{
    const std::string interrupts = "Auto Record/Download interrupts.\n\n";
    struct Case {
        const char* name;
        std::function<void()> set;
        bool passes;
        std::string message;
    };
    const Case cases[] = {
        {"room and no limit", [] {}, true, ""},
        {"exactly the recording's bytes free", [this] { host->freeBytes = kRecordingBytes; }, true, ""},
        {"one byte short", [this] { host->freeBytes = kRecordingBytes - 1; }, false,
         "There is no sufficient disk availability for camera automatic control.\n\n\tRequired size : 29.3 MB\n"
         "\tavailability      : 29.3 MB\n\n"
             + interrupts},
        {"free space unreadable", [this] { host->freeBytes.reset(); }, false,
         "Failed to get disk capacity. The right size calculation cannot be performed.\n" + folder.string()
             + interrupts},
        {"folder missing", [this] { host->saveFolder = (folder / "gone").string(); }, false, interrupts},
        {"folder with a reserved character", [this] { host->saveFolder = folder.string() + "/a?b"; }, false,
         interrupts},
        {"over the FAT32 file limit", [this] {
             host->kind = conversion::VolumeKind::Fat32;
             doc.frames = 14000;
         },
         false, "Limitation of size of file of filesystem.\n\n\tdownload size : 4101.6 MB\n\n" + interrupts},
    };
    for (const Case& c : cases) {
        host->saveFolder = folder.string();
        host->freeBytes = uint64_t {1} << 40;
        host->kind = conversion::VolumeKind::Other;
        doc.frames = 100;
        c.set();
        std::string shown;
        bool posted = false;
        EXPECT_EQ(Check(shown, posted), c.passes) << c.name;
        EXPECT_EQ(shown, c.message) << c.name;
        EXPECT_EQ(posted, !c.passes) << c.name;
    }
}

TEST_F(SaveSpace, OnlyTheRecordedDataFormatIsEstimatedAsRecordedDataWhateverTheConversionType)
{
    // The images of conversion type 3 take more than the recording's own
    // bytes; with one save format the recording's bytes are all it asks.
    host->freeBytes = kRecordingBytes;
    std::string shown;
    bool posted = false;
    EXPECT_TRUE(Check(shown, posted));
    doc.SetFormats(2);
    EXPECT_FALSE(Check(shown, posted));
    EXPECT_NE(shown.find("Required size"), std::string::npos);
}

TEST_F(SaveSpace, AFrameSizeThatDoesNotReadLeavesNothingToEstimate)
{
    host->freeBytes = 0;
    doc.size = "---";
    std::string shown;
    bool posted = false;
    EXPECT_TRUE(Check(shown, posted)) << "an empty list asks for no bytes";
    doc.size = "640x480";
    EXPECT_FALSE(Check(shown, posted));
}

TEST_F(SaveSpace, ARegisteredCamerasSaveAsksTheBar)
{
    SarnBarSavePort port(bar);
    EXPECT_FALSE(port.IsOneShotControl());
    host->saveFolder = (folder / "gone").string();
    EXPECT_FALSE(port.CheckSaveSpaceForDoc(doc));
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked().front().text, "Auto Record/Download interrupts.\n\n");
}

TEST_F(SaveSpace, TheOneShotRunSavesIntoItsOwnFolder)
{
    host->SetOneShotRunning(true);
    host->oneShotFolder = (folder / "missing").string();
    std::string shown;
    bool posted = false;
    EXPECT_FALSE(Check(shown, posted));
    host->oneShotFolder = folder.string();
    host->saveFolder.clear();
    EXPECT_TRUE(Check(shown, posted));
}

} // namespace
