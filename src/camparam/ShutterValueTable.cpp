#include "camparam/ShutterValueTable.h"

#include "camparam/TimeConversions.h"
#include "foundation/StringSplit.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint32_t kNanoseconds = 1000000000;

int32_t ToInt32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

void ShutterValueTable::Parse(const std::string& text, int32_t value, int32_t unit)
{
    std::vector<std::string> pieces;
    TokenizeString(pieces, TrimText(text).c_str(), ' ', '\0', false);
    if (pieces.empty())
        return;
    Unit = unit <= 0 ? 1 : static_cast<uint32_t>(unit);
    for (size_t k = 1; k < pieces.size(); ++k) {
        const int32_t v = CStringToLong(pieces[k]);
        Table[static_cast<int32_t>(k - 1)] = v <= 0 ? 1 : v;
    }
    SetLimit(value, Unit);
    Loaded = true;
}

int32_t ShutterValueTable::SetLimit(int32_t value, uint32_t unit)
{
    Unit = unit;
    Current = value;
    Limit = ToInt32(FrameRateToPeriodUs(value, unit));
    limitNs_ = FrameRateToPeriodNs(value, unit);
    return Limit;
}

int64_t ShutterValueTable::LimitNs() const
{
    return FrameRateToPeriodNs(Current, Unit);
}

int32_t ShutterValueTable::GetValueAt(int32_t i) const
{
    const auto it = Table.find(i);
    return it == Table.end() ? 0 : it->second;
}

std::string ShutterValueTable::GetValueText()
{
    const int32_t v = GetValue();
    const bool ns = Unit == kNanoseconds;
    int64_t t = ns ? FrameRateToPeriodNs(v, Unit) : FrameRateToPeriodUs(v, Unit);
    t = std::min<int64_t>(t, ns ? limitNs_ : Limit);
    Current = ToInt32(ns ? PeriodNsToFrames(t, Unit) : PeriodUsToFrames(t, Unit));
    if (v < Current)
        Current = v;
    return win::FormatString("%d", Current);
}
