#pragma once

// Batch conversion job files: one small ini file per job (section GENERAL)
// naming a source, a destination, a conversion parameter file and two
// file-type codes, left in the batch folder for a runner. Job files come
// back as outside input: their paths are data only, checked for existence
// and never run.

#include <cstdint>
#include <ctime>
#include <string>
#include <unordered_map>
#include <vector>

namespace conversion {

// File-type codes of SRC_FTYPE and DST_FTYPE.
inline constexpr int32_t kBatchRecorded = 11;
inline constexpr int32_t kBatchAvi = 12;
inline constexpr int32_t kBatchBmp = 14;
inline constexpr int32_t kBatchTiff = 15;
inline constexpr int32_t kBatchJpeg = 16;
inline constexpr int32_t kBatchUnknown = 20;

// The job-state value of a job the runner has finished; such jobs are not
// listed again.
inline constexpr int32_t kBatchStateDone = 2;

struct CBatchConvData {
    std::string IniPath; // the job file's own path; not stored in it
    std::string SrcFileName;
    std::string DstFileName;
    std::string FcvFileName;
    std::string BaseName;
    int32_t SrcFileType = kBatchRecorded;
    int32_t DstFileType = kBatchAvi;
    int32_t State = 0;

    virtual ~CBatchConvData() = default;
    CBatchConvData() = default;
    CBatchConvData(const CBatchConvData&) = default;
    CBatchConvData& operator=(const CBatchConvData&) = default;

    // Writes the job to the path in one step: a failed write leaves a file
    // already there as it was. False for an empty path, a file there that
    // may not be written, a text with a line break, or a failed write.
    virtual bool Write(const std::string& path) const;
    // Reads the job; false, with the job unchanged and the reason naming
    // the file in error (when given), for a missing, unreadable, damaged or
    // cut-short job file.
    virtual bool Read(const std::string& path, std::string* error = nullptr);
};

class CBatchConvList : public std::vector<CBatchConvData> {
public:
    virtual ~CBatchConvList() = default;

    // Writes each job to its own IniPath, going on past a failed one; false
    // only when the folder is empty or not a folder.
    virtual bool WriteAll(const std::string& folder);
    // Lists the folder's job files, skipping finished jobs and jobs whose
    // source or parameter file is gone; a job file that cannot be read is
    // skipped and its reason appended to problems (when given). False when
    // the folder is empty or not a folder.
    virtual bool ReadAll(const std::string& folder, std::vector<std::string>* problems = nullptr);

    // Each listed IniPath with the index of its first job.
    using IniPathIndex = std::unordered_map<std::string, size_t>;
    IniPathIndex IndexByIniPath() const;
    // Index of the first job with the same IniPath, or -1.
    int FindByIniPath(const CBatchConvData& job) const;

    // The local time that names jobs made now.
    static std::tm LocalNow();
    // "<folder>/BatchConv_YYYYMMDDhhmmss_" for the given local time.
    static std::string JobPrefix(const std::string& folder, const std::tm& now);
    // The highest job number in use under the prefix of `now`, 0 when none.
    static int GetMaxJobNumber(const std::string& folder, const std::tm& now, std::string& prefix);
    static int GetMaxJobNumber(const std::string& folder, std::string& prefix);
    // Creates the next job file of the second, empty, so that no other
    // writer can take its name; a name another writer took meanwhile moves
    // on to the next number. The caller writes the job over it (Write) or
    // removes it. False when the folder cannot take one.
    static bool ReserveJobPath(const std::string& folder, const std::tm& now, std::string& path);
    static bool ReserveJobPath(const std::string& folder, std::string& path);
    // The same from job number `first` on.
    static bool ReserveJobPathFrom(const std::string& folder, const std::tm& now, int first, std::string& path);
};

} // namespace conversion
