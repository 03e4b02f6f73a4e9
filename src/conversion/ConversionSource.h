#pragma once

// What a conversion reads: a recording's block list, selection, rates and
// frames. The document being converted offers it through an adapter that
// holds the document pinned for the whole run. ReadFrame and the readers
// may be used from any thread and change nothing of the recording.

#include "conversion/PlanBuilder.h"
#include "docview/FrameReader.h"
#include "foundation/BlockFrame.h"
#include "formats/Bitmap.h"
#include "recfile/SbiList.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace conversion {

class ConversionSource {
public:
    virtual ~ConversionSource() = default;

    virtual int32_t GetRecordRate() const = 0;
    // The rate the superimposed times and the wave graph run at (the
    // recording rate, or the document's rate limit).
    virtual double GetEffectiveRecordRate() const { return GetRecordRate(); }
    virtual SBILIST GetBlockList() const = 0;
    // One record per block (block index -1 for a block without selection);
    // one record for a burst recording.
    virtual BlockRangeList GetSelectedRanges() const = 0;
    virtual std::vector<int32_t> GetEventFrames() const { return {}; }
    // The trigger frame of the block at `blockIndex`; 0 when it has none.
    virtual int32_t GetTrigFrame(int16_t) const { return 0; }
    // INT_MIN or INT_MAX when no white-balance frame is set.
    virtual int32_t GetWhiteBalanceFrame() const { return INT_MIN; }
    // The block list in the converter's mode 0, for recordings whose
    // converter has the two-state mode; none for all others.
    virtual std::optional<SBILIST> GetModeZeroBlockList() const { return std::nullopt; }

    // The frame at the position as the conversion writes it (24-bit); null
    // when it cannot be read, which skips the frame.
    virtual std::shared_ptr<const Bitmap> ReadFrame(const BlockFrame& position) const = 0;
    // A reader of the same frames for one worker; each worker of a run opens
    // its own, so sources with reader state of their own read side by side.
    // `readers`: how many the run opens, for what they share. By default it
    // reads through ReadFrame.
    virtual std::unique_ptr<FrameReader> OpenReader(unsigned readers) const;

    virtual std::string GetFilePath() const = 0;
    // The recording's property text that heads the information file.
    virtual std::string GetInfoText() const { return {}; }
    virtual std::string GetRecModeText() const { return {}; }
    // The recording's own file information lines for the plan: flag 1 for
    // the text beside the output, 0 for the copy a movie stores. Empty: the
    // conversion writes its own lines.
    virtual std::string GetFileInformation(const PlanOutputs& /*plan*/, const std::string& /*outPath*/,
                                           int32_t /*fourCC*/, int32_t /*quality*/, int /*flag*/) const
    {
        return {};
    }

    // The files of the recording, for deleting them after a complete
    // conversion; CloseFiles releases them first.
    virtual std::vector<std::string> GetSourceFilePaths() const { return {GetFilePath()}; }
    virtual void CloseFiles() {}
};

} // namespace conversion
