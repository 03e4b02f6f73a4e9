#include "camera/docs/SarnV5LiveFrame.h"

#include "camera/docs/LiveGeometry.h"
#include "recfile/SbiList.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Half away from zero.
win::LONG RoundHalfAway(double value)
{
    return static_cast<win::LONG>(value < 0 ? value - 0.5 : value + 0.5);
}

} // namespace

camsdk::CLiveData SarnV5LiveFrame::Record(const std::string& text)
{
    camsdk::CLiveData live;
    live.SetText(text);
    return live;
}

long SarnV5LiveFrame::Field(const camsdk::CLiveData& live, int index)
{
    return std::strtol(live.GetField(index).c_str(), nullptr, 10);
}

win::RECT SarnV5LiveFrame::Shown(int32_t W, int32_t H, const win::RECT& frame) const
{
    return MirrorRect(W, H, RotateRect(orientation_.angle, W, H, frame), orientation_.flipLeftRight,
                      orientation_.flipTopBottom);
}

win::POINT SarnV5LiveFrame::CentreOffset(const std::string& frameSize) const
{
    long rw = 0;
    long rh = 0;
    std::sscanf(frameSize.c_str(), "%ldx%ld", &rw, &rh);
    return {static_cast<win::LONG>((Field(live_, 4) - rw) / 2), static_cast<win::LONG>((Field(live_, 5) - rh) / 2)};
}

bool SarnV5LiveFrame::MapFrame(const std::string& frameSize, bool tallModel, int32_t W, int32_t H,
                               win::RECT& out) const
{
    const long ox = Field(live_, 6);
    const long oy = Field(live_, 7);
    const long w = Field(live_, 4);
    const long h = Field(live_, 5);
    int rw = 0;
    int rh = 0;
    if (!frameSize.empty() && frameSize.size() < 32 && std::sscanf(frameSize.c_str(), "%dx%d", &rw, &rh) != 2)
        rw = rh = 0;
    const double sx = Field(live_, 8) / 65536.0;
    const double sy = Field(live_, 9) / 65536.0;
    if (ox < 0 || oy < 0 || w <= 0 || h <= 0 || W <= 0 || H <= 0 || rw <= 0 || rh <= 0 || sx <= 0 || sy <= 0)
        return false;
    win::POINT centre = CentreOffset(frameSize);
    if (tallModel)
        centre.y = static_cast<win::LONG>(((h - rh) / 4) * 2);
    const win::RECT frame{RoundHalfAway((centre.x - ox) * sx), RoundHalfAway((centre.y - oy) * sy),
                          RoundHalfAway((centre.x + rw - ox) * sx) - 1, RoundHalfAway((centre.y + rh - oy) * sy) - 1};
    out = Shown(W, H, frame);
    return out.left != 0 || out.top != 0 || out.right != 0 || out.bottom != 0;
}

int SarnV5LiveFrame::MapArea(const std::string& areaText, bool truncate, int32_t W, int32_t H, win::RECT& out) const
{
    const long ox = Field(live_, 6);
    const long oy = Field(live_, 7);
    const long w = Field(live_, 4);
    const long h = Field(live_, 5);
    const double sx = Field(live_, 8) / 65536.0;
    const double sy = Field(live_, 9) / 65536.0;
    const long px = Field(live_, 10);
    const long py = Field(live_, 11);
    std::vector<std::string> words;
    SplitString(areaText, ' ', words);
    words.erase(std::remove(words.begin(), words.end(), std::string()), words.end());
    if (words.size() < 4)
        return 0;
    const long x = std::strtol(words[0].c_str(), nullptr, 10);
    const long y = std::strtol(words[1].c_str(), nullptr, 10);
    const long aw = std::strtol(words[2].c_str(), nullptr, 10);
    const long ah = std::strtol(words[3].c_str(), nullptr, 10);
    if (ox < 0 || oy < 0 || w <= 0 || h <= 0 || W <= 0 || H <= 0 || aw <= 0 || ah <= 0 || sx <= 0 || sy <= 0)
        return 0;
    long cx = w / 2 - ox;
    long cy = h / 2 - oy;
    if (px >= 0 && py >= 0) {
        cx = static_cast<long>(px / sx);
        cy = static_cast<long>(py / sy);
    }
    const win::RECT area = NormalizedRect({static_cast<win::LONG>(cx + x), static_cast<win::LONG>(cy - y - ah),
                                           static_cast<win::LONG>(cx + x + aw - 1), static_cast<win::LONG>(cy - y - 1)});
    const auto place = [truncate](double v) { return truncate ? static_cast<win::LONG>(v) : RoundHalfAway(v); };
    const win::LONG left = place(area.left * sx);
    const win::LONG top = place(area.top * sy);
    const win::LONG width = RoundHalfAway((area.right - area.left + 1) * sx);
    const win::LONG height = RoundHalfAway((area.bottom - area.top + 1) * sy);
    out = Shown(W, H, {left, top, left + width - (width != 0 ? 1 : 0), top + height - (height != 0 ? 1 : 0)});
    return 1;
}

bool SarnV5LiveFrame::IsScaleFitted(int32_t W, int32_t H) const
{
    const auto w = static_cast<int32_t>(Field(live_, 4));
    const auto h = static_cast<int32_t>(Field(live_, 5));
    // A record without a size fits nothing.
    if (w <= 0 || h <= 0)
        return false;
    const int32_t fitX = ((W - 128) * 65536 + w / 2) / w;
    const int32_t fitY = ((H - 96) * 65536 + h / 2) / h;
    return Field(live_, 8) == std::min(fitX, fitY);
}
