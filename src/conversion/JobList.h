#pragma once

// A list of conversion jobs with the collective row whose type, folder and
// range are applied to every selected job.

#include "conversion/JobRecords.h"
#include "conversion/RangeChecks.h"

#include <vector>

namespace conversion {

struct ContFCParams {
    int32_t rangeSet = 0;
    int32_t typeSet = 0;
    int32_t folderSet = 0;
    FCParam common;
    std::vector<FCParam> jobs;

    // Removes the jobs; the applied range and the collective row stay.
    void Clear();
    // Throws std::out_of_range for an index outside the list.
    FCParam& GetJob(size_t index) { return jobs.at(index); }
    const FCParam& GetJob(size_t index) const { return jobs.at(index); }

    bool GetCommonRange(double& begin, double& end) const;
    bool GetCommonType(FCTypeParam& type) const;
    bool GetCommonFolder(std::string& folder) const;
    bool GetCommonFolderName(std::string& name) const;

    // Gives every selected job the type; a job whose extension changes gets
    // a new output name.
    void ApplyType(const FCTypeParam& type);
    // Gives every selected job the folder; a job whose folder text differs
    // from the one given gets a new output name.
    void ApplyFolder(const std::string& folder);
    // The earliest first and latest last position over the selected jobs:
    // times, or frame numbers when timeDisplay is false.
    void GetJobsSpan(double& first, double& last, bool timeDisplay) const;

    // (begin, end) are seconds when timeCounter is set, else frame numbers.
    // True when every selected job fits; one report per job that does not
    // is appended to out.
    bool CheckRanges(double begin, double end, std::vector<SceneRangeSts>& out, bool timeCounter) const;
    // Gives the collective row and every selected job the range, each job's
    // fitted to its own recording with the states saying where it differs.
    void ApplyRange(double begin, double end, bool timeCounter);
};

} // namespace conversion
