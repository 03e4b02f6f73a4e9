#include "controls/FrameSliderModel.h"

#include "platform/win/Format.h"

#include <algorithm>
#include <sstream>

int32_t FrameSliderModel::Clamp(int32_t value) const { return std::max(min_, std::min(value, max_)); }

void FrameSliderModel::SetPosition(int32_t value)
{
    position_ = Clamp(value);
    if (onPositionChanged)
        onPositionChanged(position_);
}

bool FrameSliderModel::SetPositionQuiet(int32_t value)
{
    if (value < min_ || value > max_)
        return false;
    position_ = value;
    return true;
}

bool FrameSliderModel::SetRange(int32_t minimum, int32_t maximum)
{
    if (minimum > maximum)
        return false;
    min_ = minimum;
    max_ = maximum;
    position_ = Clamp(position_);
    selStart_ = Clamp(selStart_);
    selEnd_ = Clamp(selEnd_);
    return true;
}

void FrameSliderModel::GetRange(int32_t& minimum, int32_t& maximum) const
{
    minimum = min_;
    maximum = max_;
}

bool FrameSliderModel::SetSelection(int32_t start, int32_t end)
{
    selStart_ = start;
    selEnd_ = end;
    return true;
}

void FrameSliderModel::UserSetSelStart(int32_t value)
{
    selStart_ = Clamp(value);
    if (onSelStartChanged)
        onSelStartChanged(selStart_);
}

void FrameSliderModel::UserSetSelEnd(int32_t value)
{
    selEnd_ = Clamp(value);
    if (onSelEndChanged)
        onSelEndChanged(selEnd_);
}

bool FrameSliderModel::SetMarks(const std::string& text)
{
    std::vector<int32_t> marks;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        bool ok = false;
        const long long value = win::ParseInt(word, &ok);
        if (!ok || value < INT32_MIN || value > INT32_MAX)
            return false;
        marks.push_back(static_cast<int32_t>(value));
    }
    marks_ = std::move(marks);
    return true;
}

bool FrameSliderModel::SetBlockListText(int16_t kind, const std::string& text)
{
    blockKind_ = kind;
    blockText_ = text;
    return true;
}

bool FrameSliderModel::SetCaption(const std::string& text)
{
    caption_ = text;
    return true;
}

int32_t FrameSliderModel::Property(int32_t dispId) const
{
    const auto it = properties_.find(dispId);
    return it == properties_.end() ? 0 : it->second;
}

void FrameSliderModel::SetProperty(int32_t dispId, int32_t value) { properties_[dispId] = value; }

int32_t FrameSliderModel::PositionAt(int32_t x, int32_t trackWidth) const
{
    if (trackWidth <= 1 || max_ == min_)
        return min_;
    const int64_t span = static_cast<int64_t>(max_) - min_;
    const int64_t clampedX = std::max(0, std::min(x, trackWidth - 1));
    // Rounded, so a click lands on the nearest position.
    return Clamp(static_cast<int32_t>(min_ + (clampedX * span * 2 + (trackWidth - 1)) / (2 * (trackWidth - 1))));
}

int32_t FrameSliderModel::XOf(int32_t position, int32_t trackWidth) const
{
    if (trackWidth <= 1 || max_ == min_)
        return 0;
    const int64_t span = static_cast<int64_t>(max_) - min_;
    return static_cast<int32_t>(((static_cast<int64_t>(Clamp(position)) - min_) * (trackWidth - 1) * 2 + span) / (2 * span));
}
