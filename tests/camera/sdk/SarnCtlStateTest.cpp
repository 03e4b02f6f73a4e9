// Node states, state names and the synchronisation mask record.

#include "camera/sdk/CSarnCtl.h"
#include "camera/sdk/CSyncStatusMaskParam.h"

#include <gtest/gtest.h>

using camsdk::CSarnCtl;
using camsdk::CSyncStatusMaskParam;

namespace {

TEST(SarnCtlStates, ListGrowsWithUnknownNodesAsState3)
{
    CSarnCtl ctl;
    ctl.SetNodeState(1, 0);
    ctl.SetNodeState(2, 2);
    ctl.SetNodeState(5, 4);
    EXPECT_EQ(ctl.GetNodeStates(), (std::vector<int32_t>{0, 2, 3, 3, 4}));
    ctl.SetNodeState(0, 0);
    ctl.SetNodeState(-3, 0);
    EXPECT_EQ(ctl.GetNodeStates().size(), 5u);
}

TEST(SarnCtlStates, IdleMeansState0Or2)
{
    CSarnCtl ctl;
    ctl.SetNodeState(1, 0);
    ctl.SetNodeState(2, 2);
    ctl.SetNodeState(3, 5);
    EXPECT_TRUE(ctl.IsNodeIdle(1));
    EXPECT_TRUE(ctl.IsNodeIdle(2));
    EXPECT_FALSE(ctl.IsNodeIdle(3));
    EXPECT_FALSE(ctl.IsNodeIdle(4));
    EXPECT_FALSE(ctl.IsNodeIdle(0));
}

TEST(SarnCtlStates, Names)
{
    const std::vector<std::pair<int32_t, const char*>> names = {
        {0, "Detached"}, {1, "Detached"}, {2, "WAIT"},   {3, "READY"},   {7, "REC"},     {16, "SEGMENU"},
        {19, "FATAL"},   {21, "REC"},     {22, "CANCEL"}, {23, "UNKNOWN"}, {-1, "UNKNOWN"}, {-100, "UNKNOWN"},
    };
    for (const auto& [value, name] : names)
        EXPECT_EQ(CSarnCtl::GetStateName(value), name) << value;
    EXPECT_TRUE(CSarnCtl::IsState18(18));
    EXPECT_FALSE(CSarnCtl::IsState3(4));
    EXPECT_TRUE(CSarnCtl::IsStateNone(-1));
}

TEST(SyncStatusMask, FromThreeFlags)
{
    EXPECT_EQ(CSyncStatusMaskParam(false, false, true).Text(), "00111");
    EXPECT_EQ(CSyncStatusMaskParam(true, false, false).Text(), "11001");
    EXPECT_EQ(CSyncStatusMaskParam(false, true, false).Text(), "00011");
}

TEST(SyncStatusMask, FromText)
{
    const CSyncStatusMaskParam shortText("1010");
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(shortText.Flag(k), 0) << k;
    EXPECT_EQ(shortText.Text(), "1010");
    EXPECT_EQ(CSyncStatusMaskParam("10102").ToString(), "10100");
    EXPECT_FALSE(CSyncStatusMaskParam("00001").IsAnySet());
    EXPECT_TRUE(CSyncStatusMaskParam("00010").IsAnySet());
}

} // namespace
