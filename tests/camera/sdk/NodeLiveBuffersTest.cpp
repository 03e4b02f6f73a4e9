// A node's live buffers by unit position: frames reach their unit's buffer,
// a repeat request hands the last frame out once more, and frames for units
// without a buffer are dropped and counted.

#include "camera/sdk/NodeLiveBuffers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

using camsdk::NodeLiveBuffers;
using camsdk::SarnGeneration;

namespace {

TEST(NodeLiveBuffers, FramesReachTheirUnitsBuffer)
{
    NodeLiveBuffers buffers;
    buffers.Create(4, "l5v ", 12, 16);
    ASSERT_EQ(buffers.Count(), 4u);
    std::array<uint8_t, 16> image{};
    image.fill(0x5A);
    EXPECT_TRUE(buffers.Put(2, "1,2,3", image.data(), 16));
    int flag = -1;
    EXPECT_EQ(buffers.Get(1, &flag), nullptr) << "unit 1 has no frame";
    camsdk::CLiveData* record = buffers.Get(2, &flag);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetText(), "1,2,3");
    EXPECT_EQ(record->GetTypeText(), "l5v ");
    EXPECT_EQ(record->GetNumber(), 12);
    EXPECT_EQ(std::memcmp(record->GetImage(), image.data(), 16), 0);
    buffers.Release(2, record);
    EXPECT_EQ(buffers.Get(2, &flag), nullptr) << "nothing newer";

    buffers.SetRepeatFlag(true);
    EXPECT_EQ(buffers.Get(2, &flag), record) << "the last frame once more";
    EXPECT_EQ(flag, 1);
    EXPECT_FALSE(buffers.GetRepeatFlag());
    buffers.Release(2, record);
    EXPECT_EQ(buffers.Get(2, &flag), nullptr);
}

TEST(NodeLiveBuffers, FramesForUnitsWithoutABufferAreDropped)
{
    NodeLiveBuffers buffers;
    buffers.Create(1, "pz7 ", 3, 16);
    const std::array<uint8_t, 4> image{};
    EXPECT_FALSE(buffers.Put(2, "x", image.data(), 4));
    EXPECT_FALSE(buffers.Put(0, "x", image.data(), 4));
    EXPECT_FALSE(buffers.Put(-1, "x", image.data(), 4));
    EXPECT_EQ(buffers.DroppedFrames(), 3u);
    int flag = -1;
    EXPECT_EQ(buffers.Get(9, &flag), nullptr);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(buffers.GetCurrent(9, &flag), nullptr);
    buffers.Release(9, nullptr);
    buffers.Delete();
    EXPECT_EQ(buffers.Count(), 0u);
    EXPECT_FALSE(buffers.Put(1, "x", image.data(), 4));
}

TEST(NodeLiveBuffers, CapacityPerGeneration)
{
    EXPECT_EQ(camsdk::LiveBufferCapacity(SarnGeneration::V5), 1327144);
    EXPECT_EQ(camsdk::LiveBufferCapacity(SarnGeneration::V6), 14745640);
    EXPECT_EQ(camsdk::LiveBufferCapacity(SarnGeneration::V7), 3932200);
}

} // namespace
