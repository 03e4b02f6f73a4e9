// The choice lists merged over all cameras, the documents a setting for
// all cameras goes to, and the setting applied to them without waiting,
// then waited for once.

#include "AllCamerasFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

using bartest::AllCamerasFixture;
using bartest::CallLog;
using List = std::vector<std::string>;

// A camera with its option lists, its chip make-up and a log of the
// settings it was given (with whether the no-wait flag was set then).
class ChoiceDoc : public bartest::ScriptedDoc {
public:
    ChoiceDoc(CallLog& log, std::string name) : ScriptedDoc(log, 9, name), log_(log) {}

    int GetOptionList(int32_t type, std::vector<std::string>& list) override
    {
        list = options[type];
        return static_cast<int>(list.size());
    }
    int GetRecFrameSizeList(std::vector<std::string>& list) override
    {
        list = options[4];
        return static_cast<int>(list.size());
    }
    bool IsBzSeries() override { return bz; }
    bool IsBz5() override { return bz5; }
    bool IsL5() override { return false; }
    bool HasChipSelection() override { return chips; }
    bool IsKind4Model() override { return modelKind == 4; }
    bool IsKind2Model() override { return modelKind == 2; }
    int32_t GetRecordRate() const override { return recordRate; }
    std::string GetExposureTimingText() override { return "STANDARD"; }

    int ApplySetting(int32_t kind, const std::string& text) override
    {
        log_.push_back(name + " apply " + std::to_string(kind) + " " + text + (IsWaitSuppressed() ? " nowait" : ""));
        if (throwOnApply)
            throw std::runtime_error("camera gone");
        return applyResult;
    }
    int SetLowLightSwitch(const std::string& text) override
    {
        log_.push_back(name + " switch " + text + (IsWaitSuppressed() ? " nowait" : ""));
        if (throwOnSwitch)
            throw std::runtime_error("camera gone");
        return switchResult;
    }

    std::map<int32_t, List> options;
    bool bz = false;
    bool bz5 = false;
    bool chips = false;
    int modelKind = 0;
    int32_t recordRate = 500;
    int applyResult = 1;
    int switchResult = 1;
    bool throwOnApply = false;
    bool throwOnSwitch = false;

private:
    CallLog& log_;
};

class SettingTargets : public AllCamerasFixture, public ::testing::Test {
protected:
    std::shared_ptr<ChoiceDoc> AddDoc(const std::string& name, int32_t node)
    {
        auto doc = std::make_shared<ChoiceDoc>(log, name);
        source->docs.push_back(doc);
        bar->SetNodeEntry(camerabar::kFamilyV5, node, doc.get(), nullptr);
        bar->Family(camerabar::kFamilyV5).Nodes += 1;
        return doc;
    }
    // A chip camera: two documents of one device type and head.
    std::pair<std::shared_ptr<ChoiceDoc>, std::shared_ptr<ChoiceDoc>> AddChipCamera(const std::string& head,
                                                                                      int32_t node)
    {
        auto a = AddDoc(head + "a", node);
        auto b = AddDoc(head + "b", node + 1);
        for (auto* doc : {a.get(), b.get()}) {
            doc->bz = true;
            doc->chips = true;
            doc->devType = "bz5";
            doc->head = head;
        }
        return {a, b};
    }
    List Choices(uint32_t type)
    {
        List out {"stale"};
        bar->GetCommonChoiceList(type, out);
        return out;
    }
    std::vector<std::string> Names(const CSarnBar::CameraDocList& docs)
    {
        std::vector<std::string> names;
        for (CDevCtlDoc* doc : docs)
            names.push_back(doc->GetNickname());
        return names;
    }
};

