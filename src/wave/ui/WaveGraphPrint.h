#pragma once

// A chart on paper: the snapshot drawn by the shared drawer across the
// printable width of the page, at the proportions it has on screen.

#include "wave/WaveChartModel.h"

class QPrinter;

namespace wave {

// False when the printer (or its output file) could not be written.
bool PrintChart(QPrinter& printer, const ChartSnapshot& snapshot);

} // namespace wave
