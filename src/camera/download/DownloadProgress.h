#pragma once

// What a download's progress dialog shows, worked out apart from the
// window: the total and the amount done (bytes of recorded data, or frames
// of a save the camera converts), the percent for the bar, and the time
// left from the rate so far. Amounts arrive as decimal texts.
//
// The time left is empty until a second has passed; a notice with nothing
// done after that leaves no time to wait for (0 minutes 0 seconds). The
// remaining amount never goes below 0, and a total of 0 shows 0 percent.
// User-interface thread only.

#include <cstdint>
#include <string>

class DownloadProgress {
public:
    // frames: the amounts are frame counts, shown as plain numbers; else
    // bytes, shown in MB.
    explicit DownloadProgress(bool frames = false) : frames_(frames) {}

    // The total; the time is counted from nowMs.
    void Start(const std::string& totalText, uint32_t nowMs);
    // The amount done at nowMs.
    void Update(const std::string& doneText, uint32_t nowMs);

    int64_t Total() const { return total_; }
    int64_t Done() const { return done_; }
    int64_t Remaining() const { return total_ > done_ ? total_ - done_ : 0; }
    // 0..upper, truncated.
    int32_t Percent(int32_t upper = 100) const;
    std::string PercentText(int32_t upper = 100) const;
    std::string TotalText() const { return totalText_; }
    // "%dmin %dsec remaining"; empty within the first second.
    std::string TimeLeftText() const { return timeLeft_; }
    // An amount as the window shows it: frames as they are, bytes in MB.
    std::string AmountText(int64_t amount) const;

private:
    bool frames_;
    uint32_t startMs_ = 0;
    int64_t total_ = 0;
    int64_t done_ = 0;
    std::string totalText_;
    std::string timeLeft_;
};

// A decimal text as the camera reports amounts: leading blanks skipped,
// reading stops at the first character that is not a digit, no digits 0.
int64_t ReadAmountText(const std::string& text);
