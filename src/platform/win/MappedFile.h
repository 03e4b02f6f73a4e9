#pragma once

// A regular local file mapped whole for reading, as it was when mapped: its
// size is the one checked then. A file shortened by another program while
// it is mapped takes the pages past its new end away, and reading one of
// them raises SIGBUS; such memory is read only through ReadMapped, which
// turns that into a failed read. A file on a network or user-space file
// system, where the server or another machine may change it under the
// mapping at any time, is not mapped.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace win {

class MappedFile {
public:
    // Null when the file is not a regular file on a local file system, is
    // empty, or cannot be opened or mapped.
    static std::shared_ptr<const MappedFile> Open(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const uint8_t* Data() const { return data_; }
    size_t Size() const { return size_; }
    // Whether bytes offset .. offset + bytes - 1 lie inside the mapping.
    bool Holds(int64_t offset, size_t bytes) const;

private:
    MappedFile(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    const uint8_t* data_;
    size_t size_;
};

// Runs read(context), which reads memory of a MappedFile (and calls nothing
// that holds a lock or owns memory: a read cut short leaves it where the
// fault came). False when a page it read had gone from the file; the
// caller then treats what it read as lost. Any thread.
bool ReadMapped(void (*read)(void* context), void* context);

} // namespace win
