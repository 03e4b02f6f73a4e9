#pragma once

// The automation face of the AVI filter: the dispatch ids the AVI document
// calls, each answered by the engine (AviFilter.h). Frame and data buffers are
// the caller's memory, passed with their size, so the filter never writes past
// them.

#include "outside/AviFilter.h"
#include "platform/com/DispatchObject.h"
#include "platform/com/Guid.h"

#include <memory>
#include <utility>

namespace outside {

inline constexpr com::DISPID kAviFilterOpen = 2;
inline constexpr com::DISPID kAviFilterClose = 3;
inline constexpr com::DISPID kAviFilterRate = 11;
inline constexpr com::DISPID kAviFilterRange = 12;
inline constexpr com::DISPID kAviFilterReadFrame = 14;
inline constexpr com::DISPID kAviFilterFrameSize = 15;
inline constexpr com::DISPID kAviFilterStreamData = 16;
inline constexpr com::DISPID kAviFilterSoftMjpeg = 17;
// The program's own additions: a frame straight into a bitmap's rows (top
// down, 24 bits, rows padded to 4 bytes), and the width and height that
// bitmap needs.
inline constexpr com::DISPID kAviFilterReadFrameRows = 18;
inline constexpr com::DISPID kAviFilterFrameDims = 19;
// Also ours: the frame in the filter's own bitmap, handed over without a
// copy as an AviFrameBitmap (VT_DISPATCH).
inline constexpr com::DISPID kAviFilterReadFrameBitmap = 20;
// Also ours: the frames asked for next, in order (a blob of 32-bit frame
// numbers); the filter's read-ahead gets on with them.
inline constexpr com::DISPID kAviFilterExpectFrames = 21;
// Also ours (property, VT_I4): 1 while the frames kAviFilterReadFrameBitmap
// hands over are in the views' 32-bit format, 0 for 24-bit ones.
inline constexpr com::DISPID kAviFilterPaintFrames = 22;
// Also ours: of a player's request for a frame (VT_I4), the frame it shows
// without waiting (VT_BYREF | VT_I4): the one asked for, or one read ahead
// nearer than it comes.
inline constexpr com::DISPID kAviFilterShowableFrame = 23;
// Also ours (property, VT_I4): the denominator (1, 2, 4 or 8) of the size
// the frames kAviFilterReadFrameBitmap hands over decode at, where they can;
// the other reads keep the full size.
inline constexpr com::DISPID kAviFilterDecodeScale = 24;
// Also ours (property, VT_I4, read only): the workers that read the open
// movie ahead, each making a frame at once; 0 when none do.
inline constexpr com::DISPID kAviFilterReadAheadWorkers = 25;
// Also ours (property, VT_I4): 1 while the frames kAviFilterReadFrameBitmap
// hands over are asked for by a user stepping (a document a view shows), so
// a step held down is read ahead; 0 for a caller that steps in its own way
// (a layout's pane). 0 at the start.
inline constexpr com::DISPID kAviFilterFollowsHeldSteps = 26;

inline constexpr const char* kAviFilterProgId = "Clipvox.AVIFilter";
extern const com::CLSID kAviFilterClsid;

// A frame kAviFilterReadFrameBitmap hands over: the filter's bitmap itself,
// shared. The filter never writes it while anyone holds it.
class AviFrameBitmap : public com::DispatchObject {
public:
    explicit AviFrameBitmap(std::shared_ptr<const Bitmap> frame) : frame_(std::move(frame)) {}
    const std::shared_ptr<const Bitmap>& Frame() const { return frame_; }

private:
    std::shared_ptr<const Bitmap> frame_;
};

class AviFilterObject : public com::DispatchObject {
public:
    // The filter's held steps go by the executor's clock.
    explicit AviFilterObject(win::Executor& executor = win::Executor::Shared());

private:
    AviFilter filter_;
};

} // namespace outside
