#pragma once

// Runs the steps of a tracking run over its frames in the run's order, one
// step per frame and strictly one after the other, while the frames are
// read on several lanes side by side: the caller's, and jobs of their own on
// the executor (a frame's read may cut its work into bands, and bands must
// not nest). Each lane reads the next frame nobody has claimed yet, waits for
// that frame's turn and runs its step itself, so a frame is matched by the
// processor that has just read it and sits in its cache; the other lanes
// read on meanwhile. With one lane the run reads and steps on the calling
// thread alone.
//
// A step returns the position of the step to run next: the following one,
// one further on (the positions skipped are dropped unread or let go of), or
// `kEnd`. Every wait ends on `stop`, checked at least every few
// milliseconds; `Run` returns only once every lane has ended, so no frame is
// read after it.

#include "overlay/TrackFrameSource.h"
#include "platform/win/Executor.h"

#include <QImage>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace track_lanes {

inline constexpr size_t kEnd = static_cast<size_t>(-1);

// position in `order`, the frame read there (null when it cannot be read)
using Step = std::function<size_t(size_t position, const QImage& frame)>;

// One lane per source; `sources` holds at least one. Steps begin at
// position 0. The lanes beside the caller's run on `executor`; those that
// cannot start leave their frames to the lanes that run, the caller's among
// them, so the steps and their frames are the same.
void Run(const std::vector<std::shared_ptr<TrackFrameSource>>& sources, const std::vector<int32_t>& order,
         const Step& step, const std::atomic<bool>& stop, win::Executor& executor = win::Executor::Shared());

// `first` and as many further sources of its frames as it gives, up to
// `lanes` in all.
std::vector<std::shared_ptr<TrackFrameSource>> OpenLanes(std::shared_ptr<TrackFrameSource> first, size_t lanes);

} // namespace track_lanes
