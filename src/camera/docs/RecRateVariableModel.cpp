#include "camera/docs/RecRateVariableModel.h"

#include "camera/docs/VariableRateParam.h"
#include "camparam/VarRateTimes.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int32_t kMinRatio = 2;
constexpr int32_t kMaxRatio = 100;

int32_t IntOf(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

double DoubleOf(const std::string& text)
{
    const double value = std::strtod(text.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

std::string FormatMs(double ms) { return win::FormatString("%+012.4f", ms); }

} // namespace

void RecRateVariableModel::Init(const Camera& camera, const std::string& ratioText, const std::string& framesText)
{
    camera_ = camera;
    ratio_ = ratioText;
    highRate_ = win::FormatString("%d", camera_.rate);
    const int32_t ratio = IntOf(ratio_);
    if (ratio != 0)
        lowRate_ = win::FormatString("%d", camera_.rate / ratio);
    frames_ = framesText;
    beginFrame_ = win::FormatString("%ld", -static_cast<long>(camera_.trigPos));
    endFrame_ = win::FormatString("%d", camera_.lastFrame - camera_.trigPos);
    const int32_t frames = IntOf(frames_);
    slider_.rangeMax = camera_.lastFrame;
    slider_.marker = camera_.trigPos;
    FramesFollow(frames, true);
}

int32_t RecRateVariableModel::ClampFrames(int64_t frames) const
{
    const int32_t narrow = static_cast<int32_t>(std::clamp<int64_t>(frames, INT32_MIN, INT32_MAX));
    return VariableRateParam::ClampToLimit(narrow, camera_.maxFrames);
}

double RecRateVariableModel::TimeOf(int32_t frames) const
{
    return camera_.rate != 0 ? frames * 1000.0 / camera_.rate : 0.0;
}

int32_t RecRateVariableModel::FramesFromTime(double ms) const
{
    const double frames = camera_.rate * ms / 1000.0 + 0.5;
    return ClampFrames(static_cast<int64_t>(std::clamp(frames, -2147483648.0, 2147483647.0)));
}

void RecRateVariableModel::UpdateSlider(int32_t frames)
{
    slider_.selStart = PreTrigger();
    slider_.selEnd = frames + PreTrigger();
    slider_.pos = slider_.selEnd;
}

void RecRateVariableModel::UpdateTimes()
{
    const int32_t ratio = IntOf(ratio_);
    const int32_t begin = -camera_.trigPos;
    beginTime_ = FormatMs(VarRateBeginTime(ratio, camera_.rate, begin));
    endTime_ = FormatMs(
        VarRateEndTime(ratio, IntOf(frames_), camera_.rate, camera_.trigPos, begin, MemoryFrames()));
}

std::string RecRateVariableModel::PercentOf(int32_t frames) const
{
    return win::FormatString("%.6lf", MemoryFrames() > 0 ? frames * 100.0 / MemoryFrames() : 0.0);
}

void RecRateVariableModel::FramesFollow(int32_t frames, bool moveSlider)
{
    time_ = FormatMs(TimeOf(frames));
    percent_ = PercentOf(frames);
    if (moveSlider)
        UpdateSlider(frames);
    UpdateTimes();
}

void RecRateVariableModel::EnterRatio(const std::string& text)
{
    const int32_t ratio = IntOf(text);
    if (ratio > kMaxRatio)
        ratio_ = "100";
    else if (ratio < kMinRatio)
        ratio_ = "2";
    else
        ratio_ = text;
    const int32_t now = IntOf(ratio_);
    const int32_t rate = IntOf(highRate_);
    if (now != 0 && rate != 0)
        lowRate_ = win::FormatString("%d", rate / now);
    UpdateTimes();
}

void RecRateVariableModel::EnterFrames(const std::string& text)
{
    const int32_t frames = ClampFrames(IntOf(text));
    frames_ = win::FormatString("%d", frames);
    FramesFollow(frames, true);
}

void RecRateVariableModel::EnterTime(const std::string& text)
{
    const int32_t frames = FramesFromTime(DoubleOf(text));
    frames_ = win::FormatString("%d", frames);
    FramesFollow(frames, true);
}

void RecRateVariableModel::EnterPercent(const std::string& text)
{
    const double memory = MemoryFrames();
    double percent = DoubleOf(text);
    if (memory > 0) {
        percent = std::min(percent, camera_.maxFrames * 100.0 / memory);
        percent = std::max(percent, kMinFrames * 100.0 / memory);
    }
    percent_ = win::FormatString("%3.6lf", percent);
    const double exact = memory * percent / 100.0 + 0.5;
    const int32_t frames = static_cast<int32_t>(std::clamp(exact, -2147483648.0, 2147483647.0));
    frames_ = win::FormatString("%d", frames);
    time_ = FormatMs(TimeOf(frames));
    UpdateSlider(frames);
    UpdateTimes();
}

void RecRateVariableModel::SpinRatio(const std::string& text, int delta)
{
    const int64_t ratio = static_cast<int64_t>(IntOf(text)) - delta;
    EnterRatio(win::FormatString("%d", static_cast<int>(std::clamp<int64_t>(ratio, kMinRatio, kMaxRatio))));
}

void RecRateVariableModel::SpinFrames(const std::string& text, int delta)
{
    EnterFrames(win::FormatString("%d", ClampFrames(static_cast<int64_t>(IntOf(text)) - delta)));
}

void RecRateVariableModel::SpinTime(const std::string& text, int delta)
{
    double ms = DoubleOf(text);
    if (delta != 0 && camera_.rate != 0)
        ms -= delta * 1000.0 / camera_.rate;
    EnterTime(win::FormatString("%.7f", TimeOf(FramesFromTime(ms))));
}

void RecRateVariableModel::SpinPercent(const std::string& text, int delta)
{
    const double memory = MemoryFrames();
    double percent = DoubleOf(text);
    if (delta != 0 && memory > 0)
        percent -= delta * 100.0 / memory;
    if (memory > 0)
        percent = std::max(percent, 100.0 / memory);
    EnterPercent(win::FormatString("%.6f", percent));
}

void RecRateVariableModel::SlideTo(int32_t pos)
{
    const int32_t at = pos > slider_.selStart ? pos : slider_.selStart + 1;
    slider_.selEnd = at;
    slider_.pos = at;
    const int32_t frames = at - PreTrigger() + 1;
    frames_ = win::FormatString("%d", frames);
    FramesFollow(frames, false);
}
