// A conversion's workers each read through a reader of their own, all at
// once, their frames from one shared pool and the rows shape learned by the
// first of them: every frame is the one the document reads at its position,
// at its depth (the parts of this recording differ in depth), and a frame a
// worker still holds is never handed out again for another read. The share
// outlives a run for the next one, but not an open of other files: a run
// after the document opened a recording of another size reads that one's
// frames.

#include "TvrsFixtures.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <map>
#include <thread>

namespace {

class TvrsFrameReaders : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    // A colour first part and a grey second one, of the same size.
    void SetUp() override
    {
        tvrsfix::Options o;
        o.parts = 2;
        const int64_t count = tvrsfix::FrameCount(o);
        const std::array formats = {tvrs::PixelFormat::Bgr24, tvrs::PixelFormat::Mono8};
        for (int part = 0; part < 2; ++part) {
            o.format = formats[static_cast<size_t>(part)];
            ASSERT_TRUE(tvrsfix::WritePart(tvrsfix::PartPath(path_, part + 1), o, part + 1, count * part / 2,
                                           count * (part + 1) / 2));
        }
        for (int16_t block = 0; block < 2; ++block) {
            const int32_t n = o.blockFrames[static_cast<size_t>(block)];
            for (int32_t frame = -(n / 2); frame < n - n / 2; ++frame)
                positions_.push_back({block, frame});
        }
        ASSERT_TRUE(reference_.OpenFiles(path_));
        for (const BlockFrame& at : positions_) {
            expected_[at] = reference_.ReadFrame(at, false);
            ASSERT_TRUE(expected_[at]);
        }
    }

    // Another recording, of another size and length.
    static tvrsfix::Options OtherOptions()
    {
        tvrsfix::Options other;
        other.format = tvrs::PixelFormat::Bgr24;
        other.width = 40;
        other.height = 30;
        other.blockFrames = {6};
        return other;
    }

    testing_support::TempDir dir_;
    const std::string path_ = (dir_ / "rec.tvr").string();
    ui::MessageBoxAnswers boxes_;
    CTvrsDoc reference_;
    std::vector<BlockFrame> positions_;
    std::map<BlockFrame, std::shared_ptr<const Bitmap>> expected_;
};

TEST_F(TvrsFrameReaders, WorkersReadTheDocumentsFramesAtOnce)
{
    constexpr int kWorkers = 8;
    for (const bool documentReadFirst : {false, true}) {
        SCOPED_TRACE(documentReadFirst ? "the document read a frame before" : "the readers read first");
        CTvrsDoc doc;
        ASSERT_TRUE(doc.OpenFiles(path_));
        // The document's own shape seeds the readers: a grey one here, while
        // the workers start in the colour part.
        if (documentReadFirst) {
            ASSERT_TRUE(doc.ReadFrame(positions_.back(), false));
        }
        std::array<int, kWorkers> wrong{};
        std::array<std::vector<std::shared_ptr<const Bitmap>>, kWorkers> held;
        std::vector<std::thread> workers;
        for (int w = 0; w < kWorkers; ++w) {
            workers.emplace_back([&, w] {
                const std::unique_ptr<FrameReader> reader = doc.OpenFrameReader(false, kWorkers);
                // Each worker starts elsewhere and goes round once.
                const size_t n = positions_.size();
                for (size_t i = 0; i < n; ++i) {
                    const BlockFrame& at = positions_[(i + static_cast<size_t>(w) * n / kWorkers) % n];
                    std::shared_ptr<const Bitmap> frame = reader->Read(at);
                    if (!frame || *frame != *expected_.at(at))
                        ++wrong[static_cast<size_t>(w)];
                    // A few frames stay in hand, as queued ones do.
                    if (i % 5 == 0)
                        held[static_cast<size_t>(w)].push_back(std::move(frame));
                }
            });
        }
        for (std::thread& t : workers)
            t.join();
        for (int w = 0; w < kWorkers; ++w) {
            EXPECT_EQ(wrong[static_cast<size_t>(w)], 0) << "worker " << w;
            const size_t n = positions_.size();
            for (size_t k = 0; k < held[static_cast<size_t>(w)].size(); ++k) {
                const BlockFrame& at = positions_[(k * 5 + static_cast<size_t>(w) * n / kWorkers) % n];
                ASSERT_TRUE(held[static_cast<size_t>(w)][k]);
                EXPECT_EQ(*held[static_cast<size_t>(w)][k], *expected_.at(at)) << "worker " << w << ", frame held";
            }
        }
    }
}

