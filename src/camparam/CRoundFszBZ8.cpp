#include "camparam/CRoundFszBZ8.h"

#include "camparam/Bz8RateLimits.h"
#include "camparam/CameraDocQuery.h"
#include "camparam/NumberConvert.h"
#include "foundation/StringSplit.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"

#include <algorithm>

namespace {

constexpr int32_t kVgaWidth = 640;
constexpr int32_t kVgaHeight = 480;
constexpr int32_t kMinListedRate = 100;

bool ReadSize(const std::string& text, int32_t& width, int32_t& height)
{
    width = 0;
    height = 0;
    return camparam::ScanCount(text, "%dx%d", {&width, &height}) == 2;
}

std::string SizeTextOf(int32_t width, int32_t height)
{
    return win::FormatString("%dx%d", width, height);
}

int32_t ClearLowBit(int32_t rate)
{
    return rate & ~1;
}

int Kept(int32_t rate, int32_t width, int32_t height, int32_t rate0, int32_t width0, int32_t height0)
{
    return rate == rate0 && width == width0 && height == height0 ? 1 : 0;
}

bool IsCustomText(const std::string& text)
{
    return text.find("CUSTOM") != std::string::npos;
}

} // namespace

bool IsBeforeInSizeOrder(const std::string& a, const std::string& b)
{
    const bool customA = IsCustomText(a);
    const bool customB = IsCustomText(b);
    if (customA || customB)
        return !customA;
    int32_t wa = 0;
    int32_t ha = 0;
    int32_t wb = 0;
    int32_t hb = 0;
    ReadSize(a, wa, ha);
    ReadSize(b, wb, hb);
    if (wa != wb)
        return wa > wb;
    return ha > hb;
}

void SortBySizeOrder(std::vector<std::string>& sizeTexts)
{
    std::sort(sizeTexts.begin(), sizeTexts.end(), IsBeforeInSizeOrder);
}

void SortByRateValue(std::vector<std::string>& rateTexts)
{
    std::sort(rateTexts.begin(), rateTexts.end(),
              [](const std::string& a, const std::string& b) { return CStringToLong(a) < CStringToLong(b); });
}

CRoundFszBZ8::CRoundFszBZ8(CameraDocQuery& doc, const CRoundFszPrm& prm) : m_doc(doc), m_prm(prm) {}

int CRoundFszBZ8::RoundToLimits(int32_t& rate, int32_t& width, int32_t& height)
{
    const int32_t r0 = rate;
    const int32_t w0 = width;
    const int32_t h0 = height;
    width = std::max(width, kVgaWidth);
    height = std::max(height, kVgaHeight);
    rate = std::max(rate, kMinListedRate);
    rate = ClearLowBit(std::min(rate, Bz8MaxFrameRate(width, height, m_prm.m_straddling != 0)));
    return Kept(rate, width, height, r0, w0, h0);
}

int CRoundFszBZ8::RoundToList(int32_t& rate, int32_t& width, int32_t& height, int ratePriority)
{
    const int32_t r0 = rate;
    const int32_t w0 = width;
    const int32_t h0 = height;
    rate = std::max(rate, kMinListedRate);
    width = std::max(width, kVgaWidth);
    height = std::max(height, kVgaHeight);
    ListSearch(rate, width, height, ratePriority);
    return Kept(rate, width, height, r0, w0, h0);
}

int CRoundFszBZ8::RoundCustom(int32_t& rate, int32_t& width, int32_t& height, int ratePriority)
{
    const int32_t r0 = rate;
    const int32_t w0 = width;
    const int32_t h0 = height;
    rate = ClearLowBit(std::min(rate, Bz8MaxFrameRate(16, 4, m_prm.m_straddling != 0)));
    CustomSearch(rate, width, height, ratePriority, 1);
    return Kept(rate, width, height, r0, w0, h0);
}

int32_t CRoundFszBZ8::GetRateStep(int) const
{
    return 2;
}

int32_t CRoundFszBZ8::GetMinWidth(int32_t, int32_t, int32_t) const
{
    return 16;
}

int32_t CRoundFszBZ8::GetMaxWidth(int32_t, int32_t, int32_t) const
{
    return 1024;
}

int32_t CRoundFszBZ8::GetMinHeight(int32_t, int32_t, int32_t) const
{
    return 4;
}

int32_t CRoundFszBZ8::GetMaxHeight(int32_t, int32_t, int32_t) const
{
    return 1280;
}

