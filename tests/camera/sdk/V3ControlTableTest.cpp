// The third-generation control's wrappers against its member table: the
// inventory, every wrapper reaching its row with exactly the row's types, and
// the answers without a control.

#include "camera/sdk/CSarnAx3.h"
#include "camera/sdk/CSarnCtl.h"
#include "FakeV3Control.h"

#include "platform/com/ClassRegistry.h"

#include "CallWithDefaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <type_traits>

using camsdk::CSarnAx3;
using camsdk::V3Kind;
using camsdk::V3Members;
using camtest::FakeV3Control;

namespace {

TEST(V3ControlTable, HoldsTheControlsInventory)
{
    std::map<com::VARTYPE, int> getterTypes;
    std::set<com::DISPID> getters, putters, methods, all;
    for (const auto& row : V3Members()) {
        all.insert(row.dispid);
        if (row.kind == V3Kind::Get) {
            EXPECT_TRUE(getters.insert(row.dispid).second) << row.name;
            ++getterTypes[row.result];
        } else if (row.kind == V3Kind::Put) {
            EXPECT_TRUE(putters.insert(row.dispid).second) << row.name;
        } else {
            EXPECT_TRUE(methods.insert(row.dispid).second) << row.name;
        }
    }
    EXPECT_EQ(std::size(camsdk::kV3Members), 405u);
    EXPECT_EQ(all.size(), 226u);
    EXPECT_EQ(getters.size(), 180u);
    EXPECT_EQ(putters.size(), 179u);
    EXPECT_EQ(methods.size(), 46u);
    EXPECT_EQ(getterTypes[com::VT_BOOL], 36);
    EXPECT_EQ(getterTypes[com::VT_I2], 22);
    EXPECT_EQ(getterTypes[com::VT_I4], 69);
    EXPECT_EQ(getterTypes[com::VT_UI4], 3);
    EXPECT_EQ(getterTypes[com::VT_UI1], 7);
    EXPECT_EQ(getterTypes[com::VT_BSTR], 43);
    EXPECT_TRUE(getters.contains(171));
    EXPECT_FALSE(putters.contains(171));
    EXPECT_FALSE(all.contains(176));
    EXPECT_FALSE(all.contains(177));
    EXPECT_TRUE(methods.contains(-552));
    for (com::DISPID id : methods)
        EXPECT_FALSE(getters.contains(id)) << id;
}

TEST(V3ControlTable, ParameterAccessRowsTakeNodeAndIdThenTheValue)
{
    const std::map<com::DISPID, std::vector<uint8_t>> expected = {
        {146, {com::VTS_I2, com::VTS_I4, com::VTS_PI4}},
        {148, {com::VTS_I2, com::VTS_I4, com::VTS_PI2}},
        {150, {com::VTS_I2, com::VTS_I4, com::VTS_PBSTR}},
        {152, {com::VTS_I2, com::VTS_I4, com::VTS_PBOOL}},
        {154, {com::VTS_I2, com::VTS_I4, com::VTS_PI4, com::VTS_PI4}},
        {155, {com::VTS_I2, com::VTS_I4, com::VTS_I4, com::VTS_I4}},
        {137, {com::VTS_I4}},
        {133, {com::VTS_I2}},
    };
    for (const auto& row : V3Members()) {
        const auto it = expected.find(row.dispid);
        if (it == expected.end())
            continue;
        EXPECT_EQ(std::vector<uint8_t>(row.Params().begin(), row.Params().end()), it->second) << row.name;
    }
}

using camtest::CallWithDefaults;

// Runs every wrapper in table order; each result is handed to check.
template <class Check>
void CallEveryWrapper(CSarnAx3& ax, Check check)
{
#define VARIR_TEST_GET(Type, id, name) check(CallWithDefaults(ax, &CSarnAx3::name));
#define VARIR_TEST_PUT(Type, id) CallWithDefaults(ax, &CSarnAx3::PutProp##Type##id);
#define VARIR_TEST_P(Type, id) VARIR_TEST_GET(Type, id, GetProp##Type##id) VARIR_TEST_PUT(Type, id)
#define VARIR_TEST_R(Type, id) VARIR_TEST_GET(Type, id, GetProp##Type##id)
#define VARIR_TEST_N(Type, id, getter) VARIR_TEST_GET(Type, id, getter) VARIR_TEST_PUT(Type, id)
#define VARIR_TEST_M(id, name, R, P, A, D) \
    if constexpr (std::is_void_v<VARIR_V3_RET_##R>) \
        CallWithDefaults(ax, &CSarnAx3::name); \
    else \
        check(CallWithDefaults(ax, &CSarnAx3::name));
    VARIR_V3_PROPERTIES(VARIR_TEST_P, VARIR_TEST_R, VARIR_TEST_N)
    VARIR_V3_METHODS(VARIR_TEST_M)
#undef VARIR_TEST_GET
#undef VARIR_TEST_PUT
#undef VARIR_TEST_P
#undef VARIR_TEST_R
#undef VARIR_TEST_N
#undef VARIR_TEST_M
}

TEST(V3ControlWrappers, EveryWrapperReachesItsRowWithTheRowsTypes)
{
    auto control = std::make_shared<FakeV3Control>();
    CSarnAx3 ax;
    ax.AttachControl(control);
    CallEveryWrapper(ax, [](const auto&) {});

    const auto calls = control->Calls();
    ASSERT_EQ(calls.size(), std::size(camsdk::kV3Members));
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].dispid, camsdk::kV3Members[i].dispid) << camsdk::kV3Members[i].name;
        EXPECT_EQ(calls[i].kind, camsdk::kV3Members[i].kind) << camsdk::kV3Members[i].name;
    }
    EXPECT_TRUE(control->Mistakes().empty()) << control->Mistakes().front();
}

