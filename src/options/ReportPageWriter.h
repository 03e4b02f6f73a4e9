#pragma once

// Writes the pages a report run composes while the run composes the next:
// the run's thread moves the layout and fills a page, a worker writes it.
// A document takes its pages in the order given, on one worker; image files
// are written by several workers at once, each page its own file. At most a
// few composed pages wait, so a long run holds a bounded number of pages.

#include "Pagesmith.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ReportPageWriter {
public:
    // write(page, target) gives the library's result for one page; close
    // ends the page, written or not.
    using Write = std::function<int32_t(PGS_HANDLE page, const std::string& target)>;
    using Close = std::function<void(PGS_HANDLE page)>;

    // `written` counts the pages done (written or failed) for the progress.
    ReportPageWriter(int workers, Write write, Close close, std::atomic<int>& written);
    ~ReportPageWriter();
    ReportPageWriter(const ReportPageWriter&) = delete;
    ReportPageWriter& operator=(const ReportPageWriter&) = delete;

    // Hands over a composed page (composedOk: every pane went in); waits
    // while the queue is full.
    void Add(PGS_HANDLE page, std::string target, bool composedOk);
    // Pages not yet taken by a worker are closed without being written.
    void Discard();
    // Waits until every page handed over is written or closed; the pages
    // that failed (not composed whole, or not written).
    int Finish();

private:
    struct Page {
        PGS_HANDLE handle;
        std::string target;
        bool composedOk;
    };
    void Work();

    Write write_;
    Close close_;
    std::atomic<int>& written_;
    size_t depth_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Page> queue_;
    bool closing_ = false;
    int failed_ = 0;
    std::vector<std::thread> workers_;
};

// Workers for the pages of a run: one for a document (its pages go in
// order), else as many as the machine's cores allow, up to four.
int ReportPageWorkers(bool document);
