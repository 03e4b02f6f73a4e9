// A setting made for all cameras at once: the choice list the connected
// cameras share, in the order of the setting's kind, and the setting itself
// on every connected camera, the low-light lists switching the camera's own
// on/off after.

#include "AllCamerasFixture.h"
#include "camera/bar/SarnBarFramePort.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

using namespace camerabar;

namespace {

using Texts = std::vector<std::string>;

class SettingCamera : public bartest::ScriptedDoc {
public:
    using ScriptedDoc::ScriptedDoc;
    int GetOptionList(int32_t kind, std::vector<std::string>& list) override
    {
        const auto& own = choices[kind];
        list.insert(list.end(), own.begin(), own.end());
        return 1;
    }
    // The partition factors come through their own operation only.
    int GetOptionListIfKind30(int32_t kind, std::vector<std::string>& list) override
    {
        if (kind != 30)
            return 0;
        list.insert(list.end(), factors.begin(), factors.end());
        return 1;
    }
    int ApplySetting(int32_t kind, const std::string& text) override
    {
        applied.push_back(std::to_string(kind) + " " + text);
        if (throwOnApply)
            throw std::runtime_error("camera gone");
        return applyResult;
    }
    int SetSwitchSetting(const std::string& onOff) override
    {
        switched.push_back(onOff);
        if (throwOnSwitch)
            throw std::runtime_error("camera gone");
        return switchResult;
    }
    bool IsBzSeries() override { return bz; }
    bool HasChipSelection() override { return chips; }
    bool IsKind4Model() override { return chipKind == 4; }
    bool IsKind2Model() override { return chipKind == 2; }

