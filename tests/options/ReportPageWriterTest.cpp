// Pages written on workers while the next is composed: every page once,
// a document's in order, failures counted, nothing written after a
// discard, and never more than a few composed pages waiting. With a
// composition of the caller's, every page is composed before its write, on
// a thread of its own while another page is written; a composition that
// lets its page go as it begins has it written while its rows are
// composed. A page handed over
// with its fill is filled on a worker, before its composition and write.
// Where the executor runs out of threads, the writers that started compose
// their pages, and with none the caller writes each page as it comes. The
// writers follow the cores given: those the process may run on.

#include "options/ReportPageWriter.h"
#include "platform/win/Executor.h"
#include "platform/win/Thread.h"
#include "support/LimitedThreads.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

PGS_HANDLE PageHandle(int i) { return reinterpret_cast<PGS_HANDLE>(static_cast<intptr_t>(i + 1)); }
int PageNumber(PGS_HANDLE page) { return static_cast<int>(reinterpret_cast<intptr_t>(page)) - 1; }

// Records what the workers did; a write may be held at a gate.
struct Library {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> written;
    std::multiset<int> closed;
    std::multiset<int> composed;
    std::multiset<int> filled;
    bool composedBeforeWrite = true;
    bool filledFirst = true;
    bool filledOffTheAddingThread = true;
    std::thread::id adding;
    int writing = 0;
    int mostWriting = 0;
    bool gateOpen = true;

    int32_t Write(PGS_HANDLE page, const std::string& target)
    {
        std::unique_lock lock(mutex);
        ++writing;
        mostWriting = std::max(mostWriting, writing);
        changed.notify_all();
        changed.wait(lock, [&] { return gateOpen; });
        composedBeforeWrite = composedBeforeWrite && composed.count(PageNumber(page)) == 1;
        filledFirst = filledFirst && (filled.empty() || filled.count(PageNumber(page)) == 1);
        written.push_back(target);
        --writing;
        return PageNumber(page) % 3 == 2 ? PGS_S_FALSE : PGS_S_OK;
    }
    // A composition at a gate of its own: it waits while `composeGate` is
    // closed.
    bool composeGateOpen = true;
    void Compose(PGS_HANDLE page)
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return composeGateOpen; });
        filledFirst = filledFirst && (filled.empty() || filled.count(PageNumber(page)) == 1);
        composed.insert(PageNumber(page));
        changed.notify_all();
    }
    // Page 10's fill finds a pane that does not go in.
    bool Fill(PGS_HANDLE page)
    {
        std::lock_guard lock(mutex);
        filled.insert(PageNumber(page));
        filledOffTheAddingThread = filledOffTheAddingThread && std::this_thread::get_id() != adding;
        return PageNumber(page) != 10;
    }
    void Close(PGS_HANDLE page)
    {
        std::lock_guard lock(mutex);
        closed.insert(PageNumber(page));
    }
    void Open()
    {
        std::lock_guard lock(mutex);
        gateOpen = true;
        changed.notify_all();
    }
    void OpenComposing()
    {
        std::lock_guard lock(mutex);
        composeGateOpen = true;
        changed.notify_all();
    }
};

