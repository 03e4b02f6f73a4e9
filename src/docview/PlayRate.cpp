#include "docview/PlayRate.h"

#include "platform/win/Format.h"

#include <cmath>
#include <limits>

namespace {

constexpr int16_t kFastestForward = 10000;
constexpr int16_t kFastestReverse = -10000;
constexpr int16_t kMaximum = 32767;

const std::vector<int16_t> kDefaultNumerators = {-10000, -1920, -960, -480, -240, -120, -60, -30, -15, -15, -15, -15, -1,
                                                 1,      15,    15,   15,   15,   30,   60,   120, 240, 480, 960, 1920,
                                                 10000};
const std::vector<int16_t> kDefaultDenominators = {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 4, 8, 1,
                                                   1, 8, 4, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1};

double RateOf(int16_t num, int16_t den) { return static_cast<double>(num) / static_cast<double>(den); }

} // namespace

CPlayRate::CPlayRate(int type) { Reset(type); }

void CPlayRate::SetTable(std::vector<int16_t> nums, std::vector<int16_t> dens, int revFirst, int revLast,
                         int fwdFirst, int fwdLast)
{
    numerators = std::move(nums);
    denominators = std::move(dens);
    reverseFirst = revFirst;
    reverseLast = revLast;
    forwardFirst = fwdFirst;
    forwardLast = fwdLast;
}

int CPlayRate::Reset(int type)
{
    switch (type) {
    case 1:
        SetTable(std::vector<int16_t>(kDefaultNumerators.begin() + 1, kDefaultNumerators.end() - 1),
                 std::vector<int16_t>(kDefaultDenominators.begin() + 1, kDefaultDenominators.end() - 1), 0, 11, 12, 23);
        index = 0;
        return 1;
    case 3:
        SetTable({-1920, -960, -480, -240, -120, -60, -30, -15, -10, -5, -2, -1, 1, 2, 5, 10, 15, 30, 60, 120, 240, 480,
                  960, 1920, kMaximum},
                 std::vector<int16_t>(25, 1), 0, 11, 12, 24);
        index = 0;
        return 1;
    case 4:
        SetTable({-2000, -1000, -800, -400, -200, -100, -50, -25, -10, -5, -2, -1, 1, 2, 5, 10, 25, 50, 100, 200, 400,
                  800, 1000, 2000, kMaximum},
                 std::vector<int16_t>(25, 1), 0, 11, 12, 24);
        index = 0;
        return 1;
    case 5:
        // Slow motion has no reverse part; the whole table is its forward part.
        SetTable(std::vector<int16_t>(8, 1), {8, 7, 6, 5, 4, 3, 2, 1}, -1, -1, 0, 7);
        index = 0;
        return 1;
    default:
        // The default table is the largest, so the current entry stays valid.
        SetTable(kDefaultNumerators, kDefaultDenominators, 0, 12, 13, 25);
        return (type == 0 || type == 2) ? 1 : 0;
    }
}

void CPlayRate::SetIndex(int i)
{
    if (i >= 0 && i < size())
        index = i;
}

void CPlayRate::Next()
{
    if (index + 1 < size())
        ++index;
}

int CPlayRate::Prev()
{
    if (index > 0)
        --index;
    return index;
}

int16_t CPlayRate::GetNumerator() const { return numerators.empty() ? 1 : numerators[index]; }

int16_t CPlayRate::GetDenominator() const { return denominators.empty() ? 1 : denominators[index]; }

float CPlayRate::GetInterval() const
{
    const int16_t num = GetNumerator();
    if (num == 0)
        return 0.0f;
    return static_cast<float>(std::fabs(GetDenominator() * 1000.0 / num));
}

int CPlayRate::FindNearest(double value) const
{
    int first = forwardFirst;
    int last = forwardLast;
    int step = 1;
    if (value < 0 && reverseFirst >= 0 && reverseLast >= reverseFirst) {
        first = reverseLast;
        last = reverseFirst;
        step = -1;
    }
    if (first < 0 || last < 0 || first >= size() || last >= size())
        return index;

    // The first entry visited wins among equally near ones: that is the slower
    // rate, nearer the middle of the table. Starting from an unbounded distance
    // keeps a value beyond the table's fastest rate on that fastest rate.
    const double wanted = std::fabs(value);
    double best = std::numeric_limits<double>::infinity();
    int result = first;
    for (int i = first;; i += step) {
        const double d = std::fabs(std::fabs(RateOf(numerators[i], denominators[i])) - wanted);
        if (d < best) {
            best = d;
            result = i;
        }
        if (i == last)
            break;
    }
    return result;
}

int CPlayRate::FindNumerator(double value) const
{
    const long rounded = static_cast<long>(value > 0 ? value + 0.5 : value - 0.5);
    for (int i = 0; i < size(); ++i) {
        if (numerators[i] == rounded)
            return i;
    }
    return size() - 1;
}

std::string CPlayRate::Label() const
{
    const int16_t num = GetNumerator();
    const int16_t den = GetDenominator();
    if (num == kFastestForward)
        return "->->->";
    if (num == kFastestReverse)
        return "<-<-<-";
    if (num == kMaximum)
        return ">>>>>>";
    if (den == 1)
        return win::FormatString("%d", num);
    // Truncated, not rounded, to one decimal: 15/8 shows 1.8.
    const double tenths = std::trunc(RateOf(num, den) * 10.0);
    return win::FormatString("%.1f", tenths / 10.0);
}

std::string CPlayRate::FpsDivisorText() const
{
    const int16_t den = GetDenominator();
    if (den != 0 && 30 % den == 0)
        return win::FormatString("%d", 30 / den);
    const float v = den == 0 ? 0.0f : 30.0f / static_cast<float>(den);
    return win::FormatString("%.1f", static_cast<double>(v));
}

std::string CPlayRate::RatioText() const { return win::FormatString("%d/%d", GetNumerator(), GetDenominator()); }

void CPlayRate::GetRates(std::vector<std::string>& out, int type)
{
    Reset(type);
    const int kept = index;
    for (int i = 0; i < size(); ++i) {
        index = i;
        out.push_back(type == 5 ? FpsDivisorText() : Label());
    }
    index = kept;
}

bool CPlayRate::SelectByLabel(const std::string& text, int type)
{
    std::vector<std::string> labels;
    GetRates(labels, type);
    for (size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] == text) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}