int32_t CRoundFszBZ8::GetMaxRate(int32_t, int32_t width, int32_t height) const
{
    return ClearLowBit(Bz8MaxFrameRate(width, height, m_prm.m_straddling != 0));
}

int32_t CRoundFszBZ8::GetMinRate() const
{
    return 2;
}

bool CRoundFszBZ8::IsValidListed(int32_t rate, int32_t width, int32_t height) const
{
    return IsBz8RateInVgaRange(rate, width, height);
}

bool CRoundFszBZ8::IsValidCustom(int32_t rate, int32_t width, int32_t height) const
{
    return IsValidPivRate(rate, width, height);
}

std::unique_ptr<CIFSZDataManeger> CRoundFszBZ8::CreateSizeTable() const
{
    return CreateSizeTableFrom(1);
}

std::unique_ptr<CIFSZDataManeger> CRoundFszBZ8::CreateSizeTableFrom(size_t firstToken) const
{
    auto table = std::make_unique<CIFSZDataManeger>();
    std::vector<std::string> tokens;
    SplitCString(m_doc.GetFrameSizeTableText(), ',', tokens, false);
    for (size_t i = firstToken; i < tokens.size(); ++i)
        table->Add(CIFSZData(tokens[i]), false);
    return table;
}

int32_t CRoundFszBZ8::GridStep(int ask, int32_t bitDepth, bool wide, bool width, int32_t grid) const
{
    if (ask == 0)
        return grid;
    int32_t widthStep = 0;
    int32_t heightStep = 0;
    m_doc.GetFrameSizeSteps(widthStep, heightStep, bitDepth, wide);
    const int32_t step = width ? widthStep : heightStep;
    return step > 0 ? step : grid;
}

int32_t CRoundFszBZ8::GetWidthGrid(int ask, int32_t bitDepth) const
{
    return GridStep(ask, bitDepth, false, true, 16);
}

int32_t CRoundFszBZ8::GetHeightGrid(int ask, int32_t bitDepth) const
{
    return GridStep(ask, bitDepth, false, false, 4);
}

int32_t CRoundFszBZ8::TriggerSyncMaxRate(int32_t width, int32_t height, int32_t sbkorDataRate,
                                         int32_t bitDepth) const
{
    const Bz8DocQuery* bz8 = m_doc.AsBz8();
    if (bz8 == nullptr)
        return 0;
    return bz8->GetTriggerSyncMaxRate(width, height, false, m_doc.IsWindowModeOn() != 0, 0, sbkorDataRate, bitDepth);
}

void CRoundFszBZ8::ListSearch(int32_t& rate, int32_t& width, int32_t& height, int ratePriority) const
{
    if (IsValidListed(rate, width, height))
        return;
    rate = std::max(rate, GetMinRate());
    const std::string rateText = win::FormatString("%d", rate);
    const std::string sizeText = SizeTextOf(width, height);
    const std::unique_ptr<CIFSZDataManeger> table = CreateSizeTable();

    int32_t foundRate = 0;
    int32_t foundWidth = 0;
    int32_t foundHeight = 0;
    const auto accept = [&](int32_t candidateRate, const std::string& candidateSize) {
        int32_t w = 0;
        int32_t h = 0;
        if (!ReadSize(candidateSize, w, h) || !IsValidListed(candidateRate, w, h))
            return false;
        foundRate = candidateRate;
        foundWidth = w;
        foundHeight = h;
        return true;
    };

    bool found = false;
    if (ratePriority != 0) {
        // Keep the rate as long as a size of it fits, then try the next lower rates.
        std::vector<std::string> rates;
        table->GetRateTexts(rates, false);
        SortByRateValue(rates);
        const auto at = std::find(rates.begin(), rates.end(), rateText);
        for (auto i = at - rates.begin(); at != rates.end() && i >= 0 && !found; --i) {
            const int32_t candidateRate = CStringToLong(rates[static_cast<size_t>(i)]);
            std::vector<std::string> sizes;
            table->GetSizeTextsForRate(candidateRate, sizes);
            SortBySizeOrder(sizes);
            const auto match = std::find(sizes.begin(), sizes.end(), sizeText);
            const size_t start = match == sizes.end() ? 0 : static_cast<size_t>(match - sizes.begin());
            for (size_t k = start; k < sizes.size() && !found; ++k)
                found = accept(candidateRate, sizes[k]);
            for (size_t k = start; k-- > 0 && !found;)
                found = accept(candidateRate, sizes[k]);
        }
    } else {
        // Keep the size as long as a rate of it fits, smaller sizes first.
        std::vector<std::string> sizes;
        table->GetAllSizeTexts(sizes);
        SortBySizeOrder(sizes);
        const auto match = std::find(sizes.begin(), sizes.end(), sizeText);
        if (match != sizes.end()) {
            const size_t start = static_cast<size_t>(match - sizes.begin());
            std::vector<size_t> order;
            for (size_t k = start; k < sizes.size(); ++k)
                order.push_back(k);
            for (size_t k = start; k-- > 0;)
                order.push_back(k);
            for (size_t k : order) {
                std::vector<std::string> rates;
                table->GetRateTextsForSize(sizes[k], rates, false);
                SortByRateValue(rates);
                const auto rateAt = std::find(rates.begin(), rates.end(), rateText);
                size_t from = rateAt == rates.end() ? rates.size() : static_cast<size_t>(rateAt - rates.begin()) + 1;
                while (from-- > 0 && !found)
                    found = accept(CStringToLong(rates[from]), sizes[k]);
                if (found)
                    break;
            }
        }
    }
    if (found) {
        rate = foundRate;
        width = foundWidth;
        height = foundHeight;
    }
}

