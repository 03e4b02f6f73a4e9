#pragma once

// What the conversion save dialog decides when the user presses Save: a
// fixed sequence of checks on the settings, the range, the output name, the
// space, existing output, the wave file recorded with the source, the blocks
// of a burst recording and split recorded-data files. Each refusal shows its
// message through the program's message box and keeps the dialog open. The
// dialog hands in its values and the few answers only it can give.

#include "foundation/BlockFrame.h"
#include "recfile/SbiList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace conversion {

// The values of the dialog at the moment Save is pressed.
struct SaveCheckInput {
    bool hasMainFrame = true;
    std::string playbackRateText;
    int32_t outputType = 1;
    bool hasSourceDoc = false;
    bool koSeries = false;
    std::string startText;
    std::string endText;
    BlockFrame start, end, first, last;
    // The chosen output: folder and the name as typed (maybe without its
    // extension).
    std::string folder;
    std::string typedName;
    bool burstWriteTvr = true;
    std::string recModeText;
    bool wholeFile = false;
    int32_t maxConvRate = 2147483647;
    std::string convRateText;
    bool waveRelated = false;
    std::string wavePath;
    std::string waveExt;
    bool composite = false;
    SBILIST blocks; // the document's block list
    bool timeDisplay = true;
    int32_t sourceRate = 0;
    // The files the conversion reads; the output may not be one of them.
    std::vector<std::string> sourcePaths;
    // The main frame's active document.
    bool activeIsRecordedData = false;
    int activeFileCount = 1;
};

// What only the dialog (or the program) can answer.
class SaveCheckPort {
public:
    virtual ~SaveCheckPort() = default;
    // The converter's support of a deep TIFF sample form (0 none).
    virtual int QueryDeepTiffSupport(int /*code*/) { return 1; }
    // 1 when the output fits; otherwise 0 with the explanation in message.
    virtual int CheckOutputSize(const std::string& sizePath, std::string& message) = 0;
    virtual bool FileExists(const std::string& path);
};

struct SaveCheckOutput {
    int32_t playbackRate = 0;
    int32_t playbackScale = 0;
    // The output the conversion writes: folder + title + "." + extension.
    std::string outPath;
    std::string outputExt; // without its dot
};

// 0 accepts; 1 keeps the dialog open (a message, if any, was shown).
int ValidateOutput(const SaveCheckInput& in, SaveCheckPort& port, SaveCheckOutput& out);

// The conversion rate of a rate text: the number before its first 'p' or
// 's'; 0 ("every recorded frame") for the recording-rate entry, an empty or
// negative text.
int32_t ConvRateOfText(const std::string& text);
// Recorded-data output takes any rate; otherwise the number at the start of
// the text must not pass the maximum.
bool IsConvRateAllowed(int32_t outputType, const std::string& rateText, int32_t maxConvRate);
// The compression ratio matters for JPEG and compressed AVI only.
bool RatioApplies(int32_t outputType, const std::string& codecName);

// Where an output is looked for before it is overwritten and measured, and
// the names a wave file beside it would need.
struct SaveOutputPaths {
    std::string existencePath;
    std::string sizePath;
    std::vector<std::string> waveCandidates;
};
SaveOutputPaths BuildSaveOutputPaths(const std::string& outPath, const std::string& outputExt, bool waveRelated,
                                     const std::string& waveExt);

std::string BuildWaveRelationMessage(unsigned stringId, const std::string& wavePath, const std::string& imagePath);
// The table of a burst list's blocks with their first and last frames (or
// times) that the burst-range refusal shows.
std::string BurstBlockTable(const SBILIST& blocks, bool timeDisplay, int32_t sourceRate);

} // namespace conversion
