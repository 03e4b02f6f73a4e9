#pragma once

// A document as a conversion reads it. Made on the user-interface thread, it
// pins the document for its whole life (a close asked meanwhile waits for
// the conversion) and copies what the run asks for: the rate, the block list
// and the selected range. Frames come through the document's ReadFrame and
// the readers it opens for the workers, which change nothing of the
// document and run on any thread, so the user can keep looking at another
// frame while the conversion reads.

#include "conversion/ConversionSource.h"

#include <memory>
#include <string>
#include <vector>

class CBNLightDoc;

namespace conversion {

class DocConversionSource : public ConversionSource {
public:
    // `display`: frames as the document shows them (turned, toned, trimmed),
    // else as read from the file.
    DocConversionSource(CBNLightDoc& doc, bool display);
    // The range from start to end instead of the document's own.
    DocConversionSource(CBNLightDoc& doc, bool display, const BlockFrame& start, const BlockFrame& end);

    int32_t GetRecordRate() const override { return rate_; }
    SBILIST GetBlockList() const override { return blocks_; }
    // Each block cut to the document's start and end positions; a block
    // outside them selects nothing.
    BlockRangeList GetSelectedRanges() const override { return ranges_; }
    int32_t GetTrigFrame(int16_t blockIndex) const override;
    std::shared_ptr<const Bitmap> ReadFrame(const BlockFrame& position) const override;
    // The document's own reader for a worker (CBNLightDoc::OpenFrameReader).
    std::unique_ptr<FrameReader> OpenReader(unsigned readers) const override;
    std::string GetFilePath() const override { return path_; }
    std::string GetInfoText() const override { return info_; }
    std::vector<std::string> GetSourceFilePaths() const override { return files_; }

private:
    CBNLightDoc& doc_;
    std::shared_ptr<void> pin_;
    const bool display_;
    int32_t rate_ = 0;
    SBILIST blocks_;
    BlockRangeList ranges_;
    std::vector<int32_t> trigFrames_;
    std::string path_;
    std::string info_;
    std::vector<std::string> files_;
};

} // namespace conversion
