#pragma once

// Save parameter blocks: for each save job one fixed-size block of 34820
// little-endian bytes headed "FCPS", handed to a camera node's control object
// as one contiguous array (a 32-bit count followed by the blocks) in a single
// call. The layout is an interface with the control objects, fixed to the
// byte; every byte the builder does not write is 0.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace camsdk {

// One save job. The meaning of the values is the control object's.
struct FcSaveJob {
    std::string text1, text2, text3, text4;
    int32_t a1 = 0, a2 = 0;
    int32_t a3 = 0; // any non-zero value is on
    uint8_t a4 = 0;
    int8_t a5 = 0;
    uint8_t a6 = 0;
    int32_t a7 = 0, a8 = 0;
    int32_t d[9] = {};
    std::string codecOptionData;
    int32_t c[5] = {};
    int32_t g1 = 0, g2 = 0, g3 = 0;
    int32_t g4 = 0; // flag
    int32_t g5 = 0;
    int32_t g6to18[13] = {}; // flags
    int32_t g19 = 0;
    int32_t e0 = 0;
    std::string text5;
    uint8_t e1 = 0;
    int32_t e2 = 0, e3 = 0, e4 = 0;
    uint8_t e5 = 0;
    int32_t e6 = 0;
    int32_t b[6] = {};
};

inline constexpr size_t kFcpsBlockSize = 34820;
// Codec option data is copied only when shorter than this (it ends with its
// NUL in the block's last byte at most).
inline constexpr size_t kFcpsCodecBufferSize = 32768;
// Texts 1 to 5 fill 272-byte fields with their NUL.
inline constexpr size_t kFcpsTextFieldSize = 272;

using FcpsBlock = std::span<std::byte, kFcpsBlockSize>;

enum class FcpsBuild {
    Built,
    // The job's codec option data is 32768 bytes or longer: the block keeps
    // only its header.
    CodecDataTooLong,
    // One of the job's texts does not fit its field: the block keeps only its
    // header rather than carry a cut text the camera would save under.
    TextTooLong,
};

// Writes the header (magic, block size 34820, version 2) into a zeroed block.
void WriteFcpsHeader(FcpsBlock out);
// Fills one block from one job; a job that does not fit leaves the header and
// zeros (see FcpsBuild).
FcpsBuild BuildFcpsBlock(const FcSaveJob& job, FcpsBlock out);

// The array handed to the control object: a 32-bit count, then the blocks back
// to back, each built from its job.
class FcpsBlockArray {
public:
    explicit FcpsBlockArray(const std::vector<FcSaveJob>& jobs);

    size_t Count() const { return results_.size(); }
    // How each job's block was built, in job order.
    const std::vector<FcpsBuild>& Results() const { return results_; }
    // The blocks from the first one, for the control object.
    std::span<std::byte> Blocks() { return std::span(bytes_).subspan(4); }
    FcpsBlock Block(size_t k) { return FcpsBlock(Blocks().subspan(k * kFcpsBlockSize, kFcpsBlockSize)); }
    std::span<const std::byte> Bytes() const { return bytes_; }

private:
    std::vector<std::byte> bytes_;
    std::vector<FcpsBuild> results_;
};

} // namespace camsdk
