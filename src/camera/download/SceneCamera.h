#pragma once

// What a download scene reads from the camera it comes from. The camera
// documents answer it; the scene keeps a plain pointer and never owns it.
// Everything runs on the user-interface thread.

#include "foundation/BlockFrame.h"

#include <cstdint>
#include <map>
#include <string>

class SceneCamera {
public:
    virtual ~SceneCamera() = default;

    // Identity: the camera-table line (field 0 device type, field 3 head),
    // the camera name and model text, and the camera number as text ("---"
    // when the camera has none).
    virtual std::string GetTableLine() = 0;
    virtual std::string GetCameraName() = 0;
    virtual std::string GetModelText() = 0;
    virtual std::string GetDevType() = 0;
    virtual std::string GetCameraHead() = 0;
    virtual std::string GetCameraNoText() = 0;
    // The head number and recording-mode texts a conversion job of the
    // camera's download carries ("---" when the camera has none).
    virtual std::string GetHeadNumberText() { return "---"; }
    virtual std::string GetRecModeText() { return "---"; }

    // Recording set-up and recorded data.
    virtual std::string GetRecFrameRateStr() = 0;
    virtual std::string GetRecFrameSizeStr() = 0;
    virtual std::string GetPlayFrameSizeStr() = 0;
    virtual int32_t GetRecordRate() = 0;
    // Milliseconds of a frame at a rate.
    virtual double FrameToTime(int32_t frame, int32_t rate) = 0;
    virtual uint32_t GetFrameBytes() = 0;
    // The first and the last position of the recorded images.
    virtual BlockFrame GetFirstFrame() const = 0;
    virtual BlockFrame GetLastFrame() const = 0;

    // Memory segments; the scene segment is the one a download takes.
    virtual int32_t GetSegmentCount() = 0;
    virtual int32_t GetCurrentSegment() = 0;
    virtual int32_t GetSceneSegment() { return GetCurrentSegment(); }
    // Non-zero keeps the camera's segment states out of a state change.
    virtual int32_t GetCapabilityFlag() = 0;
    virtual void UpdateSegmentStates(const std::map<int32_t, int32_t>& /*states*/) {}

    // How many formats the camera can save in; below two only the
    // recorded-data format is left.
    virtual int GetSaveFormatCount() = 0;

    // Camera families, from the camera-table entry.
    virtual bool IsLModel() = 0;
    virtual bool IsKtModel() = 0;
    virtual bool IsBz5Model() = 0;
    virtual bool IsBzModel() = 0;
    virtual bool IsPzModel() = 0;
    virtual bool IsJcamModel() = 0;
    // A BZ camera whose table mode is G1R4.
    virtual bool IsKind4Model() = 0;

    // ---- the multi-camera bar's lookups by camera node ----
    // The node number under which the bar knows the camera; -1 for none.
    virtual int32_t GetNodeNumber() { return -1; }

    // ---- the multi-camera save's download classes ----
    // An L-series camera whose link keeps up with its model's speed limit
    // (the faster download class); false for every other camera.
    virtual bool IsWithinSpeedLimit() { return false; }
};
