// The download scene list: checks, double-clicks, file-name edits and tips
// go to the parent; column widths survive the list.

#include "NoticeLog.h"

#include "controls/TimeTexts.h"
#include "controls/ui/InPlaceEdit.h"
#include "controls/ui/SceneListCtrl.h"
#include "foundation/IniFile.h"
#include "support/TempDir.h"

#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include <memory>

namespace {

using controls::ListNotice;

controls::SceneListEntry Scene(const std::string& name, bool checked)
{
    controls::SceneListEntry s;
    s.cameraName = name;
    s.typeText = "BZ8";
    s.cameraNumber = 1;
    s.segment = 2;
    s.recStart = controls::kNoTimeStart;
    s.recEnd = 1.0;
    s.frameRate = 500;
    s.saveStart = 0.25;
    s.saveEnd = 0.75;
    s.blocks.SetSingleBlock(0, 499, "", 0);
    s.saveFormatCount = 1;
    s.outputName = name + "_out";
    s.outputFolder = "/tmp/out";
    s.statusText = "Wait";
    s.framesText = "500";
    s.checked = checked;
    return s;
}

class SceneList : public testing::Test {
public:
    void SetUp() override
    {
        win::SetStringLanguage(win::LANG_ENGLISH_US);
        list = std::make_unique<CSceneListCtrl>(nullptr, 1377);
        Build(*list, {.showTimes = false});
        log = std::make_unique<NoticeLog>(*list);
        list->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(list.get()));
    }

    void Build(CSceneListCtrl& l, const controls::ScenePositionMode& mode)
    {
        l.resize(1400, 300);
        l.SetSettingsPath(ini);
        l.SetPositionMode(mode);
        l.InitColumns();
        l.FillSceneList({Scene("A", true), Scene("B", false), Scene("C", true)});
    }

    QPoint Cell(int row, int column) const { return list->GetCellRect(row, column).center(); }
    void Click(const QPoint& p) { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, p); }

    testing_support::TempDir dir;
    std::string ini = (dir / "VARIR.ini").string();
    std::unique_ptr<CSceneListCtrl> list;
    std::unique_ptr<NoticeLog> log;
};

TEST_F(SceneList, RowsShowCollectiveThenScenes)
{
    ASSERT_EQ(list->GetItemCount(), 4);
    EXPECT_EQ(list->GetItemText(0, 0), "Collective");
    EXPECT_TRUE(list->GetCheck(0));
    EXPECT_FALSE(list->GetCheck(2));
    EXPECT_EQ(list->headerItem()->text(4), "Rec. Top[F]");
    EXPECT_EQ(list->GetItemText(1, 4), "---");
    EXPECT_EQ(list->GetItemText(1, 5), "500");
    EXPECT_EQ(list->GetItemText(1, 7), "125");
    EXPECT_EQ(list->GetItemText(1, 9), "tvr");
    EXPECT_EQ(list->GetItemText(3, 10), "C_out");
}

TEST_F(SceneList, CheckBoxClickAsksTheParentAndLeavesTheBox)
{
    Click(list->GetStateRect(0).center());
    Click(list->GetStateRect(2).center());
    const auto checks = log->Of(controls::kSceneCheckClicked);
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0].row, 0);
    EXPECT_EQ(checks[0].value, 0);
    EXPECT_EQ(checks[1].row, 2);
    EXPECT_EQ(checks[1].value, 1);
    EXPECT_TRUE(list->GetCheck(0));
    EXPECT_FALSE(list->GetCheck(2));
}

TEST_F(SceneList, FileNameClickAsksToEditOnlyOnASelectedRow)
{
    Click(Cell(2, 10));
    EXPECT_TRUE(log->Of(controls::kBeginLabelEdit).empty());
    EXPECT_TRUE(list->IsRowSelected(2));
    Click(Cell(2, 10));
    const auto begin = log->Of(controls::kBeginLabelEdit);
    ASSERT_EQ(begin.size(), 1u);
    EXPECT_EQ(begin[0].text, "Edit_OK");
    EXPECT_EQ(begin[0].controlId, 1377);
    EXPECT_EQ(begin[0].row, 2);
    EXPECT_EQ(begin[0].column, 10);
}

