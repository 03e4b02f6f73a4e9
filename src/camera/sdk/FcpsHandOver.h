#pragma once

// Handing save jobs to a camera node (the managers' MFcSave): the jobs become
// one array of save parameter blocks passed in a single call of the node's
// control object (method 77 for the seventh generation, 98 for the fifth and
// sixth). The seventh generation takes 1 to 10 jobs; the others any number.
//
// The jobs are checked and the blocks built first; only then is the node
// registered as waiting for the completion (so a refused hand-over leaves no
// stale registration behind) and the call made. Messages (a refused job
// count, a job that does not fit its block, a failed call) are shown after
// the call, never while the caller's locks are held.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "camera/sdk/FcpsBlock.h"
#include "camera/sdk/SarnGeneration.h"

namespace camsdk {

// Calls the node's control object with the number of blocks and the blocks.
using FcpsCall = std::function<void(int32_t count, std::span<std::byte> blocks)>;

// True when the call was made and did not fail.
bool HandOverSaveJobs(SarnGeneration generation, const std::vector<FcSaveJob>& jobs,
                      const std::function<void()>& registerSender, const FcpsCall& call);

} // namespace camsdk
