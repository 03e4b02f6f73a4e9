#pragma once

// The controls of the main frame's camera bars that the multi-camera bar
// empties or enables by id: the camera control bar, the parameter bar (the
// settings of all cameras), its camera panel and the playback toolbar.

#include <array>
#include <cstdint>

namespace camerabar {

// The parameter bar's setting combo boxes, one per setting of all cameras;
// the camera panel's combo box of a setting has the id 9 below.
inline constexpr std::array<int32_t, 9> kAllCamerasSettingCombos = {1361, 1362, 1363, 1364, 1365,
                                                                    1367, 1369, 1368, 1366};
inline constexpr std::array<int32_t, 9> kCameraPanelSettingCombos = {1352, 1353, 1354, 1355, 1356,
                                                                     1358, 1360, 1359, 1357};
// "LOWLIGHT" of the parameter bar and of the camera panel (the panel's
// "Custom AOI" box is a command: kCmdCustomAoi).
inline constexpr int32_t kAllCamerasLowLightCheck = 1371;
inline constexpr int32_t kCameraPanelLowLightCheck = 1370;
// The camera control bar's edits.
inline constexpr std::array<int32_t, 3> kCamCtrlEdits = {1020, 1021, 1026};
// The playback toolbar's frame-skip edit, its "Playback Frame Rate" and its
// current, start and end frame edits.
inline constexpr int32_t kPlaybackFrameSkipEdit = 1032;
inline constexpr int32_t kPlaybackFrameRateText = 1023;
inline constexpr int32_t kPlaybackStartFrameEdit = 1107;
inline constexpr int32_t kPlaybackEndFrameEdit = 1105;
inline constexpr int32_t kPlaybackCurrentFrameEdit = 1015;
// The camera control bar's countdown text (its template has none, so the
// host finds nothing unless one is added).
inline constexpr int32_t kCamCtrlCountdownText = 2092;

} // namespace camerabar
