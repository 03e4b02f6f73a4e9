#include "conversion/DocConversionSource.h"

#include "conversion/JobFrames.h"
#include "docview/BNLightDoc.h"

namespace conversion {

DocConversionSource::DocConversionSource(CBNLightDoc& doc, bool display)
    : DocConversionSource(doc, display, doc.GetStartFrame(), doc.GetEndFrame())
{
}

DocConversionSource::DocConversionSource(CBNLightDoc& doc, bool display, const BlockFrame& start,
                                         const BlockFrame& end)
    : doc_(doc), pin_(doc.Pin()), display_(display), rate_(doc.GetRecordRate()), blocks_(doc.GetBlockList()),
      path_(doc.GetFilePath()), info_(doc.GetPropertyText())
{
    ranges_ = SelectedBlockRanges(blocks_, start, end);
    for (int i = 0; i < blocks_.GetBlockCount(); ++i) {
        int32_t frame = 0;
        trigFrames_.push_back(doc.GetTrigFrame(blocks_.GetBlock(i).number, frame) ? frame : 0);
    }
    doc.GetDocumentFiles(files_);
}

int32_t DocConversionSource::GetTrigFrame(int16_t blockIndex) const
{
    return blockIndex >= 0 && static_cast<size_t>(blockIndex) < trigFrames_.size()
               ? trigFrames_[static_cast<size_t>(blockIndex)]
               : 0;
}

std::shared_ptr<const Bitmap> DocConversionSource::ReadFrame(const BlockFrame& position) const
{
    return doc_.ReadFrame(position, display_);
}

std::unique_ptr<FrameReader> DocConversionSource::OpenReader(unsigned readers) const
{
    return doc_.OpenFrameReader(display_, readers);
}

} // namespace conversion
