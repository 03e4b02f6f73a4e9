#include "overlay/AnnotationMacros.h"
#include "overlay/AnnotationRegex.h"

#include "FakeAnnotationContext.h"
#include "overlay/ExpressionEvaluator.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>

namespace {

struct ChainCase {
    std::string templ;
    std::string expected;
    std::function<void(FakeAnnotationContext&)> setUp = nullptr;
};

class Chain : public testing::TestWithParam<ChainCase> {};

TEST_P(Chain, Expands)
{
    FakeAnnotationContext context;
    IMPointData* fixed = context.doc.points.AddPoint("0", 12.5, 3.0, 0);
    fixed->name = "P1";
    IMPointData* track = context.doc.points.AddPoint("0", 12.499, 20, 0);
    track->type = IMPointTrack; // not found in this frame
    track->name = "T2";
    context.doc.points.SetUnit("px");
    context.doc.points.SetReference(0, 0, 1, 0, 1.0);
    IMAnalysisData* distance = context.doc.analyses.Add(IMAnalysisDistance, 0);
    distance->pointIds = {1, 2};
    distance->name = "D";
    if (GetParam().setUp)
        GetParam().setUp(context);
    int creations = kMaxCreationsPerPaint;
    EXPECT_EQ(ExpandAnnotationText(GetParam().templ, context, nullptr, nullptr, creations).text, GetParam().expected)
        << "template: " << GetParam().templ;
}

const auto noDoc = [](FakeAnnotationContext& c) { c.withDoc = false; };

// A tracked point's values are those of the frame the pane shows, whatever
// frame its record last followed; so are the analyses over it.
TEST(PointMacros, ATrackedPointGivesTheShownFramesValues)
{
    FakeAnnotationContext context;
    IMTrackList& points = context.doc.points;
    points.SetUnit("px");
    points.SetReference(0, 0, 1, 0, 1.0);
    IMTrackData* track = points.AddTrack("0.000", 10, 0, 0, {11, 11}, {22, 22}, 0.8, QImage());
    track->ResetFrames(3);
    track->SetFrameResult(0, "0.000", IMTrackFound, 10, 0, 1);
    track->SetFrameResult(1, "0.010", IMTrackFound, 40, 0, 1);
    track->SetFrameResult(2, "0.020", IMTrackFailed, 70, 0, 0);
    track->tracked = 1;
    track->SelectFrame(0); // the record stays on the first frame
    points.AddPoint("0", 0, 0, 0);
    IMAnalysisData* distance = context.doc.analyses.Add(IMAnalysisDistance, 0);
    distance->pointIds = {track->id, 2};
    context.doc.measured = true;
    context.doc.measure.frameCount = 3;
    const std::string templ = "$POINT_X(1)$ $POINT_RELTIME(1)$ $POINT_VALID(1)$ $ANALYSIS_VALUE(1)$";
    const auto expand = [&] {
        int creations = kMaxCreationsPerPaint;
        return ExpandAnnotationText(templ, context, nullptr, nullptr, creations).text;
    };
    EXPECT_EQ(expand(), "10 0.000 1 10.00");
    context.doc.measure.currentFrame = 1;
    EXPECT_EQ(expand(), "40 0.010 1 40.00");
    context.doc.measure.currentFrame = 2;
    EXPECT_EQ(expand(), "- 0.020 0 -");
    EXPECT_EQ(track->x, 10); // the list itself is left as it was
}

INSTANTIATE_TEST_SUITE_P(
    ChainAndStatements, Chain,
    testing::Values(
        ChainCase{"Frame $FILE_CURRENT_FRAME$\r\n$$ note\r\nTime $FILE_CURRENT_TIME$", "Frame 250\rTime 0.25"},
        ChainCase{"$FILE_CURRENT_FRAME$\n$FILE_CURRENT_TIME$\n$$ note", "250\n0.25"},
        ChainCase{"   \r\n ", ""}, ChainCase{"$SET_VISIBLE(0)$", ""},
        ChainCase{"$TEST_NAME$/$TEST_NAME$ $TEST_XYZ$", "Crash/Crash $TEST_XYZ$"},
        ChainCase{"$IF(1,yes)$$IFNOT(1,no)$", "yes"}, ChainCase{"a$IF( 0 ,x)$b", "ab"},
        ChainCase{"$IF(0.5,x)$ $IF(-1,x)$", "$IF(0.5,x)$ $IF(-1,x)$"}, ChainCase{"$IF($EVAL(3>2)$,big)$", "big"},
        ChainCase{"$EVAL(1/3)$ $EVAL(2*(1+1))$ $EVAL(abc)$", "0.333333 4 0"},
        ChainCase{"$EVAL(1)$ and $EVAL(2)$", "1 and 2"}, ChainCase{"$IF(1,$EVAL(1+2)$)$", "3"},
        ChainCase{"$IF(1,a,b)$", "a,b"},
        ChainCase{"$TEXT_COMPARE(ab,ab)$$TEXT_COMPARE(ab,AB)$$TEXT_FIND(abc,b)$", "101"},
        ChainCase{"$TEXT_REPLACE(cat,dog)$ cat and cat", "dog and dog"}, ChainCase{"$TEXT_REPLACE(a,a)$x", "x"},
        ChainCase{"x $TEXT_REPLACE(a,b,c)$ a,b", "x  c"},
        ChainCase{"$FILE_CURRENT_\r\nFRAME$", "$FILE_CURRENT_\rFRAME$"},
        ChainCase{"$IF($POINT_VALID(1)$,fixed shown)$", "fixed shown"},
        ChainCase{"\xff$EVAL(1+1)$\xfe $IF(1,\xe6\x97\xa5)$", "\xff" "2\xfe \xe6\x97\xa5"},
        ChainCase{"日本 $FILE_CURRENT_FRAME$ $TEXT_REPLACE(本,語)$", "日語 250"}),
    [](const testing::TestParamInfo<ChainCase>& info) { return "Case" + std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    ValueGroups, Chain,
    testing::Values(
        ChainCase{"$FILE_NAME$ $FILE_CURRENT_ABSFRAME$ $FILE_FRAME_LENGTH$ $FILE_FRAME_RATE$", "Cam_A 350 1000 1000"},
        ChainCase{"$FILE_CURRENT_FRAME$ $FILE_CURRENT_ABSFRAME$ $FILE_CURRENT_TIME$", "0 100 0",
                  [](FakeAnnotationContext& c) { c.doc.current = 0; }},
        ChainCase{"$FILE_CURRENT_TIME$", "-", [](FakeAnnotationContext& c) { c.doc.rate = 0; }},
        ChainCase{"$FILE_IMAGE_WIDTH$x$FILE_IMAGE_HEIGHT$ $FILE_PLAY_STATE$", "640x480 1",
                  [](FakeAnnotationContext& c) { c.playing = true; }},
        ChainCase{"$FILE_PLAY_STATE$", "$FILE_PLAY_STATE$", [](FakeAnnotationContext& c) { c.active = false; }},
        ChainCase{"$FILE_NAME$ $POINT_X(1)$ $ANALYSIS_NAME(1)$", "$FILE_NAME$ $POINT_X(1)$ $ANALYSIS_NAME(1)$", noDoc},
        ChainCase{"$TEST_DATE$|$TEST_NO$|$TEST_TYPE$|$TEST_PROJECT$|$TEST_COMMENT$", "2026/12/18|T-7|Side|P1|ok"},
        ChainCase{"$APP_VIEW_LAYOUT$ $APP_VIEW_WIDTH$x$APP_VIEW_HEIGHT$ $APP_DEFAULT_IMAGE_FOLDER$", "4 320x240 /img"},
        ChainCase{"$APP_VIEW_LAYOUT$ $APP_VIEW_WIDTH$ $APP_DEFAULT_ANNOTATION_FOLDER$",
                  "0 0 $APP_DEFAULT_ANNOTATION_FOLDER$", [](FakeAnnotationContext& c) {
                      c.panes = 3;
                      c.active = false;
                      c.settings = false;
                  }},
        ChainCase{"$POINT_NAME(1)$ $POINT_X(1)$ $POINT_Y(1)$ $POINT_TYPE(1)$ $POINT_VALID(1)$ $POINT_UNIT(1)$",
                  "P1 12.5 -3 Fixed 1 px"},
        ChainCase{"$POINT_X(2)$ $POINT_Y(2)$ $POINT_ANGLE(2)$ $POINT_SCREEN_X(2)$ $POINT_VALID(2)$ $POINT_TYPE(2)$",
                  "- - - - 0 Track"},
        ChainCase{"$POINT_X(2)$", "12.5",
                  [](FakeAnnotationContext& c) { c.doc.points.GetAt(1)->validInFrame = 1; }},
        ChainCase{"$POINT_SCREEN_X(1)$,$POINT_SCREEN_Y(1)$", "1001,1",
                  [](FakeAnnotationContext& c) {
                      c.pane = 1;
                      c.doc.trimming = true;
                      c.doc.trim = GdiRect{10, 1, 50, 50};
                  }},
        ChainCase{"$POINT_SCREEN_X(1)$", "0", [](FakeAnnotationContext& c) { c.active = false; }},
        ChainCase{"$POINT_X(7)$ $POINT_XX(1)$ $POINT_X(01)$", "$POINT_X(7)$ $POINT_XX(1)$ $POINT_X(01)$"},
        ChainCase{"$POINT_NAME(1)$ $POINT_\r(2)$ $POINT_(1)$", "P1 $POINT_\r(2)$ $POINT_(1)$"},
        ChainCase{"$ANALYSIS_NAME(1)$ $ANALYSIS_TYPE(1)$ $ANALYSIS_NAME(9)$", "D 2Points Distance $ANALYSIS_NAME(9)$"},
        ChainCase{"$GRAPH_MAX_GT_VALUE(2)$", "$GRAPH_MAX_GT_VALUE(2)$"}),
    [](const testing::TestParamInfo<ChainCase>& info) { return "Case" + std::to_string(info.index); });

const auto withWave = [](FakeAnnotationContext& c) { c.withWave = true; };

INSTANTIATE_TEST_SUITE_P(
    Graph, Chain,
    testing::Values(
        ChainCase{"$GRAPH_FILENAME(1)$ $GRAPH_FILENAME_CH(2)$ $GRAPH_GT_NAME(3)$ $GRAPH_G-S_NAME_CH(4)$",
                  "wave1.csv wave2.csv g0c3 g1c4", withWave},
        ChainCase{"$GRAPH_MAX_GT_VALUE(1)$ $GRAPH_MAX_GT_VALUE(2)$ $GRAPH_MAX_GT_VALUE(3)$ $GRAPH_MIN_GS_VALUE(2)$",
                  "1 2 3 -12", withWave},
        ChainCase{"$GRAPH_CURRENT_GT_VALUE(1)$ $GRAPH_CURRENT_G-S_VALUE_CH(2)$", "100.25 1200.25", withWave},
        ChainCase{"$GRAPH_CURRENT_GT_VALUE(1)$", "-", [](FakeAnnotationContext& c) {
                      c.withWave = true;
                      c.doc.rate = 0;
                  }},
        ChainCase{"$GRAPH_GT_VALUE(1,0.5)$ $GRAPH_GS_VALUE(0,$FILE_CURRENT_TIME$+1)$", "100.5 1001.25", withWave},
        ChainCase{"$GRAPH_GT_VALUE(12,1)$", "0", withWave}),
    [](const testing::TestParamInfo<ChainCase>& info) { return "Case" + std::to_string(info.index); });

TEST(AnnotationGraph, TheSameMacroTwiceIsAskedOnce)
{
    FakeAnnotationContext context;
    context.withWave = true;
    EXPECT_EQ(ExpandGraphMacros("$GRAPH_CURRENT_GT_VALUE(1)$ $GRAPH_CURRENT_GT_VALUE(1)$", context),
              "100.25 100.25");
    EXPECT_EQ(context.wave.asked, 1);
}

TEST(AnnotationMacroText, MatchCutsAtItsOwnClosingAndSkipsNestedMacros)
{
    MacroMatch m;
    ASSERT_TRUE(MatchMacroPattern(R"(\$IF(|NOT)\(\s*(\d+)\s*,(.+)\)\$)", "$IF(1,$EVAL(1+2)$)$ $IF(0,b)$", 2, m));
    EXPECT_EQ(m.name, "IF");
    EXPECT_EQ(m.whole, "$IF(1,$EVAL(1+2)$)$");
    EXPECT_EQ(m.groups, (std::vector<std::string>{"1", "$EVAL(1+2)$"}));
    EXPECT_FALSE(MatchMacroPattern(R"(\$EVAL.+\$)", "$EVAL$x$", 0, m)) << "no parenthesis, no name";
    EXPECT_EQ(FindMacroEnd("$A(b)$", -1), -1);
    EXPECT_EQ(FindMacroEnd("$A(b", 3), -1);
}

// The plain searches stand in for a group's guard pattern and for find.
TEST(AnnotationMacroText, PlainSearchesAgreeWithPatternAndFind)
{
    const MacroRegex guard(R"(\$FILE_.+\$)");
    const std::string texts[] = {
        "",           "$FILE_$",     "$FILE_x$",     "$FILE_\r$",    "$FILE_x\n$",           "$FILE_$FILE_",
        "$$FILE_N$$", "x$FILE_$$",   "$FILE_a\r$FILE_b$", "a $FILE_ b\r\n$FILE_NAME$", "$FILE_NAME$ $FILE_NAME$",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(HoldsMacroOnLine(text, "$FILE_"), guard.Matches(text)) << text;
        for (const char* part : {"$FILE_NAME$", "$", "$$", "FILE_", "$FILE_"}) {
            for (size_t from : {0, 1, 3, 30})
                EXPECT_EQ(FindInText(text, part, from), text.find(part, from)) << text << " / " << part << " / " << from;
        }
    }
}

TEST(AnnotationMacroText, CommentLinesLeaveNoEmptyLine)
{
    EXPECT_EQ(StripMacroComments("a\r\n$$x\r\nb\n"), "a\rb");
    EXPECT_EQ(StripMacroComments(""), "");
    EXPECT_EQ(StripMacroComments("$$only"), "");
    // Lines written with line feeds alone keep them.
    EXPECT_EQ(StripMacroComments("a\n$$x\nb\n\nc"), "a\nb\n\nc");
}

// Hostile templates end quickly with bounded text.
TEST(AnnotationBounds, GrowthAndLongLinesStayBounded)
{
    FakeAnnotationContext context;
    int creations = kMaxCreationsPerPaint;
    const std::string exponential = "$TEXT_REPLACE(a,aaaa)$a" + std::string(20, '$') + "$TEXT_REPLACE(a,aaaa)$";
    std::string grown;
    for (int i = 0; i < 30; ++i)
        grown += "$TEXT_REPLACE(a" + std::to_string(i) + ",a" + std::to_string(i) + "a" + std::to_string(i) +
                 "a" + std::to_string(i) + ")$";
    for (const std::string& templ :
         {exponential, grown + "a0a1a2a3a4a5", "$TEXT_" + std::string(200000, 'x') + "(",
          "$IF(1," + std::string(kMaxTemplateLength, '(') + ")$", std::string(100000, '$')}) {
        const std::string text = ExpandAnnotationText(templ, context, nullptr, nullptr, creations).text;
        EXPECT_LE(text.size(), kMaxExpandedLength);
    }
    EXPECT_EQ(ReplaceAllBounded(std::string(40000, 'a'), "a", "bb").size(), kMaxExpandedLength);
}

} // namespace
