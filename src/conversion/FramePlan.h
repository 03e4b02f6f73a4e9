#pragma once

// The frame plan of a conversion: for every recording block taking part,
// the source frames to read in order, the output frame number each carries
// and which carry a mark or the trigger. A block's entries are kept as a few
// segments with a linear source-to-output mapping and resolved on demand, so
// plans of very long recordings stay small.

#include <cstdint>
#include <string>
#include <vector>

namespace conversion {

// Half away from zero, as every thinning of the plan rounds.
int32_t RoundHalfAway(double value);

// One segment: entries from plan index `start` on carry consecutive output
// numbers from outFirst; output o shows source srcBase + R(srcRate / outRate
// x (o - outOrigin)).
struct ConvFnoParam {
    uint64_t start = 0;
    int32_t outFirst = 0;
    int32_t srcRate = 0;
    int32_t outRate = 0;
    int32_t srcBase = 0;
    int32_t outOrigin = 0;

    ConvFnoParam() = default;
    ConvFnoParam(int32_t srcRate_, int32_t outRate_, int32_t srcBase_, int32_t outOrigin_)
        : srcRate(srcRate_), outRate(outRate_), srcBase(srcBase_), outOrigin(outOrigin_) {}
    friend bool operator==(const ConvFnoParam&, const ConvFnoParam&) = default;
};

struct ConvFno {
    int32_t srcFrame = 0;
    int32_t outFrame = 0;
    uint8_t marked = 0;
    uint8_t trigger = 0;
    uint64_t index = 0;
    friend bool operator==(const ConvFno&, const ConvFno&) = default;
};

class ConvFnoBlock {
public:
    int16_t blockNo = 0;
    uint64_t count = 0;
    std::vector<int32_t> markedOut;
    std::vector<int32_t> triggerOut;
    std::vector<ConvFnoParam> segments;
    std::string outMarkText;
    std::string srcMarkText;

    // Resolves plan index `index` (0 <= index < count).
    ConvFno GetFno(uint64_t index) const;
    // Appends to the empty block `out` the entries whose source lies in
    // lo..hi; true when it got at least one.
    bool ExtractRange(int32_t lo, int32_t hi, ConvFnoBlock& out) const;
    void Clear();
    // The marked output and source frames as the conversion information
    // lists them.
    std::string GetOutMarkText() const { return outMarkText; }
    std::string GetSrcMarkText() const { return srcMarkText; }

    // Adds one resolved entry after the last, starting a new segment (a copy
    // of `segment`) when the entry does not continue the last one.
    void AppendEntry(const ConvFno& entry, size_t fromSegment, const ConvFnoParam& segment);
    // The segment an index lies in.
    size_t SegmentOf(uint64_t index) const;

private:
    size_t lastAppendedSegment_ = SIZE_MAX;
    int32_t lastAppendedOut_ = 0;
};

using ConvFnoAllBlock = std::vector<ConvFnoBlock>;

} // namespace conversion
