#pragma once

// The conversion of one downloaded recording in the one-shot sequence: the
// recording opened turned and mirrored as the camera showed it, converted
// into the image the camera's one-shot record names (8-bit grey for the
// monochrome formats, 24-bit colour otherwise), then closed.

#include <cstdint>
#include <string>

class CZevedUduvParam;

struct OneShotConversion {
    std::string source;  // the downloaded recording
    std::string output;  // the image it becomes
    int32_t rotation = 0; // degrees
    bool flipHorizontal = false;
    bool flipVertical = false;
    int32_t option = 0;   // handed to the recording's document
    int32_t bitDepth = 24;
    int32_t colourMode = 3;
    std::string colourText = "RGB";
    bool chromaZero = false; // monochrome: the recording's chroma set to 0

    bool operator==(const OneShotConversion&) const = default;
};

// The record's format codes 1 and 3 are the monochrome ones.
bool IsMonochromeFormat(int32_t formatCode);

// The conversion the record asks for. A picture mirrored one way only turns
// the other way round: 90 becomes 270 and 270 becomes 90.
OneShotConversion MakeOneShotConversion(const CZevedUduvParam& job);
