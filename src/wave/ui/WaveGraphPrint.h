#pragma once

// A chart on paper: the snapshot drawn by the shared drawer across the
// printable width of the page, at the proportions it has on screen. The
// page is any paint device, the printer the print dialog gave among them.

#include "wave/WaveChartModel.h"

class QPaintDevice;

namespace wave {

// False when the printer (or its output file) could not be written.
bool PrintChart(QPaintDevice& printer, const ChartSnapshot& snapshot);

} // namespace wave
