#pragma once

// Maximum frame rate of a sensor read out over one or two paths (bit 0 path
// A, bit 1 path B), each with its own line timing at a 50 MHz pixel clock.
// Width and height are taken as unsigned 16-bit values. With no path
// selected there is no rate: the result is 0.

#include <cstdint>

int32_t MaxRateTwoChannel(int32_t width, int32_t height, int32_t paths);
