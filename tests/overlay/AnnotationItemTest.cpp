#include "overlay/AnnotationItem.h"
#include "overlay/OverlayRect.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(AnnotationItemJson, DefaultItemIsSixteenQuotedPairsInOrder)
{
    EXPECT_EQ(AnnotationItem().ToJson(),
              R"({"Type":"0","DistinationPosIndex":"0","IsRelatedToFile":"FALSE","IsEmbeddedInImage":"FALSE",)"
              R"("X":"0","Y":"0","Width":"100","Height":"100","Angle":"0","Text":"","FontColor":"0",)"
              R"("FontSize":"18","BGColor":"16777215","Alpha":"255","BorderColor":"0","BorderThickness":"1"})");
}

TEST(AnnotationItemJson, DoublesKeepSixDecimalsWithoutTrailingZeros)
{
    AnnotationItem item;
    item.X = 12.75;
    item.Y = -0.25;
    item.Width = 2.9999999;
    item.Height = 1.125;
    const std::string json = item.ToJson();
    EXPECT_NE(json.find(R"("X":"12.75")"), std::string::npos);
    EXPECT_NE(json.find(R"("Y":"-0.25")"), std::string::npos);
    EXPECT_NE(json.find(R"("Width":"3")"), std::string::npos);
    EXPECT_NE(json.find(R"("Height":"1.125")"), std::string::npos);
}

// Texts that broke the old quote-only form: each must come back exactly.
TEST(AnnotationItemJson, AnyTextRoundTrips)
{
    for (const std::string& text : {std::string("say \"hi\""), std::string("&quot; stays"), std::string(R"(C:\new\"x")"),
                                   std::string("line 1\r\nline 2\ttab"), std::string("a&b \\u0041 \x01"),
                                   std::string("trailing backslash\\")}) {
        AnnotationItem item;
        item.Text = text;
        AnnotationItem back;
        back.FromJson(item.ToJson());
        EXPECT_EQ(back.Text, text);
        EXPECT_EQ(item.ToJson().find('\n'), std::string::npos) << "one line";
    }
}

TEST(AnnotationItemJson, ReadsTheLegacyQuoteForm)
{
    AnnotationItem item;
    item.FromJson(R"({"Text":"say &quot;hi&quot; at C:\pics","FontSize":"30"})");
    EXPECT_EQ(item.Text, R"(say "hi" at C:\pics)");
    EXPECT_EQ(item.FontSize, 30);
}

TEST(AnnotationItemJson, OnlyPresentKeysChangeAndValuesReadAsCDoes)
{
    AnnotationItem unchanged;
    unchanged.FromJson("{}");
    EXPECT_EQ(unchanged, AnnotationItem());

    AnnotationItem item;
    item.FromJson(R"({"Text":"only"})");
    AnnotationItem expected;
    expected.Text = "only";
    EXPECT_EQ(item, expected);

    item.FromJson(R"({"IsRelatedToFile":"true","IsEmbeddedInImage":"1","Alpha":"abc","X":"3.5px","type":"2"})");
    EXPECT_TRUE(item.IsRelatedToFile);
    EXPECT_FALSE(item.IsEmbeddedInImage);
    EXPECT_EQ(item.Alpha, 0);
    EXPECT_DOUBLE_EQ(item.X, 3.5);
    EXPECT_EQ(item.Type, 0) << "keys are case-sensitive";
}

TEST(AnnotationItemOverlay, AppliesShapeKeyAndLookOfATextBox)
{
    AnnotationItem item;
    item.X = 12.75;
    item.Y = 7.9;
    item.Width = 40;
    item.Height = 30;
    item.IsEmbeddedInImage = true;
    item.Text = "$FILE_NAME$";
    item.FontSize = 24;
    item.BGColor = 0x123456;
    item.Alpha = 10;
    const auto overlay = CreateAnnotationOverlay(item, kManualAnnotationName);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->GetName(), "MANUAL_ANNOTATION");
    EXPECT_EQ(overlay->shape.GetTopLeft().x, 12);
    EXPECT_EQ(overlay->shape.GetTopLeft().y, 7);
    EXPECT_EQ(overlay->imageBound, 1);
    EXPECT_EQ(overlay->text, "$FILE_NAME$");
    EXPECT_EQ(overlay->fontSize, 24);
    EXPECT_EQ(overlay->backColor, 0x123456u);
    EXPECT_EQ(overlay->alpha, 10);
    EXPECT_EQ(overlay->key, item.ToJson());
    EXPECT_EQ(AnnotationItem::FromOverlay(*overlay), item) << "the key is the authority";
}

