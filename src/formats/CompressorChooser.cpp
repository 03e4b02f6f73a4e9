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

bool ChooseCompressor(void* parent, uint32_t flags, const std::vector<AviStreamInfo>& streams,
                      std::vector<AviCompressOptions>& options)
{
    CompressorChooser chooser;
    {
        std::lock_guard lock(chooserMutex());
        chooser = installed();
    }
    return chooser && chooser(parent, flags, streams, options);
}
