#pragma once

// A third-generation camera's live output (1080) switched with a wait for its
// live images, and recorded positions shown through it. Only the port talks
// to the camera, the control's wait entries and the application, so the
// sequences can be tried without a document.

#include "foundation/BlockFrame.h"

#include <cstdint>
#include <string>

class SarnV3LivePort {
public:
    virtual ~SarnV3LivePort() = default;
    virtual bool IsConnected() const = 0;
    // The application's live switch.
    virtual bool LiveSwitchOn() const = 0;
    // The camera selection is restricted and the camera arms or records.
    virtual bool SelectionHeld() const = 0;
    // Live (1021) and the live output (1080) as the camera holds them.
    virtual bool LiveOn() const = 0;
    virtual bool OutputOn() const = 0;
    // Switches live (1021); 1 when the camera holds the state afterwards.
    virtual int SetLive(bool on) = 0;
    // Writes the live output while the bar lets the live images pass.
    virtual int WriteOutput(bool on) = 0;
    virtual void ResetLiveTime() = 0;
    // The control's wait entry for the live images, limited to the
    // live-on delay; false without a control to wait in.
    virtual bool CanWait() const = 0;
    virtual void ArmWait() = 0;
    virtual void RestartWait() = 0;
    virtual int WaitLiveImages(int32_t count) = 0;
    // The entry ends without images.
    virtual void EndWait() = 0;
    virtual bool IsPlaying() const = 0;
    // READY with a recording to show.
    virtual bool ShowsRecording() const = 0;
    virtual int SetPlayPosition(const BlockFrame& position) = 0;
    // The live images a camera of this type needs after a move.
    virtual int32_t ImagesAfterMove() const = 0;
    virtual void ReportLiveStopFailed() = 0;
    // The bar's refresh of the document's frame.
    virtual void RefreshFrame() = 0;
};

class SarnV3LiveOutput {
public:
    explicit SarnV3LiveOutput(SarnV3LivePort& port) : port_(port) {}

    // 0 while the live switch is off, the selection is held or live is off;
    // 1 when the output is already so; with wait and on, the wait for count
    // live images, else the write's answer.
    int Switch(bool on, bool wait, int32_t count);
    // The output on at a recorded position, waiting for count live images;
    // 1 at once when the output is on or the position is held.
    int ShowPosition(const BlockFrame& position, int32_t count);
    // A recorded position shown in READY: output off, the position with
    // its live images, output off again.
    int ShowFrame(const BlockFrame& position);

private:
    SarnV3LivePort& port_;
    // The position the live output last showed.
    BlockFrame heldPosition_;
};

// The models whose live output needs more than one image after a move
// (fourth letter "5", third "p", "q" or "u").
bool IsSarnSeries5Type(const std::string& type);
