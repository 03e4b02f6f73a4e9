// The fifth-, sixth- and seventh-generation control drivers against their
// member tables and against the interfaces the control objects publish: every
// member reaches its row with exactly the row's types, the tables hold the
// published ids, kinds and argument bytes, and a driver without an object
// changes nothing.

#include "camera/sdk/SarnCtrlDispatch.h"
#include "camera/sdk/SarnCtrlTables.h"
#include "FakeSarnControl.h"

#include "platform/com/ClassRegistry.h"

#include "CallWithDefaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <tuple>
#include <type_traits>
#include <vector>

using camsdk::CSarnV5CtrlDispatch;
using camsdk::CSarnV6CtrlDispatch;
using camsdk::CSarnV7CtrlDispatch;
using camsdk::DispatchMember;
using camsdk::MemberKind;
using camtest::FakeSarnControl;

namespace {

using camtest::CallWithDefaults;

// Calls every member of a driver in list order; each result goes to check.
#define VARIR_TEST_CALL(Kind, id, R, ...) \
    if constexpr (std::is_void_v<VARIR_SARN_RET_##R>) \
        CallWithDefaults(driver, &Driver::Kind##id); \
    else \
        check(CallWithDefaults(driver, &Driver::Kind##id));

template <class Check>
void CallEveryMember(const CSarnV5CtrlDispatch& driver, Check check)
{
    using Driver = CSarnV5CtrlDispatch;
    VARIR_SARN_V5_MEMBERS(VARIR_TEST_CALL)
}

template <class Check>
void CallEveryMember(const CSarnV6CtrlDispatch& driver, Check check)
{
    using Driver = CSarnV6CtrlDispatch;
    VARIR_SARN_V6_MEMBERS(VARIR_TEST_CALL)
}

template <class Check>
void CallEveryMember(const CSarnV7CtrlDispatch& driver, Check check)
{
    using Driver = CSarnV7CtrlDispatch;
    VARIR_SARN_V7_MEMBERS(VARIR_TEST_CALL)
}

#undef VARIR_TEST_CALL

template <class Driver>
void ExpectEveryMemberReachesItsRow(std::span<const DispatchMember> table)
{
    auto control = std::make_shared<FakeSarnControl>(table);
    Driver driver;
    driver.AttachDispatch(control);
    CallEveryMember(driver, [](const auto&) {});
    const auto calls = control->Calls();
    ASSERT_EQ(calls.size(), table.size());
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].dispid, table[i].dispid) << table[i].name;
        EXPECT_EQ(calls[i].kind, table[i].kind) << table[i].name;
    }
    EXPECT_TRUE(control->Mistakes().empty()) << control->Mistakes().front();
}

TEST(SarnCtrlDrivers, EveryMemberReachesItsRowWithTheRowsTypes)
{
    ExpectEveryMemberReachesItsRow<CSarnV5CtrlDispatch>(camsdk::kSarnV5Members);
    ExpectEveryMemberReachesItsRow<CSarnV6CtrlDispatch>(camsdk::kSarnV6Members);
    ExpectEveryMemberReachesItsRow<CSarnV7CtrlDispatch>(camsdk::kSarnV7Members);
}

template <class Driver>
void ExpectNothingWithoutObject()
{
    Driver driver;
    int results = 0;
    CallEveryMember(driver, [&](const auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        EXPECT_EQ(value, T{});
        ++results;
    });
    EXPECT_GT(results, 0);
}

TEST(SarnCtrlDrivers, WithoutAnObjectEveryCallDoesNothingAndGivesZero)
{
    ExpectNothingWithoutObject<CSarnV5CtrlDispatch>();
    ExpectNothingWithoutObject<CSarnV6CtrlDispatch>();
    ExpectNothingWithoutObject<CSarnV7CtrlDispatch>();
    CSarnV6CtrlDispatch driver;
    int32_t first = 5, second = 6;
    EXPECT_EQ(driver.Method83(&first, &second), 0);
    EXPECT_EQ(first, 5) << "an output variable is not written without an object";
    EXPECT_EQ(driver.Get1(), "");
}

// What the control objects publish, group by group.
struct PublishedRows {
    MemberKind kind;
    std::vector<com::DISPID> ids;
    std::vector<uint8_t> params;
    com::VARTYPE result;
};

using namespace com;

const std::vector<PublishedRows> kV6Published = {
    {MemberKind::Get, {1}, {}, VT_BSTR},
    {MemberKind::Method, {2}, {VTS_BSTR, VTS_I2}, VT_EMPTY},
    {MemberKind::Method, {3, 14, 15, 16, 23}, {}, VT_EMPTY},
    {MemberKind::Method, {4, 5, 6, 7, 8, 9, 87, 88, 89}, {}, VT_I4},
    {MemberKind::Method, {10}, {VTS_BSTR}, VT_I4},
    {MemberKind::Method, {11}, {VTS_I2}, VT_BSTR},
    {MemberKind::Method, {12, 13}, {VTS_I2, VTS_BSTR}, VT_I4},
    {MemberKind::Put, {17, 19, 20, 26, 27}, {VTS_I2}, VT_EMPTY},
    {MemberKind::Put, {18, 68, 70, 75}, {VTS_BSTR}, VT_EMPTY},
    {MemberKind::Get, {20}, {}, VT_I2},
    {MemberKind::Get, {21}, {}, VT_I4},
    {MemberKind::Method, {22}, {VTS_I8, VTS_UI4}, VT_EMPTY},
    {MemberKind::Method, {24}, {VTS_BSTR, VTS_BSTR}, VT_EMPTY},
    {MemberKind::Put, {25, 28, 71}, {VTS_UI4}, VT_EMPTY},
    {MemberKind::Put, {29, 30, 31, 32, 34, 35, 39, 40, 41, 42, 47, 50, 51, 52, 53, 69}, {VTS_I4}, VT_EMPTY},
    {MemberKind::Put, {33, 38, 46, 48, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 72}, {VTS_BOOL}, VT_EMPTY},
    {MemberKind::Put, {36, 37, 43, 44, 45, 49}, {VTS_UI1}, VT_EMPTY},
    {MemberKind::Method, {81}, {VTS_I4, VTS_I8, VTS_I4, VTS_PUI1, VTS_I4, VTS_PI4}, VT_I4},
    {MemberKind::Method, {82}, {VTS_I4, VTS_I8, VTS_PI4, VTS_PI4}, VT_I4},
    {MemberKind::Method, {83}, {VTS_PI4, VTS_PI4}, VT_I4},
    {MemberKind::Method, {85}, {VTS_I4, VTS_I8, VTS_PI4}, VT_I4},
    {MemberKind::Method, {86}, {VTS_I4}, VT_I4},
    // The save parameter blocks travel as caller memory.
    {MemberKind::Method, {98}, {VTS_I4, VTS_BLOB}, VT_I4},
};

const std::vector<PublishedRows> kV7Published = {
    {MemberKind::Get, {1}, {}, VT_BSTR},
    {MemberKind::Method, {2}, {VTS_BSTR, VTS_BLOB}, VT_EMPTY},
    {MemberKind::Method, {3, 14, 15, 16}, {}, VT_EMPTY},
    {MemberKind::Method, {4, 5, 6, 7, 8, 9, 88, 89}, {}, VT_I4},
    {MemberKind::Method, {10}, {VTS_BSTR}, VT_I4},
    {MemberKind::Method, {11}, {VTS_I2}, VT_BSTR},
    {MemberKind::Method, {12, 13}, {VTS_I2, VTS_BSTR}, VT_I4},
    {MemberKind::Put, {18, 68, 70}, {VTS_BSTR}, VT_EMPTY},
    {MemberKind::Put, {19, 26, 27}, {VTS_I2}, VT_EMPTY},
    {MemberKind::Method, {24}, {VTS_BSTR, VTS_BSTR}, VT_EMPTY},
    {MemberKind::Put, {25, 28, 71}, {VTS_UI4}, VT_EMPTY},
    {MemberKind::Put, {29, 30, 31, 32, 34, 35, 39, 40, 41, 42, 47, 50, 51, 52, 53, 69}, {VTS_I4}, VT_EMPTY},
    {MemberKind::Put, {33, 38, 46, 48, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 72}, {VTS_BOOL}, VT_EMPTY},
    {MemberKind::Put, {36, 37, 43, 44, 45, 49}, {VTS_UI1}, VT_EMPTY},
    {MemberKind::Method, {73}, {VTS_BSTR, VTS_BLOB, VTS_UI4, VTS_PUI4, VTS_BLOB}, VT_UI4},
    {MemberKind::Method, {74}, {VTS_UI4, VTS_UI4}, VT_UI4},
    {MemberKind::Method, {75}, {VTS_UI4, VTS_PUI4}, VT_UI4},
    {MemberKind::Method, {76}, {VTS_BSTR, VTS_BSTR, VTS_BSTR, VTS_BSTR, VTS_BSTR, VTS_BLOB}, VT_UI4},
    {MemberKind::Method, {77}, {VTS_I4, VTS_BLOB}, VT_I4},
    {MemberKind::Method, {83}, {VTS_I4, VTS_I8, VTS_I4, VTS_PUI1, VTS_I4, VTS_PI4}, VT_I4},
    {MemberKind::Method, {84}, {VTS_I4, VTS_I8, VTS_PI4, VTS_PI4}, VT_I4},
    {MemberKind::Method, {85}, {VTS_PI4, VTS_PI4}, VT_I4},
    {MemberKind::Method, {86}, {VTS_I4, VTS_I8, VTS_PI4}, VT_I4},
    {MemberKind::Method, {87}, {VTS_I4}, VT_I4},
    {MemberKind::Method, {100}, {VTS_BSTR, VTS_BLOB, VTS_UI4, VTS_UI4}, VT_UI4},
    {MemberKind::Method, {101}, {VTS_BSTR, VTS_BLOB, VTS_UI4}, VT_EMPTY},
};

std::vector<PublishedRows> WithoutId(std::vector<PublishedRows> rows, com::DISPID id)
{
    for (PublishedRows& row : rows)
        std::erase(row.ids, id);
    return rows;
}

void ExpectTableIsPublished(std::span<const DispatchMember> table, const std::vector<PublishedRows>& published)
{
    std::map<std::pair<com::DISPID, MemberKind>, const DispatchMember*> byKey;
    for (const DispatchMember& row : table)
        EXPECT_TRUE(byKey.emplace(std::pair(row.dispid, row.kind), &row).second) << "twice: " << row.name;
    size_t expected = 0;
    for (const PublishedRows& group : published) {
        for (com::DISPID id : group.ids) {
            ++expected;
            const auto it = byKey.find({id, group.kind});
            ASSERT_NE(it, byKey.end()) << "missing member " << id;
            const DispatchMember& row = *it->second;
            EXPECT_EQ(std::vector<uint8_t>(row.Params().begin(), row.Params().end()), group.params) << row.name;
            EXPECT_EQ(row.result, group.result) << row.name;
        }
    }
    EXPECT_EQ(table.size(), expected) << "the table has members nobody published";
}

TEST(SarnCtrlTables, HoldThePublishedInterfaces)
{
    {
        SCOPED_TRACE("sixth generation");
        ExpectTableIsPublished(camsdk::kSarnV6Members, kV6Published);
    }
    {
        SCOPED_TRACE("fifth generation: the sixth without method 89");
        ExpectTableIsPublished(camsdk::kSarnV5Members, WithoutId(kV6Published, 89));
    }
    {
        SCOPED_TRACE("seventh generation");
        ExpectTableIsPublished(camsdk::kSarnV7Members, kV7Published);
    }
}

TEST(SarnCtrlTables, SeventhGenerationLeavesTheUndeclaredIdsOut)
{
    std::set<com::DISPID> declared;
    for (const DispatchMember& row : camsdk::kSarnV7Members)
        declared.insert(row.dispid);
    for (com::DISPID id : {17, 20, 21, 22, 23, 67, 78, 79, 80, 81, 82, 90, 95, 99})
        EXPECT_FALSE(declared.contains(id)) << id;
}

TEST(SarnCtrlDrivers, PropertyTwentyIsReadAndWrittenThroughOneId)
{
    auto control = std::make_shared<FakeSarnControl>(camsdk::kSarnV6Members);
    control->answer = 3;
    CSarnV6CtrlDispatch driver;
    driver.AttachDispatch(control);
    EXPECT_EQ(driver.Get20(), 3);
    driver.Put20(7);
    const auto calls = control->Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, MemberKind::Get);
    EXPECT_EQ(calls[1].kind, MemberKind::Put);
    EXPECT_EQ(calls[1].args.at(0), com::Variant(int16_t(7)));
}

TEST(SarnCtrlDrivers, OutputsAndCallerMemoryReachTheObject)
{
    auto control = std::make_shared<FakeSarnControl>(camsdk::kSarnV7Members);
    control->outValue = 41;
    control->answer = 12;
    std::vector<std::byte> seen;
    control->onCall = [&](const camtest::SarnCall& call, std::span<com::Variant> args) {
        if (call.dispid == 77) {
            const std::span<std::byte> blob = args[1].Blob();
            seen.assign(blob.begin(), blob.end());
            blob[0] = std::byte{0x55};
        }
    };
    CSarnV7CtrlDispatch driver;
    driver.AttachDispatch(control);
    uint32_t found = 0;
    std::array<std::byte, 8> records{};
    std::array<std::byte, 4> second{};
    EXPECT_EQ(driver.Method73("192.168.0.1", records, 4, &found, second), 12u);
    EXPECT_EQ(found, 41u);
    std::array<std::byte, 3> blocks{std::byte{1}, std::byte{2}, std::byte{3}};
    EXPECT_EQ(driver.Method77(1, blocks), 12);
    EXPECT_EQ(seen, (std::vector<std::byte>{std::byte{1}, std::byte{2}, std::byte{3}}));
    EXPECT_EQ(blocks[0], std::byte{0x55}) << "the object writes into the caller's memory";
    EXPECT_TRUE(control->Mistakes().empty());
}

TEST(SarnCtrlDrivers, CreationByProgIdHasNoFallback)
{
    EXPECT_STREQ(camsdk::SarnControlProgId(camsdk::SarnGeneration::V5, false), "SarnV5.SarnV5Ctrl");
    EXPECT_STREQ(camsdk::SarnControlProgId(camsdk::SarnGeneration::V6, true), "SarnV6.SarnV6CtrlEx");
    EXPECT_STREQ(camsdk::SarnControlProgId(camsdk::SarnGeneration::V7, false), "SarnV7.SarnV7Ctrl");

    auto control = std::make_shared<FakeSarnControl>(camsdk::kSarnV6Members);
    const com::CLSID clsid = *com::Guid::Parse("{1B6E6A52-0C1E-4C7B-9E55-6D0E2F7A1C01}");
    com::ClassRegistration registration(clsid, camsdk::SarnControlProgId(camsdk::SarnGeneration::V6, false),
                                        [control] { return control; });
    CSarnV6CtrlDispatch plain, extended;
    EXPECT_TRUE(plain.CreateDispatch(camsdk::SarnControlProgId(camsdk::SarnGeneration::V6, false)));
    com::HRESULT error = com::S_OK;
    EXPECT_FALSE(extended.CreateDispatch(camsdk::SarnControlProgId(camsdk::SarnGeneration::V6, true), &error));
    EXPECT_EQ(error, com::CO_E_CLASSSTRING);
    EXPECT_EQ(extended.Method4(), 0) << "a driver whose creation failed does nothing";
}

} // namespace
