// The simulated SDK camera's save of its recording into a file: the frames
// of the save ranges go through the recorded-data container and appear
// under the path only when whole; a stop, a disconnect or a full disk
// mid-save leaves nothing under the path, and the camera's notices say
// how the save went.

#include "BlockListTexts.h"
#include "SimulatedV5Camera.h"
#include "outside/tvrs/Container.h"
#include "support/CaseName.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <optional>

namespace {

using camdoctest::SimulatedV5Camera;
using camdoctest::BlockItem;
using camdoctest::BlockList;

struct Notices {
    void Add(int32_t event, const std::string& text)
    {
        std::lock_guard hold(lock);
        events.push_back(event);
        texts.push_back(text);
    }
    std::mutex lock;
    std::vector<int32_t> events;
    std::vector<std::string> texts;
};

enum class Interruption { None, Stop, Disconnect, DiskFull };

struct SaveCase {
    const char* name;
    Interruption interruption;
    bool fileLeft;
    bool endNotice; // the camera reports the save's end (event 13)
};

class SimulatedSave : public testing::TestWithParam<SaveCase> {
protected:
    SimulatedSave()
    {
        sim.doc.SetStatusText("READY");
        // Two blocks recorded; frames 10..19 of block 0 and 0..4 of block 1
        // to save.
        sim.camera->SetSegmentBlocks(1, BlockList({BlockItem(0, "0.99"), BlockItem(1, "0.49")}),
                                     BlockList({BlockItem(0, "10.19"), BlockItem(1, "0.4")}));
        sim.camera->SetSaveFrameSize(8, 4);
        sim.camera->SetSaveSink([this](int32_t event, const std::string& text) { notices.Add(event, text); });
        path = (folder.path() / "cam_1.tvr").string();
    }
    ~SimulatedSave() override { sim.camera->SetSaveSink(nullptr); }

    void Settle()
    {
        sim.camera->Drain();
        sim.control.DeliverPosted();
    }

    testing_support::TempDir folder;
    SimulatedV5Camera sim;
    Notices notices;
    std::string path;
};

TEST_P(SimulatedSave, TheFileAppearsOnlyWhenWhole)
{
    const SaveCase& c = GetParam();
    ASSERT_EQ(sim.doc.SwitchPlaySegment(1), 1);
    Settle();
    const int32_t expected = sim.doc.GetTransferFrameCount(0);
    ASSERT_EQ(expected, 15);

    std::optional<testing_support::FileSizeLimit> limit;
    if (c.interruption == Interruption::Stop)
        sim.camera->HoldSave(true);
    if (c.interruption == Interruption::Disconnect)
        sim.camera->DisconnectAfterSavedFrames(3);
    if (c.interruption == Interruption::DiskFull)
        limit.emplace(400); // a few frames of 96 bytes (of 15), then the disk is full

    sim.doc.SetSaveFilePath(path);
    ASSERT_EQ(sim.doc.SaveStart(), 1);
    Settle();
    if (c.interruption == Interruption::Stop) {
        EXPECT_TRUE(sim.camera->IsSaving()) << "a held save waits";
        EXPECT_FALSE(std::filesystem::exists(path)) << "nothing under the name while it runs";
        ASSERT_EQ(sim.doc.CameraCommand7(), 1);
        sim.camera->ContinueSave(1);
        Settle();
    }
    limit.reset();
    EXPECT_FALSE(sim.camera->IsSaving());
    EXPECT_EQ(sim.camera->SaveFrameTotal(), expected);

    EXPECT_EQ(std::filesystem::exists(path), c.fileLeft);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().string(), path) << "no staged file is left beside it";
    ASSERT_FALSE(notices.events.empty());
    EXPECT_EQ(notices.events.front(), 11);
    EXPECT_EQ(notices.texts.front(), std::to_string(15 * 96)) << "the bytes to save";
    EXPECT_EQ(notices.events.back() == 13, c.endNotice);
    if (!c.fileLeft)
        return;
    tvrs::ContainerReader reader;
    reader.Open(path, true);
    const tvrs::Recording& data = reader.Data();
    ASSERT_EQ(data.index.size(), static_cast<size_t>(expected));
    EXPECT_EQ(data.index.front().block, 0);
    EXPECT_EQ(data.index.front().frame, 10);
    EXPECT_EQ(data.index.back().block, 1);
    EXPECT_EQ(data.index.back().frame, 4);
    std::vector<std::byte> pixels(96);
    reader.ReadFrame(1, pixels);
    EXPECT_EQ(pixels.front(), std::byte{11}) << "each frame carries its own bytes";
    EXPECT_EQ(notices.texts[notices.texts.size() - 2], std::to_string(15 * 96)) << "the last progress: all bytes";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, SimulatedSave,
    testing::Values(SaveCase{"whole save", Interruption::None, true, true},
                    SaveCase{"stopped by command 7", Interruption::Stop, false, true},
                    SaveCase{"camera disconnects mid-save", Interruption::Disconnect, false, false},
                    SaveCase{"disk full mid-save", Interruption::DiskFull, false, true}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

} // namespace
