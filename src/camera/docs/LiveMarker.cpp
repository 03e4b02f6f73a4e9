#include "camera/docs/LiveMarker.h"

#include "platform/win/Format.h"

#include <cstdlib>

namespace {

long Number(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

} // namespace

std::string CLiveDataVRot::GetField(int index) const
{
    const auto plain = [this](int i) { return camsdk::CLiveData::GetField(i); };
    if (!rotated_)
        return plain(index);
    switch (index) {
    case 4: return plain(5);
    case 5: return plain(4);
    case 6: {
        const long scale = Number(plain(9));
        const int shift = scale != 0 ? static_cast<int>(static_cast<double>(bitmapWidth_) * 65536.0 / scale + 0.5) : 0;
        return win::FormatString("%d", static_cast<int>(Number(plain(5)) - Number(plain(7)) - shift));
    }
    case 7: return plain(6);
    case 8: return plain(9);
    case 9: return plain(8);
    case 10: return win::FormatString("%d", static_cast<int>(bitmapWidth_ - Number(plain(11))));
    case 11: return plain(10);
    default: return plain(index);
    }
}

win::POINT TurnMarker(win::POINT mark, int32_t rotation, int32_t L, int32_t M)
{
    switch (rotation) {
    case 180: return {L - mark.x - 1, M - mark.y - 1};
    case 270: return {mark.y, M - mark.x - 1};
    case 90: return {L - mark.y - 1, mark.x};
    default: return mark;
    }
}

win::POINT MirrorMarker(win::POINT mark, int32_t L, int32_t M, bool topBottom, bool leftRight)
{
    if (topBottom)
        mark.y = M - mark.y - 1;
    if (leftRight)
        mark.x = L - mark.x - 1;
    return mark;
}