TEST(V3ControlWrappers, WithoutAControlGettersGiveZeroAndSettersDoNothing)
{
    CSarnAx3 ax;
    EXPECT_FALSE(ax.HasControl());
    int results = 0;
    CallEveryWrapper(ax, [&](const auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        EXPECT_EQ(value, T{});
        ++results;
    });
    EXPECT_EQ(results, 180 + 44);
    EXPECT_EQ(ax.GetPropString25(), "");
    EXPECT_EQ(ax.GetNodeCount(), 0);
}

TEST(V3ControlWrappers, NothingIsInstalledInANormalRun)
{
    CSarnAx3 ax;
    com::HRESULT error = com::S_OK;
    EXPECT_FALSE(ax.Create(&error));
    EXPECT_EQ(error, com::REGDB_E_CLASSNOTREG);
    EXPECT_FALSE(ax.HasControl());
}

TEST(V3ControlWrappers, CreateAttachesARegisteredStandIn)
{
    auto control = std::make_shared<FakeV3Control>();
    control->properties[26] = com::Variant(int32_t(4));
    com::ClassRegistration registration(CSarnAx3::GetControlClsid(), "", [control] { return control; });
    CSarnAx3 ax;
    ASSERT_TRUE(ax.Create());
    EXPECT_EQ(ax.GetNodeCount(), 4);
}

TEST(V3ControlWrappers, ByReferenceReadsFillTheCallersVariables)
{
    auto control = std::make_shared<FakeV3Control>();
    control->outLong = 70000;
    control->outShort = -3;
    control->outString = "HS 1000";
    control->outBool = true;
    CSarnAx3 ax;
    ax.AttachControl(control);
    int32_t first = 0, second = 0;
    int16_t shortValue = 0;
    std::string text;
    com::VARIANT_BOOL flag = com::VARIANT_FALSE;
    EXPECT_TRUE(ax.CallMethod154(1, 1050, &first, &second));
    EXPECT_TRUE(ax.CallMethod148(1, 1051, &shortValue));
    EXPECT_TRUE(ax.CallMethod150(1, 1052, &text));
    EXPECT_TRUE(ax.CallMethod152(1, 1053, &flag));
    EXPECT_EQ(first, 70000);
    EXPECT_EQ(second, 70001);
    EXPECT_EQ(shortValue, -3);
    EXPECT_EQ(text, "HS 1000");
    EXPECT_EQ(static_cast<uint16_t>(flag), 0xFFFFu);
    EXPECT_TRUE(control->Mistakes().empty());
}

TEST(V3ControlReads, TypedReadsAndTheirFailures)
{
    auto control = std::make_shared<FakeV3Control>();
    camsdk::CSarnCtl ctl;
    ctl.AttachControl(control);
    control->outBool = true;
    control->outLong = -7;
    control->outString = "READY";
    EXPECT_EQ(ctl.GetBoolean(1, 1900), 65535);
    EXPECT_EQ(ctl.GetLong(1, 1028), -7);
    EXPECT_EQ(ctl.GetString(1, 1028), "READY");
    control->outBool = false;
    EXPECT_EQ(ctl.GetBoolean(1, 1900), 0);

    for (com::DISPID id : {146, 148, 150, 152})
        control->methodResults[id] = false;
    auto message = [](const auto& read) {
        try {
            read();
        } catch (const camsdk::ParamReadError& e) {
            return std::string(e.what());
        }
        return std::string("no failure");
    };
    EXPECT_EQ(message([&] { ctl.GetLong(2, 1028); }), "GetLong(2 , 1028)\n");
    EXPECT_EQ(message([&] { ctl.GetShort(1, 1100); }), "GetShort(1 , 1100)\n");
    EXPECT_EQ(message([&] { ctl.GetBoolean(-1, 1900); }), "GetBoolean(-1 , 1900)\n");
    EXPECT_EQ(ctl.GetString(1, 1028), "");
}

TEST(V3ControlReads, GuardedProperty178SwallowsTheControlsFailures)
{
    auto control = std::make_shared<FakeV3Control>();
    control->properties[178] = com::Variant(true);
    camsdk::CSarnCtl ctl;
    ctl.AttachControl(control);
    EXPECT_EQ(ctl.GetPropBool178Guarded(), 1);
    control->onCall = [](const camtest::V3Call&) { throw com::OleException(com::E_FAIL); };
    EXPECT_EQ(ctl.GetPropBool178Guarded(), 0);
    EXPECT_NO_THROW(ctl.PutPropBool178Guarded(0));
}

} // namespace

#include "camera/sdk/V3ControlEvents.h"

namespace {

TEST(V3ControlEvents, EveryEventCarriesTheNodeFirst)
{
    std::set<com::DISPID> ids;
    for (const auto& event : camsdk::kV3Events) {
        EXPECT_TRUE(ids.insert(event.dispid).second) << event.dispid;
        ASSERT_GE(event.paramCount, 1) << event.dispid;
        EXPECT_EQ(event.params[0], com::VT_I2) << event.dispid;
    }
    EXPECT_EQ(ids.size(), 26u);
    EXPECT_FALSE(ids.contains(23));
    EXPECT_EQ(*ids.rbegin(), 27);
    const auto commandEnd = std::find_if(std::begin(camsdk::kV3Events), std::end(camsdk::kV3Events),
                                         [](const auto& e) { return e.dispid == camsdk::V3_EVENT_COMMAND_END; });
    EXPECT_EQ(commandEnd->paramCount, 3);
}

} // namespace
