#include "camera/bar/SarnBarRelayPort.h"

#include "camera/bar/CSarnBar.h"
#include "camera/docs/CDevCtlDoc.h"

int SarnBarRelayPort::RetryDocCall(int which, int value, CameraDocPort* port)
{
    if (port == nullptr)
        return 0;
    CSarnBar::CameraDocList docs;
    bar_.DocLists().GetAllCameraDocs(docs);
    for (CDevCtlDoc* doc : docs) {
        if (doc == nullptr || &doc->Port() != port)
            continue;
        const auto segment = static_cast<uint32_t>(value);
        switch (which) {
        case 331: return bar_.RetrySetSegment(segment, *doc);
        case 332: return bar_.RetrySetPlaySegment(segment, *doc);
        case 333: return bar_.RetrySetLiveSegment(segment, *doc);
        default: return 0;
        }
    }
    return 0;
}

void SarnBarRelayPort::AskFrameCounterForDualRecording()
{
    bar_.AskFrameCounterForDualRecording();
}

void SarnBarRelayPort::AskFrameCounterForEstRecording()
{
    bar_.AskFrameCounterForEstRecording();
}
