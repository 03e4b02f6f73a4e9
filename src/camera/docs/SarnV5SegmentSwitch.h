#pragma once

// A change of an SDK-v5 camera's memory segment (whole, play side or
// recording side), kept apart from the document so that the order of its
// steps can be tried without a camera: the switch is marked as running
// while the camera is written, the saved play-data flag and segment are
// remembered before and after the write, and only a taken write runs the
// side's follow-up work (play: the cache of the play segment; recording:
// the recording-segment notices). The recording side's closing work runs
// whatever the camera answered.

#include <cstdint>
#include <functional>
#include <utility>

class SarnV5SegmentSwitch {
public:
    // What tells the three segment switches apart: the segment they leave, the
    // camera write, the segment remembered afterwards, and which side's
    // follow-up work runs.
    struct SegmentSwitch {
        std::function<int32_t()> previous;
        std::function<int(int32_t)> write;
        std::function<int32_t()> saved;
        bool playSide = false;
        bool recordingSide = false;
    };

    // What a switch asks of the camera document.
    struct Port {
        std::function<int32_t()> segmentCount;
        std::function<bool()> playDataUnavailable;
        std::function<void(bool running)> markChanging;
        // The saved play-data flag and segment.
        std::function<void(int32_t playData, int32_t segment)> remember;
        std::function<void(int32_t segment)> selectSegInfo;
        std::function<void()> afterPlaySide;
        std::function<void(int32_t previous, int32_t segment)> recordingSegmentsChanged;
        std::function<void()> afterRecordingSide;
    };

    explicit SarnV5SegmentSwitch(Port port) : port_(std::move(port)) {}

    // The camera's answer to the write; 0 without a write for a segment past
    // the camera's count.
    int Switch(const SegmentSwitch& how, int32_t segment) const;

private:
    Port port_;
};
