#include "docview/LoadCancels.h"

#include <atomic>

namespace {

std::atomic<uint64_t> g_cancelled{0};

} // namespace

uint64_t CancelledLoads() { return g_cancelled.load(); }

void CountCancelledLoad() { g_cancelled.fetch_add(1); }