TEST(ReportPageWriter, EveryPageIsWrittenAndClosedOnceAndFailuresAreCounted)
{
    struct Case {
        const char* name;
        int workers;
        bool compose;
        bool fill; // page 10 fails its fill rather than coming incomplete
        // The threads the executor can start; none given: as many as asked.
        std::optional<int> threads = std::nullopt;
    };
    for (const Case c : {Case{"one worker keeps the order", 1, false, false}, Case{"four workers", 4, false, false},
                         Case{"one worker with its composer keeps the order", 1, true, false},
                         Case{"four workers with composers", 4, true, false},
                         Case{"one worker fills its pages in order", 1, false, true},
                         Case{"four workers with composers fill their pages", 4, true, true},
                         Case{"one thread for four workers and their composers: it composes, in order", 4, true, true, 1},
                         Case{"no thread: the caller writes each page as it comes", 4, true, true, 0}}) {
        testing_support::LimitedExecutor limited(c.threads.value_or(0));
        win::Executor& executor = c.threads ? limited : win::Executor::Shared();
        const int writers = std::min(c.workers, c.threads.value_or(c.workers));
        const bool composers = c.compose && c.threads.value_or(2) > 1;
        Library library;
        library.adding = std::this_thread::get_id();
        std::atomic<int> done{0};
        ReportPageWriter::Compose compose;
        if (c.compose)
            compose = [&](PGS_HANDLE p, const std::function<void()>&) { library.Compose(p); };
        ReportPageWriter writer(
            c.workers, [&](PGS_HANDLE p, const std::string& t) { return library.Write(p, t); },
            [&](PGS_HANDLE p) { library.Close(p); }, done, compose, executor);
        std::vector<std::string> expected;
        for (int i = 0; i < 30; ++i) {
            expected.push_back("page " + std::to_string(i));
            if (c.fill)
                writer.Add(PageHandle(i), expected.back(), true, [&](PGS_HANDLE p) { return library.Fill(p); });
            else
                // Page 10 came out of composition incomplete.
                writer.Add(PageHandle(i), expected.back(), i != 10);
        }
        // Pages 2, 5, ..., 29 fail to write (10 of them), and page 10 was not whole.
        EXPECT_EQ(writer.Finish(), 11) << c.name;
        EXPECT_EQ(done.load(), 30) << c.name;
        std::multiset<int> all;
        for (int i = 0; i < 30; ++i)
            all.insert(i);
        EXPECT_EQ(library.closed, all) << c.name;
        if (composers) {
            EXPECT_EQ(library.composed, all) << c.name << ": every page composed once";
            EXPECT_TRUE(library.composedBeforeWrite) << c.name;
        } else {
            EXPECT_TRUE(library.composed.empty()) << c.name << ": the write composes";
        }
        if (c.fill) {
            EXPECT_EQ(library.filled, all) << c.name << ": every page filled once";
            EXPECT_TRUE(library.filledFirst) << c.name << ": filled before its composition and write";
            EXPECT_EQ(library.filledOffTheAddingThread, writers > 0) << c.name;
        } else {
            EXPECT_TRUE(library.filled.empty()) << c.name;
        }
        if (writers <= 1) {
            EXPECT_EQ(library.written, expected) << c.name;
        } else {
            std::sort(library.written.begin(), library.written.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(library.written, expected) << c.name;
        }
    }
}

// A discarded page is closed unfilled, and what its fill held (the pane
// pictures) is let go at once, not kept until the run ends.
TEST(ReportPageWriter, ADiscardedPageIsNeverFilledAndLetsGoOfItsPictures)
{
    Library library;
    library.gateOpen = false;
    std::atomic<int> done{0};
    ReportPageWriter writer(
        1, [&](PGS_HANDLE p, const std::string& t) { return library.Write(p, t); },
        [&](PGS_HANDLE p) { library.Close(p); }, done);
    std::vector<std::weak_ptr<int>> pictures;
    for (int i = 0; i < 2; ++i) {
        auto picture = std::make_shared<int>(i);
        pictures.push_back(picture);
        writer.Add(PageHandle(i), "page " + std::to_string(i), true,
                   [&library, picture](PGS_HANDLE p) { return library.Fill(p); });
    }
    {
        // Page 0 at the writer's gate, filled; page 1 waits.
        std::unique_lock lock(library.mutex);
        library.changed.wait(lock, [&] { return library.writing == 1; });
    }
    writer.Discard();
    EXPECT_TRUE(pictures[1].expired()) << "the discarded page's pictures are let go";
    EXPECT_TRUE(pictures[0].expired()) << "a filled page's pictures are let go before its write ends";
    library.Open();
    writer.Finish();
    EXPECT_EQ(library.filled, (std::multiset<int>{0}));
    EXPECT_EQ(library.closed, (std::multiset<int>{0, 1}));
    EXPECT_EQ(library.written, (std::vector<std::string>{"page 0"}));
}

// The writers follow the count of cores given, whatever the machine has.
TEST(ReportPageWorkers, FollowTheCoresGiven)
{
    struct Case {
        int cores;
        int writers;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 3}, Case{5, 4}, Case{8, 4},
                         Case{64, 4}}) {
        EXPECT_EQ(ReportPageWorkers(false, c.cores), c.writers) << c.cores << " cores";
        EXPECT_EQ(ReportPageWorkers(true, c.cores), 1) << "a document's pages go in order";
    }
}

