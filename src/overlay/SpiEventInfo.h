#pragma once

// The per-frame event markers drawn as a column of square cells at the right
// edge of an image: indicator (row 0), event mark (1), signals 1..4 (rows 2,
// 3, 5, 4 for signals 1, 2, 4, 3), and over live camera images a status text.

#include "overlay/SpiPainter.h"
#include "platform/win/Types.h"

#include <string>

struct SpiEventData {
    virtual ~SpiEventData() = default;
    int enabled = 0;
    std::string value; // "1", "2" or "0" (event mark), "1" or "0", or the status text
    win::COLORREF backColor = 0; // fills the cell
    win::COLORREF foreColor = 0; // the glyph in the cell
};

class SpiEventInfo {
public:
    virtual ~SpiEventInfo() = default;

    void SetImageSize(int width, int height)
    {
        imageWidth = width;
        imageHeight = height;
    }
    void SetText(int enable, const std::string& text) { Set(statusText, enable, text); }
    // The setters store values only; UpdateColors derives the colours.
    void SetEventMark(int enable, const std::string& v) { Set(eventMark, enable, v); }
    void SetSignal1(int enable, const std::string& v) { Set(signal1, enable, v); }
    void SetSignal2(int enable, const std::string& v) { Set(signal2, enable, v); }
    void SetSignal3(int enable, const std::string& v) { Set(signal3, enable, v); }
    void SetSignal4(int enable, const std::string& v) { Set(signal4, enable, v); }
    void UpdateColors();
    void Draw(SpiPainter* dc) const;

    // Cell edge in pixels for the size index; 0 for an index that draws nothing.
    int CellSize() const;

    int recordedData = 0; // 1: no status text, and the smallest cell is 16 pixels instead of 15
    int sizeIndex = 0;    // 0..3
    SpiEventData indicator;
    SpiEventData statusText;
    SpiEventData eventMark;
    SpiEventData signal2;
    SpiEventData signal1;
    SpiEventData signal4;
    SpiEventData signal3;
    int imageWidth = 0;
    int imageHeight = 0;
    int extendedSignals = 0; // rows 3..5 are drawn
    win::COLORREF statusTextColor = 0;
    int monochrome = 0; // the grey-level scheme

private:
    static void Set(SpiEventData& item, int enable, const std::string& v)
    {
        item.enabled = enable;
        item.value = v;
    }
    win::RECT Cell(int row) const;
    void DrawEventMark(SpiPainter& dc) const;
    void DrawSignal(SpiPainter& dc, const SpiEventData& signal, int row) const;
};
