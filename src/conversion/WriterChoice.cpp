#include "conversion/WriterChoice.h"

#include "conversion/SequenceWriters.h"

namespace conversion {

WriterChoice ChooseWriter(const std::string& ext, const WriterChoiceInputs& in)
{
    const int composite = in.hasWaveGraph && in.waveComposite ? 1 : 0;
    if (ext == "avi")
        return {in.softMjpeg ? WriterKind::MjpegAvi : WriterKind::Avi, composite};
    if (ext == "jpg")
        return {WriterKind::Jpeg, composite};
    if (ext == "tif")
        return in.imageDepth == 16 || in.imageDepth == 48 ? WriterChoice {WriterKind::TiffDeep, 0}
                                                          : WriterChoice {WriterKind::Tiff, composite};
    if (ext == "bmp")
        return {WriterKind::Bmp, composite};
    if (ext == "tvr")
        return {WriterKind::Recorded, 0};
    return {};
}

std::unique_ptr<FrameWriter> CreateWriter(WriterKind kind, const OutputNaming& naming, int32_t width,
                                          int32_t height, int32_t quality, int32_t outputDepth)
{
    switch (kind) {
    case WriterKind::Jpeg:
        return std::make_unique<JpegSequenceWriter>(naming, width, height, quality);
    case WriterKind::Bmp:
        return std::make_unique<BmpSequenceWriter>(naming, width, height, outputDepth == 8 ? 8 : 24);
    default:
        return nullptr;
    }
}

} // namespace conversion
