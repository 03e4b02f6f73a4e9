// The chip-selection display's camera cells: one per trimmed
// "model,head", the layout by firmware version, and the labels drawn.

#include "camera/bar/CameraBarCells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A cell that keeps what it was given.
struct RecordedCell : CameraCell {
    bool ver124 = false;
    std::vector<std::string> selections;
    std::vector<CameraCellItem> items;
    std::vector<std::pair<int16_t, std::string>> updates;
    void SetChipSelection(const CChpSelParam& chips) override { selections.push_back(chips.ToString()); }
    const std::vector<CameraCellItem>& Items() const override { return items; }
    const CameraCellItem* CurrentItem() const override { return items.empty() ? nullptr : &items.front(); }
    void UpdateCell(int16_t segment, const Bitmap*, const std::string& label, int32_t) override
    {
        updates.emplace_back(segment, label);
    }
};

struct RecordedCells : CameraCellFactory {
    std::unique_ptr<CameraCell> Create(bool ver124, const CVeltranoKtTbl&) override
    {
        auto cell = std::make_unique<RecordedCell>();
        cell->ver124 = ver124;
        made.push_back(cell.get());
        return cell;
    }
    std::vector<RecordedCell*> made;
};

TEST(CameraBarCells, CellsByKeyAndVersion)
{
    auto cells = std::make_shared<RecordedCells>();
    CameraBarCells bar;
    bar.SetFactory(cells);
    const CVeltranoKtTbl table;
    struct Case {
        const char* model;
        const char* version;
        bool ver124;
    };
    for (const Case c : {Case{"A", "1.23", false}, Case{"B", "1.24", true}, Case{"C", "1.3", true}}) {
        bar.Add(c.model, "1", c.version, CChpSelParam("1 00000001"), table);
        auto* cell = static_cast<RecordedCell*>(bar.Find(c.model, "1"));
        ASSERT_NE(cell, nullptr) << c.version;
        EXPECT_EQ(cell->ver124, c.ver124) << c.version;
    }
    EXPECT_EQ(CameraBarCells::Key("  bz8 ", "2 "), "bz8,2");
    bar.Add(" A ", "1 ", "1.30", CChpSelParam("1 00000011"), table);
    ASSERT_EQ(cells->made.size(), 3U) << "the same key only takes the selection";
    EXPECT_EQ(cells->made[0]->selections.size(), 2U);
    EXPECT_FALSE(cells->made[0]->ver124);
    EXPECT_EQ(bar.Find("a", "1"), nullptr) << "keys are case-sensitive";
    EXPECT_EQ(bar.FindItem("Z", "1"), nullptr);

    RecordedCell& a = *cells->made[0];
    bar.Update("A", "1", 0, nullptr, "", 0);
    bar.Update("Z", "1", 1, nullptr, "", 0);
    EXPECT_TRUE(a.updates.empty()) << "segment 0 and an unknown key draw nothing";
    bar.Update("A", "1", 2, nullptr, "", 0);
    a.items = {{1, "first"}, {3, "third"}};
    EXPECT_EQ(bar.FindItem("A", "1"), &a.items.front());
    bar.Update("A", "1", 3, nullptr, "", 0);
    bar.Update("A", "1", 3, nullptr, "given", 0);
    EXPECT_EQ(a.updates, (std::vector<std::pair<int16_t, std::string>>{
                             {2, "A   0001[2]"}, {3, "third[3]"}, {3, "given"}}));

    bar.Clear();
    EXPECT_EQ(bar.Find("A", "1"), nullptr);
}

} // namespace
