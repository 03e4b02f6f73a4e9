#include "FakeOverlayHost.h"

#include "overlay/OverlayList.h"
#include "overlay/OverlayOperations.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// An object that counts its deletions.
class Counted : public COverlayObject {
public:
    Counted(std::string name, int& deletions) : COverlayObject(std::move(name)), deletions_(deletions) {}
    ~Counted() override { ++deletions_; }

private:
    int& deletions_;
};

std::unique_ptr<COverlayObject> Box(const std::string& name, win::POINT at = {0, 0}, int size = 40)
{
    auto obj = std::make_unique<COverlayObject>(name);
    obj->shape = OverlayShape(at, size, size, 0);
    return obj;
}

// The list as letters, the marker as "|": "AB|CDE".
std::string Spell(const OverlayList& list)
{
    std::string text;
    for (int i = 0; i < list.GetCount(); ++i)
        text += list.GetAt(i)->name == kPartitionSplitterName ? "|" : list.GetAt(i)->name;
    return text;
}

void Fill(OverlayList& list, const std::string& letters)
{
    for (char c : letters)
        list.Add(c == '|' ? CreatePartitionSplitter() : Box(std::string(1, c)));
}

TEST(OverlayListAccess, IndicesNamesAndOwnership)
{
    OverlayList list;
    Fill(list, "AB|C");
    EXPECT_EQ(list.GetAt(-1), nullptr);
    EXPECT_EQ(list.GetAt(4), nullptr);
    EXPECT_EQ(list.IndexOf(nullptr), -1);
    EXPECT_FALSE(list.Contains(nullptr));
    EXPECT_EQ(list.FindIndex(kPartitionSplitterName), 2);
    EXPECT_EQ(list.Find("c"), nullptr);

    // Inserting at the count does not append; the object stays with the caller.
    auto extra = Box("D");
    EXPECT_FALSE(list.InsertAt(list.GetCount(), std::move(extra)));
    ASSERT_NE(extra, nullptr);
    EXPECT_TRUE(list.InsertAt(0, std::move(extra)));
    EXPECT_EQ(Spell(list), "DAB|C");

    list.Add(Box("A"));
    const COverlayObject* lowerA = list.GetAt(1);
    list.RemoveByName("A", 1);
    EXPECT_EQ(Spell(list), "DB|CA");
    EXPECT_FALSE(list.Contains(lowerA));

    std::unique_ptr<COverlayObject> taken = list.Remove(list.Find("C"), 0);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->name, "C");
    EXPECT_EQ(list.RemoveAt(10, 1), nullptr);
}

TEST(OverlayListAccess, RemoveAllDeletesEveryObjectAndTheMarker)
{
    int deletions = 0;
    {
        OverlayList list;
        list.Add(std::make_unique<Counted>("A", deletions));
        list.Add(CreatePartitionSplitter());
        list.Add(std::make_unique<Counted>("B", deletions));
        list.RemoveAll();
        EXPECT_EQ(deletions, 2);
        EXPECT_EQ(list.GetCount(), 0);
        EXPECT_EQ(list.FindIndex(kPartitionSplitterName), -1);
        list.Add(std::make_unique<Counted>("C", deletions));
    }
    EXPECT_EQ(deletions, 3);
}

TEST(OverlayListAccess, MarkerIsNeverDrawnHitOrSelected)
{
    const auto marker = CreatePartitionSplitter();
    EXPECT_EQ(marker->name, "LIST_SYSTEM_PARTITION_SPLITTER");
    EXPECT_EQ(marker->interactive, 0);
    EXPECT_EQ(marker->visible, 0);
    EXPECT_EQ(marker->selected, 0);
}

struct StackCase {
    const char* words;
    const char* before;
    char target;
    void (OverlayList::*command)(const COverlayObject*);
    const char* after;
};

class Stacking : public testing::TestWithParam<StackCase> {};

