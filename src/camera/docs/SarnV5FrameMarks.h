#pragma once

// Whether an SDK-v5 camera's frame carries a mark, judged under the
// camera's status word: while it plays ("PLAY", "LOOP") frames go by
// between two questions, so a mark passed since the last one asked counts
// (in the play direction); while "READY" only a mark at the position does;
// under any other word no frame is marked. A burst recording numbers its
// positions in block 0.

#include "foundation/BlockFrame.h"

#include <string>

class FrameMarkSet;
class SBILIST;

namespace sarnv5marks {

// marks remembers the position asked while playing.
bool MarkedUnder(FrameMarkSet& marks, const SBILIST& list, int direction, const std::string& status,
                 BlockFrame position);

} // namespace sarnv5marks
