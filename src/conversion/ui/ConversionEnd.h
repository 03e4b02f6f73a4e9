#pragma once

// What follows a document's conversion once its output is there, in this
// order: a recording's files closed when the program is set to close
// converted recordings, the wave list of the converted range written beside
// the output ("<name>_zev.csv" with the list's rows of the range,
// "<name>_zev_All.csv" with all of them; a "<name>.zwf" of the range would
// need a wave writer, which the program has not), then the output opened as
// a document (the movie, the first file of an image sequence, or the new
// recording turned and mirrored as its source). A run that was cancelled,
// failed or left nothing opens and writes nothing, and its recording stays
// open.

#include "conversion/ConversionRun.h"
#include "foundation/BlockFrame.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CBNLightDoc;

namespace conversion {

// The document a finished conversion opens.
struct ResultDocument {
    std::string path;
    bool recorded = false; // a new recording: opened turned and mirrored as below
    int16_t rotation = 0;
    bool flipTopBottom = false;
    bool flipLeftRight = false;
};

struct ConversionEndOptions {
    bool openResult = true;      // PROGRAM "CNVED_FOPEN" 1
    bool closeRecording = false; // OPTION "CLOSE_CONV_TVRS" not 0
    // Opens the document; false when it did not open (the user was told).
    // Without it nothing opens.
    std::function<bool(const ResultDocument&)> open;
};

// The run as it was asked for.
struct FinishedConversion {
    std::string outPath;
    std::string resultPath; // the file a viewer opens; empty: none
    bool recorded = false;  // the output is a new recording
    bool waveComposite = false;
    BlockFrame start, end;  // the converted range
};

struct WaveSideFiles {
    std::string rangeCsv, allCsv;
};
// The wave list files beside an output: its name with "_zev.csv" and
// "_zev_All.csv", in the output's folder.
WaveSideFiles WaveSideFileNames(const std::string& outPath);

struct ConversionEndReport {
    bool recordingClosed = false;
    bool resultOpened = false;
    // A side file that could not be written, one message each.
    std::vector<std::string> messages;
};

ConversionEndReport EndConversion(CBNLightDoc& doc, const ConversionOutcome& outcome, const FinishedConversion& run,
                                  const ConversionEndOptions& options);

} // namespace conversion
