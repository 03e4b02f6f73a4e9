#pragma once

// The whole process running out of threads: every thread start, whoever
// asks for it (the executor, Qt, the C++ library), from the k-th after the
// call on fails as the system's does when it has no threads left, until the
// hold returned goes. For the program's paths that must end, saying so,
// where a thread never comes.

#include <memory>

namespace testing_support {

[[nodiscard]] std::shared_ptr<void> FailThreadStartsFrom(int k);

} // namespace testing_support
