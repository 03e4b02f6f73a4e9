// A pane cleared, its document closed and another document put in its place
// while the layout plays and a conversion reads another pane: the layout's
// player reads each pane from the snapshot it took, so it never reads a
// document that is going, and the close waits for the synchronisation that
// pinned the document. Several runs, as the race wants luck; CI runs this
// under both sanitizers.

#include "conversion/DocConversionSource.h"
#include "docview/BNLightPlayThread.h"
#include "docview/DocMessages.h"
#include "docview/PlayerClock.h"
#include "filedocs/AviDoc.h"
#include "filedocs/ThumbnailDoc.h"
#include "outside/OutsideClasses.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageQueue.h"

#include "SampleRecordings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>

namespace {

constexpr int kRuns = 6;

// A movie document as its frame window holds it: owned through a shared
// pointer, its close requests posted to its own queue.
struct Movie {
    explicit Movie(const std::string& path) { ok = doc->OnOpenDocument(path); }
    std::shared_ptr<CAviDoc> doc = std::make_shared<CAviDoc>();
    std::shared_ptr<ui::MessageQueue> window = std::make_shared<ui::MessageQueue>();
    bool ok = false;
    bool Setup()
    {
        doc->SetFrameTarget(window);
        doc->SetMainFramePorts({});
        return ok;
    }
    // Carries out the posted close requests as the frame window does; true
    // once the document closed.
    bool CarryOutCloses()
    {
        for (const ui::MessageQueue::Message& m : window->Take())
            if (m.msg == kMsgCloseDocument && doc)
                doc->CarryOutClose(m.wParam, [this] {
                    doc->OnCloseDocument();
                    doc.reset();
                });
        return !doc;
    }
};

TEST(PaneCloseRace, APaneClosedWhileTheLayoutPlaysAndAnotherPaneConvertsClosesAfterItsLastSynchronisation)
{
    outside::RegisterOutsideClasses();
    testing_support::TempDir dir;
    const std::array<int, 4> rates{1000, 500, 250, 100};
    std::array<std::string, 4> paths;
    for (size_t i = 0; i < paths.size(); ++i) {
        sample::AviOptions options;
        options.width = 48;
        options.height = 32;
        options.frames = 40;
        options.rate = rates[i];
        paths[i] = (dir / ("m" + std::to_string(i) + ".avi")).string();
        ASSERT_TRUE(sample::WriteAvi(paths[i], options));
    }
    SteadyPlayerClock clock;
    BNLightPlayerFactory players(clock, 50);
    CBNLightDoc::SetPlayerFactory(&players);
    struct Restore {
        ~Restore() { CBNLightDoc::SetPlayerFactory(nullptr); }
    } restore;

    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        std::array<std::unique_ptr<Movie>, 4> movies;
        for (size_t i = 0; i < movies.size(); ++i) {
            movies[i] = std::make_unique<Movie>(paths[i]);
            ASSERT_TRUE(movies[i]->Setup());
        }
        auto layout = std::make_unique<CThumbnailDoc>();
        for (int pane = 0; pane < 4; ++pane)
            layout->Panes()->SetPaneDoc(pane, movies[static_cast<size_t>(pane)]->doc.get());
        layout->Panes()->SetLayoutCount(4);
        layout->SetViewRect({0, 0, 320, 240});
        layout->UpdateLayoutBar();
        layout->SetSynchronising(false);
        auto layoutWindow = std::make_shared<ui::MessageQueue>();
        layout->SetFrameTarget(layoutWindow);
        auto viewQueue = std::make_shared<ui::MessageQueue>();
        auto view = std::make_shared<ui::FrameChangedSignal>(viewQueue, 1);
        layout->AddFrameReceiver(view, true);
        layout->SetCurFrame(BlockFrame(0, 0));
        layout->SetLoopPlay(1);
        layout->SetPlayRateLabel("1000");
        layout->StartPlayer();
        layout->Play();

        // The conversion of the last pane, reading on its worker all along.
        auto conversion = std::make_unique<conversion::DocConversionSource>(*movies[3]->doc, true);
        std::atomic<bool> stop{false};
        std::atomic<int> reads{0};
        std::atomic<int> failedReads{0};
        std::thread converter([&] {
            while (!stop) {
                ++reads;
                failedReads += conversion->ReadFrame(BlockFrame(0, reads % 40)) == nullptr;
            }
        });

        const size_t closing = static_cast<size_t>(run % 3);
        std::weak_ptr<CAviDoc> closed = movies[closing]->doc;
        bool closeAsked = false;
        std::unique_ptr<Movie> replacement;
        int presented = 0;
        int presentedAfterClose = 0;
        // The layout plays on after the close, however slow the machine: a
        // close never carried out, or a layout that stops, keeps the test
        // here until its timeout fails it.
        while (presentedAfterClose < 8) {
            if (presented == 2 + run && !closeAsked) {
                // The user closes the pane's recording, the layout playing
                // on; a few steps later another one goes into the pane.
                layout->Panes()->SetPaneDoc(static_cast<int>(closing), nullptr);
                EXPECT_TRUE(movies[closing]->doc->RequestClose());
                closeAsked = true;
            }
            if (presented == 6 + run && closeAsked && !replacement) {
                replacement = std::make_unique<Movie>(paths[(closing + 1) % 3]);
                EXPECT_TRUE(replacement->Setup());
                layout->Panes()->SetPaneDoc(static_cast<int>(closing), replacement->doc.get());
            }
            if (closeAsked)
                movies[closing]->CarryOutCloses();
            if (viewQueue->Take().empty()) {
                std::this_thread::yield();
                continue;
            }
            const uint64_t number = view->Take();
            ++presented;
            presentedAfterClose += replacement && closed.expired();
            view->MarkPresented(number);
            layoutWindow->Take();
        }
        layout->Stop();
        layout->StopPlayer();
        stop = true;
        converter.join();
        conversion.reset();

        EXPECT_TRUE(closed.expired()) << "the closed pane's document went once no synchronisation pinned it";
        EXPECT_GT(reads.load(), 0);
        EXPECT_EQ(failedReads.load(), 0) << "the conversion read every frame while the panes changed";
        ASSERT_NE(replacement, nullptr);
        EXPECT_EQ(layout->Panes()->GetPaneDoc(static_cast<int>(closing)), replacement->doc.get());

        layout->OnCloseDocument();
        layout.reset();
        for (auto& movie : movies)
            if (movie->doc)
                movie->doc->OnCloseDocument();
        replacement->doc->OnCloseDocument();
    }
}

} // namespace
