// The third-generation control's events behind their port alone: which
// events the long connection command holds back, and that the held ones
// arrive once, in their order, even when one of them starts another long
// command.

#include "camera/bar/SarnBarHost.h"
#include "camera/bar/V3CameraEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

using namespace camerabar;

namespace {

using Post = std::tuple<uint32_t, uintptr_t, intptr_t>;

class RecordingPort : public V3CameraEventsPort {
public:
    RecordingPort(std::vector<Post>& posts, bool& longCommand, std::function<void()>& onPost)
        : posts_(posts), longCommand_(longCommand), onPost_(onPost)
    {
    }
    SarnBarHost& Host() override { return host_; }
    CDevCtlDoc* Doc(CameraFamily, int32_t) const override { return nullptr; }
    ui::MessageTarget* Frame(CameraFamily, int32_t) const override { return nullptr; }
    CameraFrameEvents* FrameCalls(CameraFamily, int32_t) const override { return nullptr; }
    void PostToBar(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        posts_.emplace_back(msg, wParam, lParam);
        if (onPost_)
            onPost_();
    }
    std::string CameraErrorText(int32_t, int32_t) const override { return {}; }
    void AddCameraMessage(CDevCtlDoc&, const std::string&) override {}
    bool IsCommandEndWatchDone() override { return false; }
    void ShowCameraImage(CameraFamily, int32_t, std::span<const uint8_t>) override {}
    bool TakeExpectedEvent(int16_t) override { return false; }
    bool IsLongCommandRunning() const override { return longCommand_; }
    bool IsLiveSwitching() const override { return false; }

private:
    SarnBarHost host_;
    std::vector<Post>& posts_;
    bool& longCommand_;
    std::function<void()>& onPost_;
};

com::Variant N(int16_t v) { return com::Variant(v); }
com::Variant L(int32_t v) { return com::Variant(v); }

constexpr int32_t kConnected = 3;   // not held: the connection itself
constexpr int32_t kCommandEnd = 18; // held: a camera's command end

class V3CameraEventsHold : public ::testing::Test {
protected:
    std::vector<Post> posts;
    bool longCommand = false;
    std::function<void()> onPost;
    V3CameraEvents events{std::make_unique<RecordingPort>(posts, longCommand, onPost)};
};

TEST_F(V3CameraEventsHold, HeldEventsArriveInTheirOrderOnceTheLongCommandEnds)
{
    longCommand = true;
    events.OnEvent(kCommandEnd, {N(1), L(5)});
    events.OnEvent(kConnected, {N(2), L(0)});
    events.OnEvent(kCommandEnd, {N(3), L(6)});
    ASSERT_EQ(posts, (std::vector<Post>{{kMsgV3ConnectionState, 2u << 16, 0}})) << "only the connection passes";
    EXPECT_EQ(events.HeldCount(), 2u);

    longCommand = false;
    events.DeliverHeld();
    EXPECT_EQ(posts, (std::vector<Post>{{kMsgV3ConnectionState, 2u << 16, 0},
                                        {kMsgV3CommandEnd, 1, 5},
                                        {kMsgV3CommandEnd, 3, 6}}));
    EXPECT_EQ(events.HeldCount(), 0u);
    events.DeliverHeld();
    EXPECT_EQ(posts.size(), 3u) << "a held event arrives once";
}

TEST_F(V3CameraEventsHold, AnEventDeliveredIntoANewLongCommandWaitsForItsEnd)
{
    longCommand = true;
    events.OnEvent(kCommandEnd, {N(1), L(5)});
    events.OnEvent(kCommandEnd, {N(2), L(6)});
    longCommand = false;
    // The first delivered event starts another long command.
    onPost = [this] { longCommand = true; };
    events.DeliverHeld();
    EXPECT_EQ(posts, (std::vector<Post>{{kMsgV3CommandEnd, 1, 5}}));
    EXPECT_EQ(events.HeldCount(), 1u);

    onPost = nullptr;
    longCommand = false;
    events.DeliverHeld();
    EXPECT_EQ(posts, (std::vector<Post>{{kMsgV3CommandEnd, 1, 5}, {kMsgV3CommandEnd, 2, 6}}));
}

} // namespace
