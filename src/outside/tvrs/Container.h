#pragma once

// Reading and writing our recorded-data container. The reader checks every
// count and offset against the file before it allocates or reads, so a
// damaged or hostile file fails with a converter error in bounded time and
// memory; frames are read one at a time with pread, never the whole file.
// The writer goes through a staged file: nothing appears under the target
// name until the container is complete.

#include "outside/tvrs/ContainerFormat.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace win {
class StagedFile;
}

namespace tvrs {

// Properties by dispatch id, as texts.
using PropertyMap = std::map<int32_t, std::string>;

struct Recording {
    Header header;
    PropertyMap properties;
    std::vector<BlockRecord> blocks;
    std::vector<IndexEntry> index;
};

std::string EncodeProperties(const PropertyMap& properties);
// Throws ConverterError (section read) for a line that is not "D<id>=text".
PropertyMap DecodeProperties(std::string_view text);

class ContainerReader {
public:
    ContainerReader() = default;
    ~ContainerReader();
    ContainerReader(const ContainerReader&) = delete;
    ContainerReader& operator=(const ContainerReader&) = delete;

    // Throws ConverterError with the code of what is wrong (file open 1,
    // no magic 6, unknown version 5, damaged sections 8, checksum 4 when
    // checkCrc, counts or offsets that do not fit the file 205).
    void Open(const std::string& path, bool checkCrc);
    // The file `other` has open, as it read it: the same open file, whatever
    // stands at its path now, and a copy of what it decoded, without reading
    // or checking the sections again. Throws ConverterError (file open 1)
    // when `other` has none open or its descriptor cannot be shared.
    void OpenCopyOf(const ContainerReader& other);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

    const std::string& Path() const { return path_; }
    const Recording& Data() const { return data_; }
    Recording& MutableData() { return data_; }
    uint64_t FileSize() const { return fileSize_; }

    // Index position of (block, frame); -1 when the recording has none.
    int64_t FindFrame(int16_t block, int32_t frame) const;
    // Reads the frame data of index position i into out (FrameBytes long);
    // throws ConverterError (frame read 9) when the bytes cannot be read.
    void ReadFrame(size_t i, std::span<std::byte> out) const;
    // The same, each stored row going straight to its place in rows of
    // `stride` bytes (padding zeroed), bottom-up as a DIB keeps them or
    // top-down as a bitmap does: one vectored read instead of a read and a
    // copy. `out` holds height x stride bytes.
    enum class RowOrder { BottomUp, TopDown };
    void ReadFrameRows(size_t i, std::span<std::byte> out, size_t stride, RowOrder order) const;

private:
    int fd_ = -1;
    std::string path_;
    uint64_t fileSize_ = 0;
    Recording data_;
};

// Writes a container piece by piece: frames first, the sections and the
// header at Finish.
class ContainerWriter {
public:
    // header: format, size, part number and recording id; the rest is filled in.
    ContainerWriter(const std::string& path, const Header& header);
    ~ContainerWriter();
    ContainerWriter(const ContainerWriter&) = delete;
    ContainerWriter& operator=(const ContainerWriter&) = delete;

    bool IsOpen() const;
    // entry: flags, block, frame, exposure and time; data FrameBytes long.
    bool AddFrame(IndexEntry entry, std::span<const std::byte> data);
    // Blocks, numbered in rising order, must cover the added frames in
    // order (firstIndex is set here).
    bool Finish(const PropertyMap& properties, std::vector<BlockRecord> blocks);

private:
    std::unique_ptr<win::StagedFile> file_;
    Header header_;
    std::vector<IndexEntry> index_;
    uint64_t position_ = 0;
    bool failed_ = false;
};

// The part number a file name gives: n for "name-Vn.tvr", else 1.
uint32_t PartNumberOfName(const std::string& path);

} // namespace tvrs
