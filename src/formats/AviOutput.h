#pragma once

// Where the AVI writers put their bytes. Writers write sequentially and seek
// back only to patch sizes and counts, so an output that merely counts bytes
// (AviCountingOutput) can stand in for gigabytes of disk when the size rules
// are checked.

#include "platform/win/StagedFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class AviOutput {
public:
    using Piece = win::StagedFile::Piece;

    virtual ~AviOutput() = default;

    // Writes all pieces, one after the other, at the current position; false
    // when any byte could not be written.
    virtual bool Write(const Piece* pieces, size_t count) = 0;
    bool Write(const void* data, size_t size)
    {
        const Piece piece{data, size};
        return Write(&piece, 1);
    }
    virtual bool Seek(int64_t offset) = 0;
    virtual int64_t Position() const = 0;
    // Cuts the output to `size` bytes (the end of the last complete chunk
    // after a failed write) and moves the position there.
    virtual bool Truncate(int64_t size) = 0;
    // The output is complete: it becomes visible under its final name.
    virtual bool Commit() = 0;
    // The output is abandoned: nothing is left under its final name.
    virtual void Discard() = 0;
};

// A StagedFile: a failed or abandoned write never leaves a partial file under
// the target name. Small writes are gathered in memory; frame-sized writes go
// to the file without a copy.
class AviFileOutput : public AviOutput {
public:
    // The output's file is created at once; check IsOpen.
    explicit AviFileOutput(std::string target);
    ~AviFileOutput() override; // discards unless committed

    bool IsOpen() const { return file_.IsOpen(); }
    const std::string& Target() const { return file_.Target(); }

    bool Write(const Piece* pieces, size_t count) override;
    using AviOutput::Write;
    bool Seek(int64_t offset) override;
    int64_t Position() const override { return position_; }
    bool Truncate(int64_t size) override;
    bool Commit() override;
    void Discard() override;

private:
    bool Flush();

    win::StagedFile file_;
    int64_t position_ = 0;
    // Gathered small writes: bytes for [bufferStart_, bufferStart_ + size).
    std::unique_ptr<uint8_t[]> buffer_;
    size_t bufferUsed_ = 0;
    int64_t bufferStart_ = 0;
};
