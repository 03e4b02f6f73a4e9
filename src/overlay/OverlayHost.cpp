#include "overlay/OverlayHost.h"

namespace {

// Overlays live on the user-interface thread only, as does their host.
OverlayHost* installedHost = nullptr;

} // namespace

OverlayHost* GetOverlayHost()
{
    return installedHost;
}

OverlayHost* SetOverlayHost(OverlayHost* host)
{
    OverlayHost* previous = installedHost;
    installedHost = host;
    return previous;
}