// The cores the run's thread counts are those it may run on, not the
// machine's: on a thread kept to one core (which every machine has) it
// counts one.
TEST(ReportPageWorkers, TheCoresCountedAreThoseTheThreadMayRunOn)
{
    std::thread([] {
        cpu_set_t all;
        CPU_ZERO(&all);
        ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
        cpu_set_t kept;
        CPU_ZERO(&kept);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &all)) {
                CPU_SET(cpu, &kept);
                break;
            }
        ASSERT_EQ(sched_setaffinity(0, sizeof(kept), &kept), 0);
        EXPECT_EQ(win::UsableCores(), 1);
        EXPECT_EQ(ReportPageWorkers(false, win::UsableCores()), 1);
    }).join();
}

TEST(ReportPageWriter, WaitingPagesAreBoundedAndDiscardClosesThemUnwritten)
{
    Library library;
    library.gateOpen = false;
    std::atomic<int> done{0};
    int added = 0;
    ReportPageWriter writer(
        2, [&](PGS_HANDLE p, const std::string& t) { return library.Write(p, t); },
        [&](PGS_HANDLE p) { library.Close(p); }, done);
    std::thread composer([&] {
        for (int i = 0; i < 20; ++i) {
            writer.Add(PageHandle(i), "page " + std::to_string(i), true);
            std::lock_guard lock(library.mutex);
            ++added;
            library.changed.notify_all();
        }
    });
    {
        // Both workers hold a page at the gate and three more wait: the
        // composer can get no further ahead.
        std::unique_lock lock(library.mutex);
        library.changed.wait(lock, [&] { return library.writing == 2 && added == 5; });
    }
    writer.Discard(); // pages 2, 3 and 4
    library.Open();
    composer.join();
    EXPECT_EQ(writer.Finish(), 5) << "pages 5, 8, 11, 14 and 17 fail to write";
    std::multiset<int> all;
    for (int i = 0; i < 20; ++i)
        all.insert(i);
    EXPECT_EQ(library.closed, all) << "every page closed, written or not";
    std::set<std::string> written(library.written.begin(), library.written.end());
    EXPECT_EQ(written.size(), 17u);
    for (const char* dropped : {"page 2", "page 3", "page 4"})
        EXPECT_EQ(written.count(dropped), 0u) << dropped;
    EXPECT_EQ(library.mostWriting, 2);
}