TEST(AnnotationItemOverlay, LinesAndArrowsMakeNoOverlayAndChangeOnlyShapeAndKey)
{
    AnnotationItem line;
    line.Type = 1;
    line.Text = "ignored";
    line.FontSize = 70;
    line.Width = 55;
    EXPECT_FALSE(CreateAnnotationOverlay(line, kManualAnnotationName));
    line.Type = 2;
    EXPECT_FALSE(CreateAnnotationOverlay(line, kManualAnnotationName));

    COverlayRect overlay("x");
    overlay.text = "kept";
    ApplyAnnotationToOverlay(&overlay, line);
    EXPECT_EQ(overlay.text, "kept");
    EXPECT_EQ(overlay.fontSize, 18);
    EXPECT_DOUBLE_EQ(overlay.shape.GetWidth(), 55);
    EXPECT_EQ(overlay.key, line.ToJson());
    ApplyAnnotationToOverlay(nullptr, line); // nothing to do, nothing breaks
}

TEST(AnnotationItemOverlay, WithoutAKeyTheOverlayItselfIsRead)
{
    COverlayRect overlay("x");
    overlay.key = "{}"; // too short to parse
    overlay.text = "own";
    overlay.imageBound = 1;
    overlay.shape = OverlayShape(win::POINT{5, 6}, 70, 80, 0);
    overlay.alpha = 99;
    const AnnotationItem item = AnnotationItem::FromOverlay(overlay);
    EXPECT_EQ(item.DistinationPosIndex, -1);
    EXPECT_FALSE(item.IsRelatedToFile);
    EXPECT_TRUE(item.IsEmbeddedInImage);
    EXPECT_DOUBLE_EQ(item.X, 5);
    EXPECT_DOUBLE_EQ(item.Height, 80);
    EXPECT_EQ(item.Text, "own");
    EXPECT_EQ(item.Alpha, 99);
}

TEST(AdfFile, RoundTripsAnItemWithSeveralLines)
{
    testing_support::TempDir dir;
    AnnotationItem item;
    item.Text = "Frame $FILE_CURRENT_FRAME$\r\n\"quoted\"";
    item.X = 1.5;
    item.DistinationPosIndex = 3;
    const std::string path = (dir / "a.adf").string();
    ASSERT_TRUE(WriteAdfFile(path, item));
    EXPECT_EQ(testing_support::TempDir::read(path), item.ToJson()) << "the JSON and nothing else";
    std::string text;
    ASSERT_TRUE(ReadAdfText(path, text));
    EXPECT_EQ(text, item.ToJson() + "\n");
    AnnotationItem back;
    back.FromJson(text);
    EXPECT_EQ(back, item);
}

TEST(AdfFile, LegacyFileWithRawLineBreaksReadsBack)
{
    testing_support::TempDir dir;
    const auto path = dir.write("old.adf", "{\"Text\":\"a\r\r\nb &quot;c&quot;\"}");
    std::string text;
    ASSERT_TRUE(ReadAdfText(path.string(), text));
    AnnotationItem item;
    item.FromJson(text);
    EXPECT_EQ(item.Text, "a\r\nb \"c\"");
}

TEST(AdfFile, OnlySmallRegularFilesAreRead)
{
    testing_support::TempDir dir;
    std::string text = "untouched";
    EXPECT_FALSE(ReadAdfText("/dev/zero", text));
    EXPECT_FALSE(ReadAdfText(dir.path().string(), text));
    EXPECT_FALSE(ReadAdfText((dir / "missing.adf").string(), text));
    const auto big = dir.write("big.adf", std::string(kMaxAdfFileBytes + 1, 'x'));
    EXPECT_FALSE(ReadAdfText(big.string(), text));
    EXPECT_FALSE(WriteAdfFile((dir / "no" / "such" / "folder.adf").string(), AnnotationItem()));
}

} // namespace
