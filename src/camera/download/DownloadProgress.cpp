#include "camera/download/DownloadProgress.h"

#include "conversion/OutputLimitChecks.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cctype>
#include <limits>

int64_t ReadAmountText(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i) {
        const int digit = text[i] - '0';
        if (value > (std::numeric_limits<int64_t>::max() - digit) / 10)
            return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::string DownloadProgress::AmountText(int64_t amount) const
{
    return frames_ ? std::to_string(amount) : conversion::ByteSizeToMBText(amount);
}

void DownloadProgress::Start(const std::string& totalText, uint32_t nowMs)
{
    total_ = ReadAmountText(totalText);
    done_ = 0;
    startMs_ = nowMs;
    totalText_ = frames_ ? totalText : AmountText(total_);
}

void DownloadProgress::Update(const std::string& doneText, uint32_t nowMs)
{
    done_ = ReadAmountText(doneText);
    const uint32_t elapsed = nowMs - startMs_;
    if (elapsed >= 1000) {
        // Nothing done yet gives no rate to wait by.
        const double msLeft = done_ > 0 ? static_cast<double>(elapsed) / static_cast<double>(done_) *
                                              static_cast<double>(Remaining())
                                        : 0.0;
        const auto seconds = static_cast<int64_t>(msLeft / 1000.0);
        timeLeft_ = win::FormatString(win::LoadStringText(conversion::IDS_TIME_REMAINING).c_str(),
                                      static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
    }
}

int32_t DownloadProgress::Percent(int32_t upper) const
{
    if (total_ <= 0)
        return 0;
    const double percent = static_cast<double>(std::max<int64_t>(done_, 0)) / static_cast<double>(total_) * 100.0;
    return static_cast<int32_t>(std::min(percent, static_cast<double>(upper)));
}

std::string DownloadProgress::PercentText(int32_t upper) const { return std::to_string(Percent(upper)) + "%"; }
