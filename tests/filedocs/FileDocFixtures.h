#pragma once

// What the stored-file document tests share: a frame window that records the
// errors a document posts, a main frame, pixel comparisons, and FFmpeg run
// from an argument vector.

#include "docview/DocMessages.h"
#include "docview/DocTestPorts.h"
#include "formats/AviTestSupport.h"
#include "formats/Bitmap.h"
#include "outside/OutsideClasses.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageQueue.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace filedocs_test {

// The frame window as a document sees it: keeps the string ids of the error
// notices posted to it.
class ErrorLog : public ui::MessageTarget {
public:
    bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t) override
    {
        if (msg == kMsgDocError) {
            std::lock_guard lock(mutex_);
            errors_.push_back(static_cast<uint32_t>(wParam));
        }
        return true;
    }
    bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam, std::unique_ptr<ui::MessagePayload>) override
    {
        return PostMessage(msg, wParam, lParam);
    }
    bool SendMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool IsAlive() const override { return true; }
    std::vector<uint32_t> Errors() const
    {
        std::lock_guard lock(mutex_);
        return errors_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<uint32_t> errors_;
};

// A document of one kind with its frame window and the application around it.
template <class Doc>
struct Opened {
    Opened()
    {
        outside::RegisterOutsideClasses();
        doc = std::make_unique<Doc>();
        doc->SetMainFramePorts(mainFrame.Ports());
        doc->SetFrameTarget(errors);
    }
    bool Open(const std::string& path) { return doc->OnOpenDocument(path); }
    Bitmap Frame(int32_t frame, int16_t block = 0)
    {
        doc->SetCurFrame(BlockFrame{block, frame});
        const std::shared_ptr<const Bitmap> image = doc->GetBitmap();
        return image ? *image : Bitmap();
    }
    // From now on a view paints the document, as an image view does: its
    // pictures come in the views' format too.
    void AddPaintingView()
    {
        painter = std::make_shared<ui::FrameChangedSignal>(std::make_shared<ui::MessageQueue>(), 1);
        doc->AddFrameReceiver(painter, /*pacesPlayer=*/true, /*paints=*/true);
    }

    FakeMainFrame mainFrame;
    std::shared_ptr<ErrorLog> errors = std::make_shared<ErrorLog>();
    std::unique_ptr<Doc> doc;
    std::shared_ptr<ui::FrameChangedSignal> painter;
};

// Largest difference of two bitmaps of one size and depth; 256 when they differ
// in size or depth.
inline int MaxDifference(const Bitmap& a, const Bitmap& b)
{
    if (a.width() != b.width() || a.height() != b.height() || a.bitCount() != b.bitCount() || a.isNull())
        return 256;
    int largest = 0;
    const size_t rowBytes = static_cast<size_t>(a.width()) * static_cast<size_t>(a.bitCount() / 8);
    for (int32_t y = 0; y < a.height(); ++y)
        largest = std::max(largest, avitest::Compare(a.row(y), b.row(y), rowBytes).largest);
    return largest;
}

// Frame n of all frames ffmpeg decodes (top-down bgr24 rows, unpadded).
inline Bitmap FfmpegFrame(const std::string& frames, int32_t width, int32_t height, int n)
{
    const size_t frameBytes = static_cast<size_t>(width) * 3 * static_cast<size_t>(height);
    Bitmap bitmap(width, height, 24);
    if ((static_cast<size_t>(n) + 1) * frameBytes > frames.size())
        return Bitmap();
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(bitmap.row(y), frames.data() + static_cast<size_t>(n) * frameBytes + static_cast<size_t>(y) * width * 3,
                    static_cast<size_t>(width) * 3);
    return bitmap;
}

// The pixel (B, G, R) at x, y of a 24-bit bitmap.
inline std::array<int, 3> Pixel(const Bitmap& b, int32_t x, int32_t y)
{
    const uint8_t* p = b.row(y) + 3 * static_cast<size_t>(x);
    return {p[0], p[1], p[2]};
}

} // namespace filedocs_test
