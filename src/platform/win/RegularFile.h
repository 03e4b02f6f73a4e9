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
// when it cannot be opened or read. A file of more than maxBytes bytes is not
// read: false with errno EFBIG ("File too large"), checked against its size
// before the first byte is read and again when it grows while being read.
// Every caller names the bound that fits what it reads.
bool ReadRegularFile(const std::string& path, std::vector<uint8_t>& bytes, uint64_t maxBytes);
bool ReadRegularFile(const std::string& path, std::string& bytes, uint64_t maxBytes);
// ReadRegularFile with the bound of one kind of file; a file past the bound
// is named with the bound in the debug output ("Error ... larger than ...").
bool ReadBoundedFile(const std::string& path, std::string& bytes, uint64_t maxBytes, const char* kind);
bool ReadBoundedFile(const std::string& path, std::vector<uint8_t>& bytes, uint64_t maxBytes, const char* kind);
// The debug output line of a file refused for its size.
std::string FileTooLargeText(const std::string& path, uint64_t maxBytes, const char* kind);

} // namespace win
