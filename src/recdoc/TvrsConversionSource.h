#pragma once

// A recording as a conversion reads it: the document's frames with the
// superimposed information drawn for a conversion, with the document's
// settings as they were when the run's source was made (an 8-bit or "BW"
// recording's frames without chroma, its items in their 8-bit colours, the
// document's own settings left as they are), and the recording's own
// file information text (ranges, recording kind, time table, codec) in the
// information beside the output and in the copy a movie stores.

#include "conversion/DocConversionSource.h"
#include "recdoc/TvrsDoc.h"
#include "recfile/BlockTimeTable.h"

#include <string>
#include <vector>

class TvrsConversionSource : public conversion::DocConversionSource {
public:
    // Throws InvalidBlockTime when the recording's block list has to be made
    // from a recording time that is no time stamp.
    TvrsConversionSource(CTvrsDoc& doc, const BlockFrame& start, const BlockFrame& end, std::string codecName);

    // The recording's own list (GetConversionBlockList), which the plan is
    // made with.
    SBILIST GetBlockList() const override { return planBlocks_; }

    std::string GetFileInformation(const conversion::PlanOutputs& plan, const std::string& outPath, int32_t fourCC,
                                   int32_t quality, int flag) const override;
    std::string GetRecModeText() const override { return recModeText_; }
    // The property text comes with the file information, made for the
    // converted range.
    std::string GetInfoText() const override { return {}; }
    std::vector<int32_t> GetEventFrames() const override;
    std::shared_ptr<const Bitmap> ReadFrame(const BlockFrame& position) const override;
    std::unique_ptr<FrameReader> OpenReader(unsigned readers) const override;
    // KT-series recordings with the two-state converter mode.
    std::optional<SBILIST> GetModeZeroBlockList() const override;

private:
    CTvrsDoc& tvrs_;
    SBILIST planBlocks_;
    std::string codecName_;
    std::string recModeText_;
    std::vector<int32_t> events_;
    const TvrsReadLook look_;
};

// The output frames of a conversion plan, block by block, in output order.
std::vector<ConvBlockPlan> ConvBlockPlans(const conversion::ConvFnoAllBlock& plan);
