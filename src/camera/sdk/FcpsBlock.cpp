#include "camera/sdk/FcpsBlock.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace camsdk {

namespace {

void Put32(FcpsBlock out, size_t offset, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        out[offset + i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
}

void PutInts(FcpsBlock out, size_t offset, std::span<const int32_t> values)
{
    for (size_t i = 0; i < values.size(); ++i)
        Put32(out, offset + 4 * i, static_cast<uint32_t>(values[i]));
}

void PutInts(FcpsBlock out, size_t offset, std::initializer_list<int32_t> values)
{
    PutInts(out, offset, std::span<const int32_t>(values.begin(), values.size()));
}

void PutFlag(FcpsBlock out, size_t offset, int32_t flag)
{
    Put32(out, offset, flag != 0 ? 1 : 0);
}

void PutText(FcpsBlock out, size_t offset, const std::string& text)
{
    std::memcpy(out.data() + offset, text.data(), text.size());
    out[offset + text.size()] = std::byte{0};
}

bool TextsFit(const FcSaveJob& job)
{
    for (const std::string* text : {&job.text1, &job.text2, &job.text3, &job.text4, &job.text5}) {
        if (text->size() >= kFcpsTextFieldSize)
            return false;
    }
    return true;
}

} // namespace

void WriteFcpsHeader(FcpsBlock out)
{
    std::memcpy(out.data(), "FCPS", 4);
    Put32(out, 4, 0);
    Put32(out, 8, static_cast<uint32_t>(kFcpsBlockSize));
    Put32(out, 12, 2);
}

FcpsBuild BuildFcpsBlock(const FcSaveJob& job, FcpsBlock out)
{
    if (job.codecOptionData.size() >= kFcpsCodecBufferSize)
        return FcpsBuild::CodecDataTooLong;
    if (!TextsFit(job))
        return FcpsBuild::TextTooLong;
    std::fill(out.begin(), out.end(), std::byte{0});
    WriteFcpsHeader(out);
    PutText(out, 16, job.text1);
    PutText(out, 288, job.text2);
    PutText(out, 560, job.text3);
    PutText(out, 832, job.text4);
    PutInts(out, 1104, std::initializer_list<int32_t>{job.a1, job.a2});
    PutFlag(out, 1112, job.a3);
    // A4 and A6 widen without sign, A5 with its sign.
    PutInts(out, 1116, std::initializer_list<int32_t>{job.a4, job.a5, job.a6});
    PutInts(out, 1128, std::initializer_list<int32_t>{job.a7, job.a8});
    PutInts(out, 1136, job.b);
    PutInts(out, 1188, job.c);
    PutInts(out, 1252, job.d);
    PutText(out, 2052, job.codecOptionData);
    Put32(out, 1288, static_cast<uint32_t>(std::strlen(job.codecOptionData.c_str())));
    Put32(out, 1300, static_cast<uint32_t>(job.e0));
    PutInts(out, 1304, std::initializer_list<int32_t>{job.e1, job.e2, job.e3, job.e4, job.e5, job.e6});
    PutText(out, 1332, job.text5);
    PutInts(out, 1604, std::initializer_list<int32_t>{job.g1, job.g2, job.g3});
    PutFlag(out, 1616, job.g4);
    Put32(out, 1620, static_cast<uint32_t>(job.g5));
    for (size_t i = 0; i < 13; ++i)
        PutFlag(out, 1624 + 4 * i, job.g6to18[i]);
    Put32(out, 1676, static_cast<uint32_t>(job.g19));
    return FcpsBuild::Built;
}

FcpsBlockArray::FcpsBlockArray(const std::vector<FcSaveJob>& jobs)
    : bytes_(4 + jobs.size() * kFcpsBlockSize, std::byte{0})
{
    const uint32_t n = static_cast<uint32_t>(jobs.size());
    for (size_t i = 0; i < 4; ++i)
        bytes_[i] = static_cast<std::byte>((n >> (8 * i)) & 0xFF);
    results_.reserve(jobs.size());
    for (size_t k = 0; k < jobs.size(); ++k) {
        WriteFcpsHeader(Block(k));
        results_.push_back(BuildFcpsBlock(jobs[k], Block(k)));
    }
}

} // namespace camsdk
