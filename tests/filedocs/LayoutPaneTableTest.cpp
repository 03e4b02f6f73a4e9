// The layout's pane table names documents the way their owners allow: a
// document whose last owner went while a pane still named it (the program's
// end frees the documents before the test list) reads as an empty pane and
// is never touched; a snapshot taken before keeps its document alive.

#include "docview/DocTestKinds.h"
#include "docview/DocTestPorts.h"
#include "filedocs/LayoutPanes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(LayoutPaneTable, ADocumentFreedWhileNamedReadsAsAnEmptyPane)
{
    FakeSettings settings;
    LayoutPaneTable table;
    auto first = std::make_shared<TestDoc>();
    auto second = std::make_shared<TestDoc>();
    std::weak_ptr<TestDoc> secondGone = second;
    table.SetPaneDoc(0, first.get());
    table.SetPaneDoc(2, second.get());
    ASSERT_EQ(table.CountPaneDocs(), 2);

    second.reset(); // freed as the program's end frees it, still in pane 2
    ASSERT_TRUE(secondGone.expired());
    EXPECT_EQ(table.GetPaneDoc(2), nullptr);
    EXPECT_EQ(table.CountPaneDocs(), 1);
    ASSERT_TRUE(table.SwapPanes(2, 3));
    const LayoutPaneSnapshot snapshot = table.Snapshot();
    EXPECT_EQ(snapshot.Doc(0), first.get());
    EXPECT_EQ(snapshot.Doc(3), nullptr);
}

TEST(LayoutPaneTable, ASnapshotKeepsItsDocumentsPastTheirLastOwner)
{
    FakeSettings settings;
    LayoutPaneTable table;
    auto doc = std::make_shared<TestDoc>();
    std::weak_ptr<TestDoc> watch = doc;
    table.SetPaneDoc(1, doc.get());
    LayoutPaneSnapshot snapshot = table.Snapshot();
    doc.reset();
    ASSERT_FALSE(watch.expired()) << "the snapshot's pin owns it";
    EXPECT_EQ(snapshot.Doc(1)->GetDocType(), TestDoc().GetDocType());
    EXPECT_NE(table.GetPaneDoc(1), nullptr);
    snapshot = {};
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(table.GetPaneDoc(1), nullptr);
    EXPECT_EQ(table.Snapshot().Doc(1), nullptr);
}

TEST(LayoutPaneTable, ADocumentWithoutASharedOwnerIsNamedAsItIs)
{
    FakeSettings settings;
    LayoutPaneTable table;
    TestDoc doc;
    table.SetPaneDoc(0, &doc);
    EXPECT_EQ(table.GetPaneDoc(0), &doc);
    EXPECT_EQ(table.Snapshot().Doc(0), &doc);
    table.SetPaneDoc(0, nullptr);
    EXPECT_EQ(table.CountPaneDocs(), 0);
}

} // namespace
