// Live status records, the two-slot live buffer and the save progress record.

#include "camera/sdk/CLiveData.h"
#include "camera/sdk/CLiveDataBuff.h"
#include "camera/sdk/CSaveData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using camsdk::CLiveData;
using camsdk::CLiveDataBuff;

namespace {

struct FieldCase {
    const char* name;
    const char* text;
    int index;
    const char* field;
};

const FieldCase kFieldCases[] = {
    {"FirstOfThree", "5,100,200", 0, "5"},
    {"LastOfThree", "5,100,200", 2, "200"},
    {"PastTheLast", "5,100,200", 3, ""},
    {"DoubleCommaSeparatesOnce", "a,,b,", 1, "b"},
    {"TrailingCommaAddsNoField", "a,,b,", 2, ""},
    {"LeadingCommaSkipped", ",x", 0, "x"},
    {"EmptyText", "", 0, ""},
    {"CommasOnly", ",,,", 0, ""},
    {"NegativeIndex", "5,100", -1, ""},
    {"BlanksKept", " 1 , 2", 1, " 2"},
};

class LiveDataField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(LiveDataField, SplitsAtCommas)
{
    CLiveData data;
    data.SetText(GetParam().text);
    EXPECT_EQ(data.GetField(GetParam().index), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(Fields, LiveDataField, ::testing::ValuesIn(kFieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<uint8_t> Frame(uint8_t fill, size_t size)
{
    return std::vector<uint8_t>(size, fill);
}

bool Holds(const CLiveData* slot, uint8_t fill, size_t size)
{
    for (size_t i = 0; i < size; ++i) {
        if (slot->GetImage()[i] != fill)
            return false;
    }
    return true;
}

TEST(LiveDataBuff, FreshBufferHasNothing)
{
    CLiveDataBuff buff("HS", 3, 16);
    int flag = -1;
    EXPECT_EQ(buff.GetLatest(&flag), nullptr);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(buff.GetCurrent(&flag), nullptr);
    EXPECT_EQ(flag, 0);
}

TEST(LiveDataBuff, ReaderGetsTheNewestFrameAndSlotsAlternate)
{
    CLiveDataBuff buff("HS", 3, 16);
    int flag = 0;
    buff.Put("1,first", Frame(1, 16).data(), 16);
    buff.Put("1,second", Frame(2, 16).data(), 16);
    CLiveData* a = buff.GetLatest(&flag);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(a->GetText(), "1,second");
    EXPECT_TRUE(Holds(a, 2, 16));
    EXPECT_EQ(a->GetTypeText(), "HS");
    EXPECT_EQ(a->GetNumber(), 3);

    // While the reader holds A the writer fills the other slot, and nothing
    // more is handed out until A comes back.
    buff.Put("1,third", Frame(3, 16).data(), 16);
    EXPECT_EQ(buff.GetLatest(&flag), nullptr);
    EXPECT_TRUE(Holds(a, 2, 16));
    EXPECT_EQ(buff.GetCurrent(&flag), a);
    EXPECT_EQ(flag, 1);
    buff.Release(a);
    CLiveData* b = buff.GetLatest(&flag);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    EXPECT_EQ(b->GetText(), "1,third");
    EXPECT_TRUE(Holds(b, 3, 16));
    buff.Release(b);
    buff.Put("1,fourth", Frame(4, 16).data(), 16);
    EXPECT_EQ(buff.GetLatest(&flag), a);
}

TEST(LiveDataBuff, TextWithoutImageKeepsTheSlotsPixels)
{
    CLiveDataBuff buff("HS", 1, 8);
    int flag = 0;
    buff.Put("1,a", Frame(7, 8).data(), 8);
    CLiveData* slot = buff.GetLatest(&flag);
    buff.Release(slot);
    buff.Put("1,b", Frame(9, 8).data(), 8);
    buff.Release(buff.GetLatest(&flag));
    buff.Put("1,c", nullptr, 0);
    CLiveData* again = buff.GetLatest(&flag);
    ASSERT_EQ(again, slot);
    EXPECT_EQ(again->GetText(), "1,c");
    EXPECT_TRUE(Holds(again, 7, 8));
}

TEST(LiveDataBuff, ImagesThatDoNotFitAreDropped)
{
    CLiveDataBuff buff("HS", 1, 8);
    int flag = 0;
    const auto big = Frame(5, 9);
    buff.Put("1,big", big.data(), 9);
    buff.Put("1,negative", big.data(), -1);
    EXPECT_EQ(buff.GetLatest(&flag), nullptr);
    buff.Put("1,fits", big.data(), 8);
    CLiveData* slot = buff.GetLatest(&flag);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->GetText(), "1,fits");
    EXPECT_TRUE(Holds(slot, 5, 8));
}

TEST(LiveDataBuff, ReleasingAForeignPointerOnlyFreesTheReader)
{
    CLiveDataBuff buff("HS", 1, 4);
    int flag = 0;
    buff.Put("1", Frame(1, 4).data(), 4);
    CLiveData* slot = buff.GetLatest(&flag);
    CLiveData stranger;
    buff.Release(&stranger);
    EXPECT_TRUE(buff.IsInUse(slot));
    buff.Put("2", Frame(2, 4).data(), 4);
    // The reader counts as free again, so the writer's slot is handed out
    // while the first is still marked in use: the writer is then left
    // without a slot until one comes back.
    CLiveData* next = buff.GetLatest(&flag);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(flag, 0);
    buff.Put("3", Frame(3, 4).data(), 4);
    EXPECT_EQ(next->GetText(), "2");
    buff.Release(next);
    buff.Put("4", Frame(4, 4).data(), 4);
    EXPECT_EQ(buff.GetLatest(&flag), next);
}

TEST(SaveData, StartsWithoutNode)
{
    camsdk::CSaveData data;
    EXPECT_EQ(data.GetNode(), -1);
    EXPECT_EQ(data.GetValue(), 0);
    EXPECT_EQ(data.GetValue64(), 0);
    data.SetNode(2);
    data.SetValue64(int64_t{1} << 40);
    EXPECT_EQ(data.GetValue64(), int64_t{1} << 40);
}

} // namespace
