// Pages written on workers while the next is composed: every page once,
// a document's in order, failures counted, nothing written after a
// discard, and never more than a few composed pages waiting.

#include "options/ReportPageWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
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
        written.push_back(target);
        --writing;
        return PageNumber(page) % 3 == 2 ? PGS_S_FALSE : PGS_S_OK;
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
};

TEST(ReportPageWriter, EveryPageIsWrittenAndClosedOnceAndFailuresAreCounted)
{
    struct Case {
        const char* name;
        int workers;
    };
    for (const Case c : {Case{"one worker keeps the order", 1}, Case{"four workers", 4}}) {
        Library library;
        std::atomic<int> done{0};
        ReportPageWriter writer(
            c.workers, [&](PGS_HANDLE p, const std::string& t) { return library.Write(p, t); },
            [&](PGS_HANDLE p) { library.Close(p); }, done);
        std::vector<std::string> expected;
        for (int i = 0; i < 30; ++i) {
            expected.push_back("page " + std::to_string(i));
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
        if (c.workers == 1) {
            EXPECT_EQ(library.written, expected) << c.name;
        } else {
            std::sort(library.written.begin(), library.written.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(library.written, expected) << c.name;
        }
    }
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
        ASSERT_TRUE(library.changed.wait_for(lock, std::chrono::seconds(30),
                                             [&] { return library.writing == 2 && added == 5; }));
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

} // namespace
