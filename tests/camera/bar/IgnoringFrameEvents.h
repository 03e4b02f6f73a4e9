#pragma once

// A camera frame's side of the bar's calls that takes every call and does
// nothing: the base of the test frames that watch only some of them.

#include "camera/docs/CameraFrameEvents.h"

namespace bartest {

class IgnoringFrameEvents : public CameraFrameEvents {
public:
    void SaveStart(int32_t, const std::string&) override {}
    void SaveProgress(int32_t, const std::string&) override {}
    void SaveEnd(int32_t) override {}
    void ConvertStart(int32_t, const std::string&) override {}
    void ConvertProgress(int32_t, const std::string&) override {}
    void QueueCameraError(int32_t, int32_t, int32_t, const std::string&) override {}
    void QueueMessageText(int32_t, int32_t, const std::string&) override {}
    void UpdatePlayDataValid(int32_t) override {}
    void TakePlayDataState() override {}
    void OnCameraDetached() override {}
    void ShowLiveImage(int32_t, std::span<const uint8_t>, int32_t) override {}
    void RefreshRecordedState() override {}
    int PrepareAutoConversion(int32_t, int32_t, const conversion::SizeTable&, bool) override { return 2; }
};

} // namespace bartest
