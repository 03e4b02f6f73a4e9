#pragma once

// The exports of a wave reader library ("lib<Name>.so" in the add-in
// folder), which the wave-file add-in asks about a file by its path. Text
// buffers have fixed sizes: 16 bytes for the device name and the unit, 32
// for a channel name; a reader writes at most size - 1 bytes and a NUL.

#include <cstdint>

extern "C" {

using ReaderTextProc = const char* (*)();                      // GetExtName, GetExtDescription
using ReaderMarkerProc = int32_t (*)();                        // LoadData
using ReaderCountProc = int32_t (*)(const char* path);         // LoadChCount, LoadSampleRate, LoadDataCount
using ReaderNameProc = int32_t (*)(const char* path, char* buffer16); // LoadDeviceName
using ReaderOffsetProc = double (*)(const char* path);         // LoadOffSet
using ReaderTriggerProc = int32_t (*)(const char* path, int32_t* year, int32_t* month, int32_t* day,
                                      int32_t* hour, int32_t* minute, int32_t* second, int32_t* millisecond,
                                      int32_t* microsecond); // LoadTimeTrig
using ReaderChannelTextProc = int32_t (*)(const char* path, int32_t channel, char* buffer); // LoadChName, LoadChUnit
using ReaderWaveProc = int32_t (*)(const char* path, int32_t channel, int32_t count, double* samples); // LoadWaveData
// Optional: all channels at once, sample-major (sample j of channel c at
// j * C + c), exactly `count` = C * N values; non-zero on success.
using ReaderSamplesProc = int32_t (*)(const char* path, double* samples, uint64_t count); // LoadSamples
// Optional: 1 when the data were sampled in step with the camera (channel 0
// then carries its frame pulses), with the camera's frames a second; 0
// otherwise.
using ReaderCameraSyncProc = int32_t (*)(const char* path, uint32_t* frameRate); // LoadCameraSync

} // extern "C"

namespace reader {
constexpr int kDeviceNameSize = 16;
constexpr int kChannelNameSize = 32;
constexpr int kUnitSize = 16;
} // namespace reader
