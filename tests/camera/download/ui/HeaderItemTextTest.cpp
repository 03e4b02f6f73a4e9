// A list column's header text: cut at 255 characters, empty for a column
// the list does not have.

#include "camera/download/ui/HeaderItemText.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

TEST(HeaderItemText, ColumnsOfTheListAndBeyond)
{
    QTreeWidget list;
    list.setHeaderLabels({QStringLiteral("Camera"), QString(300, QLatin1Char('x'))});
    EXPECT_EQ(GetHeaderItemText(list, 0), QStringLiteral("Camera"));
    EXPECT_EQ(GetHeaderItemText(list, 1), QString(255, QLatin1Char('x')));
    EXPECT_EQ(GetHeaderItemText(list, 2), QString());
    EXPECT_EQ(GetHeaderItemText(list, -1), QString());
}
