#include "conversion/FrameWriter.h"

#include "conversion/FrameComposite.h"
#include "conversion/SequenceWriters.h"
#include "formats/Dib.h"

namespace conversion {

std::unique_ptr<EncodedFrame> FrameWriter::WriteDib(int32_t frameIndex, const uint8_t* packedDib, size_t dibSize,
                                                    int32_t frameNumber, std::string& error,
                                                    FramePool* widened) const
{
    error.clear();
    auto frame = std::make_shared<const Bitmap>(CreatePackedDibBitmap(packedDib, dibSize));
    if (frame->isNull()) {
        error = kCannotCreateFrame;
        return nullptr;
    }
    return Encode(*To24Bit(frame, widened), frameIndex, frameNumber, error);
}

} // namespace conversion
