#include "camera/docs/SarnV5Positions.h"

void SarnV5Positions::StartFrom(const BlockFrame& current)
{
    lastLive_ = current;
    lastSync_ = current;
}

bool SarnV5Positions::TakeLiveImage(bool fullRes, bool recordValid, const std::string& status,
                                    const BlockFrame& position)
{
    if (fullRes) {
        if (shownLive_ == lastLive_)
            return false;
        shownLive_ = lastLive_;
        return true;
    }
    if (!recordValid)
        return false;
    if (status == "PLAY" || status == "LOOP") {
        shownLive_ = position;
        return true;
    }
    if (status == "READY" && shownLive_ != position) {
        shownLive_ = position;
        return true;
    }
    return false;
}
