#pragma once

// Reads the structure of an AVI file (AVI 1.0 or OpenDML, with further RIFF
// 'AVIX' parts) into a model: main header, streams with their header-list
// chunks, and a frame index per stream. The index comes from the OpenDML
// indexes, else from 'idx1', else, when neither is usable (missing, damaged,
// an entry outside the file, or a file cut short), from a scan of the movi
// lists, which finds exactly the chunks that are complete in the file.
//
// Every size and count read from the file is checked against the file size
// before it is used or allocated; unknown chunks are skipped.

#include "formats/AviHeaders.h"
#include "formats/AviInput.h"

#include <cstdint>
#include <string>
#include <vector>

// A chunk of the file: its id and the offset and size of its data.
struct AviChunkRef {
    uint32_t id = 0;
    int64_t offset = 0;
    uint32_t size = 0;
};

// One sample: offset and size of the chunk data, and whether it is a key frame.
struct AviIndexEntry {
    int64_t offset = 0;
    uint32_t size = 0;
    bool key = true;
    friend bool operator==(const AviIndexEntry&, const AviIndexEntry&) = default;
};

enum class AviIndexKind { None, OpenDml, Legacy, Scanned };

struct AviStreamModel {
    int32_t number = 0;     // place among the stream header lists
    int64_t listOffset = 0; // offset of the "LIST" of its 'strl' list
    uint32_t listSize = 0;
    bool hasHeader = false;
    AviStreamHeader header;
    std::vector<uint8_t> strf;
    std::vector<uint8_t> indx; // the whole 'indx' chunk, header included
    std::string name;          // 'strn'
    std::vector<AviChunkRef> chunks; // every chunk of the list, in order
    std::vector<AviIndexEntry> index;
    AviIndexKind indexKind = AviIndexKind::None;

    // The first chunk of the header list with that id, or null.
    const AviChunkRef* FindChunk(uint32_t id) const;
};

struct AviFileModel {
    AviMainHeader main;
    bool hasMainHeader = false;
    bool hasOdmlList = false;
    uint32_t odmlTotalFrames = 0;
    std::vector<AviStreamModel> streams;
    // Top-level chunks of the first RIFF other than the header list, movi,
    // 'idx1' and 'JUNK': the file's own data chunks.
    std::vector<AviChunkRef> fileChunks;
    int64_t moviOffset = -1; // offset of the first 'movi' identifier
    AviChunkRef idx1;         // id 0 when the file has none
    int32_t riffParts = 0;
    bool truncated = false; // the file ends inside a chunk it announces
};

class RiffAviParser {
public:
    // Header-list chunks larger than this are not read into memory.
    static constexpr uint32_t MaxHeaderChunk = 16u << 20;

    // AVIERR_OK, AVIERR_BADFORMAT (not an AVI file, or its header list is
    // unreadable) or AVIERR_FILEREAD.
    static int32_t Parse(AviInput& input, AviFileModel& model);
};

// Reads a chunk's data (at most `limit` bytes of it); false when it is larger
// or cannot be read.
bool ReadAviChunk(AviInput& input, const AviChunkRef& chunk, std::vector<uint8_t>& data,
                  uint32_t limit = RiffAviParser::MaxHeaderChunk);
