#pragma once

// A job's source over an open recorded-data document: what the start checks
// and the batch makers ask of a recording besides what every document
// answers (its camera family, the converter's deep forms).

#include "conversion/DocJobSource.h"

class CTvrsDoc;

namespace conversion {

class TvrsJobSource : public DocJobSource {
public:
    using DocJobSource::DocJobSource;
    bool HasConverterForms() const override { return true; }
    bool IsKoSeries() const override;
    bool IsNCam640x416() const override;
    int32_t QueryFormCount(int16_t form) const override;
    // The part files the recording is connected from.
    int32_t FileCount() const override;
};

// The recording a job was made from while it is open; null for a job of
// another document or of none.
std::shared_ptr<CTvrsDoc> GetTvrsDoc(const FCParam& job);

// MakeDocumentJob, with a recording's own source and recording mode.
FCParam MakeRecordingJob(const std::shared_ptr<CBNLightDoc>& doc, const FCTypeParam& type, const std::string& folder);

} // namespace conversion