TEST_F(SceneList, EachFileNameEditEndsWithOneReport)
{
    // The parent accepts the request and the edited name.
    log->answer = [this](ListNotice& n) {
        if (n.message == controls::kBeginLabelEdit)
            list->BeginSceneEdit(n);
        if (n.message == controls::kEndLabelEdit)
            n.result = 1;
    };
    struct Case {
        const char* name;
        std::function<void(SceneList&)> end;
        size_t reports;
        QString stored;
        int selected;
    };
    const Case cases[] = {
        {"Enter", [](SceneList& t) { QTest::keyClick(t.list->SceneEdit(), Qt::Key_Return); }, 1, "new", 2},
        {"FocusLost", [](SceneList& t) { t.Click(t.Cell(3, 1)); }, 1, "new", 3},
        {"Escape", [](SceneList& t) { QTest::keyClick(t.list->SceneEdit(), Qt::Key_Escape); }, 0, "B_out", 2},
        // Stopped by the program: nothing reported, the edited row selected.
        {"Stopped",
         [](SceneList& t) {
             t.list->SetRowSelected(2, false);
             t.list->StopSceneEdit();
         },
         0, "B_out", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->SetItemText(2, 10, "B_out");
        list->SetRowSelected(2, true);
        log->notices.clear();
        Click(Cell(2, 10));
        ASSERT_TRUE(list->IsEditing());
        EXPECT_EQ(list->SceneEdit()->selectedText(), "B_out");
        QTest::keyClicks(list->SceneEdit(), "new");
        c.end(*this);
        QApplication::processEvents();
        const auto ended = log->Of(controls::kEndLabelEdit);
        ASSERT_EQ(ended.size(), c.reports);
        if (c.reports) {
            EXPECT_EQ(ended[0].text, "new");
        }
        EXPECT_FALSE(list->IsEditing());
        EXPECT_EQ(list->GetItemText(2, 10), c.stored);
        EXPECT_TRUE(list->IsRowSelected(c.selected));
    }
}

TEST_F(SceneList, RefusedOrRewrittenNames)
{
    log->answer = [this](ListNotice& n) {
        if (n.message == controls::kBeginLabelEdit) {
            list->BeginSceneEdit(n);
        } else if (n.message == controls::kEndLabelEdit) {
            n.result = n.text == "bad" ? 0 : 1;
            n.text += ".tvr";
        }
    };
    list->SetRowSelected(1, true);
    Click(Cell(1, 10));
    list->SceneEdit()->setText("bad");
    QTest::keyClick(list->SceneEdit(), Qt::Key_Return);
    EXPECT_EQ(list->GetItemText(1, 10), "A_out");
    Click(Cell(1, 10));
    list->SceneEdit()->setText("good");
    QTest::keyClick(list->SceneEdit(), Qt::Key_Return);
    EXPECT_EQ(list->GetItemText(1, 10), "good.tvr");
}

TEST_F(SceneList, DoubleClicksArePostedByColumnAction)
{
    for (int column : {7, 9, 10, 11, 4})
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, Cell(2, column));
    EXPECT_TRUE(log->Of(controls::kSceneSaveRangeDblClk).empty());
    QApplication::processEvents();
    std::vector<std::pair<uint32_t, int>> posted;
    for (const auto& n : log->notices)
        if (n.message >= controls::kSceneSaveRangeDblClk && n.message <= controls::kSceneSaveFolderDblClk)
            posted.push_back({n.message, n.column});
    EXPECT_EQ(posted, (std::vector<std::pair<uint32_t, int>>{{controls::kSceneSaveRangeDblClk, 7},
                                                              {controls::kSceneSaveTypeDblClk, 9},
                                                              {controls::kSceneSaveFolderDblClk, 11}}));
}

TEST_F(SceneList, InactiveListIgnoresTheMouse)
{
    list->SetActive(false);
    Click(list->GetStateRect(1).center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, Cell(1, 11));
    QApplication::processEvents();
    EXPECT_TRUE(log->notices.empty());
}

TEST_F(SceneList, ParentTipFirstThenStoredTip)
{
    log->answer = [](ListNotice& n) {
        if (n.message == controls::kSceneTipText && n.row == 1 && n.column == 11)
            n.text = "full folder path";
    };
    EXPECT_EQ(list->TipTextAt(Cell(1, 11)), "full folder path");
    EXPECT_EQ(list->TipTextAt(Cell(2, 11)), "/tmp/out");
    const auto asked = log->Of(controls::kSceneTipText);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().row, 2);
}

TEST_F(SceneList, ColumnWidthsSurviveTheList)
{
    list->SetColumnWidth(0, 140);
    list->SetColumnWidth(10, 222);
    const std::vector<std::string> names = list->ColumnNames();
    list.reset();
    EXPECT_EQ(RIniFile(ini).GetInt("DownLoadListWidth", "Items", 0), 14);
    EXPECT_EQ(RIniFile(ini).GetString("DownLoadListWidth", "ItemName10", ""), "File name");

    CSceneListCtrl again;
    Build(again, {.showTimes = true});
    EXPECT_EQ(again.GetColumnWidth(0), 140);
    EXPECT_EQ(again.GetColumnWidth(10), 222);
    EXPECT_EQ(again.GetColumnWidth(1), 50);
    EXPECT_EQ(again.headerItem()->text(4), "Rec. Top[sec]");
    EXPECT_EQ(again.GetItemText(1, 7), "+0.250000");
}

TEST_F(SceneList, TwelveColumnLayoutWritesByHeading)
{
    CSceneListCtrl narrow;
    narrow.SetShowRateColumn(false);
    narrow.SetSettingsPath((dir / "other.ini").string());
    narrow.InitColumns();
    narrow.FillSceneList({Scene("A", false)});
    ASSERT_EQ(narrow.GetColumnCount(), 12);
    EXPECT_EQ(narrow.GetItemText(1, 9), "A_out");
    EXPECT_EQ(narrow.GetItemText(1, 10), "Wait");
    narrow.SetFolderText(1, "/ignored");
    narrow.SetStatusText(1, "Done");
    EXPECT_EQ(narrow.GetItemText(1, 10), "Done");
    EXPECT_EQ(narrow.GetColumnAction(9), 2);
}

} // namespace
