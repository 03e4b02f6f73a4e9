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

std::unique_ptr<FrameWriter> CreateWriter(WriterKind kind, const OutputNaming& naming, const WriterParams& params)
{
    const int32_t width = params.width, height = params.height;
    const int32_t depth = params.outputDepth == 8 ? 8 : 24;
    AviWriterSettings movie = params.movie;
    movie.path = naming.OutPath();
    movie.width = width;
    movie.height = height;
    movie.quality = params.quality;
    movie.outputDepth = depth;
    switch (kind) {
    case WriterKind::Jpeg:
        return std::make_unique<JpegSequenceWriter>(naming, width, height, params.quality);
    case WriterKind::Bmp:
        return std::make_unique<BmpSequenceWriter>(naming, width, height, depth);
    case WriterKind::Tiff:
        return std::make_unique<TiffSequenceWriter>(naming, width, height, depth);
    case WriterKind::MjpegAvi:
        return std::make_unique<MjpegAviWriter>(std::move(movie));
    case WriterKind::Avi:
        return std::make_unique<CodecAviWriter>(std::move(movie));
    default:
        return nullptr;
    }
}

} // namespace conversion
