// Range-check records and the layout record.

#include "controls/GuiParam.h"
#include "controls/RangeChkSts.h"

#include <gtest/gtest.h>

namespace {

TEST(GuiParam, ReadsSevenNumbersAndWritesThemBack)
{
    const CGuiParam p("5,10,20,30,40,1,0");
    EXPECT_EQ(p.m_nID, 5);
    EXPECT_EQ(p.m_nX, 10);
    EXPECT_EQ(p.m_nY, 20);
    EXPECT_EQ(p.m_nWidth, 30);
    EXPECT_EQ(p.m_nHeight, 40);
    EXPECT_EQ(p.m_nFlag1, 1);
    EXPECT_EQ(p.m_nFlag2, 0);
    EXPECT_EQ(p.m_nKind, 2);
    EXPECT_EQ(p.ToString(), "5,10,20,30,40,1,0");
}

TEST(GuiParam, MissingOrBrokenFieldsStayZero)
{
    struct Case {
        const char* text;
        const char* back;
    };
    const Case cases[] = {
        {"", "0,0,0,0,0,0,0"},
        {"7,8", "7,8,0,0,0,0,0"},
        {"7,x,9", "7,0,0,0,0,0,0"},
        {"-3,4,5,6,7,1,1", "-3,4,5,6,7,1,1"},
    };
    for (const Case& c : cases) {
        const CGuiParam p{std::string(c.text)};
        EXPECT_EQ(p.ToString(), c.back) << c.text;
        EXPECT_EQ(p.m_nKind, 2);
    }
    const CGuiParam built(1, 2, 3, 4, 5, 0, 1, 9);
    EXPECT_EQ(built.ToString(), "1,2,3,4,5,0,1");
    EXPECT_EQ(built.m_nKind, 9);
}

TEST(RangeChkSts, CopiesCarryEveryResultAndTheName)
{
    SceneRangeSts scene;
    scene.m_strName = "rec01";
    for (int16_t b = 0; b < 3; ++b) {
        RangeChkSts r;
        r.m_nBlock = b;
        r.m_dBlockStart = b * 10.0;
        r.m_dBlockEnd = b * 10.0 + 5.0;
        r.InitStart(b + 0.5, b);
        r.InitEnd(b + 4.5, 10 + b);
        scene.push_back(r);
    }
    SceneRangeSts copy(scene);
    SceneRangeSts assigned;
    assigned.push_back(RangeChkSts{});
    assigned = scene;
    for (const SceneRangeSts* s : {&copy, &assigned}) {
        ASSERT_EQ(s->size(), 3u);
        EXPECT_EQ(s->m_strName, "rec01");
        for (int16_t b = 0; b < 3; ++b) {
            const RangeChkSts& r = (*s)[static_cast<size_t>(b)];
            double pos = 0;
            EXPECT_EQ(r.m_nBlock, b);
            EXPECT_EQ(r.m_dBlockEnd, b * 10.0 + 5.0);
            EXPECT_EQ(r.GetStart(pos), b);
            EXPECT_EQ(pos, b + 0.5);
            EXPECT_EQ(r.GetEnd(pos), 10 + b);
            EXPECT_EQ(pos, b + 4.5);
        }
    }
    const PosChkSts none;
    double pos = -1;
    EXPECT_EQ(none.Get(pos), 0);
    EXPECT_EQ(pos, 0.0);
}

} // namespace
