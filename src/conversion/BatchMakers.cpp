#include "conversion/BatchMakers.h"

#include "conversion/CodecNames.h"
#include "conversion/ConvParamVariants.h"
#include "conversion/JobSource.h"
#include "conversion/OutputTypes.h"
#include "conversion/StartChecks.h"
#include "foundation/FileSearch.h"
#include "foundation/PathHelpers.h"
#include "platform/win/AsciiText.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace conversion {
namespace {

std::string WithoutDots(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    return text;
}

std::string WithSlash(const std::string& folder)
{
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

// Reserves the job file from `first` on and writes the job over it; false
// with the file (or the folder) that could not be written.
bool WriteNumberedJob(CBatchConvData& job, const std::string& folder, const std::tm& now, int first,
                      std::string& failedFile)
{
    std::string path;
    if (!CBatchConvList::ReserveJobPathFrom(folder, now, first, path)) {
        failedFile = CBatchConvList::JobPrefix(folder, now) + win::FormatString("%04d.ini", first);
        return false;
    }
    job.IniPath = path;
    if (job.Write(path))
        return true;
    std::remove(path.c_str());
    failedFile = path;
    return false;
}

bool IsNormalOrEvent(const std::string& mode)
{
    for (const char* known : {"NORMAL", "NORMAL(A)", "NORMAL(L)", "EVENT", "EVENT(A)", "EVENT(L)"})
        if (mode == known)
            return true;
    return false;
}

} // namespace

int32_t BatchFileTypeOfOutput(int32_t type, int32_t other)
{
    switch (type) {
    case kTypeAvi:
    case kTypeAviMono:
        return kBatchAvi;
    case kTypeBmp24:
    case kTypeBmpMono:
        return kBatchBmp;
    case kTypeJpeg:
        return kBatchJpeg;
    case kTypeRecorded:
        return kBatchRecorded;
    case kTypeTiff24:
    case kTypeTiffMono8:
    case kTypeTiff16Raw:
    case kTypeTiff16Mono:
    case kTypeTiff48:
        return kBatchTiff;
    default:
        return other;
    }
}

bool BatConvFileMaker::CheckBatchFolder(const BatchJobSettings& settings, uint32_t& messageId)
{
    if (!settings.batchFolder.empty() && IsExistingFolder(settings.batchFolder))
        return true;
    messageId = IDS_BATCH_FOLDER_MISSING;
    return false;
}

bool BatConvFileMaker::CheckJobSource(const BatchJobDoc& doc, const BatchJobSettings& settings, uint32_t& messageId)
{
    if (doc.sourceRefusal != 0) {
        messageId = doc.sourceRefusal;
        return false;
    }
    if (!CheckBatchFolder(settings, messageId))
        return false;
    if (doc.settingRefusal != 0) {
        messageId = doc.settingRefusal;
        return false;
    }
    return true;
}

bool BatConvFileMaker::IsImageSequenceOutput(const BatchJobSettings& settings)
{
    const std::string ext = WithoutDots(settings.defConvTypeExt);
    return win::EqualsNoCase(ext, "bmp") || win::EqualsNoCase(ext, "jpg") || win::EqualsNoCase(ext, "tif");
}

std::string BatConvFileMaker::GetOutputExtension(const BatchJobSettings& settings)
{
    return IsImageSequenceOutput(settings) ? std::string() : "." + WithoutDots(settings.defConvTypeExt);
}

std::string BatConvFileMaker::MakeDstPath(const BatchJobDoc& doc, const BatchJobSettings& settings, std::string& name)
{
    const std::string folder = WithSlash(settings.imageFolder);
    const std::string out = GetOutputExtension(settings);
    const bool sequence = IsImageSequenceOutput(settings);
    name = doc.displayName;
    const std::string dst = folder + name + out;
    if (sequence ? !IsExistingFolder(dst) : !IsExistingFile(dst))
        return dst;
    std::string base = name;
    if (name.size() > 5 && name.compare(name.size() - 5, 2, "-N") == 0)
        base = name.substr(0, name.size() - 5);
    std::vector<std::string> siblings;
    if (sequence)
        EnumSubFolders(folder + base + "-N*", siblings);
    else
        EnumFiles(folder + base + "-N*" + out, siblings);
    int n = 0;
    for (const std::string& sibling : siblings) {
        std::string tail;
        if (sequence && sibling.size() >= 5)
            tail = sibling.substr(sibling.size() - 5);
        else if (!sequence && sibling.size() >= 9)
            tail = sibling.substr(sibling.size() - 9, 5);
        if (tail.size() == 5 && tail.compare(0, 2, "-N") == 0)
            n = std::max(n, std::atoi(tail.substr(2).c_str()));
    }
    name = win::FormatString("%s-N%03d", base.c_str(), n + 1);
    return folder + name + out;
}

std::string BatConvFileMaker::MakeFcvPath(const BatchJobDoc& doc, const std::string& name)
{
    std::string dir = GetPathFolder(doc.path);
    if (doc.image)
        dir = GetPathFolder(dir);
    return CombinePath(dir, name + ".fcv");
}

bool BatConvFileMaker::WriteFcvFile(const BatchJobDoc& doc, const BatchJobSettings& settings, const std::string& path)
{
    const int32_t t = settings.defConvType;
    CConvBatParam record;
    record.saveRange = 1;
    record.bpc = static_cast<int16_t>(t == kTypeTiff48 ? 48
                                      : t == kTypeTiff16Raw || t == kTypeTiff16Mono ? 16
                                      : t == kTypeBmpMono || t == kTypeTiffMono8 || t == kTypeAviMono ? 8
                                                                                                        : 24);
    const bool mono = t == kTypeBmpMono || t == kTypeTiffMono8 || t == kTypeTiff16Raw || t == kTypeTiff16Mono
        || t == kTypeAviMono;
    record.chCount = mono ? 1 : 3;
    record.imageType = t == kTypeTiff16Raw ? "RAW2" : mono ? "BW" : "RGB";
    record.fileType = settings.defConvTypeExt;
    record.beginFrame = doc.firstFileNumber + doc.startFrame;
    record.endFrame = doc.firstFileNumber + doc.endFrame;
    // A document without a rate has no times to give.
    if (doc.recordRate > 0) {
        record.SetBlockBeginTime(0, static_cast<double>(doc.startFrame) / doc.recordRate);
        record.SetBlockEndTime(0, static_cast<double>(doc.endFrame) / doc.recordRate);
    }
    record.frameRate = settings.convPps;
    record.fccHandler = settings.fcc;
    record.quality = settings.quality;
    record.compKeyFrm = settings.compKeyFrm;
    record.compBps = settings.compBps;
    record.compState = settings.compState;
    record.aviFpsScale = settings.aviFpsScale;
    record.aviFpsRate = settings.aviFpsRate;
    record.siType = settings.siType;
    record.spiParam = settings.spiCustom;
    record.siRecComment = settings.siRecComment;
    record.siFrameType = static_cast<int16_t>(settings.siFrameType == 4 ? 1 : settings.siFrameType);
    record.siFontSizeType = settings.siFontSizeType;
    // The analysis keys a recording's file takes from the application.
    record.TakeAppSettings(settings.peld);
    record.nodeTitle = "NickName";
    record.nodeName = doc.displayName;
    record.softMjpeg = settings.applyMjpeg;
    record.aviConvType = settings.applyAvi2 != 0 ? 2 : 1;
    GetCodecNameOrMjpeg(settings.applyMjpeg, static_cast<uint32_t>(settings.fcc), record.videoCodec);
    return record.Write(path);
}

std::string BatConvFileMaker::GetSrcPath(const BatchJobDoc& doc)
{
    return doc.image ? GetPathFolder(doc.path) : doc.path;
}

int32_t BatConvFileMaker::GetSrcFileType(const std::string& ext)
{
    if (ext == "tif")
        return kBatchTiff;
    if (ext == "bmp")
        return kBatchBmp;
    if (ext == "jpg")
        return kBatchJpeg;
    return kBatchAvi;
}

int32_t BatConvFileMaker::GetDstFileType(int32_t type)
{
    return BatchFileTypeOfOutput(type, kBatchAvi);
}

bool BatConvFileMaker::AddJob(const BatchJobDoc& doc, const BatchJobSettings& settings, const std::tm& now,
                              uint32_t& messageId, std::string& failedFile) const
{
    if (!CheckJobSource(doc, settings, messageId))
        return false;
    std::string name;
    const std::string dst = MakeDstPath(doc, settings, name);
    const std::string fcv = MakeFcvPath(doc, name);
    if (!WriteFcvFile(doc, settings, fcv)) {
        messageId = IDS_BATCH_WRITE_FAILED;
        failedFile = fcv;
        return false;
    }
    CBatchConvData job;
    job.SrcFileName = GetSrcPath(doc);
    job.DstFileName = dst;
    job.FcvFileName = fcv;
    job.BaseName = doc.baseName;
    job.SrcFileType = GetSrcFileType(WithoutDots(doc.ext));
    job.DstFileType = GetDstFileType(settings.defConvType);
    job.State = 0;
    std::string prefix;
    const int n = CBatchConvList::GetMaxJobNumber(settings.batchFolder, now, prefix);
    if (!WriteNumberedJob(job, settings.batchFolder, now, n + 1, failedFile)) {
        messageId = IDS_BATCH_WRITE_FAILED;
        return false;
    }
    return true;
}

RegistrationOutcome RegisterBatchJobs(const ContFCParams& jobs, const std::string& batchFolder,
                                      const FillBatchJobFn& fill, const std::tm& now)
{
    RegistrationOutcome outcome;
    if (batchFolder.empty() || !IsExistingFolder(batchFolder)) {
        outcome.refusal = IDS_BATCH_FOLDER_MISSING;
        outcome.refusalText = win::LoadStringText(outcome.refusal);
        return outcome;
    }
    if (std::none_of(jobs.jobs.begin(), jobs.jobs.end(), [](const FCParam& job) { return job.enabled != 0; })) {
        outcome.refusal = IDS_NO_JOB_CHECKED;
        outcome.refusalText = win::LoadStringText(outcome.refusal);
        return outcome;
    }
    if (const auto duplicates = DuplicateOutputPaths(jobs); !duplicates.empty()) {
        std::string paths;
        for (const std::string& path : duplicates)
            paths += path + "\n";
        outcome.refusal = IDS_SAME_OUTPUT_NAME;
        outcome.refusalText = win::FormatString(win::LoadStringText(IDS_SAME_OUTPUT_NAME).c_str(), paths.c_str());
        return outcome;
    }
    std::string prefix;
    const int n = CBatchConvList::GetMaxJobNumber(batchFolder, now, prefix);
    for (size_t i = 0; i < jobs.jobs.size(); ++i) {
        const FCParam& row = jobs.jobs[i];
        // Only recorded-data recordings make batch jobs here: a movie or an
        // image sequence has no recording mode to be refused for.
        if (row.enabled == 0 || !row.HasOpenRecording() || !row.source->HasConverterForms())
            continue;
        const JobSource& source = *row.source;
        const std::string name = source.DisplayName();
        const int32_t t = row.typeParam.type;
        const bool deep = t == kTypeTiff16Raw || t == kTypeTiff16Mono || t == kTypeTiff48;
        const int16_t form = t == kTypeTiff16Raw ? 0 : t == kTypeTiff16Mono ? 4 : 6;
        if (!IsNormalOrEvent(row.recModeText)) {
            outcome.notNormal.push_back(name);
        } else if (deep && source.IsKoSeries()) {
            outcome.unsupported.push_back(name);
        } else if (source.FileCount() >= 2) {
            outcome.connected.push_back(name);
        } else if (deep && source.QueryFormCount(form) < 1) {
            outcome.unsupported.push_back(name);
        } else {
            CBatchConvData job;
            std::string failed;
            if (!fill(row, job, failed)) {
                outcome.failedFiles.push_back(failed);
                continue;
            }
            if (!WriteNumberedJob(job, batchFolder, now, n + static_cast<int>(i) + 1, failed)) {
                outcome.failedFiles.push_back(failed);
                continue;
            }
            outcome.made.push_back(name);
        }
    }
    return outcome;
}

std::string RegistrationReportText(const RegistrationOutcome& outcome)
{
    std::string text;
    for (const auto& [list, id] : {std::pair{&outcome.made, IDS_BATCH_JOB_MADE},
                                   std::pair{&outcome.notNormal, IDS_BATCH_NOT_NORMAL},
                                   std::pair{&outcome.unsupported, IDS_BATCH_UNSUPPORTED},
                                   std::pair{&outcome.connected, IDS_BATCH_CONNECTED}}) {
        if (list->empty())
            continue;
        text += win::LoadStringText(id) + "\n\n";
        for (const std::string& name : *list)
            text += "      " + name + "\n";
        text += "\n";
    }
    for (const std::string& file : outcome.failedFiles)
        text += win::FormatString(win::LoadStringText(IDS_BATCH_WRITE_FAILED).c_str(), file.c_str()) + "\n";
    return text;
}

} // namespace conversion
