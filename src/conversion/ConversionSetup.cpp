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
    setup.composite = CreateComposite(choice.compositeKind, request.imageWidth, request.imageHeight, request.graph,
                                      request.placement, request.effectiveRecordRate);
    int32_t width = 0, height = 0;
    if (setup.composite)
        setup.composite->GetOutputSize(width, height);
    setup.writer = CreateWriter(choice.kind, OutputNaming(request.outPath, request.hiddenMode), width, height,
                                request.quality, request.outputDepth);
    if (!setup.composite || !setup.writer) {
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
