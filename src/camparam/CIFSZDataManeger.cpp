#include "camparam/CIFSZDataManeger.h"

#include "camparam/Bz8RateLimits.h"
#include "camparam/NumberConvert.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Width and height read as "%ldx%ld" (0 for a field that does not read).
std::pair<int32_t, int32_t> ScanSize(const std::string& sizeText)
{
    int32_t w = 0;
    int32_t h = 0;
    camparam::ScanCount(sizeText, "%dx%d", {&w, &h});
    return {w, h};
}

// The text before the first "x" and after it; false for a text without "x".
bool SplitSize(const std::string& sizeText, int32_t& w, int32_t& h)
{
    const size_t x = sizeText.find('x');
    if (sizeText.empty() || x == std::string::npos)
        return false;
    w = CStringToLong(sizeText.substr(0, x));
    h = CStringToLong(sizeText.substr(x + 1));
    return true;
}

std::string Halved(const std::string& rateText)
{
    return win::FormatString("%d", CStringToLong(rateText) / 2);
}

bool Contains(const std::vector<std::string>& list, const std::string& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

} // namespace

const std::vector<CIFSZData>* CIFSZDataManeger::GroupOf(int32_t rate) const
{
    const auto it = Groups.find(rate);
    return it == Groups.end() || it->second.empty() ? nullptr : &it->second;
}

bool CIFSZDataManeger::GroupHasAllowedSize(int32_t rate) const
{
    const auto* group = GroupOf(rate);
    return group != nullptr &&
           std::any_of(group->begin(), group->end(), [this](const CIFSZData& e) { return IsSizeAllowed(e.SizeText); });
}

bool CIFSZDataManeger::Add(const CIFSZData& entry, bool custom)
{
    CIFSZData copy(entry);
    if (custom) {
        copy.RateText += "*";
        copy.SizeText += "*";
    }
    std::vector<CIFSZData>& group = Groups[entry.Rate];
    for (CIFSZData& existing : group) {
        if (existing.Index == entry.Index) {
            existing = entry;
            return true;
        }
    }
    group.push_back(copy);
    Entries.push_back(copy);
    return true;
}

bool CIFSZDataManeger::GetSizeTextsForRate(int32_t rate, std::vector<std::string>& list) const
{
    list.clear();
    const auto* group = GroupOf(rate);
    if (group == nullptr)
        return false;
    for (const CIFSZData& e : *group)
        if (AcceptForSizeList(e.Rate, e.SizeText))
            list.push_back(e.SizeText);
    return true;
}

int32_t CIFSZDataManeger::FindSize(int32_t rate, const std::string& sizeText) const
{
    return FindIndexAbove(rate, sizeText, 0);
}

int32_t CIFSZDataManeger::FindIndexAbove(int32_t rate, const std::string& sizeText, int32_t reservedUpTo) const
{
    if (sizeText.find('*') != std::string::npos)
        return 0;
    const auto* group = GroupOf(rate);
    if (group == nullptr)
        return 0;
    for (const CIFSZData& e : *group)
        if (e.SizeText == sizeText && (e.Index < 0 || e.Index > reservedUpTo))
            return e.Index;
    return 0;
}

bool CIFSZDataManeger::AcceptForRateList(int32_t, const std::string&) const
{
    return true;
}

bool CIFSZDataManeger::AcceptForSizeList(int32_t, const std::string&) const
{
    return true;
}

bool CIFSZDataManeger::AcceptPair(int32_t rate, const std::string& sizeText) const
{
    return IsRateAllowed(rate) && IsSizeAllowed(sizeText);
}

bool CIFSZDataManeger::IsRateAllowed(int32_t) const
{
    return true;
}

bool CIFSZDataManeger::RateHasAllowedSize(int32_t) const
{
    return true;
}

bool CIFSZDataManeger::IsSizeAllowed(const std::string&) const
{
    return true;
}

bool CIFSZDataManeger::SizeHasAllowedRate(const std::string&) const
{
    return true;
}

