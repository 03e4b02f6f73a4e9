#pragma once

// The makers of batch conversion jobs: a file document's command writes one
// job with its ".fcv" from the program's conversion settings; "Registration"
// of the format conversion dialog writes one job per checked row. Jobs are
// numbered in their second and created exclusively, so a number another
// writer took moves on to the next free one. Every failed write is told
// with the file it concerns.

#include "conversion/BatchConv.h"
#include "conversion/ConvParamVariants.h"
#include "conversion/JobList.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace conversion {

// What the document command's maker reads of a file document.
struct BatchJobDoc {
    std::string path;         // the document's file (an image sequence's first image)
    std::string displayName;
    std::string baseName;     // the name kept when the path was split
    std::string ext;          // the file's extension
    bool image = false;       // a BMP, JPEG or TIFF document
    // The document's own refusals of its image and of the program's
    // conversion type (string ids; 0 when it takes them).
    uint32_t sourceRefusal = 0;
    uint32_t settingRefusal = 0;
    int32_t recordRate = 0;
    int32_t startFrame = 0;
    int32_t endFrame = 0;
    int32_t firstFileNumber = 0; // the number in the first image's name; 0 for movies
};

// The program's settings the maker reads.
struct BatchJobSettings {
    std::string batchFolder;
    std::string imageFolder;     // the default image folder, where outputs go
    int32_t defConvType = 1;
    std::string defConvTypeExt = "avi";
    int32_t convPps = 0;
    int32_t fcc = 0;
    int32_t quality = 7500;
    int32_t compKeyFrm = 15;
    int32_t compBps = 0;
    std::string compState;
    int32_t aviFpsScale = 1;
    int32_t aviFpsRate = 30;
    int32_t applyMjpeg = 0;
    int32_t applyAvi2 = 0;
    // The superimposed information the job burns in, as a recording's
    // ".fcv" carries it.
    int16_t siType = 0;
    CSpiParam spiCustom;
    int32_t siRecComment = 0;
    int16_t siFrameType = 0;
    int16_t siFontSizeType = 0;
    // The analysis software's keys (the JPEG sequence quality among them).
    PeldAppSettings peld;
};

class BatConvFileMaker {
public:
    virtual ~BatConvFileMaker() = default;

    // Writes the job and its ".fcv". False with the refusal's string id in
    // messageId, or with IDS_BATCH_WRITE_FAILED and the file in failedFile;
    // true leaves messageId as the caller set it (IDS_BATCH_JOB_MADE).
    bool AddJob(const BatchJobDoc& doc, const BatchJobSettings& settings, const std::tm& now, uint32_t& messageId,
                std::string& failedFile) const;

    static bool CheckJobSource(const BatchJobDoc& doc, const BatchJobSettings& settings, uint32_t& messageId);
    static bool CheckBatchFolder(const BatchJobSettings& settings, uint32_t& messageId);
    static bool IsImageSequenceOutput(const BatchJobSettings& settings);
    static std::string GetOutputExtension(const BatchJobSettings& settings);
    // The destination and the output's base name, numbered "-N%03d" past
    // what is in the folder when the plain name is taken.
    static std::string MakeDstPath(const BatchJobDoc& doc, const BatchJobSettings& settings, std::string& name);
    static std::string MakeFcvPath(const BatchJobDoc& doc, const std::string& name);
    static bool WriteFcvFile(const BatchJobDoc& doc, const BatchJobSettings& settings, const std::string& path);
    static std::string GetSrcPath(const BatchJobDoc& doc);
    // Exact: "AVI" is not "avi".
    static int32_t GetSrcFileType(const std::string& ext);
    static int32_t GetDstFileType(int32_t type);
};

// The batch file-type code of an output type; `other` for a type without one.
int32_t BatchFileTypeOfOutput(int32_t type, int32_t other);

// "Registration": rows that are made into jobs, and those refused by rule.
struct RegistrationOutcome {
    uint32_t refusal = 0;       // a message that stopped it before any job
    std::string refusalText;    // its text, ready to show
    std::vector<std::string> made, notNormal, unsupported, connected;
    std::vector<std::string> failedFiles; // ".fcv" or job files not written
};

// Fills a batch job from a row and writes its ".fcv"; false with the file
// it could not write.
using FillBatchJobFn = std::function<bool(const FCParam& job, CBatchConvData& batchJob, std::string& failedFile)>;

RegistrationOutcome RegisterBatchJobs(const ContFCParams& jobs, const std::string& batchFolder,
                                      const FillBatchJobFn& fill, const std::tm& now);
// The report of the lists, headed in the order made, not normal,
// unsupported, connected; the files not written after them.
std::string RegistrationReportText(const RegistrationOutcome& outcome);

} // namespace conversion