void CRoundFszBZ8::CustomSearch(int32_t& rate, int32_t& width, int32_t& height, int ratePriority, int wide) const
{
    if (IsValidCustom(rate, width, height))
        return;
    const Bz8DocQuery* bz8 = m_doc.AsBz8();
    const int32_t widthStep = bz8 != nullptr ? bz8->GetCustomWidthStep(wide != 0) : 0;
    const int32_t heightStep = bz8 != nullptr ? bz8->GetCustomHeightStep(wide != 0) : 0;
    if (widthStep <= 0 || heightStep <= 0)
        return;
    const int32_t rate0 = rate;
    const int32_t width0 = width;
    const int32_t height0 = height;
    const auto take = [&](int32_t r, int32_t w, int32_t h) {
        rate = r;
        width = w;
        height = h;
    };

    if (ratePriority != 0) {
        int32_t smallestWidth = GetMinWidth(rate, width, height);
        int32_t smallestHeight = GetMinHeight(rate, width, height);
        m_doc.GetMinFrameSize(smallestWidth, smallestHeight, wide != 0);
        int32_t r = std::min(rate, GetMaxRate(rate, smallestWidth, smallestHeight));
        if (IsValidCustom(r, width, height)) {
            take(r, width, height);
            return;
        }
        // Sizes below the request, then above it; each time both run out the
        // rate goes down one step. A direction ends once neither side can move
        // on, so a size that lands exactly on a limit cannot stall the walk.
        int32_t w = width0;
        int32_t h = height0;
        bool shrinking = true;
        for (;;) {
            if (shrinking) {
                const int32_t low = GetMinWidth(r, w, h);
                if (w <= low && h <= GetMinHeight(r, w, h)) {
                    w = width0;
                    h = height0;
                    shrinking = false;
                } else if (w > low && w >= h) {
                    w -= widthStep;
                } else {
                    h -= heightStep;
                }
            } else {
                const int32_t high = GetMaxWidth(r, w, h);
                if (w >= high && h >= GetMaxHeight(r, w, h)) {
                    r -= GetRateStep(1);
                    w = width0;
                    h = height0;
                    shrinking = true;
                } else if (w < high && w <= h) {
                    w += widthStep;
                } else {
                    h += heightStep;
                }
            }
            if (r <= GetMinRate())
                return;
            if (IsValidCustom(r, w, h)) {
                take(r, w, h);
                return;
            }
        }
    }

    // Keep the size and lower the rate; when no rate of the size fits, take
    // the next smaller size, until none is left.
    int32_t r = rate0;
    int32_t w = width0;
    int32_t h = height0;
    for (;;) {
        r = std::min(r, GetMaxRate(r, w, h));
        if (IsValidCustom(r, w, h)) {
            take(r, w, h);
            return;
        }
        r -= GetRateStep(1);
        if (r > GetMinRate())
            continue;
        r = rate0;
        const int32_t lowWidth = GetMinWidth(r, w, h);
        if (w <= lowWidth && h <= GetMinHeight(r, w, h))
            return;
        if (w > lowWidth && w >= h)
            w -= widthStep;
        else
            h -= heightStep;
    }
}

