#include "conversion/ui/ConvertingDlg.h"

#include "conversion/SequenceWriters.h"
#include "platform/win/StringTable.h"
#include "support/LimitedThreads.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

using namespace conversion;

namespace {

class TenFrames : public ConversionSource {
public:
    int32_t GetRecordRate() const override { return 100; }
    SBILIST GetBlockList() const override
    {
        SBILIST list;
        list.mode = 0;
        SbiBlock block;
        block.number = 0;
        block.first = 0;
        block.last = 9;
        list.blocks.push_back(block);
        list.count = 1;
        return list;
    }
    BlockRangeList GetSelectedRanges() const override { return {{0, 0, 9}}; }
    std::shared_ptr<const Bitmap> ReadFrame(const BlockFrame&) const override
    {
        return std::make_shared<Bitmap>(4, 4, 24);
    }
    std::string GetFilePath() const override { return "/nonexistent/ten.tvr"; }
};

// Writes nothing; after `holdAfter` frames it waits until released, so a test
// can press Interruption while the run is known to be mid-way.
class HeldWriter : public FrameWriter {
public:
    explicit HeldWriter(int holdAfter) : holdAfter_(holdAfter) {}
    bool OpenOutput(std::string&) override { return true; }
    std::unique_ptr<EncodedFrame> Encode(const Bitmap&, int32_t, int32_t, std::string&) const override
    {
        return std::make_unique<EncodedFrame>();
    }
    CommitResult Commit(EncodedFrame&, std::string&) override
    {
        if (++committed_ > holdAfter_) {
            std::unique_lock lock(mutex_);
            holding_ = true;
            changed_.notify_all();
            changed_.wait(lock, [&] { return release_; });
        }
        return CommitResult::Done;
    }
    bool CloseOutput() override { return true; }
    void Discard() override {}
    std::string ResultPath() const override { return {}; }
    // Returns once a frame waits in the writer.
    void WaitUntilHolding()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return holding_; });
    }
    void Release()
    {
        {
            const std::lock_guard lock(mutex_);
            release_ = true;
        }
        changed_.notify_all();
    }

private:
    int holdAfter_;
    int committed_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool holding_ = false;
    bool release_ = false;
};

ConversionSettings Settings()
{
    ConversionSettings settings;
    settings.outPath = "/nonexistent/ten.bmp";
    settings.hiddenMode = true; // no information file in a folder that does not exist
    settings.workers = 2;
    int64_t clock = 0;
    settings.clockMs = [clock]() mutable { return clock += 1000; };
    return settings;
}

TEST(ConvertingDlg, ShowsCountsToTheLastFrame)
{
    win::SetStringLanguage(0x0409);
    TenFrames source;
    ConvExNormal composite(4, 4);
    HeldWriter writer(1000);
    ConvertingDlg dlg;
    ConversionRun run(source, composite, writer, nullptr, Settings(), dlg.Callbacks());
    const auto outcome = dlg.Execute(run);
    EXPECT_TRUE(outcome.result);
    EXPECT_EQ(outcome.framesWritten, 10);
    EXPECT_EQ(dlg.CountText(), "1 frames remaining");
    EXPECT_EQ(dlg.Progress(), 10);
    EXPECT_EQ(dlg.TimeText(), "0min 0sec remaining");
    EXPECT_FALSE(dlg.isVisible());
}

TEST(ConvertingDlg, InterruptionStopsTheRunAfterTheFrameInHand)
{
    win::SetStringLanguage(0x0409);
    TenFrames source;
    ConvExNormal composite(4, 4);
    HeldWriter writer(2);
    ConvertingDlg dlg;
    ConversionRun run(source, composite, writer, nullptr, Settings(), dlg.Callbacks());
    QObject::connect(&dlg, &ConvertingDlg::stepped, &dlg, [&](qint64 remaining) {
        if (remaining == 9) {
            // Pressed once the second frame is written and the third waits
            // in the writer, however far the run got meanwhile.
            writer.WaitUntilHolding();
            QTest::mouseClick(dlg.InterruptionButton(), Qt::LeftButton);
            writer.Release();
        }
    });
    const auto outcome = dlg.Execute(run);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(outcome.result);
    EXPECT_EQ(outcome.framesWritten, 3);
}

TEST(ConvertingDlg, BatchRunStaysHidden)
{
    TenFrames source;
    ConvExNormal composite(4, 4);
    HeldWriter writer(1000);
    ConvertingDlg dlg;
    ConversionRun run(source, composite, writer, nullptr, Settings(), dlg.Callbacks());
    bool seenVisible = false;
    QObject::connect(&dlg, &ConvertingDlg::stepped, &dlg, [&](qint64) { seenVisible |= dlg.isVisible(); });
    EXPECT_TRUE(dlg.Execute(run, false).result);
    EXPECT_FALSE(seenVisible);
}

// Without a thread for the run nothing is written, the window does not wait
// for an end that never comes, and the run fails saying why.
TEST(ConvertingDlg, ARunWithoutAThreadFailsAndSaysWhy)
{
    testing_support::LimitedExecutor executor(0);
    ConvertingDlg dlg(nullptr, executor);
    bool wrote = false;
    const auto outcome = dlg.Execute(
        [&] {
            wrote = true;
            return ConversionOutcome{.result = true};
        },
        [] {});
    EXPECT_FALSE(wrote);
    EXPECT_FALSE(outcome.result);
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_EQ(dlg.Messages(), std::vector<QString>{QString::fromStdString(
                                  std::make_error_code(std::errc::resource_unavailable_try_again).message())});
    EXPECT_FALSE(dlg.isVisible());
}

TEST(ConvertingDlg, CannotBeClosedWhileConverting)
{
    ConvertingDlg dlg;
    dlg.show();
    dlg.close();
    EXPECT_TRUE(dlg.isVisible());
}

} // namespace
