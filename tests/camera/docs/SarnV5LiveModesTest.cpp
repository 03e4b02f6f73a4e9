// The live modes of an SDK-v5 camera without a camera: which of the
// document's switches, state answers and position shows each mode uses, and
// how each turns and mirrors the live image.

#include "camera/docs/SarnV5LiveModes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records which port entry ran; each answers its own number so that a
// switch routed to the wrong entry shows in the result too.
struct FakeDocument {
    std::vector<std::string> calls;
    int32_t request = 0;
    bool standardOn = false;
    int32_t rotation = 0;
    bool flipTopBottom = false;
    bool flipLeftRight = false;
    bool turned = false;

    SarnV5LiveModes::Port Port()
    {
        SarnV5LiveModes::Port port;
        port.setStandardLive = [this](bool on) { return Note("standard", on, 11); };
        port.isStandardLiveOn = [this] { return standardOn; };
        port.showPositionStandard = [this](const BlockFrame& p) { return Shown("standard", p); };
        port.waitLiveFrames = [this](uint32_t ms) { return Waited("wait frames", ms); };
        port.restartLiveIfOn = [this] { return Note("restart", true, 15); };
        port.waitOneLiveFrame = [this](uint32_t ms) { return Waited("wait one", ms); };
        port.showLastLivePosition = [this] { return Note("show last", true, 16); };
        port.switchFullRes = [this](bool on) { return Note("fullres", on, 12); };
        port.recordFullResRequest = [this](bool on) { return Note("record", on, 13); };
        port.fullResRequest = [this] { return request; };
        port.showPositionFullRes = [this](const BlockFrame& p) { return Shown("fullres", p); };
        port.fullResToggled = [this](bool on) { return Note("toggled", on, 14); };
        port.rotation = [this] { return rotation; };
        port.flipTopBottom = [this] { return flipTopBottom; };
        port.flipLeftRight = [this] { return flipLeftRight; };
        port.cameraTurned = [this] { return turned; };
        return port;
    }
    int Note(const char* what, bool on, int answer)
    {
        calls.push_back(std::string(what) + (on ? " on" : " off"));
        return answer;
    }
    bool Waited(const char* what, uint32_t ms)
    {
        calls.push_back(std::string(what) + " " + std::to_string(ms));
        return true;
    }
    int Shown(const char* what, const BlockFrame& p)
    {
        calls.push_back(std::string("show ") + what + " " + std::to_string(p.block) + ":" + std::to_string(p.frame));
        return 1;
    }
};

enum class Setup { None, Standard, FullResSwitching, FullResRecording };

void Apply(SarnV5LiveModes& modes, Setup setup)
{
    if (setup == Setup::None)
        return;
    modes.Select(setup != Setup::Standard);
    modes.SetFullResSwitching(setup != Setup::FullResRecording);
}

struct SwitchCase {
    const char* name;
    Setup setup;
    int setAnswer;
    int liveAnswer; // with the standard live on and a request of 1 held
    bool waited;
    int refreshAnswer;
    std::vector<std::string> calls;
};

TEST(SarnV5LiveModes, EachModeRoutesItsHooksToItsOwnTransfer)
{
    const SwitchCase cases[] = {
        {"before a mode", Setup::None, 0, 0, false, 0, {}},
        {"standard", Setup::Standard, 11, 1, true, 15,
         {"standard on", "show standard 2:40", "wait frames 300", "restart on"}},
        {"full resolution", Setup::FullResSwitching, 12, 1, true, 16,
         {"fullres on", "show fullres 2:40", "wait one 300", "show last on", "toggled off"}},
        {"full resolution, recorded only", Setup::FullResRecording, 13, 1, true, 16,
         {"record on", "show fullres 2:40", "wait one 300", "show last on", "toggled off"}},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDocument doc;
        doc.standardOn = true;
        doc.request = 1;
        SarnV5LiveModes modes(doc.Port());
        Apply(modes, c.setup);
        EXPECT_EQ(modes.SetLive(true), c.setAnswer);
        EXPECT_EQ(modes.IsLive(), c.liveAnswer);
        modes.ShowPosition(BlockFrame(2, 40));
        EXPECT_EQ(modes.WaitFrame(300), c.waited);
        EXPECT_EQ(modes.Refresh(), c.refreshAnswer);
        modes.Toggled(false);
        EXPECT_EQ(doc.calls, c.calls);
    }
}

TEST(SarnV5LiveModes, TheLiveStateFollowsTheModesOwnSource)
{
    FakeDocument doc;
    SarnV5LiveModes modes(doc.Port());
    modes.Select(false);
    doc.request = 1;
    EXPECT_EQ(modes.IsLive(), 0) << "the standard mode asks the camera's transfer, not the request";
    doc.standardOn = true;
    EXPECT_EQ(modes.IsLive(), 1);
    modes.Select(true);
    doc.request = 0;
    EXPECT_EQ(modes.IsLive(), 0) << "the full-resolution mode answers the request held";
}

struct OrientCase {
    const char* name;
    Setup setup;
    int32_t rotation;
    bool topBottom;
    bool leftRight;
    bool turned;
    int32_t wantRotation;
    bool wantTopBottom;
    bool wantLeftRight;
};

TEST(SarnV5LiveModes, OrientationTurnsAndMirrorsTheModesWay)
{
    // The rotation goes in as -1, so an untouched one shows.
    const OrientCase cases[] = {
        {"before a mode: untouched", Setup::None, 90, true, false, true, -1, false, true},
        {"standard", Setup::Standard, 90, true, false, false, 90, true, false},
        {"standard, camera turned", Setup::Standard, 90, false, true, true, 180, false, true},
        {"full resolution keeps the rotation", Setup::FullResSwitching, 180, true, false, true, -1, true, false},
        {"full resolution, quarter turn, one flip", Setup::FullResSwitching, 90, true, false, false, -1, false,
         true},
        {"full resolution, three quarters, one flip", Setup::FullResSwitching, 270, false, true, false, -1, true,
         false},
        {"full resolution, quarter turn, both flips", Setup::FullResSwitching, 90, true, true, false, -1, true,
         true},
    };
    for (const OrientCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDocument doc;
        doc.rotation = c.rotation;
        doc.flipTopBottom = c.topBottom;
        doc.flipLeftRight = c.leftRight;
        doc.turned = c.turned;
        SarnV5LiveModes modes(doc.Port());
        Apply(modes, c.setup);
        int32_t rotation = -1;
        bool topBottom = false;
        bool leftRight = true;
        modes.Orient(rotation, topBottom, leftRight);
        EXPECT_EQ(rotation, c.wantRotation);
        EXPECT_EQ(topBottom, c.wantTopBottom);
        EXPECT_EQ(leftRight, c.wantLeftRight);
    }
}

} // namespace
