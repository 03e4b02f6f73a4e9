// What documents tell the main frame and its bars: play state, drop-frame
// icons, rate lists, positions after a T=0 change, closing, the popup menu.

#include "DocTestKinds.h"
#include "DocTestPorts.h"
#include "docview/DocMessages.h"
#include "platform/app/MessageQueue.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Log = std::vector<std::string>;

SBILIST Gapped()
{
    return SBILIST(0,
                   "3/0 200101120000 000 000 0.9/1 200101120001 000 000 20.29/2 200101120002 000 000 40.49", 1);
}

class FakePlayer : public DocPlayer {
public:
    void PostRequest(int id, std::shared_ptr<SeekRequest>) override { posted.push_back(id); }
    bool IsStopped() const override { return true; }
    bool Stop(uint32_t) override
    {
        posted.push_back(kPlayerStop);
        return true;
    }
    void Quit() override {}
    std::vector<int> posted;
};

class FakePlayerFactory : public DocPlayerFactory {
public:
    FakePlayerFactory() { CBNLightDoc::SetPlayerFactory(this); }
    ~FakePlayerFactory() override { CBNLightDoc::SetPlayerFactory(nullptr); }
    std::unique_ptr<DocPlayer> Start(CBNLightDoc&) override
    {
        ++starts;
        return std::make_unique<FakePlayer>();
    }
    int starts = 0;
};

TEST(MainFrame, PlayAndLoopFlagsReachTheT0Bars)
{
    TestDoc doc;
    doc.SetPlaying(1); // no main frame yet: nothing to tell
    FakeMainFrame frame;
    doc.SetMainFramePorts(frame.Ports());
    doc.SetPlaying(1);
    doc.SetLoopPlay(0);
    EXPECT_EQ(frame.log, (Log{"T0Bars 1", "T0Visible 1", "T0Bars 0", "T0Visible 0"}));
    EXPECT_EQ(frame.t0Docs, std::vector<CBNLightDoc*>(4, &doc));
}

TEST(MainFrame, EachDocumentReachesOnlyTheFrameItWasGiven)
{
    FakeMainFrame first;
    FakeMainFrame second;
    TestDoc one;
    TestDoc two;
    one.SetMainFramePorts(first.Ports());
    two.SetMainFramePorts(second.Ports());
    one.SetPlaying(1);
    EXPECT_EQ(first.log, (Log{"T0Bars 1", "T0Visible 1"}));
    EXPECT_TRUE(second.log.empty());
    // Taken away again: the document is outside any window.
    one.SetMainFramePorts({});
    one.SetPlaying(0);
    EXPECT_EQ(first.log.size(), 2u);
}

