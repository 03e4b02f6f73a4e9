#include "conversion/DocJobSource.h"

#include "conversion/DocSizeCheckDoc.h"
#include "conversion/FileSizeChk.h"
#include "conversion/JobRecords.h"
#include "docview/BNLightDoc.h"

#include <algorithm>
#include <climits>

namespace conversion {
namespace {

// The size checks read the document through the view; the pointer keeps
// the document with it.
class HeldSizeCheckDoc : public DocSizeCheckDoc {
public:
    explicit HeldSizeCheckDoc(std::shared_ptr<CBNLightDoc> doc) : DocSizeCheckDoc(*doc), doc_(std::move(doc)) {}

private:
    std::shared_ptr<CBNLightDoc> doc_;
};

} // namespace

bool DocJobSource::IsOpenRecording() const
{
    const std::shared_ptr<CBNLightDoc> doc = doc_.lock();
    return doc && doc->IsOpened() != 0;
}

SBILIST DocJobSource::SecondBlockList() const
{
    // The documents keep one block list only; a burst job is then fitted to
    // its own blocks, never to outer extents that nothing recorded.
    return {};
}

int64_t DocJobSource::EstimateOutputBytes(const FCParam& job, int32_t ratio) const
{
    const std::shared_ptr<CBNLightDoc> doc = doc_.lock();
    int32_t width = 0, height = 0;
    if (!doc || doc->IsOpened() == 0 || !doc->GetImageSize(width, height) || width <= 0 || height <= 0)
        return 0;
    const DocSizeCheckDoc sizeDoc(*doc);
    const CConvFileSizeChk check(0, 0);
    const int64_t frameBytes = static_cast<int64_t>(width) * height * 3;
    return check.EstimateSize(ratio, job.typeParam.type, width, height, job.typeParam.GetCompStr(),
                              static_cast<uint64_t>(std::max<int64_t>(job.GetFrameCount(), 0)), sizeDoc,
                              frameBytes > INT32_MAX ? INT32_MAX : static_cast<int32_t>(frameBytes));
}

std::string DocJobSource::DisplayName() const
{
    const std::shared_ptr<CBNLightDoc> doc = doc_.lock();
    return doc ? doc->GetDisplayName() : std::string();
}

std::shared_ptr<const SizeCheckDoc> DocJobSource::SizeDoc(int32_t& width, int32_t& height, int32_t& frameBytes) const
{
    std::shared_ptr<CBNLightDoc> doc = doc_.lock();
    if (!doc || doc->IsOpened() == 0 || !doc->GetImageSize(width, height) || width <= 0 || height <= 0)
        return nullptr;
    const int64_t bytes = static_cast<int64_t>(width) * height * 3;
    frameBytes = bytes > INT32_MAX ? INT32_MAX : static_cast<int32_t>(bytes);
    return std::make_shared<HeldSizeCheckDoc>(std::move(doc));
}

void FCParam::RangeFromDoc(CBNLightDoc& doc, int withRange)
{
    blocks = doc.GetBlockList();
    if (!blocks.IsValid() || blocks.GetSegmentCount() <= 1) {
        SetFirstFrame(doc.GetFirstFrame().frame);
        SetLastFrame(doc.GetLastFrame().frame);
        if (withRange != 0) {
            SetBeginFrame(doc.GetStartFrame().frame);
            SetEndFrame(doc.GetEndFrame().frame);
        }
        return;
    }
    bool anyBlock = false, anyRange = false;
    int32_t first = 0, last = 0, start = 0, end = -1;
    for (const SbiBlock& block : blocks.blocks) {
        if (block.IsValid()) {
            first = anyBlock ? std::min(first, block.first) : block.first;
            last = anyBlock ? std::max(last, block.last) : block.last;
            anyBlock = true;
        }
        if (block.IsRangeValid()) {
            start = anyRange ? std::min(start, block.GetRangeStart()) : block.GetRangeStart();
            end = anyRange ? std::max(end, block.GetRangeEnd()) : block.GetRangeEnd();
            anyRange = true;
        }
    }
    SetFirstFrame(first);
    SetLastFrame(last);
    if (withRange != 0) {
        SetBeginFrame(start);
        SetEndFrame(end);
    }
}

FCParam MakeDocumentJob(const std::shared_ptr<CBNLightDoc>& doc, const FCTypeParam& type, const std::string& folder)
{
    FCParam job;
    job.source = std::make_shared<DocJobSource>(doc);
    job.SetSrcFile(doc->GetFilePath());
    job.recRate = doc->GetRecordRate();
    job.RangeFromDoc(*doc, 1);
    job.rangeBegin = job.beginTime;
    job.rangeEnd = job.endTime;
    job.typeParam = type;
    job.SetDstFolder(folder);
    job.dstName = MakeDefaultOutputName(job.srcName, job.dstFolder, job.GetFileExt());
    return job;
}

} // namespace conversion