    std::map<int32_t, Texts> choices;
    Texts factors;
    Texts applied;
    Texts switched;
    int applyResult = 1;
    int switchResult = 1;
    bool throwOnApply = false;
    bool throwOnSwitch = false;
    bool bz = false;
    bool chips = false;
    int chipKind = 0;
};

class AllCameraSettings : public ::testing::Test, public bartest::AllCamerasFixture {
protected:
    std::shared_ptr<SettingCamera> AddCamera(int32_t node, const std::string& name, bool connected = true)
    {
        auto doc = std::make_shared<SettingCamera>(log, bartest::KindOf(kFamilyV5), name);
        doc->connected = connected;
        source->docs.push_back(doc);
        bar->SetNodeEntry(kFamilyV5, node, doc.get(), nullptr);
        return doc;
    }
    SarnBarFramePort bound{*bar};
    CameraBarPort& port = bound;
};

TEST_F(AllCameraSettings, TheCommonListJoinsTheConnectedCamerasInTheKindsOrder)
{
    struct Case {
        const char* name;
        int32_t kind;
        Texts first, second;
        Texts expected;
    };
    const Case cases[] = {
        {"frame rates: plain ascending, then marked, then CUSTOM", 2, {"1000", "CUSTOM", "250"},
         {"500", "1000", "60*"}, {"250", "500", "1000", "60*", "CUSTOM"}},
        {"shutters: OPEN, plain, k, us", 6, {"20us", "OPEN", "500"}, {"2k", "100"},
         {"OPEN", "100", "500", "2k", "20us"}},
        {"low light: OFF first, CUSTOM last, the rest as they came", 24, {"CUSTOM", "ON1", "OFF"},
         {"OFF", "ON2", "ON1"}, {"OFF", "ON1", "ON2", "CUSTOM"}},
        {"other kinds keep their first appearance", 9, {"b", "a"}, {"c", "a"}, {"b", "a", "c"}},
    };
    auto first = AddCamera(1, "first");
    auto second = AddCamera(2, "second");
    auto offline = AddCamera(3, "offline", false);
    for (const Case& c : cases) {
        first->choices[c.kind] = c.first;
        second->choices[c.kind] = c.second;
        offline->choices[c.kind] = {"NOT CONNECTED"};
        EXPECT_EQ(port.GetCommonChoiceList(c.kind), c.expected) << c.name;
    }
}

TEST_F(AllCameraSettings, PartitionFactorsComeFromTheirOwnListInFactorOrder)
{
    auto first = AddCamera(1, "first");
    auto second = AddCamera(2, "second");
    first->choices[30] = {"wrong list"};
    first->factors = {"x4", "x1"};
    second->factors = {"x2", "x4"};
    EXPECT_EQ(port.GetCommonChoiceList(30), (Texts {"x1", "x2", "x4"}));
}

TEST_F(AllCameraSettings, AHeadWithBothChipModelsOffersTheKind4SizesAlone)
{
    auto kind4 = AddCamera(1, "kind4");
    auto kind2 = AddCamera(2, "kind2");
    auto other = AddCamera(3, "other");
    for (auto& doc : {kind4, kind2}) {
        doc->bz = true;
        doc->chips = true;
        doc->head = "H1";
    }
    kind4->chipKind = 4;
    kind2->chipKind = 2;
    kind4->choices[4] = {"640x480"};
    kind2->choices[4] = {"1280x1024"};
    other->choices[4] = {"320x240"};
    EXPECT_EQ(port.GetCommonChoiceList(4), (Texts {"640x480", "320x240"}));
    // A head that carries only one of the models keeps its sizes.
    kind2->head = "H2";
    EXPECT_EQ(port.GetCommonChoiceList(4), (Texts {"1280x1024", "640x480", "320x240"}));
}

TEST_F(AllCameraSettings, NoCameraMeansNoCommonList)
{
    std::vector<std::string> out {"stale"};
    EXPECT_FALSE(bar->GetCommonChoiceList(2, out));
    EXPECT_TRUE(out.empty());
    auto offline = AddCamera(1, "offline", false);
    offline->choices[2] = {"1000"};
    EXPECT_FALSE(bar->GetCommonChoiceList(2, out)) << "only unconnected cameras";
}

TEST_F(AllCameraSettings, EveryConnectedCameraTakesTheSettingAndTheLowLightSwitchFollows)
{
    struct Case {
        const char* name;
        int32_t kind;
        const char* value;
        Texts switched; // of each connected camera
    };
    const Case cases[] = {
        {"a low-light value switches on", 24, "15pps", {"ON"}},
        {"OFF switches off", 24, "OFF", {"OFF"}},
        {"the second low-light list too", 25, "CUSTOM", {"ON"}},
        {"other kinds switch nothing", 2, "500", {}},
    };
    for (const Case& c : cases) {
        source->docs.clear();
        auto first = AddCamera(1, "first");
        auto second = AddCamera(2, "second");
        auto offline = AddCamera(3, "offline", false);
        EXPECT_EQ(bar->ApplySettingToAllCameras(c.kind, c.value, first.get()), 1) << c.name;
        const Texts applied {std::to_string(c.kind) + " " + c.value};
        EXPECT_EQ(first->applied, applied) << c.name;
        EXPECT_EQ(second->applied, applied) << c.name;
        EXPECT_EQ(first->switched, c.switched) << c.name;
        EXPECT_EQ(second->switched, c.switched) << c.name;
        EXPECT_TRUE(offline->applied.empty() && offline->switched.empty()) << c.name;
    }
}

TEST_F(AllCameraSettings, ACameraThatTookNoLowLightValueIsNotSwitched)
{
    auto took = AddCamera(1, "took");
    auto refused = AddCamera(2, "refused");
    refused->applyResult = 0;
    port.ApplySettingToAllCameras(25, "ON1", *took);
    EXPECT_EQ(took->switched, Texts {"ON"});
    EXPECT_EQ(refused->applied, Texts {"25 ON1"});
    EXPECT_TRUE(refused->switched.empty());
}

TEST_F(AllCameraSettings, WithoutCamerasOrADocumentNothingIsApplied)
{
    SettingCamera alone(log, bartest::KindOf(kFamilyV5), "alone");
    EXPECT_EQ(bar->ApplySettingToAllCameras(24, "ON", &alone), 0);
    EXPECT_TRUE(alone.applied.empty());
    auto listed = AddCamera(1, "listed");
    EXPECT_EQ(bar->ApplySettingToAllCameras(24, "ON", nullptr), 0);
    EXPECT_TRUE(listed->applied.empty());
    // A single camera takes the setting whatever its kind.
    EXPECT_EQ(bar->ApplySettingToAllCameras(29, "2", listed.get()), 1);
    EXPECT_EQ(listed->applied, Texts {"29 2"});
}

// A camera that throws ends the call without the exception leaving the
// bar: 0 while the settings go out, the last switch's answer after.
TEST_F(AllCameraSettings, ACameraThatThrowsEndsTheCallWithoutEscaping)
{
    struct Case {
        const char* name;
        bool throwOnApply;
        int firstSwitch;
        int32_t expected;
    };
    const Case cases[] = {
        {"while the settings go out", true, 1, 0},
        {"while switching, after a switch that answered 1", false, 1, 1},
        {"while switching, after a switch that answered 0", false, 0, 0},
    };
    for (const Case& c : cases) {
        source->docs.clear();
        auto first = AddCamera(1, "first");
        auto second = AddCamera(2, "second");
        first->switchResult = c.firstSwitch;
        second->throwOnApply = c.throwOnApply;
        second->throwOnSwitch = true;
        int32_t result = -1;
        EXPECT_NO_THROW(result = bar->ApplySettingToAllCameras(24, "ON1", first.get())) << c.name;
        EXPECT_EQ(result, c.expected) << c.name;
    }
}

} // namespace
