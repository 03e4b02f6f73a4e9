#include "overlay/SpiEventInfo.h"

#include <algorithm>
#include <array>

namespace {

constexpr win::COLORREF kBlack = win::RGB(0, 0, 0);
constexpr win::COLORREF kWhite = win::RGB(255, 255, 255);
constexpr win::COLORREF kDarkGrey = win::RGB(64, 64, 64);

constexpr int kStatusWidth = 200;
constexpr int kStatusHeight = 24;
constexpr int kStatusRightGap = 15;

} // namespace

int SpiEventInfo::CellSize() const
{
    switch (sizeIndex) {
    case 0: return recordedData != 0 ? 16 : 15;
    case 1: return 24;
    case 2: return 36;
    case 3: return 72;
    default: return 0;
    }
}

win::RECT SpiEventInfo::Cell(int row) const
{
    const int d = CellSize();
    return win::RECT{imageWidth - d, row * d, imageWidth, (row + 1) * d};
}

void SpiEventInfo::UpdateColors()
{
    if (eventMark.value == "1") {
        eventMark.backColor = monochrome != 0 ? kDarkGrey : win::RGB(255, 0, 0);
        eventMark.foreColor = kWhite;
    } else if (eventMark.value == "2") {
        eventMark.backColor = monochrome != 0 ? kWhite : win::RGB(0, 255, 0);
        eventMark.foreColor = kBlack;
    } else {
        // "0", and any value the owners never set, shows as a plain black cell.
        eventMark.backColor = kBlack;
        eventMark.foreColor = kBlack;
    }

    const std::array<std::pair<SpiEventData*, win::COLORREF>, 4> diamondColors = {{
        {&signal1, win::RGB(0, 255, 255)},
        {&signal2, win::RGB(255, 0, 255)},
        {&signal3, win::RGB(0, 255, 0)},
        {&signal4, win::RGB(0, 255, 255)},
    }};
    for (const auto& [signal, color] : diamondColors) {
        signal->backColor = kBlack;
        if (monochrome != 0)
            signal->foreColor = signal->value == "1" ? kWhite : kDarkGrey;
        else
            signal->foreColor = color;
    }

    indicator.backColor = kBlack;
    indicator.foreColor = monochrome != 0 ? kWhite : win::RGB(255, 255, 0);
}

void SpiEventInfo::Draw(SpiPainter* dc) const
{
    if (dc == nullptr || CellSize() == 0)
        return;
    const int W = imageWidth;
    if (recordedData == 0 && statusText.enabled != 0) {
        win::RECT box{W - kStatusWidth - kStatusRightGap, 0, W - kStatusRightGap, kStatusHeight};
        dc->FillRect(box, kBlack);
        dc->DrawText(statusText.value, box, SiFont{.height = 17, .weight = 400}, statusTextColor, kSpiTransparent,
                     kSpiTextCentred);
    }
    if (eventMark.enabled != 0)
        DrawEventMark(*dc);
    if (signal1.enabled != 0)
        DrawSignal(*dc, signal1, 2);
    if (indicator.enabled != 0 && indicator.value == "1") {
        win::RECT cell = Cell(0);
        dc->FillRect(cell, indicator.backColor);
        dc->DrawEllipse(cell, kBlack, indicator.foreColor);
    }
    if (extendedSignals != 0) {
        if (signal2.enabled != 0)
            DrawSignal(*dc, signal2, 3);
        if (signal3.enabled != 0)
            DrawSignal(*dc, signal3, 4);
        if (signal4.enabled != 0)
            DrawSignal(*dc, signal4, 5);
    }
}

void SpiEventInfo::DrawEventMark(SpiPainter& dc) const
{
    const win::RECT cell = Cell(1);
    dc.FillRect(cell, eventMark.backColor);
    // An "I": a two-pixel stem with a serif at each end.
    const int cx = cell.left + (cell.right - cell.left) / 2;
    const int top = cell.top + 2;
    const int bottom = cell.bottom - 3;
    const win::COLORREF pen = eventMark.foreColor;
    dc.DrawLine({cx, top}, {cx, bottom}, pen);
    dc.DrawLine({cx + 1, top}, {cx + 1, bottom}, pen);
    dc.DrawLine({cx - 2, top}, {cx + 4, top}, pen);
    dc.DrawLine({cx - 2, bottom}, {cx + 4, bottom}, pen);
}

void SpiEventInfo::DrawSignal(SpiPainter& dc, const SpiEventData& signal, int row) const
{
    const win::RECT cell = Cell(row);
    dc.FillRect(cell, signal.backColor);
    if (signal.value != "1" && monochrome == 0)
        return;
    const int cx = (cell.left + cell.right) / 2;
    const int cy = (cell.top + cell.bottom) / 2;
    const int h = std::min((cell.right - cell.left) / 2, (cell.bottom - cell.top) / 2) - 1;
    const std::array<win::POINT, 4> diamond = {{{cx, cy + h}, {cx + h, cy}, {cx, cy - h}, {cx - h, cy}}};
    dc.DrawPolygon(diamond, signal.foreColor, signal.foreColor);
}
