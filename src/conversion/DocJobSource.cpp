#include "conversion/DocJobSource.h"

#include "docview/BNLightDoc.h"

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

} // namespace conversion
