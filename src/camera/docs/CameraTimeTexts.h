#pragma once

// A camera document's times: the camera's date-time texts, positions as
// times in their blocks, and frame counts as times at the recording rate.
// Offline and without recorded images the camera has no times, and each
// kind of text has its own mask then. Each value is asked for only when
// the text needs it: an offline camera is not asked for its rate.

#include "foundation/BlockFrame.h"

#include <cstdint>
#include <functional>
#include <string>

class SBILIST;

struct CameraTimeSource {
    std::function<bool()> connected;
    std::function<bool()> playDataUnavailable;
    // The rate positions count with.
    std::function<int32_t()> recordRate;
    // The recording rate as the user reads it, which frame counts count with.
    std::function<std::string()> recFrameRateText;
    std::function<const SBILIST&()> blocks;
};

class CameraTimeTexts {
public:
    explicit CameraTimeTexts(CameraTimeSource source) : source_(std::move(source)) {}
    // The source names its document.
    CameraTimeTexts(const CameraTimeTexts&) = delete;
    CameraTimeTexts& operator=(const CameraTimeTexts&) = delete;

    // "---" offline, "**/**/** **:**:**.******" without recorded images,
    // else text().
    std::string DateTime(const std::function<std::string()>& text) const;
    // "***" unless connected with recorded images; else the time of the
    // position in its block, with the finer digits when fine.
    std::string Position(const BlockFrame& position, bool fine) const;
    // "---" for a recording rate that does not start with a number.
    std::string FrameCount(int32_t frames, bool fine) const;

private:
    CameraTimeSource source_;
};
