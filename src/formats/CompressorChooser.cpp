#include "formats/CompressorChooser.h"

#include <mutex>

namespace {

std::mutex& chooserMutex()
{
    static std::mutex mutex;
    return mutex;
}

CompressorChooser& installed()
{
    static CompressorChooser chooser;
    return chooser;
}

} // namespace

void InstallCompressorChooser(CompressorChooser chooser)
{
    std::lock_guard lock(chooserMutex());
    installed() = std::move(chooser);
}

CompressorChooser LoadCodecChooser()
{
    std::lock_guard lock(chooserMutex());
    return installed();
}

bool ChooseCompressor(void* parent, uint32_t flags, const std::vector<AviStreamInfo>& streams,
                      std::vector<AviCompressOptions>& options)
{
    const CompressorChooser chooser = LoadCodecChooser();
    return chooser && chooser(parent, flags, streams, options);
}
