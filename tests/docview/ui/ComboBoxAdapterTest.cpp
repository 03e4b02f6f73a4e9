// The block list filling real combo boxes.

#include "docview/ui/ComboBoxAdapter.h"
#include "recfile/SbiList.h"

#include <gtest/gtest.h>

#include <QComboBox>

namespace {

QStringList Items(const QComboBox& c)
{
    QStringList items;
    for (int i = 0; i < c.count(); ++i)
        items << c.itemText(i);
    return items;
}

TEST(ComboBoxAdapter, BlockListFillsQtCombos)
{
    QComboBox blockBox;
    QComboBox lastBox;
    ComboBoxAdapter block(&blockBox);
    ComboBoxAdapter last(&lastBox);

    SBILIST single;
    single.SetSingleBlock(0, 99, "", 0);
    single.FillBlockCombos(&block, nullptr, &last);
    EXPECT_EQ(Items(blockBox), QStringList{"1"});
    EXPECT_FALSE(blockBox.isEnabled());

    SBILIST multi(0, "3/0 200101120000 000 000 0.9/1 200101120001 000 000 10.19/2 200101120002 000 000 20.29", 1);
    multi.FillBlockCombos(&block, nullptr, &last);
    EXPECT_EQ(Items(blockBox), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(blockBox.isEnabled());
    EXPECT_EQ(blockBox.currentText(), "1");
    EXPECT_EQ(lastBox.currentText(), "3");

    blockBox.setCurrentIndex(1);
    multi.FillBlockCombos(&block, nullptr, &last);
    EXPECT_EQ(blockBox.currentText(), "2");

    ComboBoxAdapter none(nullptr);
    multi.FillBlockCombos(&none, nullptr, nullptr);
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_EQ(none.GetCurSel(), -1);
}

} // namespace
