#pragma once

// The file information text that a conversion of a recording writes into
// the ".txt" file beside its output (and stores with a movie): output type,
// rate, converted ranges, block ranges, recording kind with its time table,
// codec, quality, white-balance frame and shutter. The movie documents read
// its lines back by their leading keys, so the keys and layouts are fixed.

#include "recfile/SbiList.h"

#include <cstdint>
#include <string>

struct RecordingKind {
    std::string kind;   // "Burst", "Linear", "Multi-Trigger", "Event" or "Normal"
    std::string header; // the table header written after "Field,"
};
// The kind by the block list's mode and the file's recording-mode text.
RecordingKind RecordingKindOf(int32_t listMode, const std::string& recModeText);

// "AWB_FRMNO : %ld", or the label alone for INT_MIN and INT_MAX.
std::string GetAwbFrameText(int32_t frame);
// The four bytes, lowest first, up to the first zero byte.
std::string FourCcText(int32_t fourCC);
// The "Conversion Range" lines and the "File T0" lines of the converted
// blocks (no lines for a list that is not valid).
void ConversionRangeLines(const SBILIST& blocks, std::string& rangeLines, std::string& t0Lines);

struct FileInformationInput {
    SBILIST blocks;              // the converted ranges of each block
    std::string fileType;        // output file type text
    int32_t effectiveRate = 0;   // the document's effective recording rate
    std::string sceneRanges;     // the document's scene-range text of blocks
    std::string recModeText;     // the file's recording-mode text
    std::string body;            // the conversion's time table rows
    std::string codecName;
    int32_t fourCC = 0;
    uint32_t quality = 0;
    int32_t flag = 1;            // 1 for the ".txt" file, 0 for the copy stored with a movie
    int32_t awbFrame = 0;
    std::string shutterText;
};
std::string FileInformationText(const FileInformationInput& in);
