#include "libs/report/PlaceholderText.h"
#include "libs/report/PptxPresentation.h"

#include <gtest/gtest.h>

namespace report {
namespace {

TEST(ReportPlaceholders, FinishingReplacements)
{
    ReportEmitSetting s;
    s.Item(TestItem::Date) = {"2026-12-18", true};
    s.Item(TestItem::Comment) = {"secret", false};
    s.Item(TestItem::Name) = {"drop <A&B>", true};
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        // Text between two placeholders is the user's and stays.
        {"$IMAGE_LAYOUT(1)$ keep me $IMAGE_LAYOUT(2)$", " keep me "},
        {"$IMAGE_LAYOUT(0)$ ", " "},
        {"a$IMAGE_LAYOUT_TEXT(3)$b$IMAGE_LAYOUT(12)$c", "abc"},
        {"$IMAGE_LAYOUT(x)$", "$IMAGE_LAYOUT(x)$"},
        {"$TEST_COMMENT_NAME$ $TEST_COMMENT$", " "},
        {"$TEST_DATE_NAME$: $TEST_DATE$", "Test Date: 2026-12-18"},
        {"$TEST_NAME$", "drop <A&B>"},
        {"$SLIDE_TOTAL_COUNT$ of $SLIDE_TOTAL_COUNT$", "7 of 7"},
        {"no placeholder", "no placeholder"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceFinishPlaceholders(c.text, 7, s), c.expected) << c.text;
}

pugi::xml_node Body(pugi::xml_document& doc, const char* xml)
{
    EXPECT_TRUE(doc.load_string(xml));
    return doc.child("p:txBody");
}

TEST(ReportPlaceholders, TextOfRunsSplitAcrossAPlaceholder)
{
    pugi::xml_document doc;
    pugi::xml_node body = Body(doc, R"(<p:txBody><a:bodyPr/><a:p><a:r><a:rPr sz="1800" b="1"/><a:t>$TEST_</a:t></a:r>)"
                                    R"(<a:r><a:rPr sz="1200"/><a:t>NAME$</a:t></a:r><a:endParaRPr sz="900"/></a:p>)"
                                    R"(<a:p><a:r><a:t>line two</a:t></a:r></a:p></p:txBody>)");
    EXPECT_EQ(TextOfBody(body), "$TEST_NAME$\rline two");

    SetTextOfBody(body, "A&B\rsecond\rthird");
    EXPECT_EQ(TextOfBody(body), "A&B\rsecond\rthird");
    // The first run's format stays, the other runs go, the end mark stays last.
    pugi::xml_node first = body.child("a:p");
    EXPECT_EQ(std::distance(first.children("a:r").begin(), first.children("a:r").end()), 1);
    EXPECT_STREQ(first.child("a:r").child("a:rPr").attribute("b").value(), "1");
    EXPECT_STREQ(first.last_child().name(), "a:endParaRPr");

    SetTextOfBody(body, "only");
    EXPECT_EQ(TextOfBody(body), "only");
}

} // namespace
} // namespace report
