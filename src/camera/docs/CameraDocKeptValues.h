#pragma once

// Small records a camera document keeps for others: its frame, the
// multi-camera bar and the automatic conversion read and write each as one
// value, so the document's interface names the record, not its every field.

#include <array>
#include <cstdint>
#include <string>

// The recording sequence: the phase word (bit 1 no play data, bits 2 to 7
// the phase, see CDevCtlDoc::SequencePhase) and the mark set once the
// sequence reached its end phase and READY arrived.
struct RecordingSequence {
    uint16_t word = 0x80;
    int finished = 0;
};

// The rate the document plays at, the play speed the camera plays at, and
// the speed chosen for the next ApplyPlaySpeedIndex.
struct PlayRateState {
    int32_t rate = 30;
    int32_t speedIndex = 0;
    int32_t pendingSpeedIndex = 0;
};

// What the multi-camera bar marks on each of its cameras.
struct BarCameraMarks {
    int32_t lensReply = 0; // the camera answered the lens command
    int32_t lensPort = 0;  // the lens's port, from the camera-table entry once the camera is up
    int32_t timeSync = 0;  // read by the bar's time synchronisation
    int32_t takenOver = 0; // another terminal took the camera's control
};

// The document's window placement (five values) and the defaults used for
// a status without a kept one.
struct WindowPlacements {
    using Placement = std::array<int32_t, 5>;
    Placement current{};
    Placement defaults{};
};

// What the document keeps of its saves: the save-state text (the bar's
// state icons tell a saved recording by it), and the format code and the
// bytes of one 24-bit frame of the recorded images the last set-up chose.
struct SaveProgress {
    std::string stateText;
    int32_t formatCode = 0;
    int64_t frameBytes = 0;
};

// The conversion values an automatic conversion falls back to, kept from
// the program's conversion settings: the codec name, the quality, the
// key-frame interval and the data rate, the FOURCC, the compressor state,
// and the output type the last set-up chose.
struct ConvFallback {
    std::string codecName;
    int32_t quality = 0;
    int32_t keyFrame = 0;
    int32_t bitRate = 0;
    uint32_t fourcc = 0;
    std::string compState;
    int32_t outputType = 0;
};
