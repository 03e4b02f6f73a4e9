#include "app/ExposureColorService.h"

#include "app/ExposureScales.h"

ExposureColorService::ExposureColorService(std::shared_ptr<const CExposureColorParam> param,
                                           std::shared_ptr<const std::atomic<uint32_t>> threshold)
    // Without bands, the frames keep their colours (a table-less converter).
    : param_(param ? std::move(param) : std::make_shared<const CExposureColorParam>()),
      threshold_(std::move(threshold))
{
}

uint32_t ExposureColorService::OverExposureThreshold() const
{
    return threshold_ ? threshold_->load(std::memory_order_relaxed) : kDefaultOverExposureThreshold;
}

void ExposureColorService::ConvertRows(int mode, uint32_t threshold, const Bitmap& source, Bitmap& out,
                                       int32_t first, int32_t end) const
{
    if (mode == kExposureOverExposure)
        CExposureColorParam::ConvertOverExposure_Fast(source, out, threshold, first, end);
    else if (mode == kExposureFalseColour)
        param_->ConvertExposureColor_Fast(source, out, first, end);
}
