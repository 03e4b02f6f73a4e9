#include "LayoutFixtures.h"

#include "docview/DocTestPorts.h"
#include "support/NullWaveTab.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using layout_test::Docs;
using layout_test::Layout;

// The positions the layout hands its wave graph, by the way it hands them.
class PositionTab : public testing_support::NullWaveTab {
public:
    void SetPositionRedraw(const BlockFrame& p) override { log.push_back("Redraw " + PosText(p)); }
    void SetPosition(const BlockFrame& p) override { log.push_back("Position " + PosText(p)); }
    void SetPositionUnlessLocked(const BlockFrame& p) override { log.push_back("UnlessLocked " + PosText(p)); }
    std::vector<std::string> log;
};

TEST(LayoutPlaybarRefresh, AfterAllFilesT0TheBarShowsTheRebuiltAxisAtTheGivenFrame)
{
    Layout layout(Docs({{1000, 0, 99}, {500, 0, 49}}));
    FakeMainFrame mainFrame;
    layout.doc.SetMainFramePorts(mainFrame.Ports());
    PositionTab tab;
    layout.doc.SetWaveTabView(&tab);
    ASSERT_EQ(layout.doc.GetLastFrame().frame, 99);

    layout.panes[0]->SetRecording(-40, 59);
    layout.doc.RefreshPlayBar(7);

    const BlockFrame first = layout.doc.GetFirstFrame();
    const BlockFrame last = layout.doc.GetLastFrame();
    EXPECT_EQ(first.frame, -40); // the earliest pane now starts before 0
    EXPECT_EQ(last.frame, 98);   // the latest end is now the 500 fps pane's 49th frame
    const std::vector<std::string> expected = {
        "BlockList 0 1",
        "SliderRange " + PosText(first) + " " + PosText(last),
        "Range " + PosText(layout.doc.GetStartFrame()) + " " + PosText(layout.doc.GetEndFrame()),
        "Pos " + PosText({layout.doc.GetCurFrame().block, 7}),
    };
    std::vector<std::string> bar;
    std::copy_if(mainFrame.log.begin(), mainFrame.log.end(), std::back_inserter(bar), [](const std::string& line) {
        return line.rfind("BlockList", 0) == 0 || line.rfind("SliderRange", 0) == 0 || line.rfind("Range", 0) == 0 ||
               line.rfind("Pos", 0) == 0;
    });
    EXPECT_EQ(bar, expected);
    // The graph is told the layout's position unless a pane of its own moved it.
    EXPECT_EQ(tab.log, std::vector<std::string>{"UnlessLocked " + PosText(layout.doc.GetCurFrame())});
    layout.doc.SetWaveTabView(nullptr);
}

TEST(LayoutPlaybarRefresh, WithoutAMainFrameOnlyTheAxisIsRebuilt)
{
    Layout layout(Docs({{1000, 0, 99}}));
    layout.panes[0]->SetRecording(10, 109);
    layout.doc.RefreshPlayBar(0);
    EXPECT_EQ(layout.doc.GetFirstFrame().frame, 10);
    EXPECT_EQ(layout.doc.GetLastFrame().frame, 109);
}

} // namespace
