#pragma once

// The application's exposure converter as the documents' display stages
// reach it: the bands of the exposure colour bar and the threshold of the
// over-exposure bar, shared with the bars, so a document's player may go on
// converting while the user drags the threshold or the bars go away.

#include "app/ExposureColorParam.h"
#include "docview/ExposureColors.h"

#include <atomic>
#include <cstdint>
#include <memory>

class ExposureColorService final : public ExposureColorPort {
public:
    // The converter's bands are not changed after it is handed over; a null
    // converter converts with no table, a null threshold is the default.
    ExposureColorService(std::shared_ptr<const CExposureColorParam> param,
                         std::shared_ptr<const std::atomic<uint32_t>> threshold);

    uint32_t OverExposureThreshold() const override;
    void ConvertRows(int mode, uint32_t threshold, const Bitmap& source, Bitmap& out, int32_t first,
                     int32_t end) const override;

private:
    std::shared_ptr<const CExposureColorParam> param_;
    std::shared_ptr<const std::atomic<uint32_t>> threshold_;
};