TEST(MainFrame, IconKinds)
{
    struct Case {
        int step;
        int playing;
        int kind;
    };
    const Case cases[] = {{1, 1, 1}, {-1, 1, 1}, {3, 1, 2}, {-3, 1, 2}, {0, 1, 0}, {1, 0, 0}, {1, 2, 0}, {5, -1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PlayStateIconKind(c.step, c.playing), c.kind) << c.step << " " << c.playing;
}

TEST(MainFrame, IconGoesToTheBarOfTheDocumentsPane)
{
    struct Case {
        const char* name;
        int layoutMode;
        int layoutFlag;
        int pane; // pane showing the document, -1 none
        int paneFlag;
        Log expected;
    };
    const Case cases[] = {
        {"single layout", 1, 0, -1, 0, {"Icon 2"}},
        {"two panes, frame not split", 2, 0, 0, 1, {"Icon 2"}},
        {"split flag without the layout", 1, 1, 0, 1, {"Icon 2"}},
        {"left pane", 2, 1, 0, 1, {"PaneIcon 0 2"}},
        {"right pane", 2, 1, 1, 1, {"PaneIcon 1 2"}},
        {"half not playing", 2, 1, 1, 0, {}},
        {"in no pane", 2, 1, -1, 1, {}},
    };
    for (const Case& c : cases) {
        FakeSettings settings;
        settings.layoutMode = c.layoutMode;
        FakeMainFrame frame;
        frame.layoutFlag = c.layoutFlag;
        TestDoc doc;
        doc.SetMainFramePorts(frame.Ports());
        TestDoc other;
        frame.paneDocs[0] = frame.paneDocs[1] = &other;
        if (c.pane >= 0) {
            frame.paneDocs[c.pane] = &doc;
            frame.panePlayFlags[c.pane] = c.paneFlag;
        }
        // The windows publish their layout and flags to the document; the
        // icon rule reads only what was published.
        SetToolbarPlayState(&doc, -4, 1);
        EXPECT_EQ(frame.log, Log{"Icon 2"}) << c.name << ": before the windows published";
        frame.log.clear();
        doc.RefreshWindowValues();
        SetToolbarPlayState(&doc, -4, 1);
        EXPECT_EQ(frame.log, c.expected) << c.name;
    }
}

TEST(MainFrame, EnlargedStepShowsDroppedFrames)
{
    FakeMainFrame frame;
    TestDoc doc;
    doc.SetMainFramePorts(frame.Ports());
    doc.SetPlayRateLabel("120");
    doc.SetLoopPlay(1);
    frame.log.clear();
    doc.AdjustStepToRate(25); // 4 frames per step
    doc.AdjustStepToRate(1);  // back to 1
    EXPECT_EQ(frame.log, (Log{"Icon 2", "Icon 1"}));
}

TEST(MainFrame, RatesOnlyFromTheActiveDocument)
{
    FakeMainFrame frame;
    TestDoc doc;
    doc.SetMainFramePorts(frame.Ports());
    doc.PassPlayRatesToMainFrame();
    EXPECT_TRUE(frame.rateLists.empty());
    doc.SetIsActive(1);
    doc.PassPlayRatesToMainFrame();
    ASSERT_EQ(frame.rateLists.size(), 26u);
    EXPECT_EQ(frame.rateLists.front(), "<-<-<-");
    EXPECT_EQ(frame.rateLists[14], "1.8");
}

TEST(MainFrame, T0RefreshTellsThePlaybackBar)
{
    struct Case {
        const char* name;
        bool multiBlock;
        int layoutMode;
        int layoutFlag;
        Log expected;
    };
    const Case cases[] = {
        {"multi-block", true, 1, 0, {"BlockList 2 3", "SliderText 0:4 1:25 2:47"}},
        {"multi-block in two panes",
         true,
         2,
         1,
         {"BlockList 2 3", "SliderRange 0:0 2:49", "Range 0:0 2:49", "Pos 1:25", "SliderText 0:4 1:25 2:47"}},
        {"single block", false, 1, 0, {"BlockList 0 1", "FrameMarks 5 9 "}},
    };
    for (const Case& c : cases) {
        FakeSettings settings;
        settings.layoutMode = c.layoutMode;
        FakeMainFrame frame;
        frame.layoutFlag = c.layoutFlag;
        TestDoc doc;
        doc.SetMainFramePorts(frame.Ports());
        if (c.multiBlock) {
            doc.Load(Gapped());
            doc.SetBlockTrigFrames({{0, 4}, {1, 25}, {2, 47}});
            doc.SetCurFrame({1, 25});
        } else {
            SBILIST single;
            single.SetSingleBlock(0, 99, "", 0);
            doc.Load(single);
            doc.LoadFrameMarkText("9 5");
        }
        doc.RefreshT0(true);
        EXPECT_EQ(frame.log, c.expected) << c.name;
        frame.log.clear();
        doc.RefreshT0(false);
        EXPECT_TRUE(frame.log.empty()) << c.name;
    }
}

TEST(MainFrame, PositionsAreKeptWithoutAMainFrame)
{
    TestDoc doc;
    doc.Load(Gapped());
    doc.SetFirstFrame({0, 3});
    doc.RefreshT0(false);
    EXPECT_EQ(doc.GetFirstFrame(), BlockFrame(0, 3));
    FakeMainFrame frame;
    doc.SetMainFramePorts(frame.Ports());
    doc.RefreshT0(false);
    EXPECT_EQ(doc.GetFirstFrame(), BlockFrame(0, 0));
}

// The frame window carries a close out; it closes its windows under the
// document's own graph division when the request asks for that.
TEST(MainFrame, CloseStoresPanesUnderTheDocumentsDivision)
{
    FakeSettings settings;
    settings.appGViewDiv = 0;
    FakeMainFrame frame;
    auto window = std::make_shared<ui::MessageQueue>();
    auto doc = std::make_unique<TestDoc>();
    doc->SetMainFramePorts(frame.Ports());
    doc->SetFrameTarget(window);
    doc->SetGViewDiv(1);
    doc->CloseWithOwnGraphDivision();
    EXPECT_EQ(frame.log, (Log{"SysMenuClose 1"}));
    const std::vector<ui::MessageQueue::Message> posted = window->Take();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].msg, kMsgCloseDocument);
    int divisionAtClose = -1;
    EXPECT_TRUE(doc->CarryOutClose(posted[0].wParam, [&] {
        divisionAtClose = settings.appGViewDiv;
        doc.reset(); // the frame deletes the document
    }));
    EXPECT_EQ(doc, nullptr);
    EXPECT_EQ(divisionAtClose, 1);
    EXPECT_EQ(settings.appGViewDiv, 0);

    // A division outside 0 and 1 is the application's: nothing to swap.
    settings.appGViewDiv = 1;
    TestDoc same;
    same.SetGViewDiv(7);
    EXPECT_TRUE(same.CarryOutClose(CBNLightDoc::kCloseWithOwnGraphDivision,
                                   [&] { divisionAtClose = settings.appGViewDiv; }));
    EXPECT_EQ(divisionAtClose, 1);
    EXPECT_EQ(settings.appGViewDiv, 1);
}