TEST_F(TvrsFrameReaders, ARunAfterAnotherOpenReadsTheNewRecordingsFrames)
{
    const tvrsfix::Options other = OtherOptions();
    const std::string otherPath = (dir_ / "other.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(otherPath, other).empty());
    CTvrsDoc otherReference;
    ASSERT_TRUE(otherReference.OpenFiles(otherPath));

    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles(path_));
    {
        // The first run learns this recording's shape and maps its frames.
        const std::unique_ptr<FrameReader> reader = doc.OpenFrameReader(false, 1);
        for (const BlockFrame& at : positions_) {
            const auto frame = reader->Read(at);
            ASSERT_TRUE(frame);
            EXPECT_EQ(*frame, *expected_.at(at));
        }
    }
    for (const std::string& path : {otherPath, path_}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(doc.OpenFiles(path));
        CTvrsDoc& reference = path == otherPath ? otherReference : reference_;
        const std::unique_ptr<FrameReader> reader = doc.OpenFrameReader(false, 1);
        const int32_t first = tvrsfix::FirstFrame(path == otherPath ? other.blockFrames[0] : 20);
        for (int32_t frame = first; frame < first + 4; ++frame) {
            const BlockFrame at{0, frame};
            const auto read = reader->Read(at);
            const auto want = reference.ReadFrame(at, false);
            ASSERT_TRUE(read && want);
            EXPECT_EQ(read->width(), want->width());
            EXPECT_EQ(*read, *want) << "frame " << frame;
        }
    }
}

// A reader copies the document's converters outside its lock, so the
// document may open another recording while readers are being opened: a
// frame read is the one recording's or the other's, never a mix of the two
// (or none while the document is between them), and no open waits for the
// readers or breaks one.
TEST_F(TvrsFrameReaders, ReadersOpenedWhileAnotherRecordingOpensReadOneOfThem)
{
    const tvrsfix::Options other = OtherOptions();
    const std::string otherPath = (dir_ / "other.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(otherPath, other).empty());
    CTvrsDoc otherReference;
    ASSERT_TRUE(otherReference.OpenFiles(otherPath));
    // A position both recordings have.
    const BlockFrame at{0, 0};
    const std::shared_ptr<const Bitmap> theOther = otherReference.ReadFrame(at, false);
    ASSERT_TRUE(theOther);

    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles(path_));
    constexpr int kWorkers = 4;
    std::atomic<bool> stop = false;
    std::array<int, kWorkers> reads{};
    std::array<int, kWorkers> wrong{};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            while (!stop) {
                const std::unique_ptr<FrameReader> reader = doc.OpenFrameReader(false, kWorkers);
                // Read twice: the second read comes from the reader's own
                // copies once its share is seeded.
                for (int k = 0; k < 2; ++k) {
                    const std::shared_ptr<const Bitmap> frame = reader->Read(at);
                    ++reads[static_cast<size_t>(w)];
                    if (frame && *frame != *expected_.at(at) && *frame != *theOther)
                        ++wrong[static_cast<size_t>(w)];
                }
            }
        });
    }
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(doc.OpenFiles(otherPath));
        ASSERT_TRUE(doc.OpenFiles(path_));
    }
    stop = true;
    for (std::thread& t : workers)
        t.join();
    for (int w = 0; w < kWorkers; ++w) {
        EXPECT_GT(reads[static_cast<size_t>(w)], 0) << "worker " << w;
        EXPECT_EQ(wrong[static_cast<size_t>(w)], 0) << "worker " << w;
    }
    // Once the opens are over, a reader reads the recording open now.
    const std::unique_ptr<FrameReader> reader = doc.OpenFrameReader(false, 1);
    const std::shared_ptr<const Bitmap> frame = reader->Read(at);
    ASSERT_TRUE(frame);
    EXPECT_EQ(*frame, *expected_.at(at));
}

} // namespace
