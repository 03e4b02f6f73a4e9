#pragma once

// The checks "Conversion start" makes over the job list before a run: deep
// TIFF outputs the recordings support, the collective range, ranges with
// images, output folders, the number of open recordings afterwards,
// duplicate outputs, outputs equal to their sources, outputs that do not
// fit, outputs that exist, burst or linear recordings and connected
// recordings copied into recorded-data files. Refusals are told and stop;
// questions let the user go on.

#include "conversion/JobList.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace conversion {

struct StartCheckSettings {
    bool settingsMode = false;
    bool skipBurstLinearCheck = false;
    int32_t openLimit = 50;      // recorded-data files open at once
    bool openConverted = false;  // PROGRAM "CNVED_FOPEN" 1
    bool closeConvTvrs = false;  // OPTION "CLOSE_CONV_TVRS" not 0
    bool burstWriteTvr = false;  // CONVERSION "BURST_WRITE_TVR" not 0
};

struct SizeCheckLists {
    std::vector<std::string> fileSystem;
    std::vector<std::string> freeSpace;
    std::vector<std::string> spare;
    std::vector<std::string> avi;
};

class StartCheckPort {
public:
    virtual ~StartCheckPort() = default;
    // Shows the text with the message box type; the button pressed.
    virtual int Ask(const std::string& text, uint32_t type) = 0;
    virtual int32_t OpenRecordingCount() const = 0;
    // True when every checked output fits; the lists say which do not.
    virtual bool CheckOutputSizes(SizeCheckLists& lists) = 0;
};

// The whole chain; true when the run may begin.
bool RunStartChecks(const ContFCParams& jobs, const StartCheckSettings& settings, StartCheckPort& port);

// The single checks; those with a text return their message in it.
bool CheckDeepTiffSupport(const ContFCParams& jobs, std::string& text);
bool AllRangesAgree(const ContFCParams& jobs);
bool CheckRangesHaveImages(const ContFCParams& jobs, std::string& text);
bool CheckOutputTargets(const ContFCParams& jobs, const StartCheckSettings& settings, int32_t openRecordings,
                        std::string& text);
// The size warning with its question; empty when every list is.
std::string SizeWarningText(const ContFCParams& jobs, const SizeCheckLists& lists);
bool CheckExistingOutputs(const ContFCParams& jobs, std::string& text);
bool CheckBurstLinearTvrs(const ContFCParams& jobs, const StartCheckSettings& settings, std::string& text);
bool CheckConnectedTvrs(const ContFCParams& jobs, std::string& text);

// The job's begin and end lie in images of its recording.
bool IsRangeInBlocks(const FCParam& job);
// Checked jobs, and those of them writing a recorded-data file.
int32_t CountCheckedJobs(const ContFCParams& jobs);
int32_t CountCheckedTvrsOutputs(const ContFCParams& jobs);
// Output paths of checked jobs that a later job (checked or not) writes
// too, letter case ignored; each once, in order.
std::vector<std::string> DuplicateOutputPaths(const ContFCParams& jobs);

} // namespace conversion