TEST_F(SettingTargets, ChoiceListsAreMergedWithoutRepeatsInTheOrderOfTheirType)
{
    struct Case {
        const char* name;
        uint32_t type;
        List first;
        List second;
        List expected;
    };
    const Case cases[] = {
        {"shutters: OPEN, plain, k, us", 6, {"10us", "OPEN", "2k"}, {"500", "1k", "100", "2k"},
         {"OPEN", "100", "500", "1k", "2k", "10us"}},
        {"type 7 orders as shutters", 7, {"20us", "50"}, {"OPEN"}, {"OPEN", "50", "20us"}},
        {"low light: OFF first, CUSTOM last", 24, {"OFF", "60", "CUSTOM"}, {"OFF", "30"},
         {"OFF", "60", "30", "CUSTOM"}},
        {"CUSTOM only when offered", 25, {"30"}, {"OFF"}, {"OFF", "30"}},
        {"frame sizes: widest first, star, CUSTOM", 4, {"640x480", "1280x1024*"}, {"CUSTOM", "1280x1024"},
         {"1280x1024", "640x480", "1280x1024*", "CUSTOM"}},
        {"rates ascend, star, CUSTOM", 2, {"CUSTOM", "2000", "500*"}, {"1000", "250"},
         {"250", "1000", "2000", "500*", "CUSTOM"}},
        {"type 3 by leading number", 3, {"10", "9"}, {"100"}, {"9", "10", "100"}},
        {"partitions by the factor", 30, {"1x4", "2x2"}, {"1x1"}, {"1x1", "2x2", "1x4"}},
        {"other types keep first appearance", 11, {"B", "A"}, {"C", "A"}, {"B", "A", "C"}},
    };
    auto one = AddDoc("one", 1);
    auto two = AddDoc("two", 2);
    for (const Case& c : cases) {
        one->options[static_cast<int32_t>(c.type)] = c.first;
        two->options[static_cast<int32_t>(c.type)] = c.second;
        EXPECT_EQ(Choices(c.type), c.expected) << c.name;
    }

    // A camera that is not connected offers nothing; without documents
    // the answer is false and the list empty.
    two->connected = false;
    EXPECT_EQ(Choices(11), (List {"B", "A"}));
    one->options[11].clear();
    List out {"stale"};
    EXPECT_FALSE(bar->GetCommonChoiceList(11, out));
    EXPECT_TRUE(out.empty());
    source->docs.clear();
    EXPECT_FALSE(bar->GetCommonChoiceList(6, out));
}

TEST_F(SettingTargets, FrameSizesOfAHeadWithBothModelKindsComeFromTheKindInUse)
{
    auto [kind4, kind2] = AddChipCamera("H", 1);
    kind4->modelKind = 4;
    kind4->options[4] = {"1280x1024"};
    kind2->modelKind = 2;
    kind2->options[4] = {"640x480"};
    EXPECT_EQ(Choices(4), (List {"1280x1024"})) << "no active kind-2 document: kind 4";

    // A two-chip camera at 1000 pps offers its sizes whatever its kind.
    kind2->bz5 = true;
    kind2->recordRate = 1000;
    EXPECT_EQ(Choices(4), (List {"1280x1024", "640x480"}));
}

TEST_F(SettingTargets, AChipCameraGetsASettingOnceAndATwoChipCameraAt1000KeepsBoth)
{
    auto plain = AddDoc("plain", 1);
    auto [a, b] = AddChipCamera("H", 2);
    auto [c, d] = AddChipCamera("J", 4);
    CSarnBar::CameraDocList docs {plain.get(), a.get(), b.get(), c.get(), d.get()};
    CSarnBar::CameraDocList filtered = docs;
    bar->FilterSettingTargets(filtered, true, "640x480");
    EXPECT_EQ(Names(filtered), (std::vector<std::string> {"plain", "Ha", "Ja"}));

    c->bz5 = d->bz5 = true;
    c->rate = d->rate = "1000";
    for (const char* size : {"640x210", "640x416"}) {
        filtered = docs;
        bar->FilterSettingTargets(filtered, true, size);
        EXPECT_EQ(Names(filtered), (std::vector<std::string> {"plain", "Ha", "Ja", "Jb"})) << size;
    }
    filtered = docs;
    bar->FilterSettingTargets(filtered, true, "640x480");
    EXPECT_EQ(Names(filtered), (std::vector<std::string> {"plain", "Ha", "Ja"})) << "another size: once";

    // A head joining both model kinds keeps only the documents of the kind
    // in use.
    a->modelKind = 4;
    b->modelKind = 2;
    for (bool useKind4 : {true, false}) {
        filtered = docs;
        bar->FilterSettingTargets(filtered, useKind4, "640x480");
        EXPECT_EQ(Names(filtered), (std::vector<std::string> {"plain", useKind4 ? "Ha" : "Hb", "Ja"})) << useKind4;
    }
}

TEST_F(SettingTargets, TheTargetsFollowTheKindOfSetting)
{
    auto plain = AddDoc("plain", 1);
    auto [a, b] = AddChipCamera("H", 2);
    const std::vector<std::string> all {"plain", "Ha", "Hb"};
    const std::vector<std::string> once {"plain", "Ha"};
    const std::pair<uint32_t, std::vector<std::string>> cases[] = {
        {2, once}, {4, once}, {6, once}, {24, once}, {25, once}, {29, once}, {159, once}, {0, all}, {13, all},
    };
    for (const auto& [kind, expected] : cases) {
        CSarnBar::CameraDocList out;
        EXPECT_EQ(bar->GetSettingTargetDocs(kind, *plain, out, "640x480"), 0);
        EXPECT_EQ(Names(out), expected) << kind;
    }
}

