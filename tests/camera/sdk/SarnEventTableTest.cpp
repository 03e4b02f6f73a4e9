// The managers' default event tables and their replacement by the bar.

#include "camera/sdk/SarnEventTable.h"

#include <gtest/gtest.h>

#include <vector>

using camsdk::SarnEventTable;
using camsdk::SarnGeneration;

namespace {

struct Expected {
    int32_t index;
    uint16_t message;
};

TEST(SarnEventTable, DefaultsRiseInTheTablesOrder)
{
    const SarnEventTable v5(SarnGeneration::V5), v6(SarnGeneration::V6), v7(SarnGeneration::V7);
    EXPECT_EQ(v5.Size(), 29u);
    EXPECT_EQ(v6.Size(), 30u);
    EXPECT_EQ(v7.Size(), 32u);
    for (const SarnEventTable* table : {&v5, &v6, &v7}) {
        for (const Expected& e : std::vector<Expected>{
                 {0, 0x2B11}, {12, 0x2B1D}, {23, 0x2B1E}, {13, 0x2B1F}, {22, 0x2B28}, {24, 0x2B29}, {28, 0x2B2D}}) {
            EXPECT_EQ(table->Message(e.index), e.message) << e.index;
        }
    }
    EXPECT_EQ(v5.Message(29), std::nullopt);
    EXPECT_EQ(v6.Message(29), 0x2B2E);
    EXPECT_EQ(v6.Message(30), std::nullopt);
    EXPECT_EQ(v7.Message(30), 11055);
    EXPECT_EQ(v7.Message(31), std::nullopt);
    EXPECT_EQ(v7.Message(32), 11056);
}

TEST(SarnEventTable, OnlyHeldIndexesAreReplaced)
{
    SarnEventTable v7(SarnGeneration::V7);
    EXPECT_FALSE(v7.SetEventMessage(31, 0x8700));
    EXPECT_EQ(v7.Message(31), std::nullopt);
    EXPECT_TRUE(v7.SetEventMessage(32, 0x8720));
    EXPECT_EQ(v7.Message(32), 0x8720);
    EXPECT_TRUE(v7.SetEventMessage(0, 0x18700));
    EXPECT_EQ(v7.Message(0), 0x8700) << "the low 16 bits";
    SarnEventTable v5(SarnGeneration::V5);
    EXPECT_FALSE(v5.SetEventMessage(29, 0x8700));
    EXPECT_EQ(v5.Size(), 29u);
}

} // namespace