TEST_P(Stacking, MovesWithinItsPart)
{
    const StackCase& c = GetParam();
    OverlayList list;
    Fill(list, c.before);
    const COverlayObject* obj =
        c.target == '|' ? list.Find(kPartitionSplitterName) : list.Find(std::string(1, c.target));
    (list.*c.command)(obj);
    EXPECT_EQ(Spell(list), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Stacking,
    testing::Values(
        StackCase{"send to back a user object", "AB|CDE", 'E', &OverlayList::MoveToUserBottom, "AB|ECD"},
        StackCase{"send to back the object above the marker", "AB|CDE", 'C', &OverlayList::MoveToUserBottom,
                  "AB|CDE"},
        StackCase{"send to back a system object", "AB|CDE", 'B', &OverlayList::MoveToUserBottom, "BA|CDE"},
        StackCase{"send to back the bottom object", "AB|CDE", 'A', &OverlayList::MoveToUserBottom, "AB|CDE"},
        StackCase{"send to back the marker", "AB|CDE", '|', &OverlayList::MoveToUserBottom, "AB|CDE"},
        StackCase{"send to back without a marker", "ABC", 'C', &OverlayList::MoveToUserBottom, "CAB"},
        StackCase{"send backward the lowest user object", "AB|CDE", 'C', &OverlayList::SendBackward, "AB|CDE"},
        StackCase{"send backward a user object", "AB|CDE", 'D', &OverlayList::SendBackward, "AB|DCE"},
        StackCase{"send backward a system object", "AB|CDE", 'B', &OverlayList::SendBackward, "BA|CDE"},
        StackCase{"send backward the marker", "AB|CDE", '|', &OverlayList::SendBackward, "AB|CDE"},
        StackCase{"send backward without a marker", "ABC", 'C', &OverlayList::SendBackward, "ACB"},
        StackCase{"bring forward the top object", "AB|CDE", 'E', &OverlayList::BringForward, "AB|CDE"},
        StackCase{"bring forward a user object", "AB|CDE", 'C', &OverlayList::BringForward, "AB|DCE"},
        StackCase{"bring forward past the marker", "AB|CDE", 'B', &OverlayList::BringForward, "A|BCDE"},
        StackCase{"bring forward to the top", "AB|CDE", 'D', &OverlayList::BringForward, "AB|CED"},
        StackCase{"bring to front", "AB|CDE", 'C', &OverlayList::BringToTop, "AB|DEC"},
        StackCase{"bring to front an absent object", "AB|CDE", 'X', &OverlayList::BringToTop, "AB|CDE"}),
    [](const testing::TestParamInfo<StackCase>& info) { return testing_support::CaseName(info.param.words); });

// Pane 0's list with two overlapping pane-bound boxes of 40 by 40: "low" at
// (0, 0) and "high" on top at (20, 0).
class MouseProtocol : public testing::Test {
protected:
    MouseProtocol()
    {
        list.Add(Box("low", {0, 0}));
        list.Add(Box("high", {20, 0}));
        low = list.GetAt(0);
        high = list.GetAt(1);
    }

    FakeOverlayHost host;
    OverlayList list;
    COverlayObject* low = nullptr;
    COverlayObject* high = nullptr;
};

TEST_F(MouseProtocol, PressSelectsTheTopmostAndDeselectsTheRest)
{
    low->selected = 1;
    EXPECT_TRUE(list.MouseAction(0, OverlayMouse::Press, {30, 20}, 0));
    EXPECT_EQ(high->dragging, 1);
    EXPECT_EQ(high->selected, 1);
    EXPECT_EQ(low->selected, 0);
    EXPECT_EQ(list.GetSelected(), high);
}

TEST_F(MouseProtocol, HiddenAndInertObjectsLetThePressThrough)
{
    high->visible = 0;
    EXPECT_TRUE(list.MouseAction(0, OverlayMouse::Press, {30, 20}, 0));
    EXPECT_EQ(low->dragging, 1);
    low->dragging = 0;
    high->visible = 1;
    high->interactive = 0;
    EXPECT_TRUE(list.MouseAction(0, OverlayMouse::Press, {30, 20}, 0));
    EXPECT_EQ(high->dragging, 0);
    EXPECT_EQ(low->dragging, 1);
}

TEST_F(MouseProtocol, PressOnNothingOnlyClearsSelections)
{
    EXPECT_FALSE(list.MouseAction(0, OverlayMouse::Press, {500, 500}, 0));
    high->selected = 1;
    EXPECT_TRUE(list.MouseAction(0, OverlayMouse::Press, {500, 500}, 0));
    EXPECT_EQ(high->selected, 0);
    // No pane: nothing is hit, but the selection still goes.
    low->selected = 1;
    EXPECT_TRUE(list.MouseAction(-1, OverlayMouse::Press, {30, 20}, 0));
    EXPECT_EQ(low->selected, 0);
    EXPECT_EQ(low->dragging, 0);
    EXPECT_FALSE(list.MouseAction(0, OverlayMouse::Move, {30, 20}, 0));
    low->selected = 1;
    EXPECT_TRUE(list.MouseAction(0, OverlayMouse::Move, {30, 20}, 0));
    EXPECT_FALSE(list.MouseAction(0, 7, {30, 20}, 0));
}

TEST_F(MouseProtocol, MoveDragsAndReleaseEndsTheDrag)
{
    list.MouseAction(0, OverlayMouse::Press, {50, 20}, 0);
    EXPECT_TRUE(list.MouseAction(0, OverlayMouse::Move, {60, 30}, 0));
    EXPECT_EQ(high->shape.GetPosition(), (win::POINT{30, 10}));
    // A dragged object is not hit: the point falls through to low's handle.
    EXPECT_EQ(list.HitObject(0, {40, 20}, 0, 0), low);
    EXPECT_TRUE(list.MouseAction(0, OverlayMouse::Release, {60, 30}, 0));
    EXPECT_EQ(high->dragging, 0);
    EXPECT_EQ(high->selected, 1);
    EXPECT_EQ(list.HitObject(0, {40, 20}, 0, 0), high);
}

TEST_F(MouseProtocol, AspectKeyHoldsTheStartRatioForEachMove)
{
    high->shape = OverlayShape({20, 0}, 40, 20, 0);
    list.MouseAction(0, OverlayMouse::Press, {60, 20}, 0);
    ASSERT_EQ(high->dragHandle, OverlayHit::HitBottomRight);
    list.MouseAction(0, OverlayMouse::Move, {80, 22}, 1);
    EXPECT_DOUBLE_EQ(high->shape.GetWidth(), 60);
    EXPECT_DOUBLE_EQ(high->shape.GetHeight(), 30);
    EXPECT_EQ(high->lockAspect, 0);
    list.MouseAction(0, OverlayMouse::Move, {90, 22}, 1);
    EXPECT_DOUBLE_EQ(high->shape.GetWidth() / high->shape.GetHeight(), 2);
    list.MouseAction(0, OverlayMouse::Move, {90, 22}, 0);
    EXPECT_DOUBLE_EQ(high->shape.GetHeight(), 22);
}

TEST_F(MouseProtocol, HitObjectFilters)
{
    EXPECT_EQ(list.HitObject(0, {30, 20}, 0, 0), high);
    EXPECT_EQ(list.HitObject(4, {30, 20}, 0, 0), nullptr);
    high->hasContextMenu = 0;
    EXPECT_EQ(list.HitObject(0, {30, 20}, 0, 1), low);
    low->interactive = 0;
    EXPECT_EQ(list.HitObject(0, {30, 20}, 1, 0), high);
    EXPECT_EQ(list.HitObject(0, {30, 20}, 1, 1), nullptr);
}

TEST(ImageBoundObjects, FollowMirrorsAndTurnsOfTheirImage)
{
    OverlayList list;
    list.Add(Box("pane"));
    auto bound = Box("image", {10, 20}, 30);
    bound->imageBound = 1;
    list.Add(std::move(bound));
    const GdiRect image(0, 0, 99, 49);
    list.MirrorImageBoundX(image);
    EXPECT_EQ(list.GetAt(0)->shape, OverlayShape({0, 0}, 40, 40, 0));
    EXPECT_EQ(list.GetAt(1)->shape.GetBoundingRect(), (GdiRect{58, 20, 88, 50}));
    EXPECT_DOUBLE_EQ(list.GetAt(1)->shape.GetWidth(), -30);
    list.MirrorImageBoundY(image);
    EXPECT_EQ(list.GetAt(1)->shape.GetBoundingRect(), (GdiRect{58, -2, 88, 28}));
    list.RotateImageBound(image, 180);
    EXPECT_EQ(list.GetAt(1)->shape.GetBoundingRect(), (GdiRect{12, 22, 42, 52}));
    EXPECT_DOUBLE_EQ(list.GetAt(1)->shape.GetAngle(), 180);
}

// Two test documents (the second without a list) and the layout's panes.
class AllLists : public testing::Test {
protected:
    AllLists()
    {
        host.docLists = {&doc, nullptr};
        host.paneDocLists[1] = &doc;
        for (size_t i = 0; i < 4; ++i)
            host.paneLists[i] = &panes[i];
        doc.Add(Box("doc", {0, 0}));
        for (auto& pane : panes)
            pane.Add(Box("pane", {0, 0}));
    }

    FakeOverlayHost host;
    OverlayList doc;
    OverlayList panes[4];
};

TEST_F(AllLists, SelectedOverlayPrefersTheTestDocuments)
{
    panes[0].GetAt(0)->selected = 1;
    EXPECT_EQ(GetSelectedOverlay(), panes[0].GetAt(0));
    doc.GetAt(0)->selected = 1;
    EXPECT_EQ(GetSelectedOverlay(), doc.GetAt(0));
    EXPECT_TRUE(DeselectAllOverlays());
    EXPECT_EQ(GetSelectedOverlay(), nullptr);
    EXPECT_FALSE(DeselectAllOverlays());
}

TEST_F(AllLists, MouseActionReachesThePaneDocumentAndTheShownPanes)
{
    host.shownPanes = 2;
    // Pane 1's cell starts at x 1000; the document's box and pane 1's own
    // box are both under the point, pane 0's is not.
    EXPECT_TRUE(OverlayMouseAction(1, OverlayMouse::Press, {1010, 10}, 0));
    EXPECT_EQ(doc.GetAt(0)->dragging, 1);
    EXPECT_EQ(panes[1].GetAt(0)->dragging, 1);
    EXPECT_EQ(panes[0].GetAt(0)->dragging, 0);
    // A pane that is not shown gets no action.
    panes[2].GetAt(0)->selected = 1;
    OverlayMouseAction(1, OverlayMouse::Release, {1010, 10}, 0);
    EXPECT_EQ(panes[2].GetAt(0)->selected, 1);
    EXPECT_EQ(doc.GetAt(0)->dragging, 0);
}

TEST_F(AllLists, RemoveEverywhereAndRemoveAll)
{
    const COverlayObject* target = panes[3].GetAt(0);
    std::unique_ptr<COverlayObject> back = RemoveOverlayEverywhere(target, 0);
    EXPECT_EQ(back.get(), target);
    EXPECT_EQ(panes[3].GetCount(), 0);
    EXPECT_EQ(RemoveOverlayEverywhere(doc.GetAt(0), 1), nullptr);
    EXPECT_EQ(doc.GetCount(), 0);
    RemoveAllOverlays();
    for (const auto& pane : panes)
        EXPECT_EQ(pane.GetCount(), 0);
}

TEST(AllListsWithoutAHost, FindNothing)
{
    EXPECT_FALSE(OverlayMouseAction(0, OverlayMouse::Press, {0, 0}, 0));
    EXPECT_EQ(GetSelectedOverlay(), nullptr);
    EXPECT_FALSE(DeselectAllOverlays());
}

} // namespace
