#pragma once

// Reading files whose names come from outside (recordings, tables, the
// registry file): only a regular file is opened, and opening never blocks, so
// a FIFO, device or socket given such a name fails at once.

#include <cstdint>
#include <string>
#include <vector>

namespace win {

// Opens an existing regular file for reading (close-on-exec) without ever
// blocking: a FIFO, device or socket is refused with errno EINVAL, a folder
// with EISDIR. The descriptor (blocking reads), or -1 with errno set.
int OpenRegularFileForReading(const std::string& path);
// The whole content of a regular file opened as above; false (errno set)
// when it cannot be opened or read.
bool ReadRegularFile(const std::string& path, std::vector<uint8_t>& bytes);
bool ReadRegularFile(const std::string& path, std::string& bytes);

} // namespace win
