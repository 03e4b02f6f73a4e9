#pragma once

// File handles of the in-house library: each owns one open file and turns a
// failed seek, read or write of the system into an exception of its side.
// Opening never throws; the owner checks IsOpen(). Offsets are 64-bit.

#include <cstdint>
#include <string>

// Seek origins, as the platform's file pointer calls take them.
inline constexpr int FILE_BEGIN = 0;
inline constexpr int FILE_CURRENT = 1;
inline constexpr int FILE_END = 2;

class obrRfile {
public:
    struct XSeek {};
    struct XRead {};

    obrRfile() = default;
    virtual ~obrRfile();
    obrRfile(const obrRfile&) = delete;
    obrRfile& operator=(const obrRfile&) = delete;

    // Opens an existing file for reading.
    virtual obrRfile* Open(const char* name);
    bool IsOpen() const { return fd_ >= 0; }
    // The error number survives in errno for the catcher.
    void Seek(int64_t distance, int method);
    // Bytes read; fewer than count only at the end of the file.
    int32_t Read(void* buffer, int32_t count);
    int64_t Position() const { return position_; }
    const std::string& Name() const { return name_; }

protected:
    int fd_ = -1;
    int64_t position_ = 0;
    std::string name_;
};

class obrWfile {
public:
    struct XSeek {};
    struct XWrite {};

    obrWfile() = default;
    virtual ~obrWfile();
    obrWfile(const obrWfile&) = delete;
    obrWfile& operator=(const obrWfile&) = delete;

    // Creates the file, or truncates an existing one, for writing.
    virtual obrWfile* Open(const char* name);
    bool IsOpen() const { return fd_ >= 0; }
    int64_t Seek(int64_t distance, int method);
    // Writes all bytes or throws XWrite.
    int32_t Write(const void* buffer, int32_t count);
    int64_t Position() const { return position_; }
    const std::string& Name() const { return name_; }

protected:
    int fd_ = -1;
    int64_t position_ = 0;
    std::string name_;
};

// Both sides over one file, which is closed once.
class obrRWfile : public obrRfile, public obrWfile {
public:
    obrRWfile() = default;
    ~obrRWfile() override;

    // mode 1: read an existing file; 2: create or truncate for writing;
    // 3: read and write, created when missing, kept when present. False when
    // the file cannot be opened or the mode is another value.
    bool Open(const char* name, int32_t mode);
    bool IsOpen() const { return obrWfile::IsOpen(); }
};
