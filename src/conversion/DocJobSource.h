#pragma once

// A job's source over an open document, held weakly: a closed document
// makes the job's source answer "not open" instead of keeping it alive.

#include "conversion/JobRecords.h"
#include "conversion/JobSource.h"

#include <memory>
#include <string>

class CBNLightDoc;

namespace conversion {

class DocJobSource : public JobSource {
public:
    explicit DocJobSource(std::weak_ptr<CBNLightDoc> doc) : doc_(std::move(doc)) {}

    bool IsOpenRecording() const override;
    SBILIST SecondBlockList() const override;
    int64_t EstimateOutputBytes(const FCParam& job, int32_t ratio) const override;
    std::string DisplayName() const override;
    std::shared_ptr<const SizeCheckDoc> SizeDoc(int32_t& width, int32_t& height, int32_t& frameBytes) const override;
    std::shared_ptr<CBNLightDoc> Document() const { return doc_.lock(); }

private:
    std::weak_ptr<CBNLightDoc> doc_;
};

// A job over an open document: its recording, its recorded and selected
// range, the output type given and a name not yet taken in the folder.
FCParam MakeDocumentJob(const std::shared_ptr<CBNLightDoc>& doc, const FCTypeParam& type, const std::string& folder);

} // namespace conversion
