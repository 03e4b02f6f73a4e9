#include "platform/win/Format.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>

using namespace win;

TEST(Format, PrintfFormatsStayExact)
{
    EXPECT_EQ(FormatString("%4d/%02d/%02d", 2024, 3, 7), "2024/03/07");
    EXPECT_EQ(FormatString("%s-%5.2f", "x", 3.14159), "x- 3.14");
    EXPECT_EQ(FormatString("%09lu", 42ul), "000000042");
    const std::string longText(1000, 'z');
    EXPECT_EQ(FormatString("<%s>", longText.c_str()), "<" + longText + ">");
}

TEST(Parse, LeadingIntegersAsAtol)
{
    struct Case {
        const char* text;
        long long expected;
    };
    const Case cases[] = {
        {"42", 42},     {"  -20", -20}, {"+7x", 7},    {"12abc", 12}, {"abc", 0}, {"", 0},
        {"- 5", 0},     {"0x10", 0},    {"99999999999999999999", LLONG_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseLeadingInt(c.text), c.expected) << c.text;
}

TEST(Parse, WholeTextNumbers)
{
    bool ok = false;
    EXPECT_DOUBLE_EQ(ParseDouble(" 0.5 ", &ok), 0.5);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(ParseDouble("1e3", &ok), 1000.0);
    EXPECT_TRUE(ok);
    for (const char* bad : {"", "0,5", "1.5x", "abc"}) {
        EXPECT_EQ(ParseDouble(bad, &ok), 0.0) << bad;
        EXPECT_FALSE(ok) << bad;
    }
    EXPECT_EQ(ParseInt(" -12 ", &ok), -12);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ParseInt("12a", &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_DOUBLE_EQ(ParseLeadingDouble("2.5mm"), 2.5);
    double v = 0;
    EXPECT_EQ(ParseDoublePrefix("  3.25 ", &v), 6u);
    EXPECT_DOUBLE_EQ(v, 3.25);
    EXPECT_EQ(ParseDoublePrefix("x", &v), 0u);
}

namespace {

// Selects a numeric locale with a decimal comma: an installed one, else one
// compiled into `dir` from the system's locale sources. False when neither.
bool selectCommaLocale(const testing_support::TempDir& dir)
{
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr)
            return true;
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return false;
    ::setenv("LOCPATH", dir.path().c_str(), 1);
    const bool ok = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    ::unsetenv("LOCPATH");
    return ok;
}

} // namespace

TEST(Format, IndependentOfTheProcessLocale)
{
    testing_support::TempDir dir;
    if (!selectCommaLocale(dir))
        GTEST_SKIP() << "no locale with a decimal comma is available";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    EXPECT_STREQ(probe, "0,5"); // the process really uses a comma now
    EXPECT_EQ(FormatString("%.1f", 0.5), "0.5");
    EXPECT_DOUBLE_EQ(ParseDouble("0.5"), 0.5);
    EXPECT_DOUBLE_EQ(ParseLeadingDouble("1.25"), 1.25);
    EXPECT_EQ(ParseDoublePrefix("2.5", nullptr), 3u);
    std::setlocale(LC_NUMERIC, "C");
}
