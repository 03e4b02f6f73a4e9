#include "docview/Zoom.h"

#include <algorithm>

Zoom::Zoom()
{
    for (int d = 16; d >= 1; --d)
        ratios_.emplace_back(1, d);
    for (int n = 2; n <= 16; ++n)
        ratios_.emplace_back(n, 1);
    for (int i = 0; i < Count(); ++i)
        if (ratios_[i].numerator == 1 && ratios_[i].denominator == 1)
            defaultIndex_ = i;
    current_ = defaultIndex_;
}

double Zoom::GetRatio() const { return ratios_[current_].Ratio(); }

void Zoom::GetCurrent(int& numerator, int& denominator) const
{
    numerator = ratios_[current_].numerator;
    denominator = ratios_[current_].denominator;
}

bool Zoom::IsAtMax() const { return current_ == Count() - 1; }
bool Zoom::IsAtMin() const { return current_ == 0; }

double Zoom::ZoomIn(int steps, double fitRatio)
{
    const int last = Count() - 1;
    int next = current_;
    if (fitRatio > 0) {
        const auto above = std::find_if(ratios_.begin(), ratios_.end(),
                                        [&](const ZoomVal& z) { return z.Ratio() > fitRatio; });
        next = above != ratios_.end() ? static_cast<int>(above - ratios_.begin()) + steps - 1 : current_ + steps - 1;
    } else if (current_ != last) {
        next = current_ + steps;
    }
    current_ = std::clamp(next, 0, last);
    return GetRatio();
}

double Zoom::ZoomOut(int steps, double fitRatio)
{
    int next = current_;
    if (fitRatio > 0) {
        // A fit ratio at or below the smallest step has nothing below it:
        // the pane goes to the smallest step.
        next = 0;
        for (int i = Count() - 1; i >= 0; --i) {
            if (ratios_[i].Ratio() < fitRatio) {
                next = i - steps + 1;
                break;
            }
        }
    } else if (current_ != 0) {
        next = current_ - steps;
    }
    current_ = std::clamp(next, 0, Count() - 1);
    return GetRatio();
}
