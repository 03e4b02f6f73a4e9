#pragma once

// One live image of a camera made ready to show: a 24-bit copy in the
// orientation the user chose (mirrored, then turned clockwise), optionally
// coloured by brightness first and also scaled into a caller's bitmap, with
// the frame's event markers set from its live status record. The result is
// a picture nobody writes after it is handed over, so a view can paint it
// while the next one is composed.

#include "camera/sdk/CLiveData.h"
#include "overlay/SpiEventInfo.h"

#include <functional>
#include <memory>

class Bitmap;

// The application settings the markers follow.
struct LiveMarkerSettings {
    int liveTimeDisplay = 0; // [SARN] LIVE_TIME_DISP: the status text
    int irigLockEvent2 = 0;  // [SARN] IRIG_LOCK_EVENT2: the event mark and signal 1
    int spiEventDebug = 0;   // [DEBUG] SPI_EVENT_DEBUG: with the above, signals 2 to 4
    int eventMarkDisplay = 0; // [PROGRAM] DSP_EVTMK: the circle mark
};

struct LiveComposition {
    int rotation = 0; // 90, 180 or 270 turn clockwise; others keep the orientation
    bool flipVertical = false;
    bool flipHorizontal = false;
    // Colours the source by brightness (exposure colour or over-exposure)
    // before it is turned; none leaves the colours.
    std::function<void(Bitmap&)> colouring;
    // Also drawn scaled into this bitmap (the caller's), following its
    // height or its width.
    Bitmap* scaledTarget = nullptr;
    bool fitHeight = false;
    int positionFlag = 0; // the caller shows a chosen position: the circle mark may show
    bool drawMarkers = false;
    LiveMarkerSettings settings;
    // Draws the set markers on the composed picture; none draws nothing.
    std::function<void(Bitmap&, const SpiEventInfo&)> markerPainter;
};

// Null for a source that holds no picture or a depth other than 8, 24 or
// 32 bits. The marker set learns the turned size and, when markers are
// drawn, the frame's values (a "WAIT" camera keeps its status text).
std::shared_ptr<const Bitmap> ComposeLiveImage(const Bitmap& source, const camsdk::CLiveData& live,
                                               const LiveComposition& how, SpiEventInfo& markers);
