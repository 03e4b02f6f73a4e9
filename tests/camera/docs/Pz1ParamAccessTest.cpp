// The rules by which the PZ document reads and writes its parameters, over
// a camera of texts: the offline answers, the play side that cannot be read
// without play data, and the query sent before its answer is read.

#include "camera/docs/Pz1ParamAccess.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Rule = Pz1ParamAccess::TextRule;

struct Camera {
    bool connected = true;
    bool playUnavailable = false;
    std::map<int32_t, std::string> texts;
    std::vector<std::string> sent;

    Pz1ParamAccess Access()
    {
        Pz1ParamPort port;
        port.connected = [this] { return connected; };
        port.playDataUnavailable = [this] { return playUnavailable; };
        port.text = [this](int32_t id) { return texts[id]; };
        port.familyText = [this](int32_t id, const char* offline) { return connected ? texts[id] : offline; };
        port.send = [this](int32_t id, const std::string& text) {
            sent.push_back(std::to_string(id) + "=" + text);
            texts[id] = "answer to " + text;
        };
        port.write = [this](int32_t id, const std::string& text) {
            sent.push_back(std::to_string(id) + ":" + text);
            return 1;
        };
        return Pz1ParamAccess(std::move(port));
    }
};

TEST(Pz1ParamAccess, TextsByRule)
{
    struct Row {
        const char* name;
        Rule rule;
        bool connected;
        bool playUnavailable;
        const char* cameraText;
        const char* expected;
    };
    const Row rows[] = {
        {"family, connected", Rule::Family, true, false, "", ""},
        {"family, offline", Rule::Family, false, false, "x", "off"},
        {"dashed, empty text", Rule::Dashed, true, false, "", "---"},
        {"dashed, offline", Rule::Dashed, false, false, "x", "off"},
        {"play without play data", Rule::Play, true, true, "x", "---"},
        {"play, empty text kept", Rule::Play, true, false, "", ""},
        {"play dashed, empty text", Rule::PlayDashed, true, false, "", "---"},
        {"always, even offline", Rule::Always, false, false, "x", "x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Camera camera;
        camera.connected = row.connected;
        camera.playUnavailable = row.playUnavailable;
        camera.texts[7] = row.cameraText;
        EXPECT_EQ(camera.Access().Text(row.rule, 7, "off"), row.expected);
    }
}

TEST(Pz1ParamAccess, NumbersWritesAndQueriesOnlyWhileConnected)
{
    Camera camera;
    camera.texts[5] = "260 x";
    Pz1ParamAccess access = camera.Access();
    EXPECT_EQ(access.LeadingNumber(5, -1), 260);
    EXPECT_EQ(access.WritePlain(5, "1"), 1);
    EXPECT_EQ(access.QueryAnswer(9, "1 2"), "answer to 1 2");
    EXPECT_EQ(camera.sent, (std::vector<std::string>{"5:1", "9=1 2"}));

    camera.connected = false;
    camera.sent.clear();
    EXPECT_EQ(access.LeadingNumber(5, -1), -1);
    EXPECT_EQ(access.WritePlain(5, "1"), 0);
    struct Record {
        bool Parse(const std::string&) { return true; }
    } record;
    EXPECT_EQ(access.Read(5, record), 0);
    EXPECT_EQ(access.Query(9, "1", record), 0);
    EXPECT_TRUE(camera.sent.empty()) << "nothing reaches an unconnected camera";
}

TEST(Pz1ParamAccess, AWordPairIsExactlyTwoWords)
{
    const struct {
        const char* text;
        bool split;
    } rows[] = {{"TRIGOUT Posi", true}, {"TRIGOUT", false}, {"a b c", false}, {"", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        std::string first = "kept";
        std::string second = "kept";
        EXPECT_EQ(Pz1ParamAccess::SplitPair(row.text, first, second), row.split);
        if (!row.split) {
            EXPECT_EQ(first + second, "keptkept");
        }
    }
}

} // namespace
