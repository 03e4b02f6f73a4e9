#pragma once

// Where a third-generation camera stands in its recording, and the moves
// there: the block (3044) and the frame (3004), or the burst's first and last
// frames (3018, 3019) when the recording is one burst (recording mode 1,
// where the block is always 0). Only the port talks to the camera, so the
// rules can be tried without a document.

#include "foundation/BlockFrame.h"

#include <cstdint>

class SBILIST;

class SarnV3PositionPort {
public:
    virtual ~SarnV3PositionPort() = default;
    virtual bool IsConnected() const = 0;
    virtual const SBILIST& BlockList() const = 0;
    virtual int32_t ReadLong(int32_t id) const = 0;
    // A write that waits for the camera, unless the camera already holds
    // the value (compare before set).
    virtual int SetLong(int32_t id, int32_t value) = 0;
    // A write that waits for the camera whatever it holds.
    virtual int WriteLong(int32_t id, int32_t value) = 0;
    // A write sent straight to the control, without a completion wait.
    virtual int WriteDirect(int32_t id, int32_t value) = 0;
    // The position the document shows; no camera traffic.
    virtual void TakeShownPosition(const BlockFrame& position) = 0;
    // The frame window's position displays follow the camera.
    virtual void RefreshPositionDisplay() = 0;
};

class SarnV3Positions {
public:
    static constexpr int32_t kBlockParam = 3044;
    static constexpr int32_t kFrameParam = 3004;
    static constexpr int32_t kBurstFirstParam = 3018;
    static constexpr int32_t kBurstLastParam = 3019;
    // The block of the image the camera displays.
    static constexpr int32_t kShownBlockParam = 3045;

    explicit SarnV3Positions(SarnV3PositionPort& port) : port_(port) {}

    // A negative block reads as 0.
    BlockFrame Current() const;
    // The current frame in the block of the displayed image, as the camera
    // reports it (not clamped: the camera's own number).
    BlockFrame Shown() const;
    // (0, 0) without a valid block list outside a burst.
    BlockFrame First() const { return End(false); }
    BlockFrame Last() const { return End(true); }
    // Writes only what differs from the camera: the block first (a refused
    // block ends the move with its answer), then the frame straight to the
    // control; 1 when nothing had to be written.
    int MoveTo(const BlockFrame& position);
    // The block as MoveTo does, then the frame with a wait whatever the
    // camera holds.
    int SetPlay(const BlockFrame& position);

private:
    bool IsBurst() const;
    BlockFrame End(bool last) const;

    SarnV3PositionPort& port_;
};