class ContentsDoc : public TestDoc {
public:
    explicit ContentsDoc(Log& log) : log_(log) {}
    void DeleteContents() override { log_.push_back("DeleteContents"); }

private:
    Log& log_;
};

TEST(MainFrame, ClosingStopsThePlayerAndReleasesTheWaveSets)
{
    FakePlayerFactory players;
    {
        // The close lets go of the player and the wave sets.
        TestDoc doc;
        doc.StartPlayer();
        doc.OnCloseDocument();
        EXPECT_EQ(doc.GetWaveDataSetCount(), 0);
        doc.StartPlayer(); // the old player is gone: a new one starts
        EXPECT_EQ(players.starts, 2);
        doc.StopPlayer(); // its owner stops it before the document goes
    }
    // Closing now empties the document at once and asks its frame window to
    // close it.
    FakeMainFrame frame;
    auto window = std::make_shared<ui::MessageQueue>();
    ContentsDoc doc(frame.log);
    doc.SetFrameTarget(window);
    doc.CloseNow();
    EXPECT_EQ(frame.log, (Log{"DeleteContents"}));
    const std::vector<ui::MessageQueue::Message> posted = window->Take();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].msg, kMsgCloseDocument);
}

TEST(MainFrame, FrameTimingTrace)
{
    FakeSettings settings;
    FakePlayerFactory players;
    TestDoc doc;
    doc.SetTitle("run.avi");
    doc.SetFrameTimes(40, 12, 3);
    doc.SetDrawTime(4);
    settings.frameTimingTrace = true;
    doc.TraceFrameTiming(); // no player
    doc.StartPlayer();
    doc.TraceFrameTiming(); // not playing
    doc.SetPlaying(1);
    settings.frameTimingTrace = false;
    doc.TraceFrameTiming(); // trace off
    EXPECT_EQ(doc.GetTitle(), "run.avi");

    settings.frameTimingTrace = true;
    doc.TraceFrameTiming();
    EXPECT_EQ(doc.GetTitle(),
              "after PlayRate[25.00]Fps\t(Now GetImage[12]Msec \tJump+DrawImage[3]Msec\tDrawImage[4]Msec )");
    // The timings were taken: the title stays until new ones come.
    doc.SetTitle("run.avi");
    doc.TraceFrameTiming();
    EXPECT_EQ(doc.GetTitle(), "run.avi");
    doc.SetFrameTimes(0, 12, 3);
    doc.TraceFrameTiming();
    EXPECT_EQ(doc.GetTitle(), "run.avi");
    doc.SetPlaying(0);
    doc.StopPlayer();
}

