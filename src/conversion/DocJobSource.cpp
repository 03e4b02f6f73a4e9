#include "conversion/DocJobSource.h"

#include "conversion/DocSizeCheckDoc.h"
#include "conversion/FileSizeChk.h"
#include "conversion/JobRecords.h"
#include "docview/BNLightDoc.h"

#include <algorithm>
#include <climits>

namespace conversion {
namespace {

constexpr int kRecordedDataDoc = 0;

} // namespace

bool DocJobSource::IsOpenRecording() const
{
    const std::shared_ptr<CBNLightDoc> doc = doc_.lock();
    return doc && doc->GetDocType() == kRecordedDataDoc && doc->IsOpened() != 0;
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

} // namespace conversion
