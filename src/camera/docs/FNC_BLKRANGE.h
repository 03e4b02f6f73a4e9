#pragma once

// Setting the frame range of one block of a camera's memory. A family
// document implements it over its camera's range parameter; the setters
// run under the document's access guard.

#include <cstdint>
#include <string>

class FNC_BLKRANGE {
public:
    virtual ~FNC_BLKRANGE() = default;
    // The whole block (first 0, last -1) or last not before first.
    static bool IsAcceptable(int32_t first, int32_t last) { return (first == 0 && last == -1) || last >= first; }

    virtual bool SetBlockRange(int16_t block, int32_t first, int32_t last) = 0;
    virtual bool SetBlockStart(int16_t block, int32_t first) = 0;
    virtual bool SetBlockEnd(int16_t block, int32_t last) = 0;
    // False, leaving text as it was, when the camera holds no range.
    virtual bool GetBlockRangeText(std::string& text) = 0;
};
