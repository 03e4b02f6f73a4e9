// Settings sent once per physical camera, the trigger mode all cameras
// share, and the segment changes behind the busy dialog.

#include "ContSaveFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace camerabar;
using bartest::SegmentCamera;

namespace {

class CameraSettings : public ::testing::Test, public bartest::ContSaveFixture {
protected:
    size_t Count(const std::string& line) const { return static_cast<size_t>(std::count(log.begin(), log.end(), line)); }
};

TEST_F(CameraSettings, OneDocumentPerCameraKeyTakesTheSetting)
{
    // a and a2 show one camera; b another; off is not connected, v in VIEW.
    auto a = AddCamera(kFamilyV5, 1, "a", "bz8", "A");
    auto a2 = AddCamera(kFamilyV5, 2, "a2", "bz8", "A");
    auto b = AddCamera(kFamilyV5, 3, "b", "bz8", "B");
    auto lower = AddCamera(kFamilyV5, 4, "lower", "BZ8", "B"); // the type differs in case only
    auto off = AddCamera(kFamilyV5, 5, "off", "bz8", "C");
    off->connected = false;
    auto rec = AddCamera(kFamilyV5, 6, "rec", "bz8", "D");
    rec->SetStatus("REC");

    CSarnBar::CameraDocList docs{a.get(), nullptr, a2.get(), b.get(), lower.get(), off.get(), rec.get()};
    EXPECT_EQ(bar->KeySettings().SetDloadRangeAll(docs, 1), 1);
    EXPECT_TRUE(docs.empty()) << "the list is taken over";
    EXPECT_EQ(LinesEndingWith(" range SETTING"),
              (std::vector<std::string>{"a range SETTING", "b range SETTING", "lower range SETTING"}));

    log.clear();
    docs = {off.get(), a.get(), a2.get()};
    struct Case {
        int32_t code;
        bool result;
        const char* line;
    };
    for (const Case& c : {Case{0, false, nullptr}, Case{4, false, nullptr}, Case{2, true, "a timing LEGACY2"}}) {
        CSarnBar::CameraDocList list{off.get(), a.get(), a2.get()};
        log.clear();
        EXPECT_EQ(bar->KeySettings().SetExpTimingAll(list, c.code), c.result) << c.code;
        EXPECT_TRUE(list.empty()) << c.code;
        if (c.line == nullptr) {
            EXPECT_TRUE(LinesEndingWith(" timing LEGACY2").empty()) << c.code;
        } else {
            EXPECT_EQ(LinesEndingWith(" timing LEGACY2"), (std::vector<std::string>{c.line}));
        }
    }

    // The trigger mode: once per camera, only where it differs; mode 2 is refused.
    log.clear();
    b->trigger = "TRIGGER";
    EXPECT_EQ(bar->KeySettings().SetTriggerModeKind9(2), 0);
    EXPECT_TRUE(LinesEndingWith(" trigger TRIGGER").empty());
    EXPECT_EQ(bar->KeySettings().SetTriggerModeKind9(0), 1);
    EXPECT_EQ(LinesEndingWith(" trigger TRIGGER"),
              (std::vector<std::string>{"a trigger TRIGGER", "lower trigger TRIGGER"}));
    EXPECT_EQ(a2->trigger, "EXPOSURE") << "the second document of a camera is skipped";
}

TEST_F(CameraSettings, TheCommonTriggerMode)
{
    struct Case {
        const char* name;
        std::vector<std::string> v5;
        std::vector<std::string> v6;
        std::vector<int16_t> v3;
        int32_t common;
    };
    const Case cases[] = {
        {"all EXPOSURE", {"EXPOSURE", "EXPOSURE"}, {}, {}, 1},
        {"EXPOSURE TRIGGER EXPOSURE", {"EXPOSURE", "TRIGGER", "EXPOSURE"}, {}, {}, -1},
        {"families differ", {"EXPOSURE"}, {"TRIGGER"}, {}, -1},
        {"empty texts leave it unchanged", {"", "TRIGGER", ""}, {}, {}, 0},
        {"no camera", {}, {}, {}, -1},
        {"two V3 cameras at 1", {}, {}, {1, 1}, 1},
        {"V3 cameras at 1 and 0", {}, {}, {1, 0}, -1},
        {"V3 follows the SDK cameras", {"TRIGGER"}, {}, {0}, 0},
    };
    for (const Case& c : cases) {
        for (CameraFamily family : {kFamilyV5, kFamilyV6, kFamilyV3})
            for (int node = 1; node <= 3; ++node)
                bar->RemoveNodeEntry(family, node);
        std::vector<std::shared_ptr<SegmentCamera>> docs;
        int id = 0;
        auto add = [&](CameraFamily family, int node) {
            const std::string n = std::to_string(++id);
            docs.push_back(AddCamera(family, node, "c" + n, "bz8", "K" + n));
            return docs.back();
        };
        for (size_t i = 0; i < c.v5.size(); ++i)
            add(kFamilyV5, static_cast<int>(i) + 1)->trigger = c.v5[i];
        for (size_t i = 0; i < c.v6.size(); ++i)
            add(kFamilyV6, static_cast<int>(i) + 1)->trigger = c.v6[i];
        for (size_t i = 0; i < c.v3.size(); ++i)
            add(kFamilyV3, static_cast<int>(i) + 1)->param1086 = c.v3[i];
        EXPECT_EQ(bar->KeySettings().GetCommonTriggerMode(), c.common) << c.name;
    }
}

// A host whose busy dialog is seen: the mode it was asked to run.
struct DialogHost : bartest::RecordingHost {
    std::vector<int> modes;
    int RunSegmentBusyDialog(int mode, CDevCtlDoc& doc, uint32_t segment, CameraRelayPort& relay) override
    {
        modes.push_back(mode);
        return SarnBarHost::RunSegmentBusyDialog(mode, doc, segment, relay);
    }
};

TEST_F(CameraSettings, SegmentChangesAndTheBusyDialog)
{
    auto dialogHost = std::make_shared<DialogHost>();
    CSarnBar segBar(dialogHost, Context());
    auto doc = std::make_shared<SegmentCamera>(log, 9, "d");
    source->docs.push_back(doc);

    struct Case {
        const char* name;
        int op; // 0 current, 1 playback, 2 live
        bool advanced;
        int32_t busyMode;
        uint32_t segment;
        std::vector<std::string> calls;
        std::vector<int> modes;
    };
    const Case cases[] = {
        {"already there: nothing runs", 1, true, 1, 1, {}, {}},
        {"playback behind the dialog", 1, true, 1, 2, {"d play 2"}, {kBusySegmentChange}},
        {"live directly", 2, true, 0, 3, {"d live 3"}, {}},
        {"live behind the dialog", 2, true, 1, 3, {"d live 3"}, {kBusyDocCommand2}},
        {"without the extended commands: the current segment", 1, false, 1, 4, {"d segment 4"}, {kBusyDocCommand}},
        {"current segment directly", 0, false, 0, 2, {"d segment 2"}, {}},
    };
    for (const Case& c : cases) {
        doc->current = doc->play = doc->live = 1;
        doc->advanced = c.advanced;
        log.clear();
        dialogHost->modes.clear();
        int32_t result = 0;
        switch (c.op) {
        case 0: result = segBar.RunDocCommandWithBusy(c.segment, doc.get(), c.busyMode); break;
        case 1: result = segBar.ChangeDocSegment(c.segment, doc.get(), c.busyMode); break;
        default: result = segBar.ChangeDocLiveSegment(c.segment, doc.get(), c.busyMode); break;
        }
        EXPECT_EQ(result, 1) << c.name;
        EXPECT_EQ(log, c.calls) << c.name;
        EXPECT_EQ(dialogHost->modes, c.modes) << c.name;
    }

    // A camera that never lets its segment go: CHGSEG_RETRY tries, each
    // followed by a CHGSEG_DELAY wait on the pump, then a refusal.
    dialogHost->settings.program.chgSegRetry = 4;
    dialogHost->settings.program.chgSegDelay = 300;
    doc->advanced = true;
    doc->switchAnswers = {0, 0, 0, 0};
    log.clear();
    waits.clear();
    EXPECT_EQ(segBar.ChangeDocSegment(2, doc.get(), 1), 0);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(waits, (std::vector<uint32_t>{300, 300, 300, 300}));
    // The relay answers only for cameras the bar lists.
    auto stranger = std::make_shared<SegmentCamera>(log, 9, "s");
    EXPECT_EQ(segBar.RelayPort().RetryDocCall(332, 2, &stranger->Port()), 0);
    EXPECT_EQ(segBar.RelayPort().RetryDocCall(399, 2, &doc->Port()), 0);
}

} // namespace