bool CIFSZDataManeger::GetRateTexts(std::vector<std::string>& list, bool halve) const
{
    list.clear();
    for (const auto& [rate, group] : Groups) {
        if (group.empty())
            continue;
        std::string groupText = group.front().RateText;
        const bool offered = std::any_of(group.begin(), group.end(), [this](const CIFSZData& e) {
            return AcceptForRateList(e.Rate, e.SizeText);
        });
        if (offered) {
            if (halve)
                groupText = Halved(groupText);
            list.push_back(groupText);
        }
        // A custom rate is followed by the group's listed rate.
        if (groupText.find('*') != std::string::npos && group.size() >= 2)
            list.push_back(group[1].RateText);
    }
    return !list.empty();
}

bool CIFSZDataManeger::GetRateTextsForSize(const std::string& sizeText, std::vector<std::string>& list,
                                           bool halve) const
{
    list.clear();
    for (const auto& [rate, group] : Groups) {
        for (const CIFSZData& e : group) {
            if (e.SizeText != sizeText || Contains(list, e.RateText))
                continue;
            if (AcceptForRateList(e.Rate, sizeText))
                list.push_back(halve ? Halved(e.RateText) : e.RateText);
        }
    }
    return !list.empty();
}

bool CIFSZDataManeger::GetAllSizeTexts(std::vector<std::string>& list) const
{
    list.clear();
    for (const auto& [rate, group] : Groups)
        for (const CIFSZData& e : group)
            if (!Contains(list, e.SizeText) && AcceptForSizeList(e.Rate, e.SizeText))
                list.push_back(e.SizeText);
    return !list.empty();
}

bool CIFSZDataManeger::GetEntry(int i, CIFSZData& entry) const
{
    if (i < 0 || i >= GetCount())
        return false;
    entry = Entries[static_cast<size_t>(i)];
    return true;
}

bool CIFSZDataManeger::GetEntriesOfRate(int32_t rate, std::vector<CIFSZData>& entries) const
{
    for (const CIFSZData& e : Entries)
        if (e.Rate == rate)
            entries.push_back(e);
    return true;
}

bool CIFSZDataManeger::GetRateSequence(std::vector<int32_t>& rates) const
{
    int32_t previous = 0;
    for (size_t i = 1; i < Entries.size(); ++i) {
        if (Entries[i].Rate != previous) {
            rates.push_back(Entries[i].Rate);
            previous = Entries[i].Rate;
        }
    }
    return true;
}

int32_t CIFSZDataManeger::FindNearest(const std::string& rateText, const std::string& sizeText, bool bySize) const
{
    const int32_t rate = CStringToLong(rateText);
    const auto accepts = [&](int32_t r, const std::string& s) {
        return bySize ? AcceptForSizeList(r, s) : AcceptForRateList(r, s);
    };
    if (const auto* group = GroupOf(rate)) {
        const auto it = std::find_if(group->begin(), group->end(),
                                     [&](const CIFSZData& e) { return e.SizeText == sizeText; });
        if (it != group->end() && accepts(rate, sizeText))
            return it->Index;
    }
    int32_t w = 0;
    int32_t h = 0;
    if (!sizeText.empty() && sizeText.find('x') != std::string::npos)
        std::tie(w, h) = ScanSize(sizeText);
    if (Entries.empty())
        return -1;

    const CIFSZData* kept = nullptr;
    int64_t keptDistance = 0;
    for (const CIFSZData& e : Entries) {
        if (bySize) {
            if (e.Rate != rate || !AcceptForSizeList(rate, e.SizeText))
                continue;
            const int64_t d = std::llabs(static_cast<int64_t>(w) - e.Width);
            bool take = kept == nullptr || d < keptDistance;
            if (!take && d == keptDistance) {
                if (e.Width == kept->Width)
                    take = e.Height == h;
                else
                    take = d != 0 && e.Width < kept->Width;
            }
            if (take) {
                kept = &e;
                keptDistance = d;
            }
        } else {
            if (e.Width != w || e.Height != h || !AcceptForRateList(e.Rate, e.SizeText))
                continue;
            const int64_t d = std::llabs(static_cast<int64_t>(rate) - e.Rate);
            if (kept == nullptr || d < keptDistance || (d == keptDistance && e.Rate < kept->Rate)) {
                kept = &e;
                keptDistance = d;
            }
        }
    }
    return kept != nullptr ? kept->Index : -1;
}

bool CIFSZDataManager4PIV::AcceptForRateList(int32_t rate, const std::string& sizeText) const
{
    if (pivSwitch_) {
        const auto [w, h] = ScanSize(sizeText);
        return IsValidPivRate(rate, w, h);
    }
    return IsRateAllowed(rate) && RateHasAllowedSize(rate);
}

