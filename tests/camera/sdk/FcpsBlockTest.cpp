// Save parameter blocks against the layout the control objects read: every
// field at its offset and width, the limits of the codec option data and of
// the texts, and the array of blocks behind its count.

#include "camera/sdk/FcpsBlock.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

using camsdk::BuildFcpsBlock;
using camsdk::FcpsBlock;
using camsdk::FcpsBlockArray;
using camsdk::FcpsBuild;
using camsdk::FcSaveJob;
using camsdk::kFcpsBlockSize;

namespace {

struct Block {
    std::unique_ptr<std::array<std::byte, kFcpsBlockSize>> bytes = std::make_unique<std::array<std::byte, kFcpsBlockSize>>();
    FcpsBlock span() { return FcpsBlock(*bytes); }
    uint32_t U32(size_t offset) const
    {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>((*bytes)[offset + i]) << (8 * i);
        return v;
    }
    std::string Text(size_t offset) const { return reinterpret_cast<const char*>(bytes->data() + offset); }
};

// Every byte outside the given 4-byte fields and texts is 0.
void ExpectZerosElsewhere(const Block& block, const std::map<size_t, size_t>& written)
{
    size_t nonZero = 0;
    for (size_t i = 0; i < kFcpsBlockSize; ++i) {
        const auto it = written.upper_bound(i);
        const bool inside = it != written.begin() && i < std::prev(it)->first + std::prev(it)->second;
        if (!inside && (*block.bytes)[i] != std::byte{0})
            ++nonZero;
    }
    EXPECT_EQ(nonZero, 0u);
}

TEST(FcpsBlock, AnEmptyJobGivesTheHeaderAndZeros)
{
    Block block;
    std::fill(block.bytes->begin(), block.bytes->end(), std::byte{0xEE});
    ASSERT_EQ(BuildFcpsBlock(FcSaveJob{}, block.span()), FcpsBuild::Built);
    EXPECT_EQ(std::memcmp(block.bytes->data(), "FCPS", 4), 0);
    EXPECT_EQ(block.U32(0), 0x53504346u);
    EXPECT_EQ(block.U32(8), 34820u);
    EXPECT_EQ(block.U32(12), 2u);
    ExpectZerosElsewhere(block, {{0, 4}, {8, 8}});
}

FcSaveJob FullJob()
{
    FcSaveJob job;
    job.text1 = "one";
    job.text2 = "two";
    job.text3 = "three";
    job.text4 = "four";
    job.text5 = "five";
    job.a1 = 101;
    job.a2 = -102;
    job.a3 = 7;
    job.a4 = 255;
    job.a5 = -1;
    job.a6 = 200;
    job.a7 = 107;
    job.a8 = 108;
    for (int i = 0; i < 6; ++i)
        job.b[i] = 201 + i;
    for (int i = 0; i < 5; ++i)
        job.c[i] = 301 + i;
    for (int i = 0; i < 9; ++i)
        job.d[i] = 401 + i;
    job.codecOptionData = "quality=90";
    job.e0 = 500;
    job.e1 = 251;
    job.e2 = 502;
    job.e3 = 503;
    job.e4 = 504;
    job.e5 = 255;
    job.e6 = -506;
    job.g1 = 601;
    job.g2 = 602;
    job.g3 = 603;
    job.g4 = -4;
    job.g5 = 605;
    for (int i = 0; i < 13; ++i)
        job.g6to18[i] = i % 2 == 0 ? 0 : 1000 + i;
    job.g19 = 619;
    return job;
}

TEST(FcpsBlock, EveryFieldLandsAtItsOffset)
{
    Block block;
    ASSERT_EQ(BuildFcpsBlock(FullJob(), block.span()), FcpsBuild::Built);
    std::map<size_t, uint32_t> expected = {
        {1104, 101},        {1108, uint32_t(-102)}, {1112, 1},   {1116, 255}, {1120, 0xFFFFFFFFu}, {1124, 200},
        {1128, 107},        {1132, 108},            {1288, 10},  {1300, 500}, {1304, 251},        {1308, 502},
        {1312, 503},        {1316, 504},            {1320, 255}, {1324, uint32_t(-506)},
        {1604, 601},        {1608, 602},            {1612, 603}, {1616, 1},   {1620, 605},        {1676, 619},
    };
    for (size_t i = 0; i < 6; ++i)
        expected[1136 + 4 * i] = 201 + i;
    for (size_t i = 0; i < 5; ++i)
        expected[1188 + 4 * i] = 301 + i;
    for (size_t i = 0; i < 9; ++i)
        expected[1252 + 4 * i] = 401 + i;
    for (size_t i = 0; i < 13; ++i)
        expected[1624 + 4 * i] = i % 2 == 0 ? 0 : 1;
    std::map<size_t, size_t> written = {{0, 4}, {8, 8}};
    for (const auto& [offset, value] : expected) {
        EXPECT_EQ(block.U32(offset), value) << "offset " << offset;
        written[offset] = 4;
    }
    const std::map<size_t, std::string> texts = {
        {16, "one"}, {288, "two"}, {560, "three"}, {832, "four"}, {1332, "five"}, {2052, "quality=90"}};
    for (const auto& [offset, text] : texts) {
        EXPECT_EQ(block.Text(offset), text) << "offset " << offset;
        written[offset] = text.size();
    }
    ExpectZerosElsewhere(block, written);
}

struct LimitCase {
    const char* name;
    size_t codecLength;
    size_t textLength;
    FcpsBuild result;
};

class FcpsLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(FcpsLimits, JobsThatDoNotFitKeepOnlyTheHeader)
{
    const LimitCase& c = GetParam();
    FcSaveJob job;
    job.codecOptionData.assign(c.codecLength, 'c');
    job.text3.assign(c.textLength, 't');
    job.a1 = 9;
    FcpsBlockArray array({job});
    ASSERT_EQ(array.Results().size(), 1u);
    EXPECT_EQ(array.Results()[0], c.result);
    Block block;
    std::copy(array.Block(0).begin(), array.Block(0).end(), block.bytes->begin());
    EXPECT_EQ(block.U32(8), 34820u);
    if (c.result == FcpsBuild::Built) {
        EXPECT_EQ(block.U32(1288), c.codecLength);
        EXPECT_EQ(block.Text(2052).size(), c.codecLength);
        EXPECT_EQ(block.Text(560).size(), c.textLength);
        EXPECT_EQ(block.U32(1104), 9u);
    } else {
        ExpectZerosElsewhere(block, {{0, 4}, {8, 8}});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FcpsLimits,
    testing::Values(LimitCase{"codec data of 32767 bytes ends at the last byte", 32767, 0, FcpsBuild::Built},
                    LimitCase{"codec data of 32768 bytes is too long", 32768, 0, FcpsBuild::CodecDataTooLong},
                    LimitCase{"a text of 271 characters fits", 0, 271, FcpsBuild::Built},
                    LimitCase{"a text of 272 characters does not fit", 0, 272, FcpsBuild::TextTooLong}),
    [](const testing::TestParamInfo<LimitCase>& info) { return testing_support::CaseName(info.param.name); });

TEST(FcpsBlockArray, CountThenBlocksBackToBack)
{
    std::vector<FcSaveJob> jobs(3);
    jobs[1].g19 = 77;
    jobs[2].codecOptionData.assign(40000, 'x');
    FcpsBlockArray array(jobs);
    const auto bytes = array.Bytes();
    ASSERT_EQ(bytes.size(), 4 + 3 * kFcpsBlockSize);
    EXPECT_EQ(bytes[0], std::byte{3});
    EXPECT_EQ(bytes[1], std::byte{0});
    EXPECT_EQ(array.Blocks().data(), bytes.data() + 4);
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(std::memcmp(bytes.data() + 4 + k * kFcpsBlockSize, "FCPS", 4), 0) << k;
    EXPECT_EQ(bytes[4 + kFcpsBlockSize + 1676], std::byte{77});
    EXPECT_EQ(array.Results()[2], FcpsBuild::CodecDataTooLong);
    EXPECT_EQ(FcpsBlockArray({}).Bytes().size(), 4u);
}

} // namespace
