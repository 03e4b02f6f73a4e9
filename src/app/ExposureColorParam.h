#pragma once

// The exposure display's converter: the brightness bands read from the
// settings file ([EXPOSURE_COLOR]), the 256-entry colour table built from
// them, the false-colour conversion and the over-exposure marking of 24-bit
// B,G,R bitmaps. Documents in exposure colour or over-exposure mode pass
// every frame they prepare for display through it, on whichever thread
// prepares the frame; the bands and the table are written only before the
// first conversion (ReadIniFile) and read-only afterwards.

#include "platform/win/Types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Bitmap;

// Brightness of a pixel: the weights add up to 65536, so a grey pixel
// (v, v, v) has brightness v.
inline uint32_t PixelBrightness(uint32_t red, uint32_t green, uint32_t blue)
{
    return (red * 19595u + green * 38470u + blue * 7471u) >> 16;
}

class CExposureColorParam {
public:
    // Sixteen bands of sixteen brightness values; the table stays empty
    // until ReadIniFile.
    CExposureColorParam();
    virtual ~CExposureColorParam() = default;

    // Stores the path and reads the bands from it; always true.
    bool ReadIniFile(const std::string& path);
    // Reads [EXPOSURE_COLOR] of the stored path. The bands found replace the
    // current ones only when they are complete, as many colours as bounds as
    // TABLE says, and the last bound is 255; then the table is rebuilt.
    // Always true.
    bool ReadIni();
    // The table from the current bands; false (table empty) unless they give
    // exactly 256 entries.
    bool MakeTable();
    // Band `band` (from 0): its brightness range and colour; false for a
    // band covering fewer than two values or beyond the band count.
    bool GetBand(uint32_t band, uint32_t& low, uint32_t& high, win::COLORREF& colour) const;

    uint32_t BandCount() const { return bandCount_; }
    // The brightness steps the legend spreads over its width.
    uint32_t BrightnessPartition() const { return brightnessPartition_; }
    const std::vector<win::COLORREF>& Table() const { return table_; }
    const std::vector<uint32_t>& Bounds() const { return bounds_; }
    const std::vector<win::COLORREF>& Colours() const { return colours_; }
    const std::string& IniPath() const { return iniPath_; }

    // A new 24-bit bitmap in false colour from any bitmap (8, 24 or 32 bits);
    // a null bitmap for a null source. Without a table the copy keeps the
    // source's colours.
    Bitmap ConvertExposureColor(const Bitmap& source) const;
    // A 24-bit bitmap is converted in place (no allocation); any other is
    // replaced by ConvertExposureColor's copy.
    void ConvertExposureColor_Fast(Bitmap& bitmap) const;
    // Pixels whose brightness reaches the threshold become pure red.
    static Bitmap ConvertOverExposure(const Bitmap& source, uint32_t threshold);
    static void ConvertOverExposure_Fast(Bitmap& bitmap, uint32_t threshold);
    // The same conversions from a source into another bitmap: rows first ..
    // end - 1 of `source` (8, 24 or 32 bits) copied into the same rows of
    // `out` (24-bit, the source's size; may be the source itself) and
    // converted, in bands on the shared workers. Nothing for rows that do
    // not fit. Not from within a band of ParallelBands.
    void ConvertExposureColor_Fast(const Bitmap& source, Bitmap& out, int32_t first, int32_t end) const;
    static void ConvertOverExposure_Fast(const Bitmap& source, Bitmap& out, uint32_t threshold, int32_t first,
                                        int32_t end);

private:
    std::string iniPath_;
    std::vector<win::COLORREF> table_;
    // The table as the bytes a pixel stores (blue, green, red, 0).
    std::array<uint32_t, 256> pixelTable_{};
    uint32_t bandCount_ = 16;
    std::vector<uint32_t> bounds_;
    std::vector<win::COLORREF> colours_;
    uint32_t brightnessPartition_ = 255;
};

// The 24-bit B,G,R copy of an 8-, 24- or 32-bit bitmap (the colour table
// of an 8-bit one applied); a null bitmap for a null source.
Bitmap CopyTo24Bit(const Bitmap& source);
