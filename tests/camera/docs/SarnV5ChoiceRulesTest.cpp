// The choice lists an SDK-v5 camera's answers decide, without a camera:
// each list is appended to what the caller holds.

#include "camera/docs/SarnV5ChoiceRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

TEST(SarnV5ChoiceRules, OnlyTheExactBwWordIsMonochrome)
{
    struct Case {
        const char* colorType;
        bool monochrome;
    };
    for (const Case& c : {Case{"BW", true}, Case{"COLOR", false}, Case{"", false}, Case{"bw", false},
                          Case{"BW ", false}, Case{"---", false}})
        EXPECT_EQ(sarnv5choices::IsMonochrome(c.colorType), c.monochrome) << '"' << c.colorType << '"';
}

TEST(SarnV5ChoiceRules, ChromaIsOfferedOnlyInColour)
{
    Words list{"kept"};
    EXPECT_EQ(sarnv5choices::ChromaChoices("COLOR", list), 1);
    EXPECT_EQ(list, (Words{"kept", "  0%", " 50%", "100%", "150%", "200%"}));
    list = {"kept"};
    EXPECT_EQ(sarnv5choices::ChromaChoices("BW", list), 0);
    EXPECT_EQ(list, (Words{"kept", "---"}));
}

TEST(SarnV5ChoiceRules, EncodingOffersCustomOnlyWithACustomLut)
{
    Words list{"kept"};
    EXPECT_EQ(sarnv5choices::EncodingChoices(false, list), 1);
    EXPECT_EQ(list, (Words{"kept", "NORMAL", "LINEAR"}));
    list.clear();
    EXPECT_EQ(sarnv5choices::EncodingChoices(true, list), 1);
    EXPECT_EQ(list, (Words{"NORMAL", "LINEAR", "CUSTOM"}));
}

struct TriggerCase {
    const char* name;
    const char* text;
    size_t word;
    int answer;
    Words list;
};

TEST(SarnV5ChoiceRules, TriggerChoicesNeedTheirWordInTheCamerasText)
{
    const TriggerCase cases[] = {
        {"first word", "TRIG1 POSI NEGA", 0, 1, {"kept", "A", "B"}},
        {"third word", "TRIG1 POSI NEGA", 2, 1, {"kept", "A", "B"}},
        {"text too short", "TRIG1 POSI", 2, 0, {"kept"}},
        {"empty text", "", 0, 0, {"kept"}},
        // Words are counted, not blanks: a doubled blank makes no word.
        {"doubled blank", "TRIG1  NEGA", 2, 0, {"kept"}},
    };
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Words list{"kept"};
        EXPECT_EQ(sarnv5choices::TriggerWordChoices(c.text, c.word, {"A", "B"}, list), c.answer);
        EXPECT_EQ(list, c.list);
    }
}

} // namespace
