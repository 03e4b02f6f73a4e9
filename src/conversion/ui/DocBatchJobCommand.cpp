#include "conversion/ui/DocBatchJobCommand.h"

#include "filedocs/FileCtrlDoc.h"
#include "foundation/PathHelpers.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

namespace conversion {
namespace {

constexpr int kBmpDoc = 3;
constexpr int kTiffDoc = 5;

} // namespace

BatchJobDoc BatchJobDocOf(const CFileCtrlDoc& doc)
{
    BatchJobDoc job;
    job.image = doc.GetDocType() >= kBmpDoc && doc.GetDocType() <= kTiffDoc;
    job.path = job.image ? doc.GetSourceFilePath() : doc.GetFilePath();
    job.displayName = doc.GetDisplayName();
    job.baseName = doc.GetFileTitle();
    job.ext = FindPathExtension(job.path);
    job.recordRate = doc.GetRecordRate();
    job.startFrame = doc.GetStartFrame().frame;
    job.endFrame = doc.GetEndFrame().frame;
    job.firstFileNumber = doc.GetFirstFileNumber();
    uint32_t id = 0;
    if (!doc.CheckConvertSource(id))
        job.sourceRefusal = id;
    id = 0;
    if (!doc.CheckConvertSetting(id))
        job.settingRefusal = id;
    return job;
}

bool OutputConvSetting(const CFileCtrlDoc& doc, const BatchJobSettings& settings)
{
    uint32_t messageId = IDS_BATCH_JOB_MADE;
    std::string failedFile;
    const bool made = BatConvFileMaker().AddJob(BatchJobDocOf(doc), settings, CBatchConvList::LocalNow(), messageId,
                                                failedFile);
    if (messageId == IDS_BATCH_WRITE_FAILED)
        ui::MessageBox(win::FormatString(win::LoadStringText(messageId).c_str(), failedFile.c_str()),
                       ui::MB_OK | ui::MB_ICONEXCLAMATION);
    else
        ui::MessageBox(messageId, ui::MB_OK);
    return made;
}

} // namespace conversion
