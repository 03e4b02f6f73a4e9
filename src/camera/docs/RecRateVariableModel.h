#pragma once

// What the variable frame rate dialog shows and how its fields follow each
// other: the speed ratio, the high-speed frames as frames, milliseconds and
// percent of the memory, the slider over the memory and the times of the
// first and last recorded frame. Each entry is taken as the dialog's edit
// leaves it; the other fields are written again from it. Headless: the
// dialog copies the texts into its controls.

#include <cstdint>
#include <limits>
#include <string>

class RecRateVariableModel {
public:
    struct Camera {
        int32_t rate = 0;      // recording rate, pictures per second
        int32_t lastFrame = 0; // memory frames - 1
        int32_t trigPos = 0;   // trigger position in frames; negative: a delay
        int32_t maxFrames = std::numeric_limits<int32_t>::max();
    };
    struct Slider {
        int32_t rangeMax = 0;
        int32_t selStart = 0;
        int32_t selEnd = 0;
        int32_t marker = 0;
        int32_t pos = 0;
    };

    // Fills every field from the camera's values and its ratio and frames texts.
    void Init(const Camera& camera, const std::string& ratioText, const std::string& framesText);

    // The editable fields as their edits leave them.
    void EnterRatio(const std::string& text);
    void EnterFrames(const std::string& text);
    void EnterTime(const std::string& text);
    void EnterPercent(const std::string& text);
    // The up-down arrows, from the text their edit holds now: the up
    // arrow's step is negative; each runs the edit's own rule afterwards.
    void SpinRatio(const std::string& text, int delta);
    void SpinFrames(const std::string& text, int delta);
    void SpinTime(const std::string& text, int delta);
    void SpinPercent(const std::string& text, int delta);
    // The slider's thumb moved to pos.
    void SlideTo(int32_t pos);

    const std::string& RatioText() const { return ratio_; }
    const std::string& HighRateText() const { return highRate_; }
    const std::string& LowRateText() const { return lowRate_; }
    const std::string& FramesText() const { return frames_; }
    const std::string& BeginFrameText() const { return beginFrame_; }
    const std::string& EndFrameText() const { return endFrame_; }
    const std::string& TimeText() const { return time_; }
    const std::string& BeginTimeText() const { return beginTime_; }
    const std::string& EndTimeText() const { return endTime_; }
    const std::string& PercentText() const { return percent_; }
    const Slider& SliderState() const { return slider_; }

    int32_t MemoryFrames() const { return camera_.lastFrame + 1; }

private:
    static constexpr int32_t kMinFrames = 2;

    int32_t PreTrigger() const { return camera_.trigPos > 0 ? camera_.trigPos : 0; }
    int32_t ClampFrames(int64_t frames) const;
    double TimeOf(int32_t frames) const;
    int32_t FramesFromTime(double ms) const;
    std::string PercentOf(int32_t frames) const;
    // Time, percent, begin and end time, and the slider when moveSlider.
    void FramesFollow(int32_t frames, bool moveSlider);
    void UpdateSlider(int32_t frames);
    void UpdateTimes();

    Camera camera_;
    std::string ratio_;
    std::string highRate_;
    std::string lowRate_;
    std::string frames_;
    std::string beginFrame_;
    std::string endFrame_;
    std::string time_;
    std::string beginTime_;
    std::string endTime_;
    std::string percent_;
    Slider slider_;
};
