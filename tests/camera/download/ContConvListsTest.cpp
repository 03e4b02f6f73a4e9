#include "camera/download/ContConvLists.h"

#include "camera/download/SceneParam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using conversion::ContFCParams;
using conversion::FCParam;

namespace {

FCParam Job(const std::string& head, const std::string& number, int32_t segment, int32_t enabled = 1)
{
    FCParam job;
    job.enabled = enabled;
    job.cameraHead = head;
    job.cameraNumber = number;
    job.segment = segment;
    job.SetSrcFile("/cam/old.tvr");
    return job;
}

SceneParam Scene(int32_t segment, const std::string& outBase)
{
    SceneParam scene;
    scene.m_iSegNo = segment;
    scene.m_ConvType.type = 1;
    scene.SetOutputBase(outBase.c_str());
    return scene;
}

ContFCParams List(std::vector<FCParam> jobs)
{
    ContFCParams list;
    list.jobs = std::move(jobs);
    return list;
}

} // namespace

TEST(ContConvLists, SetCopiesAndMarksEachListApartAndClearOnlyUnmarks)
{
    ContConvLists lists;
    EXPECT_FALSE(lists.IsList1Set());
    EXPECT_FALSE(lists.IsList2Set());

    lists.SetContConvList1(List({Job("1", "1", 1), Job("1", "2", 1)}));
    lists.SetContConvList2(List({Job("9", "9", 9)}));
    EXPECT_TRUE(lists.IsList1Set());
    EXPECT_TRUE(lists.IsList2Set());
    EXPECT_EQ(lists.List1().jobs.size(), 2u);
    ASSERT_EQ(lists.List2().jobs.size(), 1u);
    EXPECT_EQ(lists.List2().jobs[0].cameraHead, "9");

    // A second set replaces the list rather than adding to it.
    lists.SetContConvList1(List({Job("5", "5", 5)}));
    ASSERT_EQ(lists.List1().jobs.size(), 1u);
    EXPECT_EQ(lists.List1().jobs[0].cameraHead, "5");

    lists.ClearContConvList2();
    EXPECT_TRUE(lists.IsList1Set());
    EXPECT_FALSE(lists.IsList2Set());
    lists.ClearContConvList1();
    EXPECT_FALSE(lists.IsList1Set());
}

TEST(ContConvLists, EachListKeepsItsOwnValue)
{
    ContConvLists lists;
    lists.SetContConvValue(1, 7);
    lists.SetContConvValue(0, -3);
    EXPECT_EQ(lists.GetContConvValue(1), 7);
    EXPECT_EQ(lists.GetContConvValue(5), 7); // any non-zero names the first list
    EXPECT_EQ(lists.GetContConvValue(0), -3);
}

TEST(ContConvLists, SceneOutputGoesToTheFirstEnabledJobWithTheSameKey)
{
    struct Case {
        const char* what;
        std::vector<FCParam> jobs;
        std::string head, number;
        int32_t segment;
        int matched; // index of the job that takes the file; -1 none
    };
    const Case cases[] = {
        {"exact key", {Job("0012", "2", 3)}, "0012", "2", 3, 0},
        {"other segment", {Job("0012", "2", 3)}, "0012", "2", 4, -1},
        {"other number", {Job("0012", "2", 3)}, "0012", "1", 3, -1},
        {"other head", {Job("0013", "2", 3)}, "0012", "2", 3, -1},
        {"disabled job skipped", {Job("0012", "2", 3, 0), Job("0012", "2", 3)}, "0012", "2", 3, 1},
        {"first match only", {Job("0012", "2", 3), Job("0012", "2", 3)}, "0012", "2", 3, 0},
        {"match after others", {Job("0012", "1", 3), Job("0011", "2", 3), Job("0012", "2", 3)}, "0012", "2", 3, 2},
        // The parts are joined with "_", so a split at another place of the
        // same characters is the same key.
        {"joined key", {Job("A_1", "2", 3)}, "A", "1_2", 3, 0},
        {"default number text", {Job("0012", "---", 1)}, "0012", "---", 1, 0},
    };
    for (const Case& c : cases) {
        ContConvLists lists;
        lists.SetContConvList1(List(c.jobs));
        const bool took = lists.AssignContConvSource(c.head, c.number, Scene(c.segment, "/out/scene3.tvr"));
        EXPECT_EQ(took, c.matched >= 0) << c.what;
        const std::vector<FCParam>& jobs = lists.List1().jobs;
        for (size_t i = 0; i < jobs.size(); ++i) {
            const bool expected = static_cast<int>(i) == c.matched;
            EXPECT_EQ(jobs[i].srcPath, expected ? "/out/scene3.tvr" : "/cam/old.tvr") << c.what << " job " << i;
            EXPECT_EQ(jobs[i].srcName, expected ? "scene3" : "old") << c.what << " job " << i;
        }
    }
}

TEST(ContConvLists, ImageSequenceSceneGivesItsFirstFrameFile)
{
    ContConvLists lists;
    lists.SetContConvList1(List({Job("1", "1", 1)}));
    SceneParam scene = Scene(1, "/out/seq");
    scene.m_ConvType.type = 2;
    ASSERT_NE(scene.GetFirstOutputFile(), "/out/seq");
    EXPECT_TRUE(lists.AssignContConvSource("1", "1", scene));
    EXPECT_EQ(lists.List1().jobs[0].srcPath, scene.GetFirstOutputFile());
}

TEST(ContConvLists, NothingIsAssignedWithoutAMarkedFirstListWithJobs)
{
    const SceneParam scene = Scene(1, "/out/a.tvr");
    {
        ContConvLists lists; // never set
        EXPECT_FALSE(lists.AssignContConvSource("1", "1", scene));
    }
    {
        ContConvLists lists; // set, then unmarked: the jobs stay but take nothing
        lists.SetContConvList1(List({Job("1", "1", 1)}));
        lists.ClearContConvList1();
        EXPECT_FALSE(lists.AssignContConvSource("1", "1", scene));
        EXPECT_EQ(lists.List1().jobs[0].srcPath, "/cam/old.tvr");
    }
    {
        ContConvLists lists; // marked but empty
        lists.SetContConvList1(List({}));
        EXPECT_FALSE(lists.AssignContConvSource("1", "1", scene));
    }
    {
        ContConvLists lists; // only the second list holds the job
        lists.SetContConvList2(List({Job("1", "1", 1)}));
        EXPECT_FALSE(lists.AssignContConvSource("1", "1", scene));
        EXPECT_EQ(lists.List2().jobs[0].srcPath, "/cam/old.tvr");
    }
}
