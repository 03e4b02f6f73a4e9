// The end of the play range reached by a step: on the document's own thread
// the wave graph hears of it at once; from the player thread only through a
// message to the frame window, never by a call into the graph.

#include "docview/DocTestKinds.h"

#include "docview/DocMessages.h"
#include "platform/app/MessageQueue.h"
#include "support/NullWaveTab.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// A view lets go of its document as it is torn down, as the program's
// views do (the document's destructor asserts it).
struct TabRegistration {
    CBNLightDoc& doc;
    ~TabRegistration() { doc.SetWaveTabView(nullptr); }
};

class EndCountingTab : public testing_support::NullWaveTab {
public:
    void PlayEnded() override { ++ended; }
    int ended = 0;
};

TEST(PlaybackEnd, ReachesTheWaveGraphOnlyOnItsOwnThread)
{
    TestDoc doc;
    SBILIST list;
    list.SetSingleBlock(0, 9, "", 0);
    doc.Load(list);
    EndCountingTab tab;
    doc.SetWaveTabView(&tab);
    const TabRegistration registered{doc};
    auto window = std::make_shared<ui::MessageQueue>();
    doc.SetFrameTarget(window);

    BlockFrame next;
    double ms = 0;
    int fromPlayer = -1;
    std::thread player([&] { fromPlayer = doc.NextFrame({0, 9}, next, ms); });
    player.join();
    EXPECT_EQ(fromPlayer, 0);
    EXPECT_EQ(tab.ended, 0);
    const std::vector<ui::MessageQueue::Message> posted = window->Take();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].msg, kMsgPlaybackEnded);

    EXPECT_EQ(doc.NextFrame({0, 9}, next, ms), 0);
    EXPECT_EQ(tab.ended, 1);
    EXPECT_EQ(window->Size(), 0u);
}

} // namespace
