// The orders of merged choice lists: each list of the kinds sorts as the
// cameras' users expect, and every order is a strict weak order over any
// mix of texts, so a sort is defined whatever the cameras offer. And the
// two-text key of the camera entry map.

#include "camera/bar/CameraEntryKeys.h"
#include "camera/bar/ChoiceOrders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Less = std::function<bool(const std::string&, const std::string&)>;

struct OrderCase {
    const char* name;
    Less less;
    Texts input;
    Texts sorted;
};

TEST(ChoiceOrders, ListsSortAsEachKindShowsThem)
{
    const std::vector<OrderCase> cases{
        {"FrameRates", LessByFrameRate, {"500", "125", "1000", "250*", "CUSTOM"}, {"125", "500", "1000", "250*", "CUSTOM"}},
        {"FrameSizes", LessByFrameSize, {"640x480", "1280x1024", "CUSTOM", "1280x512"},
         {"1280x1024", "1280x512", "640x480", "CUSTOM"}},
        {"Shutters", LessByShutterSpeed, {"10us", "OPEN", "2k", "60", "1k"}, {"OPEN", "60", "1k", "2k", "10us"}},
        {"Factors", LessByPartitionFactor, {"x8", "x2", "x16"}, {"x2", "x8", "x16"}},
        {"FactorsWithAPlainText", LessByPartitionFactor, {"x8", "full", "x2"}, {"full", "x2", "x8"}},
    };
    for (const OrderCase& c : cases) {
        Texts texts = c.input;
        std::sort(texts.begin(), texts.end(), c.less);
        EXPECT_EQ(texts, c.sorted) << c.name;
    }
}

// Texts that the rules of a kind cannot tell apart, and texts of other
// kinds, all in one pool.
const Texts kPool{"x2",   "ax2",  "bx2", "b",     "x10",  "full", "500", "0500", "500*", "250*",  "CUSTOM", "CUSTOM*",
                  "1280x1024", "1280x0", "640x480", "OPEN", "1k",  "01k", "2k",   "10us", "10kus", "60",     "",  "abc"};

TEST(ChoiceOrders, EveryOrderIsAStrictWeakOrder)
{
    for (const auto& [name, less] : std::vector<std::pair<const char*, Less>>{{"factor", LessByPartitionFactor},
                                                                               {"rate", LessByFrameRate},
                                                                               {"size", LessByFrameSize},
                                                                               {"shutter", LessByShutterSpeed}}) {
        SCOPED_TRACE(name);
        const auto equivalent = [&](const std::string& a, const std::string& b) { return !less(a, b) && !less(b, a); };
        for (const std::string& a : kPool) {
            EXPECT_FALSE(less(a, a)) << a;
            for (const std::string& b : kPool) {
                if (less(a, b)) {
                    EXPECT_FALSE(less(b, a)) << a << " / " << b;
                }
                for (const std::string& c : kPool) {
                    if (less(a, b) && less(b, c)) {
                        EXPECT_TRUE(less(a, c)) << a << " < " << b << " < " << c;
                    }
                    if (equivalent(a, b) && equivalent(b, c)) {
                        EXPECT_TRUE(equivalent(a, c)) << a << " ~ " << b << " ~ " << c;
                    }
                }
            }
        }
    }
}

} // namespace

// ---- the camera entry map's two-text key ----

namespace {

TEST(CameraEntryKeys, OnlyTheExactKeyOfBothTextsMatches)
{
    const std::map<std::string, int> map{{"bz8,1", 0}, {"bz8,12", 0}, {"pz1,3", 0}};
    EXPECT_EQ(FindByKeyTexts(map, "bz8", "1"), 1);
    EXPECT_EQ(FindByKeyTexts(map, "bz8", "12"), 1);
    EXPECT_EQ(FindByKeyTexts(map, "bz8", "123"), 0) << "a longer second text";
    EXPECT_EQ(FindByKeyTexts(map, "bz8", "2"), 0);
    EXPECT_EQ(FindByKeyTexts(map, "aaa", "0"), 0) << "before every key";
    EXPECT_EQ(FindByKeyTexts(map, "zz", "0"), 0) << "after every key";
    EXPECT_EQ(FindByKeyTexts(std::map<std::string, int>{}, "bz8", "1"), 0);
}

} // namespace
