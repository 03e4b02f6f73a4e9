#pragma once

// A file holding the current input, for readers that take a path. One file
// per process, rewritten for every input; removed when the process ends.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace fuzzing {

class InputFile {
public:
    explicit InputFile(const char* suffix)
    {
        path_ = std::string("/tmp/varir-fuzz-XXXXXX") + suffix;
        fd_ = ::mkstemps(path_.data(), static_cast<int>(std::char_traits<char>::length(suffix)));
        if (fd_ < 0)
            std::abort();
    }
    ~InputFile()
    {
        ::close(fd_);
        ::unlink(path_.c_str());
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Replaces the file's content with the bytes; returns the path.
    const std::string& Hold(const uint8_t* data, size_t size)
    {
        if (::ftruncate(fd_, 0) != 0 || (size > 0 && ::pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size)))
            std::abort();
        return path_;
    }

private:
    std::string path_;
    int fd_ = -1;
};

} // namespace fuzzing
