#include "camera/docs/SarnV3CameraFacts.h"

#include "camera/docs/SarnV3ParamAccess.h"

#include <exception>

namespace {

constexpr int32_t kSegmentCountParam = 1025;
constexpr int32_t kEstParam = 2041;
constexpr int32_t kCurrentBlockParam = 3044;
constexpr int32_t kKneeParam = 2012;

} // namespace

void SarnV3CameraFacts::ReadCapabilities(const SarnV3ParamAccess& camera)
{
    try {
        controlInfo = camera.Control() ? camera.Control()->GetPropLong36() : 0;
    } catch (const std::exception&) {
        controlInfo = 0;
    }
    if (camera.Long(kSegmentCountParam) > 0)
        capabilities |= kCapSegments;
    if (camera.Short(kEstParam) >= 0)
        capabilities |= kCapExternalSync;
    const int32_t block = camera.Long(kCurrentBlockParam);
    if (block >= 0) {
        capabilities |= kCapBlockNumber;
        connectionBlock = static_cast<int16_t>(block);
    }
    if (camera.Short(kKneeParam) >= 0)
        capabilities |= kCapKnee;
}