// With a composer: the next page is composed while the writer encodes
// one, however many more wait; a discard closes unwritten the pages waiting
// for a composer, for a writer, and the one at a composer once composed.
TEST(ReportPageWriter, TheNextPageComposesBesideAWriteAndADiscardDropsPagesAtEveryStage)
{
    Library library;
    library.gateOpen = false;
    std::atomic<int> done{0};
    int added = 0;
    ReportPageWriter writer(
        1, [&](PGS_HANDLE p, const std::string& t) { return library.Write(p, t); },
        [&](PGS_HANDLE p) { library.Close(p); }, done,
        [&](PGS_HANDLE p, const std::function<void()>&) { library.Compose(p); });
    std::thread run([&] {
        for (int i = 0; i < 12; ++i) {
            writer.Add(PageHandle(i), "page " + std::to_string(i), true);
            std::lock_guard lock(library.mutex);
            ++added;
            library.changed.notify_all();
        }
    });
    {
        // Page 0 at the writer's gate; page 1 composed meanwhile and waiting
        // for the writer beside page 2, which the composer took: the run
        // gets no further ahead. Page 0 cannot pass the gate, so pages 1 and
        // 2 were composed beside its write (whenever the writer's thread
        // came to it).
        std::unique_lock lock(library.mutex);
        library.changed.wait(lock, [&] {
            return library.writing == 1 && library.composed.count(2) == 1 && added == 3;
        });
        EXPECT_TRUE(library.written.empty());
        // The next page the composer takes waits at its gate.
        library.composeGateOpen = false;
    }
    library.Open();
    {
        std::unique_lock lock(library.mutex);
        library.changed.wait(lock, [&] { return added >= 5; });
    }
    writer.Discard();
    library.OpenComposing();
    run.join();
    writer.Finish();
    std::multiset<int> all;
    for (int i = 0; i < 12; ++i)
        all.insert(i);
    EXPECT_EQ(library.closed, all) << "every page closed, written or not";
    EXPECT_TRUE(library.composedBeforeWrite);
    std::set<std::string> written(library.written.begin(), library.written.end());
    for (const char* dropped : {"page 3", "page 4"})
        EXPECT_EQ(written.count(dropped), 0u) << dropped << " was at the composer or waiting for it";
    // The pages handed over after the discard are all written, in order.
    std::vector<std::string> tail(library.written.end() - 7, library.written.end());
    std::vector<std::string> expected;
    for (int i = 5; i < 12; ++i)
        expected.push_back("page " + std::to_string(i));
    EXPECT_EQ(tail, expected);
}

} // namespace

// A composition that lets its page go as it begins: the page is at a writer
// while its composition is still under way; one let go so and discarded
// while it waits for the writer is closed once and never written.
TEST(ReportPageWriter, APageLetGoAsItsCompositionBeginsIsWrittenBesideIt)
{
    for (const bool discard : {false, true}) {
        Library library;
        library.gateOpen = !discard;
        library.composeGateOpen = !discard;
        std::atomic<int> done{0};
        std::set<int> composing;
        bool writtenWhileComposing = false;
        bool page1AtGate = false;
        ReportPageWriter writer(
            1,
            [&](PGS_HANDLE p, const std::string& t) {
                {
                    std::lock_guard lock(library.mutex);
                    writtenWhileComposing = writtenWhileComposing || composing.count(PageNumber(p)) == 1;
                }
                return library.Write(p, t);
            },
            [&](PGS_HANDLE p) { library.Close(p); }, done,
            [&](PGS_HANDLE p, const std::function<void()>& begun) {
                const int page = PageNumber(p);
                {
                    std::lock_guard lock(library.mutex);
                    composing.insert(page);
                }
                begun();
                std::unique_lock lock(library.mutex);
                if (!discard && page == 0)
                    // The rest of the page comes once the writer has it.
                    library.changed.wait(lock, [&] { return library.writing == 1 || !library.written.empty(); });
                if (discard && page == 1) {
                    page1AtGate = true;
                    library.changed.notify_all();
                    library.changed.wait(lock, [&] { return library.composeGateOpen; });
                }
                composing.erase(page);
            });
        writer.Add(PageHandle(0), "page 0", true);
        writer.Add(PageHandle(1), "page 1", true);
        if (discard) {
            {
                // Page 0 at the writer's gate, page 1 let go to the writers
                // and still being composed.
                std::unique_lock lock(library.mutex);
                library.changed.wait(lock, [&] { return library.writing == 1 && page1AtGate; });
            }
            writer.Discard();
            library.OpenComposing();
            library.Open();
        }
        writer.Finish();
        const std::multiset<int> both{0, 1};
        EXPECT_EQ(library.closed, both) << discard << ": each page closed once";
        if (discard) {
            EXPECT_EQ(library.written, std::vector<std::string>{"page 0"});
        } else {
            EXPECT_TRUE(writtenWhileComposing);
            EXPECT_EQ(library.written, (std::vector<std::string>{"page 0", "page 1"}));
        }
    }
}
