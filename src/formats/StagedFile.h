#pragma once

// A file written under a temporary name beside its target and renamed over
// the target only by Commit(), so that a write that fails (disk full, no
// permission) or is abandoned never leaves a partial file under the target
// name and keeps an existing target as it was. Large outputs are written
// piece by piece without being gathered in memory first.

#include <cstddef>
#include <string>

class StagedFile {
public:
    explicit StagedFile(std::string target);
    ~StagedFile(); // removes the temporary file unless committed
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // False when the temporary file could not be created.
    bool IsOpen() const { return fd_ >= 0; }
    // Writes all bytes; false (and every later call false) on failure.
    bool Write(const void* data, size_t size);
    // Closes and renames over the target; false when any step failed.
    bool Commit();

private:
    void Discard();

    std::string target_;
    std::string temp_;
    int fd_ = -1;
    bool failed_ = false;
};
