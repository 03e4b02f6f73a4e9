#pragma once

// A layout over small documents whose frames are plain colours: each pane
// document records the frames it was asked to load, and its picture's colour
// says which document and frame it shows.

#include "docview/BNLightDoc.h"
#include "filedocs/ThumbnailDoc.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace layout_test {

class PaneDoc : public CBNLightDoc {
public:
    PaneDoc(int32_t rate, int32_t first, int32_t last, int32_t width = 64, int32_t height = 48,
            std::string path = "/tests/Test_A/run.avi")
        : width_(width), height_(height)
    {
        filePath = std::move(path);
        opened = 1;
        SetRecordRate(rate);
        SetRecording(first, last);
    }
    // One block of frames first..last, all of it in range (as a T=0 change
    // of the file moves it).
    void SetRecording(int32_t first, int32_t last)
    {
        SBILIST list;
        SbiBlock block;
        block.number = 0;
        block.first = first;
        block.last = last;
        list.AddBlock(block);
        list.firstBlock = list.lastBlock = 0;
        SetBlockList(list);
        SetFirstFrame({0, first});
        SetLastFrame({0, last});
        SetStartFrame({0, first});
        SetEndFrame({0, last});
    }
    int GetDocType() const override { return kDocAvi; }
    std::string GetStatusText() const override { return {}; }
    std::string GetStatusDetailText() const override { return {}; }
    int GetStatusCode() const override { return 0; }

    // Blue carries the frame number's low byte, green the document's mark.
    static uint8_t FrameBlue(int32_t frame) { return static_cast<uint8_t>(frame & 0xFF); }
    uint8_t mark = 0x80;
    // Frames of noise instead (different for every frame and document).
    bool noisy = false;
    // 8-bit frames of noise (grey, without a palette) instead.
    bool eightBit = false;

    std::vector<int32_t> Loaded() const
    {
        std::lock_guard lock(mutex_);
        return loaded_;
    }
    int LoadCount() const
    {
        std::lock_guard lock(mutex_);
        return static_cast<int>(loaded_.size());
    }
    void ExpectFrames(const std::vector<BlockFrame>& next) override
    {
        std::vector<int32_t> frames;
        for (const BlockFrame& position : next)
            frames.push_back(position.frame);
        std::lock_guard lock(mutex_);
        told_.push_back(std::move(frames));
    }
    // The frames each ExpectFrames told.
    std::vector<std::vector<int32_t>> Told() const
    {
        std::lock_guard lock(mutex_);
        return told_;
    }

protected:
    void ShowFrame(const BlockFrame& position) override
    {
        {
            std::lock_guard lock(mutex_);
            loaded_.push_back(position.frame);
        }
        auto frame = std::make_shared<Bitmap>(width_, height_, eightBit ? 8 : 24);
        uint32_t state = static_cast<uint32_t>(position.frame) * 7919u + mark;
        for (int32_t y = 0; y < height_ && (noisy || eightBit); ++y)
            for (int32_t x = 0; x < frame->bitCount() / 8 * width_; ++x) {
                state = state * 1664525u + 1013904223u;
                frame->row(y)[x] = static_cast<uint8_t>(state >> 24);
            }
        for (int32_t y = 0; y < height_ && !noisy && !eightBit; ++y) {
            uint8_t* row = frame->row(y);
            for (int32_t x = 0; x < width_; ++x) {
                row[3 * x] = FrameBlue(position.frame);
                row[3 * x + 1] = mark;
                row[3 * x + 2] = 0x20;
            }
        }
        SetBitmap(std::move(frame));
    }

private:
    int32_t width_;
    int32_t height_;
    mutable std::mutex mutex_;
    std::vector<int32_t> loaded_;
    std::vector<std::vector<int32_t>> told_;
};

// A layout with its panes, ready to move.
struct Layout {
    explicit Layout(std::vector<std::unique_ptr<PaneDoc>> docs, int count = 0, win::RECT view = {0, 0, 800, 600})
        : panes(std::move(docs))
    {
        LayoutPaneTable& table = *doc.Panes();
        for (size_t i = 0; i < panes.size(); ++i)
            table.SetPaneDoc(static_cast<int>(i), panes[i].get());
        table.SetLayoutCount(count ? count : (panes.size() <= 1 ? 1 : panes.size() <= 2 ? 2 : 4));
        doc.SetViewRect(view);
        doc.UpdateLayoutBar();
        doc.SetSynchronising(false);
    }
    // The layout first: it stops its player before the panes go. On the heap,
    // as in the program: the sanitizer then tells the locks of one test's
    // layout from the next one's.
    std::vector<std::unique_ptr<PaneDoc>> panes;
    std::unique_ptr<CThumbnailDoc> owned = std::make_unique<CThumbnailDoc>();
    CThumbnailDoc& doc = *owned;
};

inline std::vector<std::unique_ptr<PaneDoc>> Docs(std::initializer_list<std::array<int32_t, 3>> rateFirstLast)
{
    std::vector<std::unique_ptr<PaneDoc>> docs;
    uint8_t mark = 0x40;
    for (const auto& d : rateFirstLast) {
        docs.push_back(std::make_unique<PaneDoc>(d[0], d[1], d[2]));
        docs.back()->mark = mark;
        mark = static_cast<uint8_t>(mark + 0x30);
    }
    return docs;
}

} // namespace layout_test
