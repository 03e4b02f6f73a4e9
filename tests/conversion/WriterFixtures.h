#pragma once

// A small recording whose frames are known pixel by pixel, and a helper that
// converts it through the setup the program uses, for the writer tests.

#include "PlanFixtures.h"
#include "conversion/ConversionSetup.h"
#include "conversion/SequenceWriters.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace conversion_test {

// Blue, green and red of pixel (x, y) of source frame f: smooth enough for
// JPEG, different in every channel, row and frame.
inline void PatternPixel(int32_t x, int32_t y, int32_t f, uint8_t* bgr)
{
    bgr[0] = static_cast<uint8_t>(x * 6 + f * 9);
    bgr[1] = static_cast<uint8_t>(y * 7 + 20);
    bgr[2] = static_cast<uint8_t>(200 - x * 2 - y * 3 + f);
}

class PatternRecording : public conversion::ConversionSource {
public:
    // One block of `frames` frames at 1000 frames per second. Frames from
    // `oddFrom` on come at another size (none when negative).
    PatternRecording(int32_t width, int32_t height, int32_t frames, int32_t oddFrom = -1)
        : width_(width), height_(height), list_(MakeList(0, {{0, frames - 1}})), oddFrom_(oddFrom)
    {
    }
    int32_t GetRecordRate() const override { return 1000; }
    SBILIST GetBlockList() const override { return list_; }
    BlockRangeList GetSelectedRanges() const override { return SelectAll(list_); }
    std::shared_ptr<const Bitmap> ReadFrame(const BlockFrame& position) const override
    {
        const int32_t w = oddFrom_ >= 0 && position.frame >= oddFrom_ ? width_ + 4 : width_;
        auto bitmap = std::make_shared<Bitmap>(w, height_, 24);
        for (int32_t y = 0; y < height_; ++y)
            for (int32_t x = 0; x < w; ++x)
                PatternPixel(x, y, position.frame, bitmap->row(y) + 3 * x);
        return bitmap;
    }
    std::string GetFilePath() const override { return "pattern.tvr"; }

    int32_t width_, height_;

private:
    SBILIST list_;
    int32_t oddFrom_;
};

struct RunResult {
    bool prepared = false;
    std::string prepareError;
    conversion::ConversionOutcome outcome;
    std::vector<std::string> messages;
    std::vector<std::pair<std::string, unsigned>> notes;
};

// Converts every frame of the source (every recorded frame) with the request.
inline RunResult Convert(conversion::ConversionSource& source, conversion::ConversionRequest request,
                         int32_t width, int32_t height)
{
    RunResult r;
    request.imageWidth = width;
    request.imageHeight = height;
    request.diskMarginBytes = 0;
    request.workers = 3;
    auto setup = conversion::PrepareConversion(request, r.prepareError);
    if (!setup)
        return r;
    r.prepared = true;
    conversion::ConversionCallbacks callbacks;
    callbacks.message = [&](const std::string& text) { r.messages.push_back(text); };
    callbacks.status = [&](const std::string& text, unsigned id) { r.notes.emplace_back(text, id); };
    conversion::ConversionRun run(source, *setup->composite, *setup->writer, setup->diskWatch.get(), setup->settings,
                                  callbacks);
    r.outcome = run.Write();
    return r;
}

} // namespace conversion_test
