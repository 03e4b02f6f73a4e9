#pragma once

// Writes the pages a report run composes while the run composes the next:
// the run's thread moves the layout and hands over a page with what fills
// it (the pictures taken); a worker fills and writes it, so the run's
// thread only moves the layout.
// A document takes its pages in the order given, on one worker; image files
// are written by several workers at once, each page its own file. The
// workers are threads of the executor: the next run's find what the last
// one built up (the encoder's state and buffers, the titles' fonts). Where
// no writer can start, the caller writes each page as it hands it over;
// where no composer can, the writers compose. Where the
// caller gives a composition of its own, a page is composed on a worker of
// its own before it goes to a writer, so the next page is composed while
// one is encoded; the pages still go to the writers in the order given. At
// most a few filled pages wait, so a long run holds a bounded number of
// pages.

#include "Pagesmith.h"
#include "platform/win/Executor.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

class ReportPageWriter {
public:
    // write(page, target) gives the library's result for one page; close
    // ends the page, written or not.
    using Write = std::function<int32_t(PGS_HANDLE page, const std::string& target)>;
    using Close = std::function<void(PGS_HANDLE page)>;
    // Composes a page ahead of its write; the write finds it composed. Its
    // result is the write's to tell. A composition that calls `begun` once
    // the page may be written while its rows are composed (the write waits
    // for each) has the page go to a writer then, not once it is done.
    using Compose = std::function<void(PGS_HANDLE page, const std::function<void()>& begun)>;
    // Puts a page's images and titles in, on the worker that composes (or,
    // without a composition, writes) it; false when a pane did not go in.
    using Fill = std::function<bool(PGS_HANDLE page)>;

    // `written` counts the pages done (written or failed) for the progress.
    ReportPageWriter(int workers, Write write, Close close, std::atomic<int>& written, Compose compose = {},
                     win::Executor& executor = win::Executor::Shared());
    ~ReportPageWriter();
    ReportPageWriter(const ReportPageWriter&) = delete;
    ReportPageWriter& operator=(const ReportPageWriter&) = delete;

    // Hands over a page (composedOk: every pane was there) with what fills
    // it, if the caller did not fill it; waits while the queue is full. A
    // page that fails its fill is counted failed.
    void Add(PGS_HANDLE page, std::string target, bool composedOk, Fill fill = {});
    // Pages not yet taken by a writer are closed without being written.
    void Discard();
    // Waits until every page handed over is written or closed; the pages
    // that failed (not composed whole, or not written).
    int Finish();

private:
    struct Page {
        PGS_HANDLE handle;
        std::string target;
        bool composedOk;
        uint64_t number; // in the order handed over
        Fill fill;
    };
    // Runs the page's fill, if it has one, and lets go of what it held.
    static void FillPage(Page& page);
    // Fills, writes and closes a page, counting it done.
    void WritePage(Page& page);
    // Starts `count` loops on the executor; those that started.
    int Start(win::Executor& executor, int count, void (ReportPageWriter::*loop)());
    void Work();
    void ComposeWork();
    // Whether no page can come to the writers any more. Under the lock.
    bool Drained() const { return closing_ && toCompose_.empty() && composing_ == 0; }

    Write write_;
    Close close_;
    Compose compose_;
    std::atomic<int>& written_;
    size_t depth_;
    std::mutex mutex_;
    std::condition_variable changed_;
    // Pages waiting for a composer, and those composed (or filled, without
    // a composition of the caller's) waiting for a writer.
    std::deque<Page> toCompose_;
    std::deque<Page> queue_;
    size_t composing_ = 0;
    uint64_t added_ = 0;
    // Pages handed over before this number and still at a composer at a
    // discard are closed unwritten once composed.
    uint64_t discardedBelow_ = 0;
    bool closing_ = false;
    int failed_ = 0;
    // Loops of the executor not yet returned; no writer at all means the
    // caller writes.
    int running_ = 0;
    bool writers_ = false;
};

// Workers for the pages of a run: one for a document (its pages go in
// order), else one fewer than `cores` (the run's thread moves the layout on
// the one left), at least one and up to four. The caller gives the cores
// the process may run on (its affinity, not the machine's): a process kept
// to a few cores would otherwise run more writers than it has cores, each
// slowing the others.
int ReportPageWorkers(bool document, int cores);
// Composers beside `workers` writers: one each. A page composes in a
// fraction of its encode, but fewer composers than writers set the pace
// whenever the composition meets the encodes' memory traffic or a move of
// the layout on the cores the writers share.
int ReportPageComposers(int workers);
