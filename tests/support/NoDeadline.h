#pragma once

// The time-out for a wait on something that must come, however long a
// loaded machine takes to bring it: a day, longer than any test runs, so a
// wait never fails for want of time; something that never comes keeps the
// test waiting until CTest's own time-out fails it. Small enough that Qt's
// waits may double it.

namespace testing_support {

inline constexpr int kNoDeadline = 24 * 60 * 60 * 1000;

} // namespace testing_support
