#include "conversion/ui/TvrsJobSource.h"

#include "recdoc/TvrsDoc.h"
#include "recfile/RecordFileSet.h"

namespace conversion {
namespace {

std::shared_ptr<CTvrsDoc> Recording(const DocJobSource& source)
{
    return std::dynamic_pointer_cast<CTvrsDoc>(source.Document());
}

} // namespace

bool TvrsJobSource::IsKoSeries() const
{
    const auto recording = Recording(*this);
    return recording && recording->Family().ko;
}

bool TvrsJobSource::IsNCam640x416() const
{
    const auto recording = Recording(*this);
    return recording && recording->IsNCam640x416();
}

int32_t TvrsJobSource::QueryFormCount(int16_t form) const
{
    const auto recording = Recording(*this);
    return recording ? recording->FileSet().QueryValue179(form) : 0;
}

int32_t TvrsJobSource::FileCount() const
{
    const auto recording = Recording(*this);
    return recording ? static_cast<int32_t>(recording->FileSet().Files().size()) : 1;
}

std::shared_ptr<CTvrsDoc> GetTvrsDoc(const FCParam& job)
{
    const auto* source = dynamic_cast<const DocJobSource*>(job.source.get());
    return source ? Recording(*source) : nullptr;
}

FCParam MakeRecordingJob(const std::shared_ptr<CBNLightDoc>& doc, const FCTypeParam& type, const std::string& folder)
{
    FCParam job = MakeDocumentJob(doc, type, folder);
    if (const auto recording = std::dynamic_pointer_cast<CTvrsDoc>(doc)) {
        job.source = std::make_shared<TvrsJobSource>(doc);
        job.recModeText = recording->GetRecModeText();
    }
    return job;
}

} // namespace conversion
