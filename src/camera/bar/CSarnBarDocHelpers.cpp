// The seventh-generation cameras' rate adjustment, walked over their
// documents.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDazeDoc.h"

// Over the connected DAze cameras: 254 when one cannot adjust its rate,
// else 255 (those without the capability listed) or 1; 0 without any.
uint8_t CSarnBar::CheckDAzeRateAdjustReady(CameraDocList& withoutCapability) const
{
    CameraDocList docs;
    docLists_.CollectDocListGroup(5, docs);
    uint8_t result = 0;
    for (CDevCtlDoc* doc : docs) {
        auto* daze = dynamic_cast<CLCamBaseDoc*>(doc);
        if (daze == nullptr || !daze->IsConnected())
            continue;
        if (result == 0)
            result = 1;
        if (!daze->HasRateAdjust())
            return 254;
        if (!daze->HasCapabilityBit0()) {
            withoutCapability.push_back(doc);
            result = 255;
        }
    }
    return result;
}