bool CIFSZDataManager4PIV::AcceptForSizeList(int32_t rate, const std::string& sizeText) const
{
    if (pivSwitch_)
        return AcceptForRateList(rate, sizeText);
    return IsSizeAllowed(sizeText) && SizeHasAllowedRate(sizeText);
}

bool CIFSZDataManager4PIV::AcceptPair(int32_t rate, const std::string& sizeText) const
{
    return AcceptForRateList(rate, sizeText);
}

bool CIFSZDataManager4PIV::IsRateAllowed(int32_t rate) const
{
    return rate >= 100;
}

bool CIFSZDataManager4PIV::RateHasAllowedSize(int32_t rate) const
{
    return GroupHasAllowedSize(rate);
}

bool CIFSZDataManager4PIV::IsSizeAllowed(const std::string& sizeText) const
{
    int32_t w = 0;
    int32_t h = 0;
    return SplitSize(sizeText, w, h) && w >= 640 && h >= 480;
}

bool CIFSZDataManager4PIV::SizeHasAllowedRate(const std::string& sizeText) const
{
    for (const auto& [rate, group] : Groups)
        for (const CIFSZData& e : group)
            if (e.SizeText == sizeText && IsRateAllowed(e.Rate))
                return true;
    return false;
}

bool CIFSZDataManager4TrigSync::AcceptForRateList(int32_t rate, const std::string&) const
{
    return IsRateAllowed(rate) && RateHasAllowedSize(rate);
}

bool CIFSZDataManager4TrigSync::AcceptForSizeList(int32_t, const std::string& sizeText) const
{
    return IsSizeAllowed(sizeText) && SizeHasAllowedRate(sizeText);
}

bool CIFSZDataManager4TrigSync::RateHasAllowedSize(int32_t rate) const
{
    return GroupHasAllowedSize(rate);
}

bool CIFSZDataManager4TrigSync::IsSizeAllowed(const std::string& sizeText) const
{
    int32_t w = 0;
    int32_t h = 0;
    return SplitSize(sizeText, w, h) && IsSizeAligned(w, h, GetBitDepth());
}

bool CIFSZDataManager4TrigSync::IsSizeAligned(int32_t width, int32_t height, int32_t bitDepth) const
{
    int64_t unit = 0;
    switch (bitDepth) {
    case 8: unit = 128; break;
    case 10: unit = 512; break;
    case 12: unit = 256; break;
    default: return false;
    }
    return static_cast<int64_t>(width) * height % unit == 0;
}

int32_t CPZIFSZDatMan::FindSize(int32_t rate, const std::string& sizeText) const
{
    // The PZ tables never answer index 1 either.
    return FindIndexAbove(rate, sizeText, 1);
}

bool CPZIFSZDatMan::AcceptForRateList(int32_t rate, const std::string& sizeText) const
{
    return CPZIFSZDatMan::AcceptForSizeList(rate, sizeText);
}

bool CPZIFSZDatMan::AcceptForSizeList(int32_t rate, const std::string& sizeText) const
{
    return IsPairAllowed(calculator_, model_, rate, sizeText);
}

bool CPZIFSZDatManTrigSync::AcceptForRateList(int32_t rate, const std::string& sizeText) const
{
    return AcceptForSizeList(rate, sizeText);
}

bool CPZIFSZDatManTrigSync::AcceptForSizeList(int32_t rate, const std::string& sizeText) const
{
    const auto [w, h] = ScanSize(sizeText);
    return CPZIFSZDatMan::AcceptForSizeList(rate, sizeText) && IsSizeAlignedForMode(w, h);
}

bool CPZIFSZDatManTrigSync::IsSizeAlignedForMode(int32_t width, int32_t height) const
{
    const bool on = ModeText == "ON";
    int64_t unit = 0;
    switch (GetBitDepth()) {
    case 8: unit = on ? 4096 : 512; break;
    case 10: unit = on ? 16384 : 1024; break;
    case 12: unit = on ? 8192 : 512; break;
    default: return false;
    }
    // The camera takes the area as a 32-bit product.
    const auto area = static_cast<int32_t>(static_cast<uint32_t>(width) * static_cast<uint32_t>(height));
    return area % unit == 0;
}
