#pragma once

// Command ids of the wave graph's menus and control bar, which the document's
// child frame handles.

#include <cstdint>

// Drag modes of the graph, and its zoom.
inline constexpr uint32_t kCmdGraphMoveCurrentFrame = 33232, kCmdGraphRectangleZoom = 33233,
                          kCmdGraphBandZoom = 33234, kCmdGraphZoomToPlayRange = 33016, kCmdGraphResetZoom = 33017;
// Cursor styles: vertical line, cross, square, in a row.
inline constexpr uint32_t kCmdGraphCursorLine = 33018, kCmdGraphCursorCross = 33019, kCmdGraphCursorSquare = 33020;
inline constexpr uint32_t kCmdGraphTickMaster = 33021, kCmdGraphT0Set = 33022, kCmdGraphT0Reset = 33023;
// Settings menu.
inline constexpr uint32_t kCmdGraphDisplaySettings = 33025, kCmdGraphLegendOn = 33035, kCmdGraphLegendOff = 33036,
                          kCmdGraphRecalculateTimes = 33072, kCmdGraphTimeInNanoseconds = 33231,
                          kCmdGraphDivision2 = 2425, kCmdGraphDivision3 = 2426;
// Graph menu: properties, showing the graph, printing, and the exports of the
// list and of the wave data (all data, the play range, the whole recording).
inline constexpr uint32_t kCmdGraphProperties = 33009, kCmdGraphShow = 33013, kCmdGraphPrint = 33012,
                          kCmdGraphListAll = 40141, kCmdGraphListRange = 40142, kCmdGraphListWhole = 33011,
                          kCmdWaveDataAll = 40143, kCmdWaveDataRange = 40144, kCmdWaveDataWhole = 40136;
inline constexpr uint32_t kCmdOpenRelatedWave = 33182;
