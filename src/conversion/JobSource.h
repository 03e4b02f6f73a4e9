#pragma once

// What a conversion job asks of the document it was made from. Jobs outlive
// their documents (the user may close a recording while the job list stays
// open), so every answer is taken afresh.

#include "recfile/SbiList.h"

#include <cstdint>
#include <memory>
#include <string>

namespace conversion {

struct FCParam;
class SizeCheckDoc;

class JobSource {
public:
    virtual ~JobSource() = default;
    // The source document is still open.
    virtual bool IsOpenRecording() const = 0;
    // The source is a recorded-data file, whose converter writes its own
    // forms (recorded-data files, deep TIFF).
    virtual bool HasConverterForms() const { return false; }
    // The document's second block list, beside its first: for a burst
    // recording, the outer extent of each block. Empty when the document
    // keeps none or is gone.
    virtual SBILIST SecondBlockList() const = 0;
    // The bytes the job's output will take at the compression ratio; 0 when
    // the document is gone.
    virtual int64_t EstimateOutputBytes(const FCParam& job, int32_t ratio) const = 0;

    // What the start checks and the batch makers ask of a recording; a
    // source that is no recording answers as one that supports nothing
    // deep and is one file.
    virtual std::string DisplayName() const { return {}; }
    virtual bool IsKoSeries() const { return false; }
    // A 640 x 416 recording of the j-Cam, which has no raw TIFF form.
    virtual bool IsNCam640x416() const { return false; }
    // The converter's count for a sample form (0 raw, 4 16-bit grey, 6
    // 48-bit colour); below 1: not supported.
    virtual int32_t QueryFormCount(int16_t form) const
    {
        (void)form;
        return 0;
    }
    virtual int32_t FileCount() const { return 1; }
    // The document as the output-size checks see it, kept alive by the
    // pointer, with the output image size and the bytes of a source frame;
    // null when the document is gone.
    virtual std::shared_ptr<const SizeCheckDoc> SizeDoc(int32_t& width, int32_t& height, int32_t& frameBytes) const
    {
        (void)width, (void)height, (void)frameBytes;
        return nullptr;
    }
};

} // namespace conversion
