#pragma once

// A file system that tells of a failed write only as the file is closed
// (a network file system writing back at the close): while the hold
// returned lives, every close of a file whose path contains `part` closes
// it and fails with EIO, whoever closes it (the program, a library it
// loads).

#include <memory>
#include <string>

namespace testing_support {

[[nodiscard]] std::shared_ptr<void> FailClosesOf(std::string part);

} // namespace testing_support
