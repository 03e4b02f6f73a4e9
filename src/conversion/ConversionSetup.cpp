#include "conversion/ConversionSetup.h"

#include "foundation/SplitPath.h"

#include <algorithm>
#include <cctype>

namespace conversion {

std::optional<ConversionSetup> PrepareConversion(const ConversionRequest& request, std::string& error)
{
    std::string drive, folder, name, ext;
    SplitPath(request.outPath, drive, folder, name, ext);
    std::string lower = ext.empty() ? ext : ext.substr(1);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const WriterChoice choice = ChooseWriter(lower, request.choice);
    ConversionSetup setup;
    setup.composite = ConvExFactory(choice.compositeKind, request.imageWidth, request.imageHeight, request.graph,
                                    request.placement, request.effectiveRecordRate)
                          .Create();
    int32_t width = 0, height = 0;
    if (setup.composite)
        setup.composite->GetOutputSize(width, height);
    WriterParams params;
    params.width = width;
    params.height = height;
    params.quality = request.quality;
    params.outputDepth = request.outputDepth;
    AviWriterSettings& movie = params.movie;
    movie.avi2 = request.avi2;
    // The Motion-JPEG AVI 1.0 writer keeps the job's own rate.
    const bool recordingRate = request.recRateAvi && (choice.kind != WriterKind::MjpegAvi || request.avi2);
    AviRateOf(request.fpsScale, request.fpsRate, recordingRate, request.recordRate, movie.scale, movie.rate);
    movie.handler = request.codecHandler;
    movie.keyFrameEvery = request.keyFrameEvery;
    movie.bytesPerSecond = request.bytesPerSecond;
    movie.stateText = request.codecState;
    movie.marginBytes = request.fileSystemMarginBytes;
    movie.fileLimit = request.fileLimit;
    setup.kind = choice.kind;
    setup.writer = CreateWriter(choice.kind, OutputNaming(request.outPath, request.hiddenMode), params);
    const bool throughConverter = choice.kind == WriterKind::Recorded || choice.kind == WriterKind::TiffDeep;
    if (throughConverter) {
        setup.composite.reset();
    } else if (!setup.composite || !setup.writer) {
        error = "not support conversiontype " + lower;
        return std::nullopt;
    }
    setup.diskWatch = std::make_unique<StatvfsDiskWatch>(drive + folder, request.diskMarginBytes);
    setup.settings.outPath = request.outPath;
    setup.settings.outputPps = request.outputPps;
    setup.settings.hiddenMode = request.hiddenMode;
    setup.settings.deleteSources = request.deleteSources;
    setup.settings.paramText = request.paramText;
    setup.settings.workers = request.workers;
    return setup;
}

} // namespace conversion