int CRoundFszBZ8::RoundTriggerSyncCustom(int32_t& rate, int32_t& width, int32_t& height, int32_t bitDepth,
                                         int32_t sbkorDataRate)
{
    const int32_t r0 = rate;
    const int32_t w0 = width;
    const int32_t h0 = height;
    if (!IsFrameAreaMultiple(m_doc, bitDepth, SizeTextOf(width, height))) {
        const int32_t widthGrid = GetWidthGrid(1, bitDepth);
        const int32_t heightGrid = GetHeightGrid(1, bitDepth);
        width = std::max(width / widthGrid * widthGrid, widthGrid);
        // A limit of 0 means the size reaches no rate: it caps nothing.
        const int32_t maxWidth = GetMaxWidth(rate, width, height);
        if (maxWidth > 0)
            width = std::min(width, maxWidth);
        height = std::max(height / heightGrid * heightGrid, heightGrid);
        const int32_t maxHeight = GetMaxHeight(rate, width, height);
        if (maxHeight > 0)
            height = std::min(height, maxHeight);
    }
    // A maximum of 0 is not known (camera offline): the rate is not forced to 0.
    const int32_t maxRate = TriggerSyncMaxRate(width, height, sbkorDataRate, -1);
    if (maxRate > 0)
        rate = std::min(rate, maxRate);
    return Kept(rate, width, height, r0, w0, h0);
}

int CRoundFszBZ8::RoundTriggerSyncToList(int32_t& rate, int32_t& width, int32_t& height, int32_t bitDepth,
                                         int32_t sbkorDataRate)
{
    std::vector<std::string> tokens;
    if (!SplitCString(m_doc.GetFrameSizeTableText(), ',', tokens, false))
        return 0;
    const int32_t r0 = rate;
    const int32_t w0 = width;
    const int32_t h0 = height;
    CIFSZDataManeger table;
    for (const std::string& token : tokens)
        table.Add(CIFSZData(token), false);

    const std::string sizeText = SizeTextOf(width, height);
    const bool storageUnit = m_doc.GetSBKorModeText() == "ON";
    const int32_t maxRate = TriggerSyncMaxRate(width, height, sbkorDataRate, bitDepth);
    if (IsFrameAreaMultiple(m_doc, bitDepth, sizeText) && (!storageUnit || rate <= maxRate)) {
        if (maxRate > 0)
            rate = std::min(rate, maxRate);
        return Kept(rate, width, height, r0, w0, h0);
    }

    const auto allowed = [&](const CIFSZData& entry) {
        if (!IsFrameAreaMultiple(m_doc, bitDepth, entry.SizeText))
            return false;
        if (!storageUnit)
            return true;
        int32_t w = 0;
        int32_t h = 0;
        ReadSize(entry.SizeText, w, h);
        return entry.Rate <= TriggerSyncMaxRate(w, h, sbkorDataRate, bitDepth);
    };

    CIFSZData current;
    table.GetEntry(table.FindSize(rate, sizeText), current);
    std::vector<CIFSZData> ofRate;
    table.GetEntriesOfRate(rate, ofRate);
    const CIFSZData* result = nullptr;
    const auto at = std::find_if(ofRate.begin(), ofRate.end(), [&](const CIFSZData& e) { return e.IsSame(current); });
    if (at != ofRate.end()) {
        const size_t k = static_cast<size_t>(at - ofRate.begin());
        for (size_t i = k + 1; i < ofRate.size() && result == nullptr; ++i)
            if (allowed(ofRate[i]))
                result = &ofRate[i];
        // The backward pass stops before the first entry.
        for (size_t i = k; i-- > 1 && result == nullptr;)
            if (allowed(ofRate[i]))
                result = &ofRate[i];
    }

    std::vector<CIFSZData> lower;
    if (result == nullptr) {
        std::vector<int32_t> sequence;
        table.GetRateSequence(sequence);
        const auto last = std::find(sequence.rbegin(), sequence.rend(), rate);
        if (last != sequence.rend()) {
            for (auto it = std::next(last); it != sequence.rend() && result == nullptr; ++it) {
                lower.clear();
                table.GetEntriesOfRate(*it, lower);
                for (const CIFSZData& e : lower) {
                    if (allowed(e)) {
                        result = &e;
                        break;
                    }
                }
            }
        }
    }
    if (result != nullptr) {
        rate = CStringToLong(result->RateText);
        camparam::ScanCount(result->SizeText, "%dx%d", {&width, &height});
    }
    return Kept(rate, width, height, r0, w0, h0);
}
