#include "camera/docs/CSarnV5Doc.h"

// What the document keeps of the camera once it has connected, and the
// answers that follow from the connection itself.

// After connecting: the video output (1079), the AE setting (2052) and
// the image trigger (2063) as the camera holds them.
int CSarnV5Doc::RefreshCachedSettings()
{
    if (Connected())
        videoSetting_.Parse(GetAreaText(0));
    RefreshAeSetting();
    // The image-trigger commands offer their levels only once a setting
    // with a level is remembered.
    RememberImageTrigger(GetImageTriggerText());
    return 1;
}

// The low-light choices are the rates of kind 25.
int CSarnV5Doc::GetLowLightList(std::vector<std::string>& list)
{
    GetKind25List(list);
    return 1;
}

// A connected camera document plays nothing on the host.
bool CSarnV5Doc::IsStopped() const { return IsInitialized() && IsConnected(); }
