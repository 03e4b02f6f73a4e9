#pragma once

// A recording made up for the tracking tests: a bright blob moving along a
// known integer path over a fixed textured background, one frame per index.
// Frames are made when read, so a test of many frames costs no memory.

#include "overlay/AutoTracker.h"

#include <QImage>
#include <QPoint>

#include <atomic>
#include <cstdint>
#include <memory>

class SyntheticRecording : public TrackFrameSource {
public:
    explicit SyntheticRecording(int32_t frames, QSize size = QSize(160, 120)) : frames_(frames), size_(size)
    {
        background_ = QImage(size, QImage::Format_BGR888);
        uint32_t s = 12345;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                s = s * 1664525u + 1013904223u;
                const int v = 40 + static_cast<int>((s >> 24) % 60);
                background_.setPixelColor(x, y, QColor(v, v, v));
            }
    }

    // Centre of the blob in frame i: a zigzag of whole pixels.
    static QPoint BlobAt(int32_t i) { return QPoint(30 + i, 40 + (i % 20 < 10 ? i % 10 : 10 - i % 10)); }

    QImage ReadFrame(int32_t index) override { return Make(index, background_); }
    // A second reader for another lane of a run, which this recording
    // outlives; it counts its reads here too.
    std::shared_ptr<TrackFrameSource> OpenAnother() override { return std::make_shared<Lane>(*this); }

    std::atomic<int> reads{0};
    int32_t failAt = -1;

private:
    class Lane : public TrackFrameSource {
    public:
        explicit Lane(SyntheticRecording& recording) : recording_(recording), background_(recording.background_) {}
        QImage ReadFrame(int32_t index) override { return recording_.Make(index, background_); }

    private:
        SyntheticRecording& recording_;
        // An image of its own, sharing the pixels, for this lane's thread.
        const QImage background_;
    };

    QImage Make(int32_t index, const QImage& background)
    {
        ++reads;
        if (index < 0 || index >= frames_ || index == failAt)
            return QImage();
        QImage frame = background.copy();
        const QPoint c = BlobAt(index);
        // A 7 x 7 blob with a brighter 3 x 3 core, so the template has structure.
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const int v = (std::abs(dx) <= 1 && std::abs(dy) <= 1) ? 255 : 200;
                frame.setPixelColor(c.x() + dx, c.y() + dy, QColor(v, v, v));
            }
        return frame;
    }

    int32_t frames_;
    QSize size_;
    QImage background_;
};
