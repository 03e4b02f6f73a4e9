#include "camera/docs/LiveZoom.h"

#include "docview/PosInViewGeometry.h"
#include "docview/ZoomWord.h"

namespace {

constexpr size_t kListSize = 31;
constexpr int32_t kLargestStandardNum = 16;

} // namespace

std::vector<uint32_t> LiveZoomRatios(int32_t divisor)
{
    std::vector<uint32_t> list = PosInViewGeometry::DefaultZoomRatios();
    if (divisor != 2 && divisor != 4)
        return list;
    for (uint32_t& word : list) {
        const auto num = static_cast<uint32_t>(ZoomNumerator(word) * divisor);
        const auto den = static_cast<uint32_t>(ZoomDenominator(word));
        // The half of the standard list becomes a whole ratio (1/1, 2/1);
        // every other entry keeps the divisor in its numerator (2/4, 4/4).
        word = den == 2 ? MakeZoomWord(num / 2, 1) : MakeZoomWord(num, den);
    }
    return list;
}

std::optional<std::vector<uint32_t>> RebuiltLiveZoomRatios(const std::vector<uint32_t>& current, int32_t divisor)
{
    if (current.size() != kListSize)
        return std::nullopt;
    if (ZoomNumerator(current.front()) / kLargestStandardNum == divisor)
        return std::nullopt;
    return LiveZoomRatios(divisor);
}

std::optional<LiveZoomStep> PlanLiveZoom(int32_t num, int32_t den, int32_t divisor, uint32_t currentView)
{
    if (num <= 0 || den <= 0)
        return std::nullopt;
    if (ZoomNumerator(currentView) == num * divisor && ZoomDenominator(currentView) == den)
        return std::nullopt;
    if (den % num == 0) {
        den /= num;
        num = 1;
    }
    LiveZoomStep step;
    step.keptNum = static_cast<uint16_t>(num);
    step.keptDen = static_cast<uint16_t>(den);
    step.viewNum = static_cast<uint32_t>(num * divisor);
    step.viewDen = static_cast<uint32_t>(den);
    return step;
}

void LiveZoomOfView(uint32_t viewWord, int32_t divisor, int32_t& num, int32_t& den)
{
    num = ZoomNumerator(viewWord);
    den = ZoomDenominator(viewWord) * divisor;
}
