#pragma once

#include <QImage>

#include <cstdint>
#include <memory>

// The frames of a tracked document, counted from the first frame of its
// range, as the document shows them; a null image when a frame cannot be
// read. Called off the UI thread, by one thread at a time.
class TrackFrameSource {
public:
    virtual ~TrackFrameSource() = default;
    virtual QImage ReadFrame(int32_t index) = 0;
    // Another source of the same frames, for another thread to read beside
    // this one; null where the frames have no second reader.
    virtual std::shared_ptr<TrackFrameSource> OpenAnother() { return nullptr; }
};