TEST(MainFrame, PlayerStartTakesTheToolbarRate)
{
    FakeSettings settings;
    settings.playRateText = "30";
    FakePlayerFactory players;
    TestDoc doc;
    doc.StartPlayer();
    EXPECT_EQ(doc.GetPlayRateLabel(), "30");
    settings.playRateText = "240";
    doc.StartPlayer(); // the running player is kept
    EXPECT_EQ(players.starts, 1);
    EXPECT_EQ(doc.GetPlayRateLabel(), "30");
    doc.StopPlayer();
}

// A stored-file document that greys two items and renames one.
class MenuDoc : public TestDoc {
public:
    int GetContextSubMenuIndex() const override { return kMenuStoredFile; }
    void CollectDisabledMenuItems(std::vector<int>& out) const override { out = {1, 9, -1}; }
    void AdjustContextMenu(PopupMenu& menu) override { menu.back().text = "Info..."; }
};

TEST(MainFrame, ContextMenuShowsAtTheBottomLeftCorner)
{
    MenuDoc doc;
    doc.ShowContextMenu({10, 20, 110, 40}); // no main frame: nothing shown
    FakeMainFrame frame;
    doc.SetMainFramePorts(frame.Ports());
    doc.ShowContextMenu({10, 20, 110, 40});
    EXPECT_EQ(frame.log, (Log{"Track 10 40"}));
    const PopupMenu& menu = frame.trackedMenu;
    ASSERT_EQ(menu.size(), 5u);
    EXPECT_TRUE(menu[0].enabled);
    EXPECT_FALSE(menu[1].enabled);
    EXPECT_EQ(menu[1].id, 33182u);
    EXPECT_EQ(menu[4].text, "Info...");
}

// Each sub-menu in one line: ids, "-" for separators, [caption: ids] for
// sub-menus.
std::string Signature(const PopupMenu& menu)
{
    std::string text;
    for (const PopupMenuItem& item : menu) {
        if (!text.empty())
            text += ' ';
        if (item.IsSeparator())
            text += '-';
        else if (item.IsSubMenu())
            text += "[" + item.text + ": " + Signature(item.items) + "]";
        else
            text += std::to_string(item.id);
    }
    return text;
}

TEST(MainFrame, ContextMenuLayouts)
{
    const std::string ae = "[AE: 32983 32984 32985 32986]";
    const std::string bz = "57602 - 32826 32946 32947 1582 32957 33053 - " + ae + " -";
    const std::string expected[] = {
        "57602 33182 - 32953 - 32786",
        "57602 33182 33188 - 32786",
        bz + " 32786 32962",
        bz + " 32786",
        "57602 - 32826 32946 1582 32957 - 32786",
        bz + " [Split Display: 33139 33140 33141 33142] - 32786",
        "32947 40083",
        "57602 - 32826 32946 [Recording Media: 40095 40096 40097] - 32947 40084 40085 40086 - 1582 32957 33053 "
        "40065 - " + ae + " - 32786",
        bz + " 40121 40123 40124 40125 40126 40127 - 40128 40129 40130 40131 40135 - 32786",
    };
    for (int i = 0; i < kDocContextSubMenuCount; ++i)
        EXPECT_EQ(Signature(LoadDocContextMenu(i)), expected[i]) << i;
    EXPECT_TRUE(LoadDocContextMenu(9).empty());
    EXPECT_TRUE(LoadDocContextMenu(-1).empty());
    EXPECT_EQ(LoadDocContextMenu(kMenuStoredFile)[2].text, "Outoput ConvSetting file");
}

} // namespace