TEST_F(SettingTargets, ASettingGoesOutWithoutWaitingAndTheLowLightSwitchFollows)
{
    auto one = AddDoc("one", 1);
    auto two = AddDoc("two", 2);
    auto off = AddDoc("off", 3);
    off->connected = false;

    struct Case {
        uint32_t kind;
        const char* value;
        CallLog expected;
    };
    const Case cases[] = {
        {24, "15pps", {"one apply 24 15pps nowait", "two apply 24 15pps nowait", "one switch ON nowait",
                       "two switch ON nowait"}},
        {24, "OFF", {"one apply 24 OFF nowait", "two apply 24 OFF nowait", "one switch OFF nowait",
                     "two switch OFF nowait"}},
        {13, "note", {"one apply 13 note nowait", "two apply 13 note nowait"}},
    };
    for (const Case& c : cases) {
        log.clear();
        EXPECT_EQ(bar->ApplySettingToAllCameras(c.kind, c.value, one.get()), 1) << c.value;
        EXPECT_EQ(log, c.expected) << c.kind << " " << c.value;
    }
    EXPECT_FALSE(one->IsWaitSuppressed());
    EXPECT_EQ(host->MainFrame()->BusyCount(), 0);

    // A document whose setting was not taken gets no switch.
    log.clear();
    two->applyResult = 0;
    bar->ApplySettingToAllCameras(25, "30", one.get());
    EXPECT_EQ(log, (CallLog {"one apply 25 30 nowait", "two apply 25 30 nowait", "one switch ON nowait"}));
}

TEST_F(SettingTargets, ASingleCameraOrAFailureIsHandledAndEveryFlagComesBack)
{
    EXPECT_EQ(bar->ApplySettingToAllCameras(6, "1/500", nullptr), 0) << "no documents";
    auto [a, b] = AddChipCamera("H", 1);
    EXPECT_EQ(bar->ApplySettingToAllCameras(6, "1/500", nullptr), 0) << "no document given";

    // With one document the setting goes to it alone, whatever the kind.
    source->docs.pop_back();
    log.clear();
    EXPECT_EQ(bar->ApplySettingToAllCameras(29, "2", a.get()), 1);
    EXPECT_EQ(log, (CallLog {"Ha apply 29 2 nowait"}));

    // A failing camera: 0 before the switch pass, the last switch's answer
    // inside it; the flags and the busy cursor are back either way.
    auto other = AddDoc("other", 5);
    a->throwOnApply = true;
    EXPECT_EQ(bar->ApplySettingToAllCameras(24, "60", a.get()), 0);
    EXPECT_EQ(log.back(), "Ha apply 24 60 nowait") << "the walk stops at the failure";
    a->throwOnApply = false;
    a->switchResult = 7;
    EXPECT_EQ(bar->ApplySettingToAllCameras(24, "60", a.get()), 1);
    other->throwOnSwitch = true;
    EXPECT_EQ(bar->ApplySettingToAllCameras(24, "60", a.get()), 7);
    for (auto* doc : {a.get(), other.get()})
        EXPECT_FALSE(doc->IsWaitSuppressed()) << doc->name;
    EXPECT_EQ(host->MainFrame()->BusyCount(), 0);
}

TEST_F(SettingTargets, TheFirstCamerasFrameIsLockedForTheWholeCallOnEveryWayOut)
{
    auto one = AddDoc("one", 1);
    auto two = AddDoc("two", 2);
    host->frameLockLog = &log;
    const CallLog applied {"one apply 24 OFF nowait", "two apply 24 OFF nowait"};
    auto around = [](CallLog inner) {
        inner.insert(inner.begin(), "lock one");
        inner.push_back("unlock one");
        return inner;
    };
    struct Case {
        const char* name;
        bool applyThrows; // on the second camera
        bool switchThrows; // on the first camera
        bool framed;
        int32_t result;
        CallLog expected;
    };
    const Case cases[] = {
        {"all taken", false, false, true, 1,
         around({applied[0], applied[1], "one switch OFF nowait", "two switch OFF nowait"})},
        {"a camera fails its setting", true, false, true, 0, around(applied)},
        {"a camera fails its switch", false, true, true, 0, around({applied[0], applied[1], "one switch OFF nowait"})},
        {"a camera without a frame", false, false, false, 1,
         {applied[0], applied[1], "one switch OFF nowait", "two switch OFF nowait"}},
    };
    for (const Case& c : cases) {
        log.clear();
        two->throwOnApply = c.applyThrows;
        one->throwOnSwitch = c.switchThrows;
        host->docsHaveFrames = c.framed;
        // Made from the second camera's frame: the first camera's is locked.
        EXPECT_EQ(bar->ApplySettingToAllCameras(24, "OFF", two.get()), c.result) << c.name;
        EXPECT_EQ(log, c.expected) << c.name;
        EXPECT_EQ(host->MainFrame()->BusyCount(), 0) << c.name;
    }

    // Nothing to apply: nothing is locked.
    host->docsHaveFrames = true;
    log.clear();
    EXPECT_EQ(bar->ApplySettingToAllCameras(24, "OFF", nullptr), 0);
    EXPECT_TRUE(log.empty());
}

} // namespace
